// Decodes the input into a run of edits of a few calendars, interleaved with questions on them and
// on composites that share them, and compares every answer with the plain evaluation that scans
// every item. The edits are all of them: rules, windows, holidays, the default capacity, upserts
// of new and existing ids, removals, every clear, items appended to the lists directly, bursts of
// hundreds of edits drawn from a seed (which make the index rebuild its trees and merge its
// recent items), and copies and moves of calendars whose index has not yet taken their edits in,
// after which the calendars moved from are edited and asked on.
// A date-time arithmetic fault at the ends of the date range is a defined outcome and ends the
// input; any other exception or a differing answer aborts.
#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/capacity.h"
#include "engine/instant_queries.h"
#include "engine/range_queries.h"
#include "engine/timeline.h"
#include "engine/timeline_batch.h"
#include "engine/work_search.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "plain_evaluation.h"

namespace plenvora {
namespace {

constexpr std::uint32_t kCalendars = 3;
constexpr std::uint32_t kComposites = 3;

// The calendars being edited, and composites made of snapshots of them, of each other and of
// members they share.
struct Calendars {
  std::array<PlenvoraCalendar, kCalendars> simple;
  std::vector<PlenvoraCalendar> composites;
  std::vector<ComponentList::Member> members;
};

std::string entry_id(FuzzInput& in, std::uint32_t ids) {
  return "e" + std::to_string(in.below(ids));
}

void must_succeed(const Status& status, const char* what) { check(status.ok(), what); }

// One edit of a simple calendar; `ids` bounds the entry ids, so that upserts replace and removals
// find entries as often as they add and miss them.
void edit(FuzzInput& in, PlenvoraCalendar& c, std::uint32_t ids) {
  switch (in.below(16)) {
    case 0: {
      const PlenvoraWeeklyRule r = in.rule();
      must_succeed(insert_open_rule(c, r.day, r.start, r.end), "open rule");
      return;
    }
    case 1: {
      const PlenvoraWeeklyRule r = in.rule();
      must_succeed(insert_break_rule(c, r.day, r.start, r.end), "break rule");
      return;
    }
    case 2: {
      const TimeWindow w = in.window();
      must_succeed(insert_open_window(c, w.start, w.end), "open window");
      return;
    }
    case 3: {
      const TimeWindow w = in.window();
      must_succeed(insert_closed_window(c, w.start, w.end), "closed window");
      return;
    }
    case 4: {
      const TimeWindow w = in.window();
      must_succeed(insert_capacity_override(c, w.start, w.end, in.capacity()), "override");
      return;
    }
    case 5: {
      const Date d = in.date();
      (void)insert_holiday(c, d.next_day() ? d : Date{d.days - 1});
      return;
    }
    case 6:
      must_succeed(store_default_capacity(c, in.capacity()), "default capacity");
      return;
    case 7: {
      const std::string id = entry_id(in, ids);
      const bool held = std::any_of(c.entries.begin(), c.entries.end(),
                                    [&](const PlenvoraEntry& e) { return e.id == id; });
      check(ok(remove_entry(c, id), "remove entry") == held, "a removal finds a held id");
      return;
    }
    case 8: {
      Status (*const clears[])(PlenvoraCalendar&) = {
          clear_open_rules,     clear_break_rules,        clear_open_windows,
          clear_closed_windows, clear_capacity_overrides, clear_entries};
      must_succeed(clears[in.below(static_cast<std::uint32_t>(std::size(clears)))](c), "clear");
      return;
    }
    case 9:  // appended directly, which the index follows by itself; an id may repeat
      switch (in.below(4)) {
        case 0:
          c.open_windows.push_back(in.window());
          return;
        case 1:
          c.closed_windows.push_back(in.window());
          return;
        case 2:
          c.capacity_windows.push_back({in.window(), in.capacity()});
          return;
        default:
          c.entries.push_back({entry_id(in, ids), in.window(), in.capacity(),
                               static_cast<std::uint8_t>(in.below(4))});
          return;
      }
    default: {
      const TimeWindow w = in.window();
      const std::uint8_t kind =
          in.below(8) == 0 ? in.byte() : static_cast<std::uint8_t>(in.below(3));
      must_succeed(upsert_entry(c, entry_id(in, ids), kind, w.start, w.end, in.capacity()),
                   "upsert");
    }
  }
}

// Hundreds of edits from a seeded generator, of one sort or of any: enough at once to make the
// index rebuild a tree, or, a few bursts apart, to make its recent items outgrow the sorted ones.
void burst(FuzzInput& in, PlenvoraCalendar& c) {
  const std::uint32_t count = 1 + in.below(1024);
  const std::uint32_t sort = in.below(4);
  const bool other = in.below(2) == 1;  // many ids rather than a few, overrides rather than windows
  std::mt19937 rng(in.below(65536));
  std::vector<std::uint8_t> bytes(24 * std::size_t{count});
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(rng());
  FuzzInput drawn = in.reading(bytes.data(), bytes.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    switch (sort) {
      case 0: {  // the same ids upserted again and again
        const TimeWindow w = drawn.window();
        must_succeed(upsert_entry(c, entry_id(drawn, other ? 400 : 4),
                                  static_cast<std::uint8_t>(drawn.below(3)), w.start, w.end,
                                  drawn.capacity()),
                     "upsert");
        break;
      }
      case 1: {  // windows of one list
        const TimeWindow w = drawn.window();
        must_succeed(other ? insert_capacity_override(c, w.start, w.end, drawn.capacity())
                           : insert_open_window(c, w.start, w.end),
                     "window");
        break;
      }
      default:
        edit(drawn, c, sort == 2 ? 400 : 16);
    }
  }
}

// A member for a composite: a snapshot of a calendar with its edits not yet indexed, a member
// made before, or a composite made before.
ComponentList::Member member(FuzzInput& in, Calendars& all) {
  const std::uint32_t choice = in.below(4);
  if (choice == 1 && !all.members.empty()) {
    return all.members[in.below(static_cast<std::uint32_t>(all.members.size()))];
  }
  if (choice == 2 && !all.composites.empty()) {
    return ComponentList::make_member(
        all.composites[in.below(static_cast<std::uint32_t>(all.composites.size()))]);
  }
  all.members.push_back(ComponentList::make_member(all.simple[in.below(kCalendars)]));
  return all.members.back();
}

void compose(FuzzInput& in, Calendars& all) {
  PlenvoraCalendar composite;
  for (std::uint32_t i = 2 + in.below(2); i > 0; --i) {
    composite.components.push_back(member(in, all));
  }
  if (all.composites.size() < kComposites) {
    all.composites.push_back(std::move(composite));
  } else {
    all.composites[in.below(kComposites)] = std::move(composite);
  }
}

// Copies and moves between the calendars, onto themselves too. A calendar moved from stays in
// use: it is left valid and empty.
void copy_or_move(FuzzInput& in, Calendars& all) {
  PlenvoraCalendar& from = all.simple[in.below(kCalendars)];
  PlenvoraCalendar& to = all.simple[in.below(kCalendars)];
  switch (in.below(4)) {
    case 0:
      to = from;
      return;
    case 1:
      to = std::move(from);
      return;
    case 2: {
      PlenvoraCalendar taken(std::move(from));
      to = std::move(taken);
      return;
    }
    default: {
      PlenvoraCalendar copy(from);
      to = std::move(copy);
    }
  }
}

template <class T>
void same(const T& answer, const T& plain, const char* what) {
  check(answer == plain, what);
}

// Ranges of one instant to another, of three weeks at most, so that the plain evaluation stays
// quick; empty sometimes.
TimeWindow range(FuzzInput& in) {
  TimeWindow w = in.window();
  if (in.below(8) == 0) return {w.start, w.start};
  const Duration three_weeks = Duration::from_seconds(21 * 86'400);
  if (three_weeks < w.length()) w.end = w.start + three_weeks;
  return w;
}

// The range's start and up to 32 of the bounds of the calendar's items and rule windows inside
// it, spread over them from a chosen first one: where answers change.
std::vector<Instant> instants_in(const PlenvoraCalendar& c, const TimeWindow& r, FuzzInput& in) {
  std::vector<Instant> bounds;
  add_bounds(c, r, bounds);
  std::vector<Instant> instants{r.start};
  const std::size_t step = 1 + bounds.size() / 32;
  for (std::size_t i = in.below(static_cast<std::uint32_t>(step)); i < bounds.size(); i += step) {
    instants.push_back(bounds[i]);
  }
  return instants;
}

// The capacity and the item matches at instants where they change and elsewhere, and the first
// entry of each id.
void ask_instants(const PlenvoraCalendar& c, const TimeWindow& r, FuzzInput& in) {
  std::vector<Instant> instants = instants_in(c, r, in);
  instants.push_back(in.instant());
  for (const Instant& t : instants) {
    check(capacity_at(c, t) == plain_capacity(c, t), "capacity_at");
  }
  const Instant& t = instants[in.below(static_cast<std::uint32_t>(instants.size()))];
  std::vector<PlenvoraWindowMatch> matches;
  collect_matches_at(c, t, matches);
  std::vector<PlenvoraWindowMatch> plain;
  plain_matches(c, t, plain);
  same(matches, plain, "matches");
  if (c.is_composite()) return;
  const std::string id = entry_id(in, 400);
  const auto first = std::find_if(c.entries.begin(), c.entries.end(),
                                  [&](const PlenvoraEntry& e) { return e.id == id; });
  const PlenvoraEntry* found = find_entry(c, id);
  check(first == c.entries.end() ? found == nullptr : found == &*first, "find_entry");
}

void ask_range(const PlenvoraCalendar& c, const TimeWindow& r, FuzzInput& in) {
  const std::vector<PlenvoraStateWindow> plain = plain_timeline(c, r);
  same(ok(build_capacity_timeline(c, r.start, r.end), "timeline"), plain, "timeline");
  const std::int32_t minimum = 1 + in.capacity();
  same(ok(collect_capacity_windows(c, r.start, r.end, minimum), "windows"),
       normalize_windows(keep_capacity_at_least(plain, minimum)), "windows at a capacity");
  same(ok(sum_working_duration(c, r.start, r.end), "sum"), working_duration(plain), "sum");
}

void ask_addition(const PlenvoraCalendar& c, const TimeWindow& r, FuzzInput& in) {
  const Duration amount = Duration::from_seconds(900 * (1 + in.below(300)));
  const std::optional<Instant> plain = plain_advance(c, r, amount);
  const Result<Instant> added = advance_work_duration(c, r.start, amount, r.end);
  check(added.ok() == plain.has_value(), "an addition fits where the plain one does");
  if (plain) {
    check(added.value() == *plain, "addition");
    const WorkingTimeTrace trace = ok(build_work_trace(c, r.start, amount, r.end), "trace");
    check(trace.result == *plain, "the trace ends where the addition does");
    same(trace.steps, plain_steps(c, r, amount), "trace steps");
  }
  const std::int32_t minimum = 1 + in.capacity();
  same(ok(search_first_slot(c, r.start, amount, minimum, r.end), "slot"),
       plain_slot(c, r, amount, minimum), "first slot");
}

void ask_analysis(const PlenvoraCalendar& c, FuzzInput& in) {
  const Instant t = in.instant();
  const Duration radius = Duration::from_seconds(86'400 * (1 + in.below(10)));
  const std::optional<PlenvoraInstantAnalysis> plain = plain_analysis(c, t, radius);
  if (!plain) return;
  same(ok(analyze_calendar_instant(c, t, radius), "analysis"), *plain, "analysis");
  same(ok(find_next_transition(c, t, radius), "next"), plain->next_transition, "next transition");
  same(ok(find_previous_transition(c, t, radius), "previous"), plain->previous_transition,
       "previous transition");
}

// The analysis of t inside a compiled range, from its plain segments: the segment that holds t,
// the transitions strictly inside the range.
PlenvoraInstantAnalysis plain_timeline_analysis(const std::vector<PlenvoraStateWindow>& segments,
                                                const TimeWindow& r, const Instant& t) {
  PlenvoraInstantAnalysis expected{t, 0, std::nullopt, std::nullopt, std::nullopt, {}};
  for (const PlenvoraStateWindow& s : segments) {
    if (s.window.holds(t)) {
      expected.capacity = s.capacity;
      expected.current_window = s.window;
      if (s.window.end != r.end) expected.next_transition = s.window.end;
    }
    if (s.window.start < t && s.window.start != r.start) {
      expected.previous_transition = s.window.start;
    }
  }
  return expected;
}

void ask_timeline(const PlenvoraCalendar& c, const PlenvoraCalendar& other, const TimeWindow& r,
                  FuzzInput& in) {
  const PlenvoraTimeline timeline = ok(compile_timeline(c, r.start, r.end), "compile");
  const std::vector<PlenvoraStateWindow> plain = plain_timeline(c, r);
  same(timeline.segments, plain, "compiled segments");
  if (r.is_empty()) return;
  const PlenvoraTimeline batch[] = {timeline,
                                    ok(compile_timeline(other, r.start, r.end), "compile")};
  const std::vector<Instant> instants = instants_in(c, r, in);
  for (const Instant& t : instants) {
    same(ok(collect_batch_capacities(batch, t), "batch"),
         std::vector<std::int32_t>{plain_capacity(c, t), plain_capacity(other, t)},
         "batch capacities");
  }
  const Instant& t = instants[in.below(static_cast<std::uint32_t>(instants.size()))];
  same(ok(analyze_timeline_instant(timeline, t, false), "timeline analysis"),
       plain_timeline_analysis(plain, r, t), "timeline analysis");
  const Instant& from = instants[in.below(static_cast<std::uint32_t>(instants.size()))];
  const TimeWindow sub{std::min(from, t), std::max(from, t)};
  same(ok(timeline_working_duration(timeline, sub.start, sub.end), "timeline sum"),
       working_duration(plain_timeline(c, sub)), "timeline working time");
  const Duration amount = Duration::from_seconds(900 * (1 + in.below(300)));
  const std::int32_t minimum = 1 + in.capacity();
  same(ok(find_timeline_slot(timeline, sub.start, amount, minimum, sub.end), "timeline slot"),
       plain_slot(c, sub, amount, minimum), "timeline slot");
}

void ask(FuzzInput& in, const Calendars& all) {
  const std::uint32_t pick =
      in.below(kCalendars + static_cast<std::uint32_t>(all.composites.size()));
  const PlenvoraCalendar& c =
      pick < kCalendars ? all.simple[pick] : all.composites[pick - kCalendars];
  const TimeWindow r = range(in);
  switch (in.below(5)) {
    case 0:
      ask_instants(c, r, in);
      return;
    case 1:
      ask_range(c, r, in);
      return;
    case 2:
      if (!r.is_empty()) ask_addition(c, r, in);
      return;
    case 3:
      ask_analysis(c, in);
      return;
    default:
      ask_timeline(c, all.simple[in.below(kCalendars)], r, in);
  }
}

void run(FuzzInput& in) {
  in.choose_base();
  Calendars all;
  for (std::uint32_t step = 0; step < 200 && !in.exhausted(); ++step) {
    switch (in.below(8)) {
      case 0:
      case 1:
      case 2:
        edit(in, all.simple[in.below(kCalendars)], 16);
        break;
      case 3:
        burst(in, all.simple[in.below(kCalendars)]);
        break;
      case 4:
        if (in.below(2) == 0) {
          copy_or_move(in, all);
        } else {
          compose(in, all);
        }
        break;
      default:
        ask(in, all);
    }
  }
}

}  // namespace
}  // namespace plenvora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plenvora::run_input(data, size, plenvora::run);
  return 0;
}
