#include "python/query_answers.h"

#include <utility>
#include <vector>

#include "engine/capacity.h"
#include "engine/coverage.h"
#include "engine/range_queries.h"
#include "engine/work_search.h"

namespace plenvora::python {
PyResult<std::optional<Instant>> optional_instant_argument(const Arguments& arguments,
                                                           std::size_t i) {
  if (!arguments.given_not_none(i)) return std::optional<Instant>();
  PLENVORA_TRY(const Instant instant, arguments.convert(i, instant_from_python));
  return std::optional<Instant>(instant);
}

PyResult<std::optional<Duration>> optional_duration_argument(const Arguments& arguments,
                                                             std::size_t i) {
  if (!arguments.given_not_none(i)) return std::optional<Duration>();
  PLENVORA_TRY(const Duration duration, duration_from_python(arguments[i]));
  return std::optional<Duration>(duration);
}

PyResult<std::int32_t> minimum_capacity_argument(const Arguments& arguments, std::size_t i) {
  if (!arguments.given(i)) return std::int32_t{1};
  return arguments.convert(i, int32_from_python);
}

PyResult<Ref> open_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                  const Instant& end) {
  return capacity_windows_answer(calendar, start, end, 1);
}

PyResult<Ref> capacity_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end, std::int32_t minimum_capacity) {
  PLENVORA_TRY(std::vector<TimeWindow> windows,
               collect_capacity_windows(calendar, start, end, minimum_capacity));
  return time_windows_to_list(std::move(windows));
}

PyResult<Ref> unavailable_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                         const Instant& end) {
  PLENVORA_TRY(std::vector<TimeWindow> windows, collect_unavailable_windows(calendar, start, end));
  return time_windows_to_list(std::move(windows));
}

PyResult<Ref> state_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                   const Instant& end) {
  PLENVORA_TRY(std::vector<PlenvoraStateWindow> states,
               build_capacity_timeline(calendar, start, end));
  return state_windows_to_list(std::move(states));
}

PyResult<Ref> range_analysis_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                    const Instant& end) {
  PLENVORA_TRY(std::vector<PlenvoraStateWindow> states,
               build_capacity_timeline(calendar, start, end));
  return create_timeline_analysis_object({{start, end}, std::move(states)});
}

PyResult<Ref> working_duration_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end) {
  PLENVORA_TRY(const Duration working, sum_working_duration(calendar, start, end));
  return duration_to_timedelta(working);
}

PyResult<Ref> working_ticks_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                   const Instant& end) {
  PLENVORA_TRY(const Duration working, sum_working_duration(calendar, start, end));
  PLENVORA_TRY(const std::int64_t ticks, duration_to_ticks(working));
  return int_to_python(ticks);
}

PyResult<Ref> coverage_answer(const PlenvoraCalendar& calendar, const Instant& start,
                              const Instant& end, std::int32_t minimum_capacity) {
  PLENVORA_TRY(const bool covered, capacity_covers(calendar, start, end, minimum_capacity));
  return bool_to_python(covered);
}

PyResult<Ref> capacity_at_least_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                       std::int32_t minimum_capacity) {
  return bool_to_python(capacity_at(calendar, t) >= minimum_capacity);
}

PyResult<Ref> instant_analysis_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                      std::optional<Duration> radius) {
  PLENVORA_TRY(PlenvoraInstantAnalysis analysis, analyze_calendar_instant(calendar, t, radius));
  return create_instant_analysis_object(std::move(analysis));
}

PyResult<Ref> windows_at_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                std::optional<Duration> radius) {
  PLENVORA_TRY(std::vector<PlenvoraWindowMatch> matches, collect_windows_at(calendar, t, radius));
  return window_matches_to_list(std::move(matches));
}

PyResult<Ref> current_window_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                    std::optional<Duration> radius, WantedState wanted) {
  PLENVORA_TRY(const std::optional<TimeWindow> window,
               find_current_window(calendar, t, radius, wanted));
  return optional_time_window_to_python(window);
}

PyResult<Ref> transition_answer(TransitionSearch search, const PlenvoraCalendar& calendar,
                                const Instant& t, std::optional<Duration> radius) {
  PLENVORA_TRY(const std::optional<Instant> transition, search(calendar, t, radius));
  return optional_instant_to_python(transition);
}

PyResult<Ref> next_open_time_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                    const std::optional<Instant>& search_until) {
  PLENVORA_TRY(const std::optional<Instant> open,
               search_next_open_time(calendar, start, search_until));
  return optional_instant_to_python(open);
}

PyResult<Ref> work_duration_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                   const Duration& duration,
                                   const std::optional<Instant>& search_until) {
  PLENVORA_TRY(const Instant result,
               advance_work_duration(calendar, start, duration, search_until));
  return instant_to_python(result);
}

PyResult<Ref> work_trace_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                const Duration& duration,
                                const std::optional<Instant>& search_until) {
  PLENVORA_TRY(WorkingTimeTrace trace, build_work_trace(calendar, start, duration, search_until));
  return create_working_time_trace_object(std::move(trace));
}

PyResult<Ref> first_slot_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                const Duration& duration, std::int32_t minimum_capacity,
                                const std::optional<Instant>& search_until) {
  PLENVORA_TRY(const std::optional<TimeWindow> slot,
               search_first_slot(calendar, start, duration, minimum_capacity, search_until));
  return optional_time_window_to_python(slot);
}

}  // namespace plenvora::python
