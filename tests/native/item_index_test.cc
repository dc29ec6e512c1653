// The indexed evaluation against a plain one that scans every item of every list, on calendars
// with many items, through edits, removals and clears.
#include "engine/item_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/capacity.h"
#include "engine/entry_ids.h"
#include "engine/instant_queries.h"
#include "engine/range_queries.h"
#include "engine/timeline.h"
#include "engine/work_search.h"
#include "engine_fixtures.h"
#include "plain_evaluation.h"

namespace plenvora {
namespace {

// The value of a result that must succeed; a failure names the error and ends the test.
template <class T>
T must(Result<T> result) {
  if (!result.ok()) {
    ADD_FAILURE() << result.error().message;
    throw std::runtime_error(result.error().message);
  }
  return std::move(result).value();
}

// ---------------------------------------------------------------- calendars with many items

// Items over about three months on a quarter-hour grid, so that they often touch, coincide and
// share starts; some are long and nest the others, a few hold leap seconds.
class ManyItems {
 public:
  explicit ManyItems(std::uint64_t seed, Date origin) : rng_(seed), origin_(origin) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  Instant instant(int days = 90) {
    const std::int32_t day = std::min(origin_.days + below(days), Date::kMaxDays);
    Instant t = at(Date{day}, TimeOfDay{900u * below(96), 0});
    if (below(40) == 0) t.time = TimeOfDay{86'399, 1'000'000'000u + 500'000'000u * below(2)};
    return t;
  }

  TimeWindow window() {
    const Instant start = instant();
    switch (below(8)) {
      case 0:
        return {start, start};
      case 1:
        return {start, later(start, 86'400 * (1 + below(60)))};
      default:
        return {start, later(start, 900 * (1 + below(40)))};
    }
  }

  TimeWindow range() {
    const Instant a = instant(100);
    return {a, later(a, 900 * (1 + below(2000)))};
  }

  // So many seconds after t, or the last instant of the date range where that lies beyond it.
  static Instant later(const Instant& t, std::int64_t seconds) {
    if (t.date.days + seconds / 86'400 + 1 >= Date::kMaxDays) {
      return std::max(t, at(Date{Date::kMaxDays}, TimeOfDay{86'399, 999'999'999}));
    }
    return t + Duration::from_seconds(seconds);
  }

  std::uint8_t kind() {
    constexpr std::uint8_t kKinds[] = {kEntryOpen, kEntryClosed, kEntryCapacity, 9};
    return kKinds[below(4)];
  }

  std::string id() { return "id" + std::to_string(below(400)); }

  // Rules, then items through the edits, as Python builds them. Overnight rules only when the
  // calendar is not at an end of the date range.
  PlenvoraCalendar calendar(bool overnight) {
    PlenvoraCalendar c;
    (void)store_default_capacity(c, below(4));
    for (int i = below(6); i > 0; --i) {
      const std::uint8_t day = static_cast<std::uint8_t>(below(7));
      TimeOfDay start{3600u * below(24), 0}, end{3600u * below(24), 0};
      if (!overnight && end < start) std::swap(start, end);
      if (start == end) end.seconds += 1800;
      (void)(below(3) == 0 ? insert_break_rule(c, day, start, end)
                           : insert_open_rule(c, day, start, end));
    }
    for (int i = 0; i < 300; ++i) edit(c);
    return c;
  }

  // One edit of any kind: mostly additions and upserts, sometimes a removal or a clear.
  void edit(PlenvoraCalendar& c) {
    const TimeWindow w = window();
    switch (below(40)) {
      case 0:
        (void)clear_open_windows(c);
        return;
      case 1:
        (void)clear_closed_windows(c);
        return;
      case 2:
        (void)clear_capacity_overrides(c);
        return;
      case 3:
        (void)clear_entries(c);
        return;
      default:
        break;
    }
    switch (below(6)) {
      case 0:
        (void)insert_open_window(c, w.start, w.end);
        return;
      case 1:
        (void)insert_closed_window(c, w.start, w.end);
        return;
      case 2:
        (void)insert_capacity_override(c, w.start, w.end, below(4));
        return;
      case 3:
        (void)remove_entry(c, id());
        return;
      default:
        (void)upsert_entry(c, id(), kind(), w.start, w.end, below(4));
    }
  }

 private:
  std::mt19937_64 rng_;
  Date origin_;
};

// The analysis of an instant and its transitions against the plain ones, where that search range
// fits in the date range.
void expect_plain_analysis(const PlenvoraCalendar& c, const Instant& t, const Duration& radius) {
  const std::optional<PlenvoraInstantAnalysis> expected = plain_analysis(c, t, radius);
  if (!expected) return;
  ASSERT_EQ(must(analyze_calendar_instant(c, t, radius)), *expected);
  ASSERT_EQ(must(find_next_transition(c, t, radius)), expected->next_transition);
  ASSERT_EQ(must(find_previous_transition(c, t, radius)), expected->previous_transition);
}

// Each evaluation against the plain one on the range and at instants in it: the item bounds and
// random ones.
void expect_plain_answers(const PlenvoraCalendar& c, ManyItems& gen, const TimeWindow& range) {
  const std::vector<PlenvoraStateWindow> plain = plain_timeline(c, range);
  ASSERT_EQ(must(build_capacity_timeline(c, range.start, range.end)), plain);
  const std::int32_t minimum = 1 + gen.below(3);
  ASSERT_EQ(must(collect_capacity_windows(c, range.start, range.end, minimum)),
            plain_windows(c, range, minimum));
  Duration total = Duration::zero();
  for (const PlenvoraStateWindow& s : plain) {
    if (s.capacity > 0) total = total + s.window.length();
  }
  ASSERT_EQ(must(sum_working_duration(c, range.start, range.end)), total);

  const Duration amount = Duration::from_seconds(900 * (1 + gen.below(200)));
  const Result<Instant> added = advance_work_duration(c, range.start, amount, range.end);
  const std::optional<Instant> expected = plain_advance(c, range, amount);
  ASSERT_EQ(added.ok(), expected.has_value());
  if (expected) {
    ASSERT_EQ(added.value(), *expected);
    const WorkingTimeTrace trace = must(build_work_trace(c, range.start, amount, range.end));
    ASSERT_EQ(trace.result, *expected);
    ASSERT_EQ(trace.steps, plain_steps(c, range, amount));
  }
  ASSERT_EQ(must(search_first_slot(c, range.start, amount, minimum, range.end)),
            plain_slot(c, range, amount, minimum));

  ASSERT_EQ(must(compile_timeline(c, range.start, range.end)).segments, plain);

  std::vector<Instant> instants{range.start};
  add_bounds(c, range, instants);
  for (int i = 0; i < 5; ++i) instants.push_back(gen.instant(100));
  for (const Instant& t : instants) {
    ASSERT_EQ(capacity_at(c, t), plain_capacity(c, t)) << t;
    std::vector<PlenvoraWindowMatch> matches;
    collect_matches_at(c, t, matches);
    std::vector<PlenvoraWindowMatch> expected_matches;
    plain_matches(c, t, expected_matches);
    ASSERT_EQ(matches, expected_matches);
  }
  expect_plain_analysis(c, instants[gen.below(static_cast<int>(instants.size()))],
                        Duration::from_seconds(86'400 * (1 + gen.below(10))));
}

struct Place {
  const char* name;
  Date origin;
  bool overnight;
};

const Place kPlaces[] = {
    {"2024", Date{Date::from_civil(2024, 1, 7)->days}, true},
    {"start of the date range", Date{Date::kMinDays}, false},
    {"end of the date range", Date{Date::kMaxDays - 95}, false},
};

TEST(ItemIndex, AgreesWithThePlainEvaluationThroughEdits) {
  for (const Place& place : kPlaces) {
    ManyItems gen(20 + place.origin.days, place.origin);
    for (int round = 0; round < 30; ++round) {
      PlenvoraCalendar c = gen.calendar(place.overnight);
      for (int step = 0; step < 6; ++step) {
        for (int i = gen.below(80); i > 0; --i) gen.edit(c);
        const TimeWindow range = gen.range();
        SCOPED_TRACE(std::string(place.name) + " round " + std::to_string(round) + " step " +
                     std::to_string(step));
        expect_plain_answers(c, gen, range);
        if (HasFatalFailure()) return;
        // A copy, and composites of it, answer the same as their plain evaluation.
        const PlenvoraCalendar copy = c;
        expect_plain_answers(copy, gen, range);
        expect_plain_answers(compose({copy, gen.calendar(place.overnight)}), gen, range);
        if (HasFatalFailure()) return;
      }
    }
  }
}

// Entries found by id keep "first with this id" and the order of the others through upserts and
// removals, also where the list was appended to directly with a repeated id.
TEST(ItemIndex, FindsEntriesByIdThroughEdits) {
  std::mt19937_64 rng(5);
  PlenvoraCalendar c;
  std::vector<PlenvoraEntry> plain;
  for (int i = 0; i < 20'000; ++i) {
    const std::string id = "e" + std::to_string(rng() % 300);
    const Instant start = day_at(static_cast<int>(rng() % 30), static_cast<int>(rng() % 24));
    const PlenvoraEntry entry{id,
                              {start, start + hours(1)},
                              static_cast<std::int32_t>(rng() % 5),
                              static_cast<std::uint8_t>(rng() % 3)};
    auto first = std::find_if(plain.begin(), plain.end(),
                              [&](const PlenvoraEntry& e) { return e.id == id; });
    switch (rng() % 4) {
      case 0:
        ASSERT_EQ(remove_entry(c, id).value(), first != plain.end());
        if (first != plain.end()) plain.erase(first);
        break;
      case 1:
        // Appended directly, as a list may be: a repeated id comes after the first one.
        c.entries.push_back(entry);
        plain.push_back(entry);
        break;
      default:
        ASSERT_TRUE(
            upsert_entry(c, id, entry.kind, entry.window.start, entry.window.end, entry.capacity)
                .ok());
        if (first != plain.end()) {
          *first = entry;
        } else {
          plain.push_back(entry);
        }
    }
    ASSERT_EQ(c.entries, plain) << i;
    const PlenvoraEntry* found = find_entry(c, id);
    first = std::find_if(plain.begin(), plain.end(),
                         [&](const PlenvoraEntry& e) { return e.id == id; });
    ASSERT_EQ(found == nullptr, first == plain.end());
    if (found != nullptr) {
      ASSERT_EQ(found, &c.entries[first - plain.begin()]);
    }
  }
}

// The answers of a calendar against those of another built to hold the same: the capacity
// segments and the working time of the range, and the matches at each bound in it.
void expect_same_answers(const PlenvoraCalendar& c, const PlenvoraCalendar& expected,
                         const TimeWindow& range) {
  ASSERT_EQ(must(build_capacity_timeline(c, range.start, range.end)),
            must(build_capacity_timeline(expected, range.start, range.end)));
  ASSERT_EQ(must(sum_working_duration(c, range.start, range.end)),
            must(sum_working_duration(expected, range.start, range.end)));
  std::vector<Instant> instants{range.start};
  add_bounds(expected, range, instants);
  for (const Instant& t : instants) {
    std::vector<PlenvoraWindowMatch> matches, expected_matches;
    collect_matches_at(c, t, matches);
    collect_matches_at(expected, t, expected_matches);
    ASSERT_EQ(matches, expected_matches) << t;
  }
}

// A calendar given the entries of another, in their order, through the edits.
PlenvoraCalendar with_entries_of(const PlenvoraCalendar& c) {
  PlenvoraCalendar fresh;
  for (const PlenvoraEntry& e : c.entries) {
    EXPECT_TRUE(upsert_entry(fresh, e.id, e.kind, e.window.start, e.window.end, e.capacity).ok());
  }
  return fresh;
}

// Entry edits with no question between them keep no more pending changes than building the
// entry trees anew would take in, whether the trees held many entries or none, and the answers
// after them are those of a calendar given the resulting entries at once.
TEST(ItemIndex, EditsWithoutQuestionsKeepBoundedPendingChanges) {
  const struct {
    const char* name;
    int entries_before;
    bool remove_each;  // each upsert followed by a removal of the same id
  } kCases[] = {
      {"upserts of one id", 0, false},
      {"upserts of one id among many", 2000, false},
      {"upsert and remove pairs", 0, true},
      {"upsert and remove pairs among many", 2000, true},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    ManyItems gen(31, Date{Date::from_civil(2024, 1, 7)->days});
    PlenvoraCalendar c;
    for (int i = 0; i < test.entries_before; ++i) {
      const TimeWindow w = gen.window();
      ASSERT_TRUE(upsert_entry(c, "e" + std::to_string(i), gen.kind(), w.start, w.end, 1).ok());
    }
    (void)capacity_at(c, gen.instant());  // the trees take the entries in
    const std::size_t bound = 2 * c.entries.size() + 512;
    std::size_t most = 0;
    for (int i = 0; i < 1'000'000; ++i) {
      const TimeWindow w = gen.window();
      const std::string id = test.remove_each ? "p" + std::to_string(i % 3) : "e7";
      ASSERT_TRUE(upsert_entry(c, id, gen.kind(), w.start, w.end, i % 4).ok());
      if (test.remove_each && i % 5 != 0) {
        ASSERT_TRUE(remove_entry(c, id).ok());
      }
      most = std::max(most, c.index.pending_capacity());
    }
    EXPECT_LE(most, bound);
    expect_same_answers(c, with_entries_of(c), gen.range());
  }
}

// The same edits of every kind on two calendars: the default capacity, rules or none (so that
// no week of earlier rules can stand in), and items and clears drawn from generators with the
// same seed, some appended to the lists directly.
void edit_both(PlenvoraCalendar& c, PlenvoraCalendar& fresh, int seed) {
  ManyItems a(seed, Date{Date::from_civil(2024, 1, 7)->days});
  ManyItems b = a;
  for (PlenvoraCalendar* calendar : {&c, &fresh}) {
    ASSERT_TRUE(store_default_capacity(*calendar, seed % 3).ok());
    if (seed % 2 == 0) continue;
    ASSERT_TRUE(insert_open_rule(*calendar, 2, hm(9), hm(17)).ok());
    ASSERT_TRUE(insert_break_rule(*calendar, 2, hm(12), hm(13)).ok());
  }
  for (int i = 0; i < 600; ++i) {
    a.edit(c);
    b.edit(fresh);
    if (i % 50 == 0) {
      const TimeWindow w{day_at(10 + i / 50, 8), day_at(10 + i / 50, 11)};
      for (PlenvoraCalendar* calendar : {&c, &fresh}) {
        calendar->open_windows.push_back(w);
        calendar->entries.push_back({"direct", w, 2, kEntryCapacity});
      }
    }
  }
}

// A calendar moved from, by construction or by assignment onto one that holds items of its own,
// is empty and takes edits of every kind as a fresh calendar does, whether it was asked about or
// had edits pending when it was moved; the calendar moved to answers as its lists say.
TEST(ItemIndex, MovedFromCalendarsTakeEditsAsFreshOnes) {
  for (const bool onto_another : {false, true}) {
    ManyItems gen(onto_another ? 41 : 43, Date{Date::from_civil(2024, 1, 7)->days});
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(std::string(onto_another ? "assigned" : "constructed") + " round " +
                   std::to_string(round));
      PlenvoraCalendar c = gen.calendar(true);
      expect_plain_answers(c, gen, gen.range());
      for (int i = round % 3 == 0 ? 0 : 200; i > 0; --i) gen.edit(c);  // pending at the move
      PlenvoraCalendar moved_to = gen.calendar(true);
      if (onto_another) {
        expect_plain_answers(moved_to, gen, gen.range());
        moved_to = std::move(c);
      } else {
        PlenvoraCalendar constructed(std::move(c));
        moved_to = constructed;
      }
      expect_plain_answers(moved_to, gen, gen.range());
      EXPECT_TRUE(c.open_windows.empty() && c.closed_windows.empty() &&
                  c.capacity_windows.empty() && c.entries.empty() && c.open_rules.empty() &&
                  c.break_rules.empty());
      PlenvoraCalendar fresh;
      edit_both(c, fresh, round);
      if (HasFatalFailure()) return;
      expect_same_answers(c, fresh, gen.range());
      expect_plain_answers(c, gen, gen.range());
      if (HasFatalFailure()) return;
    }
  }
}

// Assigning a calendar to itself, by copy or by move, leaves it sound: it answers as its lists
// say, before further edits and after them.
TEST(ItemIndex, SelfAssignedCalendarsStaySound) {
  for (const bool by_move : {false, true}) {
    ManyItems gen(by_move ? 47 : 53, Date{Date::from_civil(2024, 1, 7)->days});
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(std::string(by_move ? "moved" : "copied") + " round " + std::to_string(round));
      PlenvoraCalendar c = gen.calendar(true);
      expect_plain_answers(c, gen, gen.range());
      for (int i = round % 2 == 0 ? 0 : 200; i > 0; --i) gen.edit(c);
      PlenvoraCalendar& same = c;
      if (by_move) {
        c = std::move(same);
      } else {
        c = same;
      }
      expect_plain_answers(c, gen, gen.range());
      for (int i = 0; i < 400; ++i) gen.edit(c);
      expect_plain_answers(c, gen, gen.range());
      if (HasFatalFailure()) return;
    }
  }
}

// An entry replaced twice between two questions, both times with the start it had: the trees
// then hold one version and two wait to be taken out, all with the same start and serial, so the
// stale ones must go before the new one comes in. Each kind that sets capacity, over a rule.
TEST(ItemIndex, EntriesReplacedTwiceWithTheSameStartBetweenQuestions) {
  const struct {
    const char* name;
    std::uint8_t kind;
    std::int32_t inside;  // the capacity from 09:00 to 12:00 after the replacements
    std::int32_t after;   // from 12:00 to 13:00, under the rule alone
  } kCases[] = {
      {"open", kEntryOpen, 1, 0},
      {"closed", kEntryClosed, 0, 1},
      {"capacity", kEntryCapacity, 3, 1},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    PlenvoraCalendar c;
    if (test.kind != kEntryOpen) {
      ASSERT_TRUE(insert_open_rule(c, 1, hm(9), hm(13)).ok());
    }
    ASSERT_TRUE(upsert_entry(c, "e", test.kind, day_at(1, 9), day_at(1, 10), 3).ok());
    EXPECT_EQ(capacity_at(c, day_at(1, 9)), test.inside);  // the trees take the entry in
    ASSERT_TRUE(upsert_entry(c, "e", test.kind, day_at(1, 9), day_at(1, 11), 3).ok());
    ASSERT_TRUE(upsert_entry(c, "e", test.kind, day_at(1, 9), day_at(1, 12), 3).ok());
    for (const int hour : {9, 10, 11}) EXPECT_EQ(capacity_at(c, day_at(1, hour)), test.inside);
    EXPECT_EQ(capacity_at(c, day_at(1, 12)), test.after);
  }
}

// The id table against a map, through insertions and removals that wrap around its end.
TEST(EntryIds, FindsWhatAMapFinds) {
  std::mt19937_64 rng(8);
  EntryList entries;
  for (int i = 0; i < 3000; ++i) entries.push_back({"id" + std::to_string(i), {}, 0, 0});
  EntryIds ids;
  std::map<std::string, std::size_t> plain;
  for (int round = 0; round < 20'000; ++round) {
    const std::size_t slot = rng() % entries.slot_count();
    const std::string& id = entries.slot(slot).id;
    if (plain.count(id) != 0 && rng() % 2 == 0) {
      ids.erase(entries, slot);
      plain.erase(id);
    } else {
      ASSERT_EQ(ids.insert(entries, slot), plain.emplace(id, slot).second);
    }
    const std::size_t probe = rng() % entries.slot_count();
    const auto found = plain.find(entries.slot(probe).id);
    ASSERT_EQ(ids.find(entries, entries.slot(probe).id),
              found == plain.end() ? std::nullopt : std::optional<std::size_t>(found->second));
  }
}

}  // namespace
}  // namespace plenvora
