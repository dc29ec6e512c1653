#pragma once

#include <vector>

#include "engine/time_window.h"

namespace plenvora {

// The analysis of a range: the range and its capacity segments in time order.
struct PlenvoraTimelineAnalysis {
  TimeWindow window;
  std::vector<PlenvoraStateWindow> segments;

  friend bool operator==(const PlenvoraTimelineAnalysis&,
                         const PlenvoraTimelineAnalysis&) = default;
};

}  // namespace plenvora
