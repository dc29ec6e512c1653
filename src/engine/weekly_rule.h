#pragma once

#include <cstdint>

#include "engine/time_values.h"

namespace plenvora {

// A weekly rule; start > end makes an overnight rule that runs into the next day.
struct PlenvoraWeeklyRule {
  std::uint8_t day;  // [0, 6], Sunday = 0
  TimeOfDay start;
  TimeOfDay end;  // != start

  friend constexpr bool operator==(const PlenvoraWeeklyRule&, const PlenvoraWeeklyRule&) = default;
};

}  // namespace plenvora
