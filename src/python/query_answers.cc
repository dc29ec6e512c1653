/*
 * Runs each engine query on the calendar and pairs its result with the function that will turn it
 * into a Python object, so the Python object is built only after the Answer leaves the borrowed
 * calendar. A failed engine call returns its error through PLENVORA_TRY before any Answer exists,
 * so an Answer always holds a finished result. The three argument helpers turn optional Python
 * arguments into std::optional values or a default capacity before a query runs. Point queries
 * that need a fixed wanted state or transition search are reached through the header's templates,
 * which forward to the plain functions here.
 */
#include "python/query_answers.h"

#include <utility>
#include <vector>

#include "engine/capacity.h"
#include "engine/coverage.h"
#include "engine/range_queries.h"
#include "engine/work_search.h"

namespace plenvora::python {
// An absent argument and an explicit None both give an empty optional; only a real value goes
// through arguments.convert, which reports failures against position i.
PyResult<std::optional<Instant>> optional_instant_argument(const Arguments& arguments,
                                                           std::size_t i) {
  if (!arguments.given_not_none(i)) return std::optional<Instant>();
  PLENVORA_TRY(const Instant instant, arguments.convert(i, instant_from_python));
  return std::optional<Instant>(instant);
}

PyResult<std::optional<Duration>> optional_duration_argument(const Arguments& arguments,
                                                             std::size_t i) {
  if (!arguments.given_not_none(i)) return std::optional<Duration>();
  // This calls duration_from_python directly instead of arguments.convert, so a conversion error
  // comes back exactly as that converter produced it.
  PLENVORA_TRY(const Duration duration, duration_from_python(arguments[i]));
  return std::optional<Duration>(duration);
}

PyResult<std::int32_t> minimum_capacity_argument(const Arguments& arguments, std::size_t i) {
  // This checks given and not given_not_none, so an explicit None is not a default: it reaches
  // int32_from_python. Only a missing argument yields the default of 1.
  if (!arguments.given(i)) return std::int32_t{1};
  return arguments.convert(i, int32_from_python);
}

PyResult<Answer> open_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                     const Instant& end) {
  // An open window is a capacity window with minimum 1, so any capacity of at least 1 counts as
  // open.
  return capacity_windows_answer(calendar, start, end, 1);
}

PyResult<Answer> capacity_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                         const Instant& end, std::int32_t minimum_capacity) {
  PLENVORA_TRY(std::vector<TimeWindow> windows,
               collect_capacity_windows(calendar, start, end, minimum_capacity));
  // The vector is moved into the Answer, and time_windows_to_list builds the Python list from it
  // later.
  return Answer(std::move(windows), time_windows_to_list);
}

PyResult<Answer> unavailable_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                            const Instant& end) {
  PLENVORA_TRY(std::vector<TimeWindow> windows, collect_unavailable_windows(calendar, start, end));
  return Answer(std::move(windows), time_windows_to_list);
}

PyResult<Answer> state_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end) {
  PLENVORA_TRY(std::vector<PlenvoraStateWindow> states,
               build_capacity_timeline(calendar, start, end));
  return Answer(std::move(states), state_windows_to_list);
}

// This builds the same timeline as state_windows_answer and also keeps the requested range beside
// it.
PyResult<Answer> range_analysis_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                       const Instant& end) {
  PLENVORA_TRY(std::vector<PlenvoraStateWindow> states,
               build_capacity_timeline(calendar, start, end));
  // The analysis window is the requested [start, end), not the span covered by the segments.
  return Answer(PlenvoraTimelineAnalysis{{start, end}, std::move(states)},
                create_timeline_analysis_object);
}

PyResult<Answer> working_duration_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                         const Instant& end) {
  PLENVORA_TRY(const Duration working, sum_working_duration(calendar, start, end));
  return Answer(working, duration_to_timedelta);
}

PyResult<Answer> working_ticks_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end) {
  // The ticks come from the same working duration as working_duration_answer, and
  // duration_to_ticks can still fail.
  PLENVORA_TRY(const Duration working, sum_working_duration(calendar, start, end));
  // A duration that cannot be expressed in ticks returns that error instead of a number.
  PLENVORA_TRY(const std::int64_t ticks, duration_to_ticks(working));
  return Answer(ticks, int_to_python);
}

PyResult<Answer> coverage_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                 const Instant& end, std::int32_t minimum_capacity) {
  PLENVORA_TRY(const bool covered, capacity_covers(calendar, start, end, minimum_capacity));
  return Answer(covered, bool_to_python);
}

PyResult<Answer> capacity_at_least_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                          std::int32_t minimum_capacity) {
  // capacity_at returns a plain value, so this answer has no error path. The comparison is
  // inclusive: capacity 2 with minimum 2 gives True.
  return Answer(capacity_at(calendar, t) >= minimum_capacity, bool_to_python);
}

PyResult<Answer> instant_analysis_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                         std::optional<Duration> radius) {
  PLENVORA_TRY(PlenvoraInstantAnalysis analysis, analyze_calendar_instant(calendar, t, radius));
  return Answer(std::move(analysis), create_instant_analysis_object);
}

PyResult<Answer> windows_at_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                   std::optional<Duration> radius) {
  PLENVORA_TRY(std::vector<PlenvoraWindowMatch> matches, collect_windows_at(calendar, t, radius));
  return Answer(std::move(matches), window_matches_to_list);
}

PyResult<Answer> current_window_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                       std::optional<Duration> radius, WantedState wanted) {
  PLENVORA_TRY(const std::optional<TimeWindow> window,
               find_current_window(calendar, t, radius, wanted));
  return Answer(window, optional_time_window_to_python);
}

// search is a plain function pointer, so each transition query passes its own engine search and
// they all share this one wrapping step.
PyResult<Answer> transition_answer(TransitionSearch search, const PlenvoraCalendar& calendar,
                                   const Instant& t, std::optional<Duration> radius) {
  PLENVORA_TRY(const std::optional<Instant> transition, search(calendar, t, radius));
  return Answer(transition, optional_instant_to_python);
}

PyResult<Answer> next_open_time_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                       const std::optional<Instant>& search_until) {
  PLENVORA_TRY(const std::optional<Instant> open,
               search_next_open_time(calendar, start, search_until));
  return Answer(open, optional_instant_to_python);
}

// advance_work_duration yields an Instant rather than an optional, so the only way this query can
// fail to produce an end time is an error.
PyResult<Answer> work_duration_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Duration& duration,
                                      const std::optional<Instant>& search_until) {
  PLENVORA_TRY(const Instant result,
               advance_work_duration(calendar, start, duration, search_until));
  return Answer(result, instant_to_python);
}

PyResult<Answer> work_trace_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                   const Duration& duration,
                                   const std::optional<Instant>& search_until) {
  // The trace is moved into the Answer whole, and create_working_time_trace_object makes the
  // Python object from it.
  PLENVORA_TRY(WorkingTimeTrace trace, build_work_trace(calendar, start, duration, search_until));
  return Answer(std::move(trace), create_working_time_trace_object);
}

PyResult<Answer> first_slot_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                   const Duration& duration, std::int32_t minimum_capacity,
                                   const std::optional<Instant>& search_until) {
  // Unlike the work-duration search, finding no slot is a normal empty result here, not an error.
  PLENVORA_TRY(const std::optional<TimeWindow> slot,
               search_first_slot(calendar, start, duration, minimum_capacity, search_until));
  return Answer(slot, optional_time_window_to_python);
}

}  // namespace plenvora::python
