/*
 * Checks the batch lookups over compiled timelines: one timeline asked at many instants, and many
 * timelines asked at one instant. Results come back in input order, one per input, and each equals
 * the single-instant analysis. A call fails whole with the first error it meets, while empty input
 * yields an empty list without any range check. The include flag decides for every element whether
 * matches are filled.
 */
#include "engine/timeline_batch.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine_fixtures.h"

namespace plenvora {
namespace {

// Open Monday and Tuesday 09:00 to 17:00, capacity 3 on Tuesday.
PlenvoraCalendar two_days() {
  // The override covers all of Tuesday, so it also applies outside the opening hours.
  PlenvoraCalendar calendar;
  EXPECT_TRUE(insert_open_window(calendar, day_at(1, 9), day_at(1, 17)).ok());
  EXPECT_TRUE(insert_open_window(calendar, day_at(2, 9), day_at(2, 17)).ok());
  EXPECT_TRUE(insert_capacity_override(calendar, day_at(2, 0), day_at(3, 0), 3).ok());
  return calendar;
}

// A compile error is flagged as a test failure before the value is taken.
PlenvoraTimeline compiled(const Instant& start, const Instant& end) {
  Result<PlenvoraTimeline> timeline = compile_timeline(two_days(), start, end);
  EXPECT_TRUE(timeline.ok());
  return std::move(timeline).value();
}

TEST(TimelineBatch, AnswersInInputOrder) {
  const PlenvoraTimeline timeline = compiled(day_at(1, 0), day_at(3, 0));
  // The repeated instant shows that duplicates are answered again rather than dropped; Monday
  // 08:00 is before opening, so its capacity is 0.
  const std::vector<Instant> instants = {day_at(2, 10), day_at(1, 8), day_at(2, 10)};
  const Result<std::vector<std::int32_t>> capacities =
      collect_timeline_capacities(timeline, instants);
  ASSERT_TRUE(capacities.ok());
  EXPECT_EQ(capacities.value(), (std::vector<std::int32_t>{3, 0, 3}));

  const Result<std::vector<PlenvoraInstantAnalysis>> analyses =
      collect_timeline_analyses(timeline, instants, false);
  ASSERT_TRUE(analyses.ok());
  ASSERT_EQ(analyses.value().size(), 3u);
  EXPECT_EQ(analyses.value()[1], analyze_timeline_instant(timeline, instants[1], false).value());
  EXPECT_EQ(analyses.value()[0], analyses.value()[2]);
  EXPECT_EQ(analyses.value()[0].capacity, 3);

  // The first element covers only Tuesday while the other two cover both days; Tuesday 08:00 is
  // still closed in all three, hence three zeros.
  const PlenvoraTimelineBatch batch = {compiled(day_at(2, 0), day_at(3, 0)), timeline, timeline};
  const Result<std::vector<std::int32_t>> batch_capacities =
      collect_batch_capacities(batch, day_at(2, 8));
  ASSERT_TRUE(batch_capacities.ok());
  EXPECT_EQ(batch_capacities.value(), (std::vector<std::int32_t>{0, 0, 0}));
  const Result<std::vector<PlenvoraInstantAnalysis>> batch_analyses =
      collect_batch_analyses(batch, day_at(2, 12), false);
  ASSERT_TRUE(batch_analyses.ok());
  ASSERT_EQ(batch_analyses.value().size(), 3u);
  EXPECT_EQ(batch_analyses.value()[0].current_window, (TimeWindow{day_at(2, 9), day_at(2, 17)}));
  // The previous transition is 09:00 for both ranges, whether the compiled range begins at Tuesday
  // midnight or a day earlier.
  EXPECT_EQ(batch_analyses.value()[0].previous_transition, day_at(2, 9));
  EXPECT_EQ(batch_analyses.value()[1].previous_transition, day_at(2, 9));
  EXPECT_EQ(batch_analyses.value()[1], batch_analyses.value()[2]);
}

// Each loop fails whole with the first failing element's error.
TEST(TimelineBatch, FirstFailingElementFailsTheCall) {
  const PlenvoraTimeline timeline = compiled(day_at(1, 0), day_at(2, 0));
  // Tuesday 10:00 lies past the Monday-only range, so the middle instant fails even though the
  // first one succeeds.
  const std::vector<Instant> instants = {day_at(1, 10), day_at(2, 10), day_at(1, 12)};
  // Only the first batch element is Monday-only, so it fails for Tuesday before the second element
  // is reached.
  const PlenvoraTimelineBatch batch = {timeline, compiled(day_at(1, 0), day_at(3, 0))};
  const Instant tuesday = day_at(2, 10);
  const std::function<std::optional<Error>()> kCalls[] = {
      [&] { return error_of(collect_timeline_capacities(timeline, instants)); },
      [&] { return error_of(collect_timeline_analyses(timeline, instants, true)); },
      [&] { return error_of(collect_batch_capacities(batch, tuesday)); },
      [&] { return error_of(collect_batch_analyses(batch, tuesday, true)); },
  };
  for (std::size_t i = 0; i < std::size(kCalls); ++i) {
    const std::optional<Error> error = kCalls[i]();
    ASSERT_TRUE(error) << "call " << i;
    EXPECT_EQ(error->kind, ErrorKind::kValueError);
    EXPECT_EQ(error->message, "Timestamp is outside the compiled timeline.");
  }
}

TEST(TimelineBatch, EmptyInputsGiveEmptyLists) {
  const PlenvoraTimeline timeline = compiled(day_at(1, 0), day_at(2, 0));
  // An instant far outside every range; with nothing to look up, no range check can fail.
  const Instant anywhere = day_at(1, 0) - days(1000);
  EXPECT_TRUE(collect_timeline_capacities(timeline, {}).value().empty());
  EXPECT_TRUE(collect_timeline_analyses(timeline, {}, true).value().empty());
  EXPECT_TRUE(collect_batch_capacities({}, anywhere).value().empty());
  EXPECT_TRUE(collect_batch_analyses({}, anywhere, true).value().empty());
}

TEST(TimelineBatch, IncludeMatchesAppliesToEveryElement) {
  const PlenvoraTimeline timeline = compiled(day_at(1, 0), day_at(3, 0));
  const std::vector<Instant> instants = {day_at(1, 10), day_at(2, 20)};
  const PlenvoraTimelineBatch batch = {timeline, timeline};
  // Tuesday 20:00 is after closing but still inside the override, so with the flag set its match
  // list is non-empty too.
  for (const bool include : {false, true}) {
    for (const auto& analyses : {collect_timeline_analyses(timeline, instants, include).value(),
                                 collect_batch_analyses(batch, instants[0], include).value()}) {
      for (const PlenvoraInstantAnalysis& analysis : analyses) {
        EXPECT_EQ(analysis.matches.empty(), !include);
      }
    }
  }
}

}  // namespace
}  // namespace plenvora
