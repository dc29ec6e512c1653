#include "engine/week_pattern.h"

#include <algorithm>

namespace plenvora {
namespace {

std::int64_t nanos_of(const TimeOfDay& t) {
  return static_cast<std::int64_t>(t.seconds) * kNanosPerSecond + t.nanos;
}

// The windows of weekly rules within one week, sorted and merged. A Saturday rule running past
// midnight ends in the next week; its morning part is that of the previous week's Saturday,
// which falls at the start of this one.
std::vector<WeekSpan> week_spans(const std::vector<PlenvoraWeeklyRule>& rules) {
  std::vector<WeekSpan> spans;
  spans.reserve(rules.size() + 1);
  for (const PlenvoraWeeklyRule& rule : rules) {
    if (rule.day > 6) continue;  // matches no weekday
    const std::int64_t day = rule.day * kDayNanos;
    const std::int64_t start = day + nanos_of(rule.start);
    const std::int64_t end = (rule.start < rule.end ? day : day + kDayNanos) + nanos_of(rule.end);
    spans.emplace_back(start, std::min(end, kWeekNanos));
    if (end > kWeekNanos) spans.emplace_back(0, end - kWeekNanos);
  }
  std::sort(spans.begin(), spans.end());
  std::size_t kept = 0;
  for (const WeekSpan& span : spans) {
    if (kept > 0 && span.first <= spans[kept - 1].second) {
      spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
    } else {
      spans[kept++] = span;
    }
  }
  spans.resize(kept);
  return spans;
}

constexpr WeekSpan kWholeWeek[] = {{0, kWeekNanos}};

}  // namespace

WeekPattern::WeekPattern(std::span<const WeekSpan> open, std::span<const WeekSpan> breaks) {
  // Walk both lists together, cutting each break out.
  auto next_break = breaks.begin();
  for (const auto& [start, end] : open) {
    std::int64_t from = start;
    while (next_break != breaks.end() && next_break->second <= from) ++next_break;
    for (auto b = next_break; b != breaks.end() && b->first < end; ++b) {
      if (from < b->first) add(from, b->first);
      from = std::max(from, b->second);
    }
    if (from < end) add(from, end);
  }
  std::size_t span = 0;
  std::int64_t done = 0;
  for (std::size_t day = 0; day < 7; ++day) {
    const std::int64_t day_start = kDayNanos * static_cast<std::int64_t>(day);
    for (; span < spans_.size() && spans_[span].second <= day_start; ++span) {
      done += spans_[span].second - spans_[span].first;
    }
    first_span_[day] = span;
    done_before_[day] = done;
  }
}

std::int64_t WeekPattern::reach(std::int64_t amount) const noexcept {
  auto span = spans_.begin();
  while (span->second - span->first < amount) {
    amount -= span->second - span->first;
    ++span;
  }
  return span->first + amount;
}

void WeekPattern::add(std::int64_t from, std::int64_t to) {
  spans_.emplace_back(from, to);
  total_ += to - from;
}

const RulePatterns& RulePatternCache::patterns(const std::vector<PlenvoraWeeklyRule>& open,
                                               const std::vector<PlenvoraWeeklyRule>& breaks) const {
  if (!patterns_ || open != open_ || breaks != breaks_) {
    const std::vector<WeekSpan> open_spans = week_spans(open);
    const std::vector<WeekSpan> break_spans = week_spans(breaks);
    patterns_.emplace(RulePatterns{WeekPattern(open_spans, break_spans),
                                   WeekPattern(kWholeWeek, break_spans)});
    open_ = open;
    breaks_ = breaks;
  }
  return *patterns_;
}

}  // namespace plenvora
