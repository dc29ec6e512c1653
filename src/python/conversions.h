#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time_values.h"
#include "python/py_error.h"

namespace plenvora::python {

// The wrong-type TypeError: "'<type qualname>' object cannot be cast as '<target>'".
PyError wrong_type(PyObject* object, const char* target);

// Python to native. Each takes a borrowed object and returns the value or the error record;
// callers apply the argument error rule (Arguments::convert) where the argument is named.
PyResult<Instant> instant_from_python(PyObject* object);      // naive datetime.datetime
PyResult<Date> date_from_python(PyObject* object);            // datetime.date (or datetime)
PyResult<TimeOfDay> time_of_day_from_python(PyObject* object);  // datetime.time, tzinfo ignored
// A timedelta, or any object with integer days, seconds and microseconds; bounds are faults.
PyResult<Duration> duration_from_python(PyObject* object);
PyResult<std::int64_t> int64_from_python(PyObject* object);
PyResult<std::int32_t> int32_from_python(PyObject* object);
PyResult<std::uint8_t> uint8_from_python(PyObject* object);
PyResult<bool> bool_from_python(PyObject* object);  // True, False or a NumPy bool
PyResult<std::string> text_from_python(PyObject* object);
// A sequence that is not a str, to be read item by item: an iterator over it (new reference)
// and the number of items it reports. The number is a hint only (a sequence may yield more or
// fewer), believed up to a bound so that a false report reserves no more than a real list needs;
// 0 when the sequence reports none.
struct SequenceItems {
  Ref iterator;
  std::size_t length_hint;
};
PyResult<SequenceItems> sequence_items(PyObject* object);

// Probes for an argument that may be one of several kinds. Each answers nothing, without making
// an error, where the object is not of the kind (for a datetime: also one that carries a
// tzinfo); errors raised while the object is read pass.
PyResult<std::optional<Instant>> probe_naive_instant(PyObject* object);
PyResult<std::optional<bool>> probe_bool(PyObject* object);

// Native to Python: each returns a new reference or the error record.
PyResult<Ref> instant_to_python(const Instant& instant);
PyResult<Ref> optional_instant_to_python(const std::optional<Instant>& instant);  // None if absent
PyResult<Ref> time_of_day_to_python(const TimeOfDay& time);
PyResult<Ref> duration_to_timedelta(const Duration& duration);
PyResult<Ref> int_to_python(std::int64_t value);
PyResult<Ref> bool_to_python(bool value);
PyResult<Ref> text_to_python(const std::string& text);

// The duration in 100-nanosecond ticks (whole microseconds truncated toward zero, times 10), or
// OverflowError "Duration tick overflow.".
Result<std::int64_t> duration_to_ticks(const Duration& duration);

}  // namespace plenvora::python
