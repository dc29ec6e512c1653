#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time_values.h"

namespace plenvora {

// The serialisable form of a simple calendar. Plain values without validation of their own; the
// calendar edits check them when a calendar is built. Field order is the declared (JSON) order.
struct RuleDefinition {
  std::uint8_t day;
  TimeOfDay start;
  TimeOfDay end;

  friend constexpr bool operator==(const RuleDefinition&, const RuleDefinition&) = default;
};

struct WindowDefinition {
  Instant start;
  Instant end;

  friend constexpr bool operator==(const WindowDefinition&, const WindowDefinition&) = default;
};

struct CapacityDefinition {
  Instant start;
  Instant end;
  std::int32_t capacity;

  friend constexpr bool operator==(const CapacityDefinition&, const CapacityDefinition&) = default;
};

struct EntryDefinition {
  std::string id;
  std::uint8_t kind;
  Instant start;
  Instant end;
  std::int32_t capacity;

  friend bool operator==(const EntryDefinition&, const EntryDefinition&) = default;
};

struct Definition {
  std::int32_t defaultCapacity = 1;
  std::vector<RuleDefinition> openRules;
  std::vector<RuleDefinition> breakRules;
  std::vector<WindowDefinition> openWindows;
  std::vector<WindowDefinition> closedWindows;
  std::vector<CapacityDefinition> capacityWindows;
  std::vector<EntryDefinition> entries;

  friend bool operator==(const Definition&, const Definition&) = default;
};

}  // namespace plenvora
