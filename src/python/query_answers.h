#pragma once

// What the calendar's reading methods and the point and range query classes share: the
// conversion of their optional arguments, and each engine query with the conversion that makes
// its result a new Python object once the borrows have ended (answer.h). A query object answers
// exactly what its calendar twin answers because both call the same function here.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/instant_queries.h"
#include "python/answer.h"
#include "python/classes.h"
#include "python/parameters.h"

namespace plenvora::python {

// Optional arguments. An instant (`searchUntil`) and a radius (`searchRadius`) treat an absent
// argument and None alike; a minimum capacity is 1 when absent and converted as given otherwise.
// Instant and integer errors carry the argument name; duration errors pass unchanged.
PyResult<std::optional<Instant>> optional_instant_argument(const Arguments& arguments,
                                                           std::size_t i);
PyResult<std::optional<Duration>> optional_duration_argument(const Arguments& arguments,
                                                             std::size_t i);
PyResult<std::int32_t> minimum_capacity_argument(const Arguments& arguments, std::size_t i);

// Answers over [start, end).
PyResult<Answer> open_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                     const Instant& end);
PyResult<Answer> capacity_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                         const Instant& end, std::int32_t minimum_capacity);
PyResult<Answer> unavailable_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                            const Instant& end);
PyResult<Answer> state_windows_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end);
PyResult<Answer> range_analysis_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                       const Instant& end);
PyResult<Answer> working_duration_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                         const Instant& end);
PyResult<Answer> working_ticks_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end);
// Whether the capacity stays at least the minimum throughout the range (capacity_covers).
PyResult<Answer> coverage_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                 const Instant& end, std::int32_t minimum_capacity);

// Answers at an instant.
PyResult<Answer> capacity_at_least_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                          std::int32_t minimum_capacity);
PyResult<Answer> instant_analysis_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                         std::optional<Duration> radius);
PyResult<Answer> windows_at_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                   std::optional<Duration> radius);
PyResult<Answer> current_window_answer(const PlenvoraCalendar& calendar, const Instant& t,
                                       std::optional<Duration> radius, WantedState wanted);
template <WantedState Wanted>
PyResult<Answer> current_window_answer_for(const PlenvoraCalendar& calendar, const Instant& t,
                                           std::optional<Duration> radius) {
  return current_window_answer(calendar, t, radius, Wanted);
}

using TransitionSearch = Result<std::optional<Instant>> (*)(const PlenvoraCalendar&,
                                                            const Instant&,
                                                            std::optional<Duration>);
PyResult<Answer> transition_answer(TransitionSearch search, const PlenvoraCalendar& calendar,
                                   const Instant& t, std::optional<Duration> radius);
template <TransitionSearch Search>
PyResult<Answer> transition_answer_of(const PlenvoraCalendar& calendar, const Instant& t,
                                      std::optional<Duration> radius) {
  return transition_answer(Search, calendar, t, radius);
}

// Forward searches from start.
PyResult<Answer> next_open_time_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                       const std::optional<Instant>& search_until);
PyResult<Answer> work_duration_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Duration& duration,
                                      const std::optional<Instant>& search_until);
PyResult<Answer> work_trace_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                   const Duration& duration,
                                   const std::optional<Instant>& search_until);
PyResult<Answer> first_slot_answer(const PlenvoraCalendar& calendar, const Instant& start,
                                   const Duration& duration, std::int32_t minimum_capacity,
                                   const std::optional<Instant>& search_until);

}  // namespace plenvora::python
