#pragma once

#include <string>

#include "engine/time_values.h"

namespace plenvora {

// Appends hh:mm:ss, then a fraction only when there is one: three digits for whole milliseconds,
// six for whole microseconds, nine otherwise. A leap second (fraction of a second or more) is
// written as second 60 with the rest of the fraction.
void format_time_of_day(std::string& out, TimeOfDay time);

// Appends the date, the separator ('T' in definition text, ' ' in the readable form) and the
// time of day. Years 0 to 9999 have four digits; other years a sign and at least four digits.
void format_instant(std::string& out, Instant instant, char separator);

}  // namespace plenvora
