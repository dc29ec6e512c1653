/*
 * Module functions that turn an integer count of hours, minutes or seconds into a
 * datetime.timedelta. Each table item is one instance of timedelta_of, which takes the unit's
 * seconds as a template argument. That function converts the argument, multiplies with an overflow
 * check, bounds the product to a Duration's whole seconds, and hands the Duration to
 * duration_to_timedelta.
 */
#include "python/duration_functions.h"

#include "engine/checked_int.h"
#include "python/conversions.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// The largest whole-second count of a Duration.
constexpr std::int64_t kMaxWholeSeconds = 9'223'372'036'854'775;

// An empty class name marks these as module functions. The capitalised and lowercase spellings
// share one body.
constexpr ParameterList kHours = describe("", "Hours(value)\n--\n\n");
constexpr ParameterList kMinutes = describe("", "Minutes(value)\n--\n\n");
constexpr ParameterList kSeconds = describe("", "Seconds(value)\n--\n\n");
constexpr ParameterList kHoursLower = describe("", "hours(value)\n--\n\n");
constexpr ParameterList kMinutesLower = describe("", "minutes(value)\n--\n\n");
constexpr ParameterList kSecondsLower = describe("", "seconds(value)\n--\n\n");

// A timedelta of `value` units of `unit` seconds; a count beyond a Duration's whole seconds is
// a fault that names the unit.
template <std::int64_t Unit>
PyResult<Ref> timedelta_of(PyObject*, const Arguments& arguments) {
  // A non-integer, or one outside int64, is the argument error from convert.
  PLENVORA_TRY(const std::int64_t value, arguments.convert(0, int64_from_python));
  // For example Hours(2) gives 7200. Hours(3'000'000'000'000'000) overflows int64 here (1.08e19),
  // so it gives nullopt and the fault.
  const std::optional<std::int64_t> seconds = checked_mul(value, Unit);
  if (!seconds || *seconds > kMaxWholeSeconds || *seconds < -kMaxWholeSeconds) {
    // The fault escapes to the entry guard, which raises it as PlenvoraFault rather than a Python
    // error.
    throw_fault(Unit == 3600 ? "hours out of bounds"
                             : Unit == 60 ? "minutes out of bounds" : "seconds out of bounds");
  }
  return duration_to_timedelta(Duration::from_seconds(*seconds));
}

// No terminating empty item; the span carries the count of six.
PyMethodDef functions[] = {
    method<kHours, timedelta_of<3600>>(),       method<kMinutes, timedelta_of<60>>(),
    method<kSeconds, timedelta_of<1>>(),        method<kHoursLower, timedelta_of<3600>>(),
    method<kMinutesLower, timedelta_of<60>>(),  method<kSecondsLower, timedelta_of<1>>(),
};

}  // namespace

std::span<PyMethodDef> duration_functions() { return functions; }

}  // namespace plenvora::python
