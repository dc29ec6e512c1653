"""The call frame: argument parsing, the argument prefix, conversions, borrows and faults."""
import os
import re
import subprocess
import sys
import warnings
from datetime import date, datetime, time, timedelta, timezone

import pytest

import plenvora
from plenvora import PlenvoraCalendar, TimeWindow

A, B = datetime(2024, 1, 1, 8), datetime(2024, 1, 1, 17)
T1, T2 = time(8), time(17)
D = date(2024, 1, 2)


def fault_class():
    try:
        plenvora.Seconds(10**16)
    except BaseException as error:  # the fault class is not exported
        return type(error)


PARSE_ERRORS = [
    (lambda c: TimeWindow(),
     "TimeWindow.__new__() missing 2 required positional arguments: 'start' and 'end'"),
    (lambda c: TimeWindow(A), "TimeWindow.__new__() missing 1 required positional argument: 'end'"),
    (lambda c: TimeWindow(A, B, A, x=1),
     "TimeWindow.__new__() takes 2 positional arguments but 3 were given"),
    (lambda c: TimeWindow(A, B).Contains(A, B),
     "TimeWindow.Contains() takes 1 positional arguments but 2 were given"),
    (lambda c: c.add_open_rule(),
     "PlenvoraCalendar.AddOpenRule() missing 3 required positional arguments: "
     "'day', 'start', and 'end'"),
    (lambda c: c.SetCapacityWindow(),
     "PlenvoraCalendar.SetCapacityWindow() missing 4 required positional arguments: "
     "'id', 'start', 'end', and 'capacity'"),
    (lambda c: c.AddOpenRule(1, T1, start=T1),
     "PlenvoraCalendar.AddOpenRule() got multiple values for argument 'start'"),
    (lambda c: c.AddOpenRule(1, T1, T2, x=1),
     "PlenvoraCalendar.AddOpenRule() got an unexpected keyword argument 'x'"),
    (lambda c: c.Close(date=D), "PlenvoraCalendar.Close() got an unexpected keyword argument 'date'"),
    (lambda c: c.down(A), "PlenvoraCalendar.Down() missing 1 required positional argument: 'end'"),
    (lambda c: c.ToJson(True, 1),
     "PlenvoraCalendar.ToJson() takes from 0 to 1 positional arguments but 2 were given"),
    (lambda c: PlenvoraCalendar.Intersect(c, other=c),
     "PlenvoraCalendar.Intersect() got an unexpected keyword argument 'other'"),
]


@pytest.mark.parametrize("call, message", PARSE_ERRORS)
def test_parse_errors(call, message):
    with pytest.raises(TypeError) as error:
        call(PlenvoraCalendar())
    assert str(error.value) == message


def test_every_parameter_by_keyword():
    calendar = PlenvoraCalendar().AddOpenRule(end=T2, start=T1, day=1)
    assert [(r.Day, r.Start, r.End) for r in calendar.OpenRules] == [(1, T1, T2)]
    assert TimeWindow(end=B, start=A) == TimeWindow(A, B)


class Index:
    """An integer-like argument that runs `action` when it is converted."""

    def __init__(self, value, action=lambda: None):
        self.value, self.action = value, action

    def __index__(self):
        self.action()
        return self.value


class NumpyBool:  # looks like numpy.bool_ to the bool conversion
    def __init__(self, value):
        self.value = value

    def __bool__(self):
        return self.value


NumpyBool.__module__, NumpyBool.__name__ = "numpy", "bool_"
NoBool = type("bool", (), {"__module__": "numpy"})
AWARE = datetime(2024, 1, 1, 8, tzinfo=timezone.utc)

# (call on a new calendar, exception, exact text)
CONVERSION_ERRORS = [
    (lambda c: TimeWindow(D, B), TypeError, "argument 'start': 'date' object cannot be cast as 'datetime'"),
    (lambda c: TimeWindow(A, None), TypeError,
     "argument 'end': 'NoneType' object cannot be cast as 'datetime'"),
    (lambda c: TimeWindow(AWARE, B), TypeError, "argument 'start': expected a datetime without tzinfo"),
    (lambda c: c.AddHoliday(T1), TypeError, "argument 'date': 'time' object cannot be cast as 'date'"),
    (lambda c: c.AddOpenRule(1, A, T2), TypeError,
     "argument 'start': 'datetime' object cannot be cast as 'time'"),
    (lambda c: c.AddOpenRule("1", T1, T2), TypeError,
     "argument 'day': 'str' object cannot be interpreted as an integer"),
    (lambda c: c.AddOpenRule(-1, T1, T2), OverflowError, "out of range integral type conversion attempted"),
    (lambda c: c.AddOpenRule(256, T1, T2), OverflowError, "out of range integral type conversion attempted"),
    (lambda c: c.AddOpenRule(Index(256), T1, T2), OverflowError,
     "out of range integral type conversion attempted"),
    (lambda c: c.AddOpenRule(7, T1, T2), ValueError, "Day must be in DayOfWeek range 0..6."),
    (lambda c: c.SetDefaultCapacity(1.5), TypeError,
     "argument 'capacity': 'float' object cannot be interpreted as an integer"),
    (lambda c: c.SetDefaultCapacity(None), TypeError,
     "argument 'capacity': 'NoneType' object cannot be interpreted as an integer"),
    (lambda c: c.ToJson(indented=1), TypeError, "argument 'indented': 'int' object cannot be cast as 'bool'"),
    (lambda c: c.ToJson(None), TypeError, "argument 'indented': 'NoneType' object cannot be cast as 'bool'"),
    (lambda c: c.ToJson(NoBool()), TypeError,
     "argument 'indented': object of type '<class 'numpy.bool'>' does not define a '__bool__' conversion"),
    (lambda c: c.GetEntry(5), TypeError, "argument 'id': 'int' object cannot be cast as 'str'"),
    (lambda c: c.GetEntry(b"a"), TypeError, "argument 'id': 'bytes' object cannot be cast as 'str'"),
    (lambda c: TimeWindow(A, B).Overlaps(5), TypeError,
     "argument 'other': 'int' object cannot be cast as 'TimeWindow'"),
    (lambda c: c.And(TimeWindow(A, B)), TypeError,
     "argument 'other': 'TimeWindow' object cannot be cast as 'PlenvoraCalendar'"),
    (lambda c: c.Close(D, D), TypeError, "'date' object cannot be cast as 'datetime'"),
    (lambda c: PlenvoraCalendar.Intersect(c, 5), TypeError,
     "'int' object cannot be cast as 'PlenvoraCalendar'"),
]


@pytest.mark.parametrize("call, exception, message", CONVERSION_ERRORS)
def test_conversion_errors(call, exception, message):
    with pytest.raises(exception) as error:
        call(PlenvoraCalendar())
    assert type(error.value) is exception
    assert str(error.value) == message


@pytest.mark.parametrize("value", [2**31, -(2**31) - 1, 2**70])
def test_32_bit_overflow_has_no_prefix(value):
    with pytest.raises(OverflowError) as error:
        PlenvoraCalendar().SetDefaultCapacity(value)
    assert not str(error.value).startswith("argument")


def test_prefix_keeps_the_cause_and_only_applies_to_exact_type_error():
    def raise_with_cause():
        raise TypeError("boom") from KeyError("root")

    with pytest.raises(TypeError) as error:
        PlenvoraCalendar().AddOpenRule(Index(1, raise_with_cause), T1, T2)
    assert str(error.value) == "argument 'day': boom"
    assert isinstance(error.value.__cause__, KeyError)

    class SubTypeError(TypeError):
        pass

    def raise_subclass():
        raise SubTypeError("unchanged")

    with pytest.raises(SubTypeError, match="^unchanged$"):
        PlenvoraCalendar().AddOpenRule(Index(1, raise_subclass), T1, T2)


def test_accepted_conversions():
    calendar = PlenvoraCalendar()
    calendar.AddOpenRule(True, time(8, tzinfo=timezone.utc), time(17, 0, 0, 999999))
    rule = calendar.OpenRules[0]
    assert (rule.Day, rule.Start, rule.End) == (1, T1, time(17, 0, 0, 999999))
    calendar.AddHoliday(datetime(2024, 1, 2, 13, 30))
    assert calendar.ClosedWindows == [TimeWindow(datetime(2024, 1, 2), datetime(2024, 1, 3))]
    assert calendar.ToJson(NumpyBool(True)) == calendar.ToJson(True) != calendar.ToJson(NumpyBool(False))

    class Later(datetime):
        pass

    assert TimeWindow(Later(2024, 1, 1, 8), B).Start == A
    assert PlenvoraCalendar().SetOpenWindow(" a\t", A, B).GetEntry(" a\t").Id == " a\t"


class ShiftedYear(datetime):
    @property
    def year(self):
        return 2030


# A datetime's type decides how it is read: datetime itself through its pickled state, a subclass
# through its attributes. (argument, the datetime read)
DATETIME_READS = [
    (datetime(1, 1, 1), datetime(1, 1, 1)),
    (datetime(9999, 12, 31, 23, 59, 59, 999999), datetime(9999, 12, 31, 23, 59, 59, 999999)),
    (datetime(2024, 2, 29, 23, 59, 59, 65536, fold=1), datetime(2024, 2, 29, 23, 59, 59, 65536)),
    (ShiftedYear(2024, 1, 1, 8), datetime(2030, 1, 1, 8)),
]


@pytest.mark.parametrize("argument, read", DATETIME_READS)
def test_datetime_reads(argument, read):
    start = TimeWindow(argument, datetime.max).Start
    assert start == read and type(start) is datetime and start.fold == 0


SPAN = 3652059 * 86400  # seconds from 0001-01-01 to 10000-01-01


# Timedeltas inside the span that two datetimes can hold and beyond it.
@pytest.mark.parametrize("seconds", [0, 1, -1, -86401, SPAN - 1, SPAN, 1 - SPAN, -SPAN,
                                     9223372036854, -9223372036854])
def test_timedeltas_on_both_sides_of_the_datetime_span(seconds):
    made = plenvora.Seconds(seconds)
    assert made == timedelta(seconds=seconds) and type(made) is timedelta


def test_out_of_python_range_and_lone_surrogates():
    calendar = PlenvoraCalendar().AddHoliday(date(9999, 12, 31))
    window = calendar.ClosedWindows[0]
    with pytest.raises(ValueError):
        window.End
    with pytest.raises(UnicodeEncodeError):
        calendar.GetEntry("\ud800")


LEAP = ('{"defaultCapacity":1,"openRules":[],"breakRules":[],"openWindows":[{"start":'
        '"2016-12-31T23:59:60.5","end":"2017-01-01T01:00:00"}],"closedWindows":[],'
        '"capacityWindows":[],"entries":[]}')


def test_leap_second_warns_and_drops_the_extra_second():
    window = PlenvoraCalendar.FromJson(LEAP).OpenWindows[0]
    with pytest.warns(UserWarning, match="^ignored leap-second, `datetime` does not support leap-seconds$"):
        assert window.Start == datetime(2016, 12, 31, 23, 59, 59, 500000)


def test_leap_second_warning_as_error_goes_to_the_unraisable_hook(monkeypatch):
    seen = []
    monkeypatch.setattr(sys, "unraisablehook", seen.append)
    window = PlenvoraCalendar.FromJson(LEAP).OpenWindows[0]
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert window.Start == datetime(2016, 12, 31, 23, 59, 59, 500000)
    assert [type(s.exc_value) for s in seen] == [UserWarning]


class Halt(BaseException):
    pass


@pytest.mark.parametrize("kind", [KeyboardInterrupt, SystemExit, Halt])
def test_an_interrupt_while_warning_of_a_leap_second_propagates(kind, monkeypatch):
    def interrupt(*args, **kwargs):
        raise kind()

    seen = []
    monkeypatch.setattr(sys, "unraisablehook", seen.append)
    window = PlenvoraCalendar.FromJson(LEAP).OpenWindows[0]
    with warnings.catch_warnings():
        warnings.simplefilter("always")
        warnings.showwarning = interrupt
        with pytest.raises(kind):
            window.Start
    assert seen == [] and window.End == datetime(2017, 1, 1, 1)


def test_borrow_conflicts_and_recovery():
    calendar = PlenvoraCalendar()
    with pytest.raises(RuntimeError, match="^Already mutably borrowed$"):
        calendar.AddOpenRule(Index(1, lambda: calendar.DefaultCapacity), T1, T2)
    with pytest.raises(RuntimeError, match="^Already borrowed$"):
        calendar.AddOpenRule(Index(1, lambda: calendar.AddHoliday(D)), T1, T2)
    assert calendar.OpenRules == [] and calendar.ClosedWindows == []

    class Reading(datetime):
        @property
        def year(self):
            calendar.DefaultCapacity
            return super().year

    with pytest.raises(RuntimeError, match="^Already mutably borrowed$"):
        calendar.AddOpenWindow(Reading(2024, 1, 1, 8), B)
    assert calendar.AddOpenRule(1, T1, T2).OpenRules[0].Day == 1


def test_shared_borrows_stack():
    window = TimeWindow(A, B)

    class Nested(datetime):
        @property
        def year(self):
            assert window.Contains(A)
            return super().year

    assert window.Contains(Nested(2024, 1, 1, 9))


@pytest.mark.parametrize(
    "call, source",
    [
        (lambda: plenvora.Seconds(10**16), "src/python/duration_functions.cc"),
        (lambda: PlenvoraCalendar().At(datetime(2024, 1, 1)).GetNextTransitionTime(
            timedelta(days=999_999_999)),
         "src/engine/time_values.cc"),
    ],
)
def test_fault_diagnostic_names_the_source_within_the_checkout(call, source, capsys):
    with pytest.raises(fault_class()):
        call()
    assert re.search(rf"(?m)^plenvora: fault at {re.escape(source)}:\d+ ", capsys.readouterr().err)


def test_fault_inside_a_method_leaves_the_instance_usable(capsys):
    calendar = PlenvoraCalendar()
    with pytest.raises(fault_class(), match="^seconds out of bounds$"):
        calendar.AddOpenRule(Index(1, lambda: plenvora.Seconds(10**16)), T1, T2)
    assert "fault at " in capsys.readouterr().err
    assert len(calendar.AddOpenRule(1, T1, T2).OpenRules) == 1


# Run in a child process: a request far larger than the room left to it under a limit on its
# address space, then the same calendar's ordinary answers.
OUT_OF_MEMORY = """
import datetime as dt, resource, plenvora as p
calendar = p.PlenvoraCalendar.Weekdays(dt.time(9), dt.time(17))
calendar.AddWeekdayBreakRule(dt.time(12), dt.time(13)).AddHoliday(dt.date(2024, 1, 3))
start, week = dt.datetime(2024, 1, 1), dt.datetime(2024, 1, 8)
answers = lambda: (calendar.ToJson(), calendar.GetStateWindows(start, week))
before = answers()
with open("/proc/self/statm") as statm:
    in_use = int(statm.read().split()[0]) * resource.getpagesize()
resource.setrlimit(resource.RLIMIT_AS, (in_use + 64 * 2**20, resource.RLIM_INFINITY))
try:
    REQUEST
except MemoryError as error:
    print(type(error).__name__, isinstance(error, Exception))
print(answers() == before)
"""


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="limits the address space")
@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                    reason="the address sanitizer reserves more address space than any limit")
@pytest.mark.parametrize("request_", [
    "calendar.GetStateWindows(start, dt.datetime(9999, 1, 1))",  # five segments a weekday
    "calendar.Compile(start, dt.datetime(9999, 1, 1))",
])
def test_running_out_of_memory_is_a_memory_error_and_changes_nothing(request_):
    child = subprocess.run([sys.executable, "-c", OUT_OF_MEMORY.replace("REQUEST", request_)],
                           capture_output=True, text=True, timeout=120)
    assert (child.returncode, child.stderr, child.stdout) == (0, "", "MemoryError True\nTrue\n")
