#include "engine/composite_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/capacity.h"
#include "engine/range_queries.h"
#include "random_calendars.h"

namespace plenvora {
namespace {

// The plain evaluation of a composite, beside the merged one: every member of the tree visited
// wherever it appears, the range cut at every boundary of every member's timeline, and each piece
// given the smallest capacity of every member at its start.
void walk_simple_members(const PlenvoraCalendar& calendar,
                         std::vector<const PlenvoraCalendar*>& simples) {
  if (!calendar.is_composite()) {
    simples.push_back(&calendar);
    return;
  }
  for (const PlenvoraCalendar& member : calendar.components) walk_simple_members(member, simples);
}

std::int32_t plain_capacity_at(const std::vector<const PlenvoraCalendar*>& simples,
                               const Instant& t) {
  std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
  for (const PlenvoraCalendar* simple : simples) minimum = std::min(minimum, capacity_at(*simple, t));
  return minimum;
}

std::vector<PlenvoraStateWindow> plain_timeline(const std::vector<const PlenvoraCalendar*>& simples,
                                                const TimeWindow& range) {
  std::vector<Instant> points{range.start, range.end};
  for (const PlenvoraCalendar* simple : simples) {
    const Result<std::vector<PlenvoraStateWindow>> timeline =
        build_capacity_timeline(*simple, range.start, range.end);
    for (const PlenvoraStateWindow& s : timeline.value()) {
      points.push_back(s.window.start);
      points.push_back(s.window.end);
    }
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  std::vector<PlenvoraStateWindow> out;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    append_segment(out, points[i], points[i + 1], plain_capacity_at(simples, points[i]));
  }
  return out;
}

// The windows at each capacity and the working duration, against the plain timeline.
void expect_windows_of_plain(const PlenvoraCalendar& composite, const TimeWindow& range,
                             const std::vector<PlenvoraStateWindow>& plain) {
  for (std::int32_t minimum = 1; minimum <= 3; ++minimum) {
    ASSERT_EQ(collect_capacity_windows(composite, range.start, range.end, minimum).value(),
              normalize_windows(keep_capacity_at_least(plain, minimum)))
        << minimum;
  }
  ASSERT_EQ(sum_working_duration(composite, range.start, range.end).value(),
            working_duration(plain));
}

// Random member trees: simple calendars, empty ones and ones of capacity 0, members repeated as
// one shared member and as equal copies, nested up to three levels with inner composites shared.
class CompositeGenerator {
 public:
  explicit CompositeGenerator(std::uint64_t seed) : gen_(seed) {}

  CalendarGenerator& calendars() { return gen_; }

  PlenvoraCalendar composite() {
    PlenvoraCalendar root;
    for (int i = 1 + gen_.below(4); i > 0; --i) root.components.push_back(member(2));
    // Only members placed more than once keep several owners.
    made_.clear();
    return root;
  }

 private:
  ComponentList::Member member(int depth) {
    ComponentList::Member made;
    switch (gen_.below(depth > 0 ? 8 : 6)) {
      case 0:
        if (!made_.empty()) return made_[gen_.below(static_cast<int>(made_.size()))];
        made = ComponentList::make_member(PlenvoraCalendar{});
        break;
      case 1:
        if (!made_.empty()) {
          made = ComponentList::make_member(*made_[gen_.below(static_cast<int>(made_.size()))]);
          break;
        }
        [[fallthrough]];
      case 2: {
        PlenvoraCalendar zero = gen_.simple();
        zero.default_capacity = 0;
        zero.capacity_windows.clear();
        zero.entries.erase_if([](const PlenvoraEntry& e) { return e.kind == kEntryCapacity; });
        made = ComponentList::make_member(std::move(zero));
        break;
      }
      case 3:
        made = ComponentList::make_member(PlenvoraCalendar{});
        break;
      case 6:
      case 7: {
        PlenvoraCalendar inner;
        for (int i = 1 + gen_.below(3); i > 0; --i) inner.components.push_back(member(depth - 1));
        made = ComponentList::make_member(std::move(inner));
        break;
      }
      default:
        made = ComponentList::make_member(gen_.simple());
    }
    made_.push_back(made);
    return made;
  }

  CalendarGenerator gen_;
  std::vector<ComponentList::Member> made_;
};

TEST(CompositeMerge, DistinctMembersOnceInMemberOrder) {
  const ComponentList::Member shared = ComponentList::make_member(office_calendar());
  PlenvoraCalendar inner;
  inner.components.push_back(shared);
  inner.components.emplace_back();
  const ComponentList::Member nested = ComponentList::make_member(std::move(inner));
  PlenvoraCalendar root;
  root.components.push_back(nested);
  root.components.push_back(shared);
  root.components.push_back(nested);
  root.components.push_back(office_calendar());
  const std::vector<const PlenvoraCalendar*> simples = distinct_simple_members(root);
  ASSERT_EQ(simples.size(), 3u);
  EXPECT_EQ(simples[0], shared.get());
  EXPECT_EQ(simples[1], &nested->components[1]);
  EXPECT_EQ(simples[2], &root.components[3]);
  EXPECT_EQ(distinct_simple_members(*shared), std::vector<const PlenvoraCalendar*>{shared.get()});
}

// Each level holds the one below twice, 100,000 deep, as repeated composition of a calendar with
// itself builds it: evaluation meets the one simple member once, and the release never recurses.
TEST(CompositeMerge, SelfSharedNestingIsIterative) {
  ComponentList::Member level = ComponentList::make_member(office_calendar());
  for (int i = 0; i < 100'000; ++i) {
    PlenvoraCalendar next;
    next.components.push_back(level);
    next.components.push_back(std::move(level));
    level = ComponentList::make_member(std::move(next));
  }
  EXPECT_EQ(distinct_simple_members(*level).size(), 1u);
  EXPECT_EQ(capacity_at(*level, day_at(1, 10)), 1);
  EXPECT_EQ(build_capacity_timeline(*level, day_at(1, 0), day_at(3, 0)).value(),
            build_capacity_timeline(office_calendar(), day_at(1, 0), day_at(3, 0)).value());
}

// The merged evaluation answers exactly as the plain one: the timeline, the windows at each
// capacity, the capacity at instants and the working duration, on ranges of every length.
TEST(CompositeMerge, AgreesWithThePlainEvaluation) {
  CompositeGenerator gen(2121);
  CalendarGenerator& random = gen.calendars();
  for (int round = 0; round < 2000; ++round) {
    const PlenvoraCalendar composite = gen.composite();
    std::vector<const PlenvoraCalendar*> simples;
    walk_simple_members(composite, simples);
    const TimeWindow range = random.range();
    const std::vector<PlenvoraStateWindow> plain =
        range.is_empty() ? std::vector<PlenvoraStateWindow>{} : plain_timeline(simples, range);
    ASSERT_EQ(build_capacity_timeline(composite, range.start, range.end).value(), plain) << round;

    ASSERT_NO_FATAL_FAILURE(expect_windows_of_plain(composite, range, plain)) << round;
    for (int i = 0; i < 20; ++i) {
      const Instant t = random.instant();
      ASSERT_EQ(capacity_at(composite, t), plain_capacity_at(simples, t)) << round << ' ' << t;
    }
  }
}

// Members whose rules alone decide a range meet in one shared week: the same answers as the plain
// evaluation, on ranges beside the members' items, far from them, spanning months, near both ends
// of the date range, starting on its first date and ending on its last, and with rule times that
// carry a leap second.
TEST(CompositeMerge, MembersOfRulesAloneAgreeWithThePlainEvaluation) {
  CompositeGenerator gen(2122);
  CalendarGenerator& random = gen.calendars();
  const std::int32_t day0 = day_at(0, 0).date.days;
  // Whole weeks, so that weekdays stay: none, a few, far ahead, and to either end of the range.
  const std::int64_t kShiftWeeks[] = {0, 3, 5000, (Date::kMinDays - day0) / 7 + 1,
                                      (Date::kMaxDays - day0 - 20) / 7};
  const TimeOfDay kLeap{86'399, 1'500'000'000};
  for (int round = 0; round < 1500; ++round) {
    // Generated trees often end at an empty member or one of capacity 0; flat composites of
    // simple calendars rarely do.
    PlenvoraCalendar composite = random.below(2) == 0 ? gen.composite() : PlenvoraCalendar{};
    for (int i = composite.is_composite() ? 0 : 1 + random.below(4); i > 0; --i) {
      composite.components.push_back(random.simple());
    }
    if (random.below(3) == 0) {
      PlenvoraCalendar leap;
      leap.open_rules = {random.rule(), random.rule()};
      leap.open_rules.push_back({static_cast<std::uint8_t>(random.below(7)), hm(8), kLeap});
      if (random.below(2) == 0) leap.break_rules.push_back({6, kLeap, hm(2)});
      composite.components.push_back(std::move(leap));
    }
    std::vector<const PlenvoraCalendar*> simples;
    walk_simple_members(composite, simples);

    const int shift = random.below(5);
    TimeWindow range = random.range();
    if (shift < 3 && random.below(3) == 0) range.end = range.end + days(7 * random.below(20));
    range = {range.start + days(7 * kShiftWeeks[shift]), range.end + days(7 * kShiftWeeks[shift])};
    if (shift == 3 && random.below(2) == 0) {
      range.start = at(Date{Date::kMinDays + random.below(3)}, hm(random.below(24)));
    }
    if (shift == 4 && random.below(2) == 0) {
      range.end = at(Date{Date::kMaxDays}, hm(random.below(24)));
    }
    if (range.end < range.start) continue;

    const std::vector<PlenvoraStateWindow> plain =
        range.is_empty() ? std::vector<PlenvoraStateWindow>{} : plain_timeline(simples, range);
    ASSERT_NO_FATAL_FAILURE(expect_windows_of_plain(composite, range, plain)) << round;
  }
}

}  // namespace
}  // namespace plenvora
