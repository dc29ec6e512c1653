/*
 * Turns weekly rules into sorted, merged spans of one week and cuts break spans out of open spans,
 * all in nanoseconds from the week's start.
 */
#include "engine/week_spans.h"

#include <algorithm>

namespace plenvora {
namespace {

std::int64_t nanos_of(const TimeOfDay& t) {
  return static_cast<std::int64_t>(t.seconds) * kNanosPerSecond + t.nanos;
}

}  // namespace

std::vector<WeekSpan> week_spans(const std::vector<PlenvoraWeeklyRule>& rules) {
  std::vector<WeekSpan> spans;
  spans.reserve(rules.size() + 1);
  for (const PlenvoraWeeklyRule& rule : rules) {
    if (rule.day > 6) continue;  // matches no weekday
    const std::int64_t day = rule.day * kDayNanos;
    const std::int64_t start = day + nanos_of(rule.start);
    // An end before the start falls on the next day. Example: a Saturday rule from 22:00 to 02:00
    // runs to 7 days 2h and is kept as [6d 22h, week end) and [0, 2h).
    const std::int64_t end = (rule.start < rule.end ? day : day + kDayNanos) + nanos_of(rule.end);
    spans.emplace_back(start, std::min(end, kWeekNanos));
    if (end > kWeekNanos) spans.emplace_back(0, end - kWeekNanos);
  }
  std::sort(spans.begin(), spans.end());
  std::size_t kept = 0;
  for (const WeekSpan& span : spans) {
    // Touching spans merge as well as overlapping ones, since the test is <=.
    if (kept > 0 && span.first <= spans[kept - 1].second) {
      spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
    } else {
      spans[kept++] = span;
    }
  }
  spans.resize(kept);
  return spans;
}

std::vector<WeekSpan> cut_breaks(const std::vector<WeekSpan>& open,
                                 const std::vector<WeekSpan>& breaks) {
  // Both lists are sorted and disjoint: walk them together, cutting each break out.
  std::vector<WeekSpan> out;
  out.reserve(open.size() + breaks.size());
  auto next_break = breaks.begin();
  for (const auto& [start, end] : open) {
    std::int64_t from = start;
    while (next_break != breaks.end() && next_break->second <= from) ++next_break;
    // Breaks are passed only once they end at or before from, and open spans are sorted, so the
    // walk stays linear; a break reaching past end leaves from beyond it and stays next. Example:
    // open [0, 10) with breaks [2, 3) and [5, 12) gives [0, 2) and [3, 5).
    for (auto b = next_break; b != breaks.end() && b->first < end; ++b) {
      if (from < b->first) out.emplace_back(from, b->first);
      from = std::max(from, b->second);
    }
    if (from < end) out.emplace_back(from, end);
  }
  return out;
}

}  // namespace plenvora
