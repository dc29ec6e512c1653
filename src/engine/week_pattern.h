#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/emptying_move.h"
#include "engine/week_spans.h"

namespace plenvora {

// The working time of one week of rules: its open spans less its breaks, with where each day's
// spans begin and the time before each day, so that the time before a
// point of the week takes a step or two.
class WeekPattern {
 public:
  // Sorted, disjoint spans.
  explicit WeekPattern(std::vector<WeekSpan> spans);

  const std::vector<WeekSpan>& spans() const noexcept { return spans_; }
  std::int64_t total() const noexcept { return total_; }

  // The working time in [0, at); at in [0, kWeekNanos).
  std::int64_t before(std::int64_t at) const noexcept {
    const auto day = static_cast<std::size_t>(at / kDayNanos);
    std::int64_t time = done_before_[day];
    for (std::size_t span = first_span_[day]; span < spans_.size(); ++span) {
      const auto& [from, to] = spans_[span];
      if (at <= from) break;
      time += std::min(at, to) - from;
    }
    return time;
  }

  // The earliest point at which the working time from 0 reaches amount, in (0, total()].
  std::int64_t reach(std::int64_t amount) const noexcept;

 private:
  std::vector<WeekSpan> spans_;
  std::int64_t total_ = 0;
  // By weekday: the first span that ends after the day begins, and the time of those before it.
  std::array<std::size_t, 7> first_span_{};
  std::array<std::int64_t, 7> done_before_{};
};

// The weeks of a simple calendar's rules: where its open rules open less its breaks, and the
// whole week less its breaks, for where a one-off item opens.
struct RulePatterns {
  WeekPattern rules;
  WeekPattern unbroken;
};

// The patterns of a calendar's rules, kept until the rules change: asking compares the rules with
// those they were made from, which costs far less than making them.
class RulePatternCache {
 public:
  RulePatternCache() = default;
  RulePatternCache(const RulePatternCache&) = default;
  RulePatternCache& operator=(const RulePatternCache&) = default;
  // A move leaves the source empty.
  RulePatternCache(RulePatternCache&& other) noexcept { swap(other); }
  RulePatternCache& operator=(RulePatternCache&& other) noexcept {
    return move_emptying(*this, other);
  }
  void swap(RulePatternCache& other) noexcept;

  const RulePatterns& patterns(const std::vector<PlenvoraWeeklyRule>& open,
                               const std::vector<PlenvoraWeeklyRule>& breaks) const;

 private:
  mutable std::vector<PlenvoraWeeklyRule> open_;
  mutable std::vector<PlenvoraWeeklyRule> breaks_;
  mutable std::optional<RulePatterns> patterns_;
};

}  // namespace plenvora
