#include "python/conversions.h"

#include <limits>
#include <utility>

#include "engine/checked_int.h"
#include "engine/fault.h"

namespace plenvora::python {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
// The largest whole-second count of a Duration.
constexpr std::int64_t kMaxWholeSeconds = 9'223'372'036'854'775;
constexpr const char* kLeapSecondWarning =
    "ignored leap-second, `datetime` does not support leap-seconds";
constexpr const char* kOutOfRange = "out of range integral type conversion attempted";

// The datetime types, the interned attribute names, datetime's __reduce__ and the origin of
// timedeltas made as differences, looked up or made once and kept.
struct Interpreter {
  PyObject* datetime;
  PyObject* date;
  PyObject* time;
  PyObject* timedelta;
  PyObject* tzinfo;
  PyObject* year;
  PyObject* month;
  PyObject* day;
  PyObject* hour;
  PyObject* minute;
  PyObject* second;
  PyObject* microsecond;
  PyObject* days;
  PyObject* seconds;
  PyObject* microseconds;
  PyObject* reduce;  // datetime.__reduce__, called with the datetime: no method look-up
  PyObject* origin;  // datetime(1, 1, 1)
};

// Obtains what a former try has not, and stops at the first failure with the interpreter's error
// set; what it obtained is kept for the next try.
bool look_up(Interpreter& names) {
  const auto keep = [](PyObject*& kept, auto obtain) {
    if (kept == nullptr) kept = obtain();
    return kept != nullptr;
  };
  Ref module = Ref::steal(PyImport_ImportModule("datetime"));
  if (!module) return false;
  PyObject** types[] = {&names.datetime, &names.date, &names.time, &names.timedelta};
  const char* type_names[] = {"datetime", "date", "time", "timedelta"};
  for (std::size_t i = 0; i < std::size(types); ++i) {
    if (!keep(*types[i], [&] { return PyObject_GetAttrString(module.get(), type_names[i]); })) {
      return false;
    }
  }
  PyObject** interned[] = {&names.tzinfo, &names.year,  &names.month, &names.day,
                           &names.hour,   &names.minute, &names.second, &names.microsecond,
                           &names.days,   &names.seconds, &names.microseconds};
  const char* texts[] = {"tzinfo", "year",   "month",       "day",  "hour",        "minute",
                         "second", "microsecond", "days", "seconds", "microseconds"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    if (!keep(*interned[i], [&] { return PyUnicode_InternFromString(texts[i]); })) return false;
  }
  return keep(names.reduce, [&] { return PyObject_GetAttrString(names.datetime, "__reduce__"); }) &&
         keep(names.origin, [&] { return PyObject_CallFunction(names.datetime, "iii", 1, 1, 1); });
}

// The kept objects. Failing to obtain them is a fault, but for an exception that is no
// `Exception` (an interrupt while the datetime module is imported), which comes back unchanged.
PyResult<const Interpreter*> interpreter() {
  static Interpreter names{};
  static bool ready = false;
  if (!ready) {
    if (!look_up(names)) {
      PLENVORA_CHECK(PyError::discard());
      throw_fault("the datetime module or one of its types cannot be obtained");
    }
    ready = true;
  }
  return &names;
}

PyResult<bool> is_instance(PyObject* object, PyObject* type) {
  const int answer = PyObject_IsInstance(object, type);
  if (answer < 0) return PyError::fetch();
  return answer == 1;
}

PyResult<std::int64_t> int64_attribute(PyObject* object, PyObject* name) {
  PLENVORA_TRY(Ref value, checked(PyObject_GetAttr(object, name)));
  return int64_from_python(value.get());
}

PyResult<std::uint32_t> uint32_attribute(PyObject* object, PyObject* name) {
  PLENVORA_TRY(const std::int64_t value, int64_attribute(object, name));
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
    return Error{ErrorKind::kOverflowError, kOutOfRange};
  }
  return static_cast<std::uint32_t>(value);
}

// The date part of a date or date-time.
PyResult<Date> read_date(PyObject* object) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  PLENVORA_TRY(const std::int64_t year, int64_attribute(object, names->year));
  PLENVORA_TRY(const std::uint32_t month, uint32_attribute(object, names->month));
  PLENVORA_TRY(const std::uint32_t day, uint32_attribute(object, names->day));
  if (year < std::numeric_limits<std::int32_t>::min() ||
      year > std::numeric_limits<std::int32_t>::max()) {
    return Error{ErrorKind::kOverflowError, kOutOfRange};
  }
  const std::optional<Date> date = Date::from_civil(year, month, day);
  if (!date) return value_error("invalid or out-of-range date");
  return *date;
}

// The time part of a time or date-time.
PyResult<TimeOfDay> read_time(PyObject* object) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  PLENVORA_TRY(const std::uint32_t hour, uint32_attribute(object, names->hour));
  PLENVORA_TRY(const std::uint32_t minute, uint32_attribute(object, names->minute));
  PLENVORA_TRY(const std::uint32_t second, uint32_attribute(object, names->second));
  PLENVORA_TRY(const std::uint32_t microsecond, uint32_attribute(object, names->microsecond));
  if (hour > 23 || minute > 59 || second > 59 || microsecond >= kMicrosPerSecond) {
    return value_error("invalid or out-of-range time");
  }
  return TimeOfDay::from_hms(hour, minute, second, microsecond * 1000);
}

// The parts handed to the datetime constructors: a leap second loses its extra second.
struct TimeParts {
  int hour;
  int minute;
  int second;
  int microsecond;
  bool leap_second;
};

TimeParts split(const TimeOfDay& time) {
  const bool leap = time.in_leap_second();
  const std::uint32_t nanos = leap ? time.nanos - kNanosPerSecond : time.nanos;
  return {static_cast<int>(time.seconds / 3600), static_cast<int>(time.seconds / 60 % 60),
          static_cast<int>(time.seconds % 60), static_cast<int>(nanos / 1000), leap};
}

// A naive datetime's pickled state, as its __reduce__ gives it and as its constructor takes it for
// its one argument: year (two bytes, high first), month (its high bit is fold), day, hour, minute,
// second, microsecond (three bytes, high first).
constexpr Py_ssize_t kStateSize = 10;
// The day number of the origin, 0001-01-01.
constexpr std::int64_t kOriginDays = days_from_civil(1, 1, 1);
// Microseconds from the origin to 10000-01-01: the spans that two datetimes can hold.
constexpr std::int64_t kDatetimeSpan =
    (days_from_civil(10000, 1, 1) - kOriginDays) * kMicrosPerDay;

// The instant of a naive datetime from its reduced form (datetime, (state,)); nothing when the
// form differs (an aware datetime has (state, tzinfo)) or holds no valid date and time.
std::optional<Instant> instant_from_state(PyObject* reduced) {
  if (!PyTuple_Check(reduced) || PyTuple_Size(reduced) != 2) return std::nullopt;
  PyObject* arguments = PyTuple_GetItem(reduced, 1);
  if (!PyTuple_Check(arguments) || PyTuple_Size(arguments) != 1) return std::nullopt;
  PyObject* state = PyTuple_GetItem(arguments, 0);
  if (!PyBytes_Check(state) || PyBytes_Size(state) != kStateSize) return std::nullopt;
  const auto* b = reinterpret_cast<const unsigned char*>(PyBytes_AsString(state));
  const std::optional<Date> date = Date::from_civil(b[0] << 8 | b[1], b[2] & 0x7f, b[3]);
  const std::uint32_t microsecond = b[7] << 16 | b[8] << 8 | b[9];
  if (!date || b[4] > 23 || b[5] > 59 || b[6] > 59 || microsecond >= kMicrosPerSecond) {
    return std::nullopt;
  }
  return Instant{*date, TimeOfDay::from_hms(b[4], b[5], b[6], microsecond * 1000)};
}

// A new datetime.datetime. For the years 1 to 9999 it is made from its pickled state, which the
// constructor takes without its keyword parser; other years get the constructor's ValueError.
PyResult<Ref> make_datetime(const CivilDate& date, const TimeParts& time) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  PyObject* type = names->datetime;
  if (date.year < 1 || date.year > 9999) {
    return checked(PyObject_CallFunction(type, "iiiiiii", date.year, date.month, date.day,
                                         time.hour, time.minute, time.second, time.microsecond));
  }
  const unsigned char state[kStateSize] = {
      static_cast<unsigned char>(date.year >> 8), static_cast<unsigned char>(date.year & 0xff),
      date.month, date.day, static_cast<unsigned char>(time.hour),
      static_cast<unsigned char>(time.minute), static_cast<unsigned char>(time.second),
      static_cast<unsigned char>(time.microsecond >> 16),
      static_cast<unsigned char>(time.microsecond >> 8 & 0xff),
      static_cast<unsigned char>(time.microsecond & 0xff)};
  PLENVORA_TRY(Ref bytes, checked(PyBytes_FromStringAndSize(reinterpret_cast<const char*>(state),
                                                            kStateSize)));
  return checked(PyObject_CallFunctionObjArgs(type, bytes.get(), nullptr));
}

// Issues the leap-second warning after a value was made; a warning that raises an ordinary
// exception goes to the unraisable-exception hook, and the value stands.
PyResult<Ref> warn_if_leap(PyResult<Ref> made, bool leap_second) {
  if (made.ok() && leap_second && PyErr_WarnEx(PyExc_UserWarning, kLeapSecondWarning, 0) < 0) {
    PyError error = PyError::fetch();
    if (!error.ordinary()) return error;
    std::move(error).raise();
    PyErr_WriteUnraisable(made.value().get());
  }
  return made;
}

// A new timedelta of `micros` microseconds, |micros| < kDatetimeSpan, made as the difference of a
// datetime and the origin: the timedelta constructor runs its keyword parser and Python integer
// arithmetic, while the difference of two naive datetimes is computed in C integers and gives the
// same normalised timedelta.
PyResult<Ref> timedelta_as_difference(std::int64_t micros) {
  const std::int64_t magnitude = micros < 0 ? -micros : micros;
  const std::int64_t rest = magnitude % kMicrosPerDay;
  const Date day{static_cast<std::int32_t>(kOriginDays + magnitude / kMicrosPerDay)};
  const TimeOfDay time{static_cast<std::uint32_t>(rest / kMicrosPerSecond),
                       static_cast<std::uint32_t>(rest % kMicrosPerSecond * 1000)};
  PLENVORA_TRY(Ref later, make_datetime(day.civil(), split(time)));
  PLENVORA_TRY(const Interpreter* names, interpreter());
  PyObject* origin = names->origin;
  return checked(micros < 0 ? PyNumber_Subtract(origin, later.get())
                            : PyNumber_Subtract(later.get(), origin));
}

// Whole microseconds of a duration, truncated toward zero; nothing when they do not fit.
std::optional<std::int64_t> whole_microseconds(const Duration& duration) {
  std::int64_t seconds = duration.seconds;
  std::int64_t nanos = duration.nanos;
  if (seconds < 0 && nanos > 0) {
    seconds += 1;
    nanos -= kNanosPerSecond;
  }
  const std::optional<std::int64_t> micros = checked_mul(seconds, kMicrosPerSecond);
  return micros ? checked_add(*micros, nanos / 1000) : std::nullopt;
}

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The remainder of a / b for b > 0, from 0 to b - 1; unlike a - floor_div(a, b) * b, it cannot
// overflow near the ends of the 64-bit range.
std::int64_t floor_mod(std::int64_t a, std::int64_t b) {
  const std::int64_t r = a % b;
  return r < 0 ? r + b : r;
}

// What reading an object as a naive datetime found: its instant, or none when the object is no
// datetime or carries a tzinfo. Telling these apart makes no error, so that a caller that only
// probes an argument makes no object it drops; errors raised in reading (by the attributes of a
// subclass) come back as errors.
struct DatetimeReading {
  std::optional<Instant> instant;
  bool is_datetime;
};

PyResult<DatetimeReading> read_datetime(PyObject* object) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  // A datetime.datetime itself is read from its pickled state: one call in place of eight
  // attribute reads. Its type cannot be changed from Python; a subclass can override the
  // attributes, so it is read through them.
  if (Py_TYPE(object) == reinterpret_cast<PyTypeObject*>(names->datetime)) {
    PLENVORA_TRY(Ref reduced,
                 checked(PyObject_CallFunctionObjArgs(names->reduce, object, nullptr)));
    if (const std::optional<Instant> instant = instant_from_state(reduced.get())) {
      return DatetimeReading{*instant, true};
    }
  }
  PLENVORA_TRY(const bool is_datetime, is_instance(object, names->datetime));
  if (!is_datetime) return DatetimeReading{std::nullopt, false};
  PLENVORA_TRY(Ref zone, checked(PyObject_GetAttr(object, names->tzinfo)));
  if (zone.get() != Py_None) return DatetimeReading{std::nullopt, true};
  PLENVORA_TRY(const Date date, read_date(object));
  PLENVORA_TRY(const TimeOfDay time, read_time(object));
  return DatetimeReading{Instant{date, time}, true};
}

// A type whose module or name cannot be read is not numpy's.
PyResult<bool> is_numpy_bool(PyObject* object) {
  PyObject* type = reinterpret_cast<PyObject*>(Py_TYPE(object));
  Ref module = Ref::steal(PyObject_GetAttrString(type, "__module__"));
  PLENVORA_CHECK(PyError::discard());
  Ref name = Ref::steal(PyObject_GetAttrString(type, "__name__"));
  PLENVORA_CHECK(PyError::discard());
  return module && name && PyUnicode_Check(module.get()) && PyUnicode_Check(name.get()) &&
         PyUnicode_CompareWithASCIIString(module.get(), "numpy") == 0 &&
         (PyUnicode_CompareWithASCIIString(name.get(), "bool_") == 0 ||
          PyUnicode_CompareWithASCIIString(name.get(), "bool") == 0);
}

PyResult<bool> numpy_bool(PyObject* object) {
  PyObject* type = reinterpret_cast<PyObject*>(Py_TYPE(object));
  Ref method = Ref::steal(PyObject_GetAttrString(type, "__bool__"));
  if (!method) {
    PLENVORA_CHECK(PyError::discard());
    PyErr_Format(PyExc_TypeError, "object of type '%S' does not define a '__bool__' conversion",
                 type);
    return PyError::fetch();
  }
  PLENVORA_TRY(Ref answer, checked(PyObject_CallFunctionObjArgs(method.get(), object, nullptr)));
  if (answer.get() != Py_True && answer.get() != Py_False) return wrong_type(answer.get(), "bool");
  return answer.get() == Py_True;
}

}  // namespace

PyError wrong_type(PyObject* object, const char* target) {
  PyObject* type = reinterpret_cast<PyObject*>(Py_TYPE(object));
  Ref name = Ref::steal(PyObject_GetAttrString(type, "__qualname__"));
  if (!name) return PyError::fetch();
  PyErr_Format(PyExc_TypeError, "'%U' object cannot be cast as '%s'", name.get(), target);
  return PyError::fetch();
}

PyResult<Instant> instant_from_python(PyObject* object) {
  PLENVORA_TRY(const DatetimeReading reading, read_datetime(object));
  if (reading.instant) return *reading.instant;
  if (!reading.is_datetime) return wrong_type(object, "datetime");
  return type_error("expected a datetime without tzinfo");
}

PyResult<std::optional<Instant>> probe_naive_instant(PyObject* object) {
  PLENVORA_TRY(const DatetimeReading reading, read_datetime(object));
  return reading.instant;
}

PyResult<Date> date_from_python(PyObject* object) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  PLENVORA_TRY(const bool is_date, is_instance(object, names->date));
  if (!is_date) return wrong_type(object, "date");
  return read_date(object);
}

PyResult<TimeOfDay> time_of_day_from_python(PyObject* object) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  PLENVORA_TRY(const bool is_time, is_instance(object, names->time));
  if (!is_time) return wrong_type(object, "time");
  return read_time(object);
}

PyResult<Duration> duration_from_python(PyObject* object) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  PLENVORA_TRY(const std::int64_t days, int64_attribute(object, names->days));
  PLENVORA_TRY(const std::int64_t seconds, int64_attribute(object, names->seconds));
  PLENVORA_TRY(const std::int64_t micros, int64_attribute(object, names->microseconds));
  const std::optional<std::int64_t> day_seconds = checked_mul(days, 86'400);
  if (!day_seconds || *day_seconds > kMaxWholeSeconds || *day_seconds < -kMaxWholeSeconds) {
    throw_fault("duration days out of bounds");
  }
  if (seconds > kMaxWholeSeconds || seconds < -kMaxWholeSeconds) {
    throw_fault("duration seconds out of bounds");
  }
  const std::int64_t micro_seconds = floor_div(micros, kMicrosPerSecond);
  const Duration fraction{micro_seconds,
                          static_cast<std::int32_t>(floor_mod(micros, kMicrosPerSecond) * 1000)};
  return Duration::from_seconds(*day_seconds) + Duration::from_seconds(seconds) + fraction;
}

PyResult<std::int64_t> int64_from_python(PyObject* object) {
  Ref index;
  if (!PyLong_Check(object)) {
    PLENVORA_TRY(index, checked(PyNumber_Index(object)));
    object = index.get();
  }
  const long long value = PyLong_AsLongLong(object);
  if (value == -1 && PyErr_Occurred()) return PyError::fetch();
  return static_cast<std::int64_t>(value);
}

PyResult<std::int32_t> int32_from_python(PyObject* object) {
  Ref index;
  if (!PyLong_Check(object)) {
    PLENVORA_TRY(index, checked(PyNumber_Index(object)));
    object = index.get();
  }
  const long value = PyLong_AsLong(object);
  if (value == -1 && PyErr_Occurred()) return PyError::fetch();
  // Where long is wider than 32 bits (not on Windows), refuse as a 32-bit long does.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return Error{ErrorKind::kOverflowError, "Python int too large to convert to C long"};
  }
  return static_cast<std::int32_t>(value);
}

PyResult<std::uint8_t> uint8_from_python(PyObject* object) {
  PLENVORA_TRY(const std::int32_t value, int32_from_python(object));
  if (value < 0 || value > 255) return Error{ErrorKind::kOverflowError, kOutOfRange};
  return static_cast<std::uint8_t>(value);
}

PyResult<bool> bool_from_python(PyObject* object) {
  PLENVORA_TRY(const std::optional<bool> value, probe_bool(object));
  if (value) return *value;
  return wrong_type(object, "bool");
}

PyResult<std::optional<bool>> probe_bool(PyObject* object) {
  if (object == Py_True || object == Py_False) return std::optional<bool>(object == Py_True);
  PLENVORA_TRY(const bool numpy, is_numpy_bool(object));
  if (!numpy) return std::optional<bool>();
  PLENVORA_TRY(const bool value, numpy_bool(object));
  return std::optional<bool>(value);
}

PyResult<std::string> text_from_python(PyObject* object) {
  if (!PyUnicode_Check(object)) return wrong_type(object, "str");
  PLENVORA_TRY(Ref bytes, checked(PyUnicode_AsUTF8String(object)));
  char* data;
  Py_ssize_t size;
  if (PyBytes_AsStringAndSize(bytes.get(), &data, &size) < 0) return PyError::fetch();
  return std::string(data, static_cast<std::size_t>(size));
}

PyResult<SequenceItems> sequence_items(PyObject* object) {
  if (PyUnicode_Check(object)) return type_error("a str cannot be turned into a list of values");
  if (!PySequence_Check(object)) return wrong_type(object, "Sequence");
  constexpr Py_ssize_t kLargestHint = Py_ssize_t{1} << 24;
  Py_ssize_t size = PySequence_Size(object);
  if (size < 0) {
    // An ordinary failure of the length costs only the hint.
    PLENVORA_CHECK(PyError::discard());
    size = 0;
  }
  PLENVORA_TRY(Ref iterator, checked(PyObject_GetIter(object)));
  return SequenceItems{std::move(iterator),
                       static_cast<std::size_t>(size < kLargestHint ? size : kLargestHint)};
}

PyResult<Ref> instant_to_python(const Instant& instant) {
  const TimeParts time = split(instant.time);
  return warn_if_leap(make_datetime(instant.date.civil(), time), time.leap_second);
}

PyResult<Ref> time_of_day_to_python(const TimeOfDay& time_of_day) {
  PLENVORA_TRY(const Interpreter* names, interpreter());
  const TimeParts time = split(time_of_day);
  return warn_if_leap(checked(PyObject_CallFunction(names->time, "iiii", time.hour, time.minute,
                                                    time.second, time.microsecond)),
                      time.leap_second);
}

PyResult<Ref> optional_instant_to_python(const std::optional<Instant>& instant) {
  if (!instant) return Ref::borrow(Py_None);
  return instant_to_python(*instant);
}

PyResult<Ref> duration_to_timedelta(const Duration& duration) {
  const std::optional<std::int64_t> micros = whole_microseconds(duration);
  if (!micros) return overflow_error("Duration is outside Python timedelta range.");
  if (*micros > -kDatetimeSpan && *micros < kDatetimeSpan) return timedelta_as_difference(*micros);
  PLENVORA_TRY(const Interpreter* names, interpreter());
  const std::int64_t days = floor_div(*micros, kMicrosPerDay);
  const std::int64_t rest = floor_mod(*micros, kMicrosPerDay);
  return checked(PyObject_CallFunction(names->timedelta, "LLL", static_cast<long long>(days),
                                       static_cast<long long>(rest / kMicrosPerSecond),
                                       static_cast<long long>(rest % kMicrosPerSecond)));
}

Result<std::int64_t> duration_to_ticks(const Duration& duration) {
  const std::optional<std::int64_t> micros = whole_microseconds(duration);
  const std::optional<std::int64_t> ticks = micros ? checked_mul(*micros, 10) : std::nullopt;
  if (!ticks) return overflow_error("Duration tick overflow.");
  return *ticks;
}

PyResult<Ref> int_to_python(std::int64_t value) { return checked(PyLong_FromLongLong(value)); }

PyResult<Ref> bool_to_python(bool value) { return Ref::borrow(value ? Py_True : Py_False); }

PyResult<Ref> text_to_python(const std::string& text) {
  return checked(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
}

}  // namespace plenvora::python
