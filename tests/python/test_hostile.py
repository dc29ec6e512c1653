"""Hostile and extreme input through the public API: the ends of the date and duration ranges,
deep composites, large calendars and lists, large JSON texts, and Python callbacks that re-enter
or fail during argument conversion. Every call must answer, raise an ordinary exception or the
module's fault exception, and leave the objects it touched whole and usable.

The largest inputs run only with PLENVORA_EXTREME=1.
"""
import datetime as dt
import json
import os
import threading
import time

import pytest

import plenvora as p
from sample_world import FIVE, HOUR, JANUARY, MID, NINE, T0, T1, World, fault_class

FAULT = fault_class()
LOW, HIGH = dt.datetime.min, dt.datetime.max
extreme = pytest.mark.skipif(os.environ.get("PLENVORA_EXTREME") != "1",
                             reason="large input: set PLENVORA_EXTREME=1")


class Duck:
    """A duration given by its three attributes, without the timedelta's range or normalisation."""

    def __init__(self, days=0, seconds=0, microseconds=0):
        self.days, self.seconds, self.microseconds = days, seconds, microseconds


class Boom(Exception):
    pass


def answers(call):
    """Runs call; it may answer or fail with an ordinary exception or the fault, never crash."""
    try:
        return call()
    except (Exception, FAULT) as error:  # noqa: B036 - the fault derives from BaseException
        return error


def round_trip(calendar):
    return p.PlenvoraCalendar.FromJson(calendar.ToJson()).ToJson() == calendar.ToJson()


# --- The ends of the ranges -------------------------------------------------------------------


def test_windows_spanning_the_whole_datetime_range():
    window = p.TimeWindow(LOW, HIGH)
    assert (window.Start, window.End, window.Duration) == (LOW, HIGH, HIGH - LOW)
    assert window.Contains(LOW) and not window.Contains(HIGH)
    assert window.Intersect(p.TimeWindow(HIGH, HIGH)) is None
    calendar = p.PlenvoraCalendar.Window(LOW, HIGH)
    assert calendar.OpenWindows == [window]
    assert round_trip(calendar)


def test_holidays_on_the_first_and_last_dates():
    calendar = p.PlenvoraCalendar().AddHoliday(dt.date.min).AddHoliday(dt.date.max)
    first, last = calendar.ClosedWindows
    assert (first.Start, first.End) == (LOW, dt.datetime(1, 1, 2))
    assert last.Start == dt.datetime(9999, 12, 31)
    # The last holiday ends on 1 January 10000, which no datetime holds.
    with pytest.raises(ValueError):
        last.End
    assert round_trip(calendar)


@pytest.mark.parametrize("call", [
    lambda c: c.GetNextOpenTime(dt.datetime(9999, 12, 31, 18)),
    lambda c: c.GetNextOpenTime(dt.datetime(9999, 12, 30)),
    lambda c: c.AddWorkDuration(dt.datetime(9999, 12, 31, 16), 2 * HOUR),
    lambda c: c.AddWorkDuration(HIGH, dt.timedelta.max),
    lambda c: c.TraceWorkDuration(dt.datetime(9999, 12, 31, 16), 2 * HOUR).Result,
    lambda c: c.FindFirstSlot(dt.datetime(9999, 12, 31, 16), 2 * HOUR),
    lambda c: c.FindFirstSlot(HIGH, dt.timedelta.max),
    lambda c: c.GetNextTransitionTime(HIGH),
    lambda c: c.GetPreviousTransitionTime(LOW),
    lambda c: c.GetNearestTransitionTime(LOW, dt.timedelta.max),
    lambda c: c.Analyze(HIGH).NextTransition,
    lambda c: c.Analyze(LOW, dt.timedelta.max).PreviousTransition,
    lambda c: c.GetCurrentUnavailableWindow(dt.datetime(9999, 12, 31, 18)).End,
    lambda c: c.GetWindowsAt(HIGH, Duck(days=10**14)),
    lambda c: c.GetStateWindows(dt.datetime(9999, 12, 25), HIGH)[-1].Window.End,
    lambda c: c.At(HIGH).GetNextOpenTime(),
    lambda c: c.Between(LOW, HIGH).GetWorkingTicks(),
    lambda c: c.Compile(dt.datetime(9999, 12, 25), HIGH).FindFirstSlot(dt.datetime(9999, 12, 31), HOUR),
], ids=range(18))
def test_searches_near_the_ends_answer_or_fail_cleanly(call):
    calendar = World.make_office()
    outcome = answers(lambda: call(calendar))
    assert not isinstance(outcome, (TypeError, AttributeError)), outcome
    assert calendar.GetCapacityAt(dt.datetime(2024, 1, 8, 9, 30)) == 3
    assert calendar.SetDefaultCapacity(2) is calendar


# The questions around an instant find closed time reaching past the years of a datetime: a
# transition there raises when it is answered, a window only when its bound is read.
@pytest.mark.parametrize("call, year", [
    (lambda c: c.GetPreviousTransitionTime(LOW), 0),
    (lambda c: c.At(LOW).GetPreviousTransitionTime(), 0),
    (lambda c: c.Analyze(LOW).PreviousTransition, 0),
    (lambda c: c.GetCurrentUnavailableWindow(LOW).Start, 0),
    (lambda c: c.At(LOW).GetWindows()[0].Window.Start, 0),
    (lambda c: c.GetNextTransitionTime(HIGH), 10000),
    (lambda c: c.At(HIGH).GetNextTransitionTime(), 10000),
    (lambda c: c.Analyze(HIGH).CurrentWindow.End, 10000),
    (lambda c: c.GetWindowsAt(HIGH)[0].Window.End, 10000),
])
def test_questions_around_an_instant_near_the_ends(call, year):
    weekdays = p.PlenvoraCalendar.Weekdays(dt.time(9), dt.time(17))
    with pytest.raises(ValueError, match=f"^year {year} is out of range$"):
        call(weekdays)


def test_working_time_over_the_whole_range():
    calendar = p.PlenvoraCalendar.Window(LOW, HIGH)
    assert calendar.GetWorkingDuration(LOW, HIGH) == HIGH - LOW
    assert calendar.GetWorkingTicks(LOW, HIGH) == (HIGH - LOW) // dt.timedelta(microseconds=1) * 10
    assert calendar.AddWorkDuration(LOW, HIGH - LOW, HIGH) == HIGH
    with pytest.raises(RuntimeError):
        calendar.AddWorkDuration(LOW, HIGH - LOW + dt.timedelta(microseconds=1), HIGH)


SECONDS_BOUND = 9_223_372_036_854_775  # the largest whole-second count of a duration


@pytest.mark.parametrize("duration, outcome", [
    (Duck(days=SECONDS_BOUND // 86400 + 1), FAULT),
    (Duck(days=2**62), FAULT),
    (Duck(seconds=SECONDS_BOUND + 1), FAULT),
    (Duck(days=SECONDS_BOUND // 86400, seconds=86399), FAULT),
    (Duck(microseconds=-(2**63)), ValueError),
    (Duck(days=-(2**63)), FAULT),
    (Duck(microseconds=2**63), OverflowError),
    (Duck(days=1.5), TypeError),
    (Duck(microseconds=2**63 - 1), RuntimeError),
    (Duck(seconds=SECONDS_BOUND), RuntimeError),
    (Duck(days=1, seconds=-86400, microseconds=5), None),
])
def test_durations_at_the_conversion_bounds(duration, outcome):
    calendar = World.make_office()
    call = lambda: calendar.AddWorkDuration(T0, duration, dt.datetime(2024, 2, 1))  # noqa: E731
    if outcome is None:
        assert call() == T0 + dt.timedelta(microseconds=5)
    else:
        with pytest.raises(outcome):
            call()
    assert calendar.AddWorkDuration(T0, HOUR) == T0 + HOUR


# --- Depth and size ---------------------------------------------------------------------------


def nested(depth):
    composite = p.PlenvoraCalendar.Weekdays(NINE, FIVE)
    other = p.PlenvoraCalendar.Weekdays(dt.time(8), dt.time(16))
    for _ in range(depth):
        composite = composite.And(other)
    return composite


@pytest.mark.parametrize("depth", [pytest.param(2000), pytest.param(10_000, marks=extreme)])
def test_composites_nested_deep_by_repeated_and(depth):
    composite = nested(depth)
    assert composite.IsComposite and len(composite.Components) == 2
    copy = p.PlenvoraCalendar.Intersect(composite)
    with pytest.raises(RuntimeError):
        composite.ToJson()
    with pytest.raises(RuntimeError):
        composite.AddHoliday(dt.date(2024, 1, 9))
    assert composite.GetCapacityAt(dt.datetime(2024, 1, 8, 8, 30)) == 0
    assert composite.GetCapacityAt(MID) == 1
    assert composite.GetOpenWindows(T0, T1) == [p.TimeWindow(T0, dt.datetime(2024, 1, 8, 16))]
    assert composite.At(MID).CanWork() and copy.CanWork(MID)
    # The current segment, then the open rule of every component that holds the instant.
    assert len(composite.GetWindowsAt(MID, HOUR)) == depth + 2
    timeline = composite.Compile(T0, T1)
    assert timeline.GetCapacityAt(MID) == 1
    assert p.PlenvoraTimelineBatch([timeline] * 3).GetCapacitiesAt(MID) == [1, 1, 1]


ITEMS = 100_000
ENTRIES = 2_000
MINUTES_10 = dt.timedelta(minutes=10)


def large_calendar():
    calendar = p.PlenvoraCalendar()
    start = dt.datetime(2024, 1, 1)
    for i in range(ITEMS):
        calendar.AddOpenWindow(start + i * HOUR, start + i * HOUR + dt.timedelta(minutes=30))
    # Entries are found by id one by one, so each insertion looks at all the others: fewer here.
    for i in range(0, ITEMS, ITEMS // ENTRIES):
        calendar.SetCapacityWindow(f"e{i}", start + i * HOUR, start + i * HOUR + MINUTES_10, 2)
    return calendar, start, start + ITEMS * HOUR


def test_calendars_with_a_hundred_thousand_items():
    calendar, start, end = large_calendar()
    assert (len(calendar.OpenWindows), len(calendar.Entries)) == (ITEMS, ENTRIES)
    assert calendar.GetEntry(f"e{ITEMS // 2}").Capacity == 2
    assert round_trip(calendar)
    copy = p.PlenvoraCalendar.FromJson(calendar.ToJson(True))
    assert copy.RemoveEntry(f"e{ITEMS // 2}") and len(copy.Entries) == ENTRIES - 1
    assert len(calendar.GetOpenWindows(start, end)) == ITEMS
    # Each hour: capacity 2 for the entry's minutes, 1 to the half hour, then closed.
    assert len(calendar.GetStateWindows(start, end)) == 2 * ITEMS + ENTRIES
    assert calendar.GetWorkingDuration(start, end) == ITEMS * dt.timedelta(minutes=30)
    assert calendar.AddWorkDuration(start, ITEMS * dt.timedelta(minutes=30), end) == end - HOUR / 2
    timeline = calendar.Compile(start, end)
    assert timeline.GetWorkingDuration(start, end) == ITEMS * dt.timedelta(minutes=30)
    assert len(timeline.AnalyzeMany([start + i * HOUR for i in range(ITEMS)])) == ITEMS


@pytest.mark.parametrize("length", [0, 2, 10**12, 2**62, Boom])
def test_the_length_of_a_sequence_is_only_a_hint(length):
    class Claims:
        def __len__(self):
            if length is Boom:
                raise Boom()
            return length

        def __getitem__(self, i):
            return [T0, MID][i]

    timeline = World().office.Compile(*JANUARY)
    assert timeline.GetCapacitiesAt(Claims()) == [3, 0]
    assert len(timeline.AnalyzeMany(Claims())) == 2


def test_a_fault_raised_by_the_length_of_a_sequence_is_not_swallowed(capsys):
    asked = []

    class Faults:
        def __len__(self):
            asked.append(True)
            p.Seconds(10**16)

        def __getitem__(self, i):
            return [T0, MID][i]

    timeline = World().office.Compile(*JANUARY)
    for call, answer in ((timeline.GetCapacitiesAt, [3, 0]), (timeline.AnalyzeMany, None)):
        asked.clear()
        try:
            result = call(Faults())
        except FAULT:
            assert asked
        else:
            # Answering is right only where the length was never asked.
            assert not asked and (answer is None or result == answer)
    assert timeline.GetCapacitiesAt([T0, MID]) == [3, 0]
    capsys.readouterr()


@pytest.mark.parametrize("looked_up", ["__module__", "__name__", "__bool__"])
def test_a_fault_raised_while_a_flag_is_recognised_surfaces(looked_up, capsys):
    class Meta(type):
        def __getattribute__(cls, name):
            if name == looked_up:
                p.Seconds(10**16)
            return super().__getattribute__(name)

    # Looks like numpy's bool type, so that every look-up is made.
    flag = Meta("bool_", (), {"__module__": "numpy"})()
    calendar = p.PlenvoraCalendar()
    with pytest.raises(FAULT):
        calendar.ToJson(flag)
    assert calendar.ToJson(True) == p.PlenvoraCalendar().ToJson(True)
    capsys.readouterr()


EMPTY_DEFINITION = json.loads(p.PlenvoraCalendar().ToJson())


def test_a_hundred_thousand_entries_from_json():
    day = {"start": "2024-01-08T00:00:00", "end": "2024-01-09T00:00:00"}
    entries = [{"id": f"e{i}", "kind": i % 3, "capacity": 2, **day} for i in range(ITEMS)]
    calendar = p.PlenvoraCalendar.FromJson(json.dumps({**EMPTY_DEFINITION, "entries": entries}))
    assert len(calendar.Entries) == ITEMS and calendar.GetEntry(f"e{ITEMS - 1}").Kind == 0
    assert json.loads(calendar.ToJson())["entries"] == entries
    assert calendar.SetOpenWindow("e0", T0, T1).RemoveEntry(f"e{ITEMS // 2}")
    # Closed entries close the whole day.
    assert calendar.GetCapacityAt(MID) == 0 and calendar.GetOpenWindows(T0, T1) == []


@extreme
def test_ten_million_instants():
    timeline = World().office.Compile(*JANUARY)
    instants = [JANUARY[0] + dt.timedelta(seconds=i % (31 * 86400)) for i in range(10_000_000)]
    capacities = timeline.GetCapacitiesAt(instants)
    assert len(capacities) == len(instants) and set(capacities) <= {0, 1, 3, 4}
    instants[-1] = JANUARY[1]
    with pytest.raises(ValueError, match="^Timestamp is outside the compiled timeline.$"):
        timeline.GetCapacitiesAt(instants)


@extreme
def test_json_of_a_hundred_megabytes():
    calendar, _, _ = large_calendar()
    text = calendar.ToJson(True)
    padding = " " * (100_000_000 - len(text))
    unknown = '"note": "' + "x" * 50_000_000 + '", "deep": ' + "[" * 1_000_000 + "]" * 1_000_000
    for big in [text + padding, '{' + unknown + "," + text.lstrip()[1:]]:
        assert len(big) >= 50_000_000
        assert p.PlenvoraCalendar.FromJson(big).ToJson() == calendar.ToJson()
    with pytest.raises(ValueError, match=r"line \d+ column \d+$"):
        p.PlenvoraCalendar.FromJson(text + padding + "x")
    with pytest.raises(ValueError, match=r"line 1 column \d+$"):
        p.PlenvoraDefinition.FromJson('{"deep": ' + "[" * 50_000_000)


# --- Python code that runs during argument conversion -----------------------------------------


def boom(calendar):
    raise Boom()


def interrupt(calendar):
    raise KeyboardInterrupt()


class Hooks:
    """Argument values whose conversion runs `callback` first."""

    def __init__(self, callback):
        self.callback = callback

    def datetime(self, *args):
        hook = self.callback

        class Hooked(dt.datetime):
            @property
            def year(self):
                hook()
                return super().year

        return Hooked(*args)

    def date(self, *args):
        hook = self.callback

        class Hooked(dt.date):
            @property
            def month(self):
                hook()
                return super().month

        return Hooked(*args)

    def time(self, *args):
        hook = self.callback

        class Hooked(dt.time):
            @property
            def minute(self):
                hook()
                return super().minute

        return Hooked(*args)

    def index(self, value):
        hook = self.callback

        class Hooked:
            def __index__(self):
                hook()
                return value

        return Hooked()

    def duration(self, **kwargs):
        hook, span = self.callback, dt.timedelta(**kwargs)

        class Hooked:
            seconds, microseconds = span.seconds, span.microseconds

            @property
            def days(self):
                hook()
                return span.days

        return Hooked()

    def numpy_bool(self, value):
        hook = self.callback
        kind = type("bool_", (), {"__module__": "numpy",
                                  "__bool__": lambda self: (hook(), value)[1]})
        return kind()

    def timelines(self, timeline):
        yield timeline
        self.callback()
        yield timeline

    def sized(self, *items):
        """A sequence whose length runs the callback."""
        hook = self.callback

        class Hooked:
            def __len__(self):
                hook()
                return len(items)

            def __getitem__(self, i):
                return items[i]

        return Hooked()

    def indexed(self, *items):
        """A sequence whose item access runs the callback."""
        hook = self.callback

        class Hooked:
            def __len__(self):
                return len(items)

            def __getitem__(self, i):
                hook()
                return items[i]

        return Hooked()

    def iterated(self, *items):
        """A list whose iterator runs the callback after the first item."""
        hook = self.callback

        class Hooked(list):
            def __iter__(self):
                for item in list.__iter__(self):
                    yield item
                    hook()

        return Hooked(items)

    def typed(self, looked_up):
        """An object whose type runs the callback when its attribute `looked_up` is read. The
        type looks like numpy's bool type, so that recognising a flag reads each attribute."""
        hook = self.callback

        class Meta(type):
            def __getattribute__(cls, name):
                if name == looked_up:
                    hook()
                return super().__getattribute__(name)

        return Meta("bool_", (), {"__module__": "numpy"})()


# Where the callback runs: the call, and how it holds the calendar `c` that the callbacks use
# ("edit": exclusively, "read": shared, "other": not at all).
CONTEXTS = [
    ("AddOpenWindow", "edit", lambda c, h: c.AddOpenWindow(h.datetime(2024, 1, 8, 7), T0)),
    ("AddHoliday", "edit", lambda c, h: c.AddHoliday(h.date(2024, 1, 9))),
    ("AddOpenRule start", "edit", lambda c, h: c.AddOpenRule(0, h.time(9), FIVE)),
    ("AddOpenRule day", "edit", lambda c, h: c.AddOpenRule(h.index(0), NINE, FIVE)),
    ("SetCapacityWindow", "edit", lambda c, h: c.SetCapacityWindow("x", T0, T1, h.index(2))),
    ("Close", "edit", lambda c, h: c.Close(T0, h.datetime(2024, 1, 8, 10))),
    ("Capacity", "edit", lambda c, h: c.Capacity(h.index(4))),
    ("Weekdays", "other", lambda c, h: p.PlenvoraCalendar.Weekdays(NINE, h.time(17))),
    ("TimeWindow", "other", lambda c, h: p.TimeWindow(T0, h.datetime(2024, 1, 8, 10))),
    ("ToJson", "read", lambda c, h: c.ToJson(h.numpy_bool(True))),
    ("At", "read", lambda c, h: c.At(h.datetime(2024, 1, 8, 10))),
    ("Compile", "read", lambda c, h: c.Compile(T0, h.datetime(2024, 1, 9))),
    ("CanWork", "read", lambda c, h: c.CanWork(h.datetime(2024, 1, 8, 10))),
    ("GetOpenWindows", "read", lambda c, h: c.GetOpenWindows(T0, h.datetime(2024, 1, 9))),
    ("GetWindowsAt", "read", lambda c, h: c.GetWindowsAt(MID, h.duration(hours=1))),
    ("AddWorkDuration", "read", lambda c, h: c.AddWorkDuration(T0, h.duration(hours=1))),
    ("FindFirstSlot", "read", lambda c, h: c.FindFirstSlot(T0, HOUR, h.index(1))),
    ("Analyze", "read", lambda c, h: c.Analyze(MID, h.duration(hours=1))),
    ("PointQuery", "other", lambda c, h: c.At(MID).AddWorkDuration(h.duration(hours=1))),
    ("RangeQuery", "other", lambda c, h: c.Between(T0, T1).HasCapacity(h.index(1))),
    ("Timeline instants", "other",
     lambda c, h: c.Compile(*JANUARY).GetCapacitiesAt([T0, h.datetime(2024, 1, 8, 10)])),
    ("Timeline includeMatches", "other",
     lambda c, h: c.Compile(*JANUARY).AnalyzeMany([T0], h.numpy_bool(True))),
    ("Batch", "other", lambda c, h: p.PlenvoraTimelineBatch(h.timelines(c.Compile(*JANUARY)))),
]


def conflict(message):
    def check(call):
        with pytest.raises(RuntimeError, match=f"^{message}$"):
            call()
    return check


def raises(kind):
    def check(call):
        with pytest.raises(kind):
            call()
    return check


def succeeds(call):
    call()


# The callbacks, and what the outer call does in each kind of context.
BEHAVIOURS = {
    "reads": (lambda c: c.DefaultCapacity,
              {"edit": conflict("Already mutably borrowed"), "read": succeeds, "other": succeeds}),
    "edits": (lambda c: c.SetDefaultCapacity(7),
              {"edit": conflict("Already borrowed"), "read": conflict("Already borrowed"),
               "other": succeeds}),
    "raises": (boom, dict.fromkeys(["edit", "read", "other"], raises(Boom))),
    "faults": (lambda c: p.Seconds(10**16), dict.fromkeys(["edit", "read", "other"], raises(FAULT))),
    "interrupts": (interrupt,
                   dict.fromkeys(["edit", "read", "other"], raises(KeyboardInterrupt))),
}


@pytest.mark.parametrize("behaviour", BEHAVIOURS)
@pytest.mark.parametrize("context, mode, call", CONTEXTS, ids=[c[0] for c in CONTEXTS])
def test_callbacks_during_conversion(context, mode, call, behaviour, capsys):
    calendar = World.make_office()
    call(calendar, Hooks(lambda: None))  # the call works
    calendar = World.make_office()
    before = calendar.ToJson()
    callback, outcomes = BEHAVIOURS[behaviour]
    outcomes[mode](lambda: call(calendar, Hooks(lambda: callback(calendar))))
    if not (behaviour == "edits" and mode == "other"):
        # A failed edit changes nothing, and a read nothing at all.
        assert calendar.ToJson() == before
    # No borrow is left behind: the calendar reads and changes again.
    assert calendar.DefaultCapacity in (1, 7)
    assert calendar.SetDefaultCapacity(1).DefaultCapacity == 1
    capsys.readouterr()


class Halt(BaseException):
    """Like KeyboardInterrupt and SystemExit, an exception that is not an Exception."""


def raise_once(kind):
    """A callback that raises `kind` the first time only: where the module sets a failure aside
    and reads the argument again, the second reading succeeds."""
    raised = []

    def callback():
        if not raised:
            raised.append(kind)
            raise kind()

    return callback


def outcome(call):
    """What call answers, or the exception it raises, whatever its class."""
    try:
        return call()
    except BaseException as error:  # noqa: B036 - the interrupts are what is watched here
        return error


# Python code that runs where the module may do without what it reads: a length that only
# reserves room, an argument tried as one kind of value and then as another, a flag whose error
# waits behind the instants; and, beside them, item access and iteration, and the type name that
# an error message needs, which it never does without. Each call with what it gives when that
# code raises an ordinary exception (a class: an instance of it; otherwise equal to it). `c` is a
# calendar.
SET_ASIDE = [
    ("GetCapacitiesAt length",
     lambda c, h: c.Compile(*JANUARY).GetCapacitiesAt(h.sized(T0, MID)), [3, 0]),
    ("AnalyzeMany length", lambda c, h: c.Compile(*JANUARY).AnalyzeMany(h.sized(T0)), list),
    ("GetCapacitiesAt item", lambda c, h: c.Compile(*JANUARY).GetCapacitiesAt(h.indexed(T0)), Boom),
    ("AnalyzeMany iteration",
     lambda c, h: c.Compile(*JANUARY).AnalyzeMany(h.iterated(T0, MID)), Boom),
    ("AnalyzeMany flag held behind an instant",
     lambda c, h: c.Compile(*JANUARY).AnalyzeMany([T0, 5], h.numpy_bool(True)), TypeError),
    ("timeline Analyze second as a datetime",
     lambda c, h: c.Compile(*JANUARY).Analyze(T0, h.datetime(2024, 1, 8, 10)),
     p.PlenvoraInstantAnalysis),
    ("timeline Analyze second as a flag",
     lambda c, h: c.Compile(*JANUARY).Analyze(T0, h.numpy_bool(True)), p.PlenvoraInstantAnalysis),
    ("timeline Analyze second's type module",
     lambda c, h: c.Compile(*JANUARY).Analyze(T0, h.typed("__module__")),
     p.PlenvoraInstantAnalysis),
    ("calendar Analyze end", lambda c, h: c.Analyze(MID, h.datetime(2024, 1, 9)), AttributeError),
    ("calendar Analyze end as a duration", lambda c, h: c.Analyze(MID, h.duration(hours=1)), Boom),
    ("CanWork target", lambda c, h: c.CanWork(h.typed("__qualname__")), Boom),
    ("HasCapacity target", lambda c, h: c.HasCapacity(h.typed("__qualname__"), 1), Boom),
    ("flag type module", lambda c, h: c.ToJson(h.typed("__module__")), TypeError),
    ("flag type name", lambda c, h: c.ToJson(h.typed("__name__")), TypeError),
    ("flag type __bool__", lambda c, h: c.ToJson(h.typed("__bool__")), TypeError),
]


# Where the type test alone tells which kind of value an argument or the other operand is, the
# module runs none of its Python code: the type's name is read only for an error it raises.
TYPE_TESTED = [
    ("timeline Analyze second",
     lambda c, h: c.Compile(*JANUARY).Analyze(T0, h.typed("__qualname__")),
     p.PlenvoraInstantAnalysis),
    ("calendar Analyze end", lambda c, h: c.Analyze(MID, h.typed("__qualname__")), AttributeError),
    ("TimeWindow equality", lambda c, h: p.TimeWindow(T0, T1) == h.typed("__qualname__"), False),
    ("state window equality",
     lambda c, h: c.GetStateWindows(T0, T1)[0] != h.typed("__qualname__"), True),
]


@pytest.mark.parametrize("call, answer", [case[1:] for case in TYPE_TESTED],
                         ids=[case[0] for case in TYPE_TESTED])
def test_type_tests_run_no_code_of_the_argument(call, answer):
    ran = []
    got = outcome(lambda: call(World.make_office(), Hooks(lambda: ran.append(True))))
    assert ran == []
    assert isinstance(got, answer) if isinstance(answer, type) else got == answer


@pytest.mark.parametrize("kind", [Boom, KeyboardInterrupt, SystemExit, GeneratorExit, Halt])
@pytest.mark.parametrize("call, ordinary", [case[1:] for case in SET_ASIDE],
                         ids=[case[0] for case in SET_ASIDE])
def test_only_ordinary_exceptions_are_set_aside(call, ordinary, kind):
    calendar = World.make_office()
    before = calendar.ToJson()
    got = outcome(lambda: call(calendar, Hooks(raise_once(kind))))
    if kind is not Boom:
        assert type(got) is kind
    elif isinstance(ordinary, type):
        assert isinstance(got, ordinary), got
    else:
        assert got == ordinary
    assert calendar.ToJson() == before
    assert calendar.SetDefaultCapacity(2).Compile(*JANUARY).GetCapacityAt(MID) == 0
    assert calendar.GetCapacityAt(T0) == 3


def test_callback_that_empties_the_sequence_being_read():
    timeline = World().office.Compile(*JANUARY)
    instants = [T0, T0, T0]
    hooked = Hooks(instants.clear).datetime(2024, 1, 8, 10)
    instants.insert(1, hooked)
    assert timeline.GetCapacitiesAt(instants) == [3, 3]
    assert instants == []


def test_callback_that_drops_the_calendar_it_is_called_on():
    holder = [World.make_office()]
    hooks = Hooks(holder.clear)
    assert len(holder[0].GetOpenWindows(T0, hooks.datetime(2024, 1, 9))) == 2
    assert holder == []


def test_threads_that_meet_inside_a_call_see_borrow_conflicts_only():
    """A callback that lets go of the interpreter lock lets another thread call the calendar
    while a call on it is still running."""
    calendar = World.make_office()
    hooks = Hooks(lambda: time.sleep(0.0001))
    failures, stop = [], threading.Event()

    def edit():
        while not stop.is_set():
            try:
                calendar.SetOpenWindow("x", T0, hooks.datetime(2024, 1, 8, 10))
                calendar.RemoveEntry("x")
            except RuntimeError as error:
                failures.append(str(error))

    def read():
        while not stop.is_set():
            try:
                calendar.GetCapacityAt(hooks.datetime(2024, 1, 8, 10))
                calendar.GetOpenWindows(T0, hooks.datetime(2024, 1, 9))
            except RuntimeError as error:
                failures.append(str(error))

    threads = [threading.Thread(target=f) for f in [edit, edit, read, read]]
    for thread in threads:
        thread.start()
    time.sleep(0.5)
    stop.set()
    for thread in threads:
        thread.join()
    assert set(failures) <= {"Already borrowed", "Already mutably borrowed"}
    calendar.RemoveEntry("x")
    assert calendar.ToJson() == World.make_office().ToJson()
