/*
 * Fills WeekPattern's per-weekday tables in one pass over its spans and finds where an amount of
 * working time is reached; RulePatternCache rebuilds both week patterns only when the rules it is
 * asked about differ from those it holds.
 */
#include "engine/week_pattern.h"

#include <algorithm>
#include <utility>

namespace plenvora {

WeekPattern::WeekPattern(std::vector<WeekSpan> spans) : spans_(std::move(spans)) {
  for (const auto& [from, to] : spans_) total_ += to - from;
  std::size_t span = 0;
  std::int64_t done = 0;
  for (std::size_t day = 0; day < 7; ++day) {
    const std::int64_t day_start = kDayNanos * static_cast<std::int64_t>(day);
    // The span index is never reset, so the seven days walk the spans once. Example: spans [0, 2h)
    // and [25h, 26h) give day 1, starting at 24h, span 1 with 2h done.
    for (; span < spans_.size() && spans_[span].second <= day_start; ++span) {
      done += spans_[span].second - spans_[span].first;
    }
    first_span_[day] = span;
    done_before_[day] = done;
  }
}

std::int64_t WeekPattern::reach(std::int64_t amount) const noexcept {
  auto span = spans_.begin();
  // Strict < stops in a span whose length equals what is left, answering that span's end. With the
  // spans above, amount 3h leaves 1h after the first and answers 26h.
  while (span->second - span->first < amount) {
    amount -= span->second - span->first;
    ++span;
  }
  return span->first + amount;
}

void RulePatternCache::swap(RulePatternCache& other) noexcept {
  open_.swap(other.open_);
  breaks_.swap(other.breaks_);
  patterns_.swap(other.patterns_);
}

const RulePatterns& RulePatternCache::patterns(
    const std::vector<PlenvoraWeeklyRule>& open,
    const std::vector<PlenvoraWeeklyRule>& breaks) const {
  if (!patterns_ || open != open_ || breaks != breaks_) {
    // Made aside and kept only once whole, so that running out of memory keeps no week under
    // rules it was not made from.
    std::vector<PlenvoraWeeklyRule> made_from_open = open, made_from_breaks = breaks;
    const std::vector<WeekSpan> open_spans = week_spans(open);
    const std::vector<WeekSpan> break_spans = week_spans(breaks);
    const std::vector<WeekSpan> whole_week{{0, kWeekNanos}};
    RulePatterns made{WeekPattern(cut_breaks(open_spans, break_spans)),
                      WeekPattern(cut_breaks(whole_week, break_spans))};
    patterns_.emplace(std::move(made));
    open_.swap(made_from_open);
    breaks_.swap(made_from_breaks);
  }
  return *patterns_;
}

}  // namespace plenvora
