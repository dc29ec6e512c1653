#pragma once

#include <string_view>

#include "engine/error.h"
#include "engine/time_values.h"

namespace plenvora {

// The lenient text forms of definition documents: optional Unicode white space between the
// fields, one- or two-digit fields, an optional fraction after the second. A second of 60 is
// held as second 59 with a second added to the fraction. Errors are ValueError records with one
// of the four date and time text messages.

// hh:mm, optionally followed by :ss and a fraction.
Result<TimeOfDay> read_time_of_day_text(std::string_view text);

// A signed or four-digit year, -month-day, T, hh:mm:ss and an optional fraction; no zone.
Result<Instant> read_date_time_text(std::string_view text);

}  // namespace plenvora
