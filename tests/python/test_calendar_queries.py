from datetime import datetime, time, timedelta, timezone

import pytest

from plenvora import (
    PlenvoraCalendar,
    PlenvoraInstantAnalysis,
    PlenvoraTimelineAnalysis,
    PlenvoraWindowKind,
    TimeWindow,
)

CAL = PlenvoraCalendar


def at(day, hour=0, minute=0):
    """March 2024: the 4th is a Monday."""
    return datetime(2024, 3, day, hour, minute)


T = at(6, 13)  # Wednesday 13:00
HOUR = timedelta(hours=1)


def office():
    return CAL.Weekdays(time(9), time(17))


def never():
    return CAL()


def split_capacity():
    """Monday 09:00-17:00, capacity 2 until 13:00 and 1 after."""
    return CAL().AddOpenRule(1, time(9), time(17)).AddCapacityOverride(at(4, 9), at(4, 13), 2)


def analysis_key(a):
    if isinstance(a, PlenvoraTimelineAnalysis):
        return (a.Window, a.Segments, a.WorkingDuration)
    return (a.Instant, a.Capacity, a.CurrentWindow, a.PreviousTransition, a.NextTransition,
            a.Matches)


SIGNATURES = {
    "Analyze": "($self, instant, end=None, searchRadius=None)",
    "CanWork": "($self, target)",
    "HasCapacity": "($self, target, minimumCapacity)",
    "GetCapacityAt": "($self, instant)",
    "GetNextOpenTime": "($self, start, searchUntil=None)",
    "AddWorkDuration": "($self, start, duration, searchUntil=None)",
    "TraceWorkDuration": "($self, start, duration, searchUntil=None)",
    "GetWorkingDuration": "($self, start, end)",
    "GetWorkingTicks": "($self, start, end)",
    "GetOpenWindows": "($self, start, end)",
    "GetCapacityWindows": "($self, start, end, minimumCapacity=1)",
    "GetUnavailableWindows": "($self, start, end)",
    "GetStateWindows": "($self, start, end)",
    "GetWindowsAt": "($self, instant, searchRadius=None)",
    "GetCurrentOpenWindow": "($self, instant, searchRadius=None)",
    "GetCurrentUnavailableWindow": "($self, instant, searchRadius=None)",
    "GetNextTransitionTime": "($self, instant, searchRadius=None)",
    "GetPreviousTransitionTime": "($self, instant, searchRadius=None)",
    "GetNearestTransitionTime": "($self, instant, searchRadius=None)",
    "FindFirstSlot": "($self, start, duration, minimumCapacity=1, searchUntil=None)",
    "At": "($self, start)",
    "Between": "($self, start, end)",
}


@pytest.mark.parametrize("name", SIGNATURES)
def test_signature(name):
    assert getattr(CAL, name).__text_signature__ == SIGNATURES[name]


# Each method against the office calendar: the arguments reach the engine in the right places.
@pytest.mark.parametrize("call, expected", [
    (lambda c: c.GetCapacityAt(at(4, 9)), 1),
    (lambda c: c.GetCapacityAt(at(4, 17)), 0),
    (lambda c: c.CanWork(at(4, 16, 59)), True),
    (lambda c: c.CanWork(at(9, 10)), False),
    (lambda c: c.GetNextOpenTime(at(9, 10)), at(11, 9)),
    (lambda c: c.GetNextOpenTime(at(4, 10)), at(4, 10)),
    (lambda c: c.GetNextOpenTime(at(9, 10), at(10, 23)), None),
    (lambda c: c.AddWorkDuration(at(4, 16), 2 * HOUR), at(5, 10)),
    (lambda c: c.AddWorkDuration(at(4, 16), HOUR), at(4, 17)),
    (lambda c: c.AddWorkDuration(start=at(9, 10), duration=timedelta(0)), at(9, 10)),
    (lambda c: c.GetWorkingDuration(at(4), at(5)), 8 * HOUR),
    (lambda c: c.GetWorkingTicks(at(4), at(5)), 8 * 3600 * 10_000_000),
    (lambda c: c.GetWorkingTicks(at(4, 9), at(4, 9, 1)), 60 * 10_000_000),
    (lambda c: c.GetOpenWindows(at(4, 12), at(6)),
     [TimeWindow(at(4, 12), at(4, 17)), TimeWindow(at(5, 9), at(5, 17))]),
    (lambda c: c.GetUnavailableWindows(at(4), at(5)),
     [TimeWindow(at(4), at(4, 9)), TimeWindow(at(4, 17), at(5))]),
    (lambda c: [s.Capacity for s in c.GetStateWindows(at(4), at(5))], [0, 1, 0]),
    (lambda c: c.GetCapacityWindows(at(4), at(5), 2), []),
    (lambda c: c.GetCurrentOpenWindow(at(6, 9)), TimeWindow(at(6, 9), at(6, 17))),
    (lambda c: c.GetCurrentUnavailableWindow(at(6, 9)), None),
    (lambda c: c.GetNearestTransitionTime(at(6, 9)), at(6, 9)),
    (lambda c: c.GetPreviousTransitionTime(at(6, 9)), at(5, 17)),
    (lambda c: c.GetNextTransitionTime(at(6, 9)), at(6, 17)),
    (lambda c: c.GetNearestTransitionTime(T), at(6, 9)),
    (lambda c: c.GetNextTransitionTime(T, HOUR), None),
    (lambda c: c.FindFirstSlot(at(4, 16), 2 * HOUR), TimeWindow(at(5, 9), at(5, 11))),
    (lambda c: c.FindFirstSlot(at(4, 16), 2 * HOUR, 1, at(5, 10)), None),
    (lambda c: c.FindFirstSlot(at(4, 16), 2 * HOUR, minimumCapacity=2), None),
    (lambda c: [(m.Kind, m.Capacity) for m in c.GetWindowsAt(T)],
     [(PlenvoraWindowKind.Available, 1), (PlenvoraWindowKind.OpenRule, None)]),
])
def test_engine_answers(call, expected):
    assert call(office()) == expected


def test_trace_work_duration():
    trace = office().TraceWorkDuration(at(4, 16), 2 * HOUR)
    assert (trace.Start, trace.Result, trace.RequestedDuration) == (at(4, 16), at(5, 10), 2 * HOUR)
    assert [(s.Window, s.Duration) for s in trace.Steps] == [
        (TimeWindow(at(4, 16), at(4, 17)), HOUR), (TimeWindow(at(5, 9), at(5, 10)), HOUR)]


@pytest.mark.parametrize("cal, target, can_work, capacity_2", [
    (never(), TimeWindow(T, T), True, True),
    (never(), TimeWindow(T, T + HOUR), False, False),
    (split_capacity(), TimeWindow(at(4, 9), at(4, 17)), True, False),
    (split_capacity(), TimeWindow(at(4, 9), at(4, 13)), True, True),
    (split_capacity(), TimeWindow(at(4, 8, 59), at(4, 12)), False, False),
    (split_capacity().AddClosedWindow(at(4, 10), at(4, 11)), TimeWindow(at(4, 9), at(4, 12)),
     False, False),
    (split_capacity(), at(4, 12, 59), True, True),
    (split_capacity(), at(4, 13), True, False),
    (split_capacity(), at(4, 17), False, False),
])
def test_can_work_and_has_capacity(cal, target, can_work, capacity_2):
    assert cal.CanWork(target) is can_work
    assert cal.HasCapacity(target, 1) is can_work
    assert cal.HasCapacity(target=target, minimumCapacity=2) is capacity_2


@pytest.mark.parametrize("minimum", [0, -3])
@pytest.mark.parametrize("target", [TimeWindow(T, T), T, 5, None])
def test_has_capacity_tests_the_minimum_first(target, minimum):
    with pytest.raises(ValueError, match=r"^Required capacity must be positive\.$"):
        office().HasCapacity(target, minimum)


@pytest.mark.parametrize("call", [
    lambda c: c.CanWork(5),
    lambda c: c.CanWork(T.replace(tzinfo=timezone.utc)),
    lambda c: c.HasCapacity(5, 1),
    lambda c: c.HasCapacity(at(4).date(), 2),
])
def test_bad_target_is_an_unprefixed_instant_error(call):
    with pytest.raises(TypeError) as info:
        call(office())
    assert not str(info.value).startswith("argument")


# Arguments are converted in their fixed order, durations last; instant and integer errors
# carry the argument name, duration errors do not.
@pytest.mark.parametrize("call, error, text", [
    (lambda c: c.HasCapacity(T), TypeError,
     "PlenvoraCalendar.HasCapacity() missing 1 required positional argument: 'minimumCapacity'"),
    (lambda c: c.HasCapacity(T, "2"), TypeError, "argument 'minimumCapacity': "),
    (lambda c: c.HasCapacity(T, 2**31), OverflowError, ""),
    (lambda c: c.GetCapacityAt(at(4).date()), TypeError,
     "argument 'instant': 'date' object cannot be cast as 'datetime'"),
    (lambda c: c.GetWorkingDuration(T, None), TypeError,
     "argument 'end': 'NoneType' object cannot be cast as 'datetime'"),
    (lambda c: c.FindFirstSlot(T, "s", minimumCapacity="s"), TypeError,
     "argument 'minimumCapacity': "),
    (lambda c: c.FindFirstSlot(T, "s", 0, "s"), TypeError, "argument 'searchUntil': "),
    (lambda c: c.FindFirstSlot(T, "s", 0), AttributeError, ""),
    (lambda c: c.FindFirstSlot(T, HOUR, minimumCapacity=None), TypeError,
     "argument 'minimumCapacity': "),
    (lambda c: c.GetCapacityWindows(T, T, None), TypeError, "argument 'minimumCapacity': "),
    (lambda c: c.AddWorkDuration(T, "s", searchUntil=5), TypeError, "argument 'searchUntil': "),
    (lambda c: c.TraceWorkDuration(T, "s", searchUntil=5), TypeError, "argument 'searchUntil': "),
    (lambda c: c.AddWorkDuration(T, 5), AttributeError, ""),
    (lambda c: c.GetWindowsAt(T, 5), AttributeError, ""),
    (lambda c: c.GetWindowsAt(T, T), AttributeError, ""),
    (lambda c: c.GetNextOpenTime(T, 5), TypeError, "argument 'searchUntil': "),
    (lambda c: c.FindFirstSlot(T, -HOUR, 0), ValueError, "Duration cannot be negative."),
    (lambda c: c.FindFirstSlot(T, HOUR, 0), ValueError, "Required capacity must be positive."),
    (lambda c: c.AddWorkDuration(T, -HOUR), ValueError, "Duration cannot be negative."),
    (lambda c: c.TraceWorkDuration(T, -HOUR), ValueError, "Duration cannot be negative."),
    (lambda c: c.AddWorkDuration(at(9), HOUR, at(10, 23)), RuntimeError,
     "The requested working duration was not found inside the search range."),
    (lambda c: c.TraceWorkDuration(at(4, 9), HOUR, at(4)), RuntimeError,
     "The requested working duration was not found inside the search range."),
    (lambda c: c.GetCurrentOpenWindow(T, timedelta(0)), ValueError,
     "Search radius must be positive."),
    (lambda c: c.GetNearestTransitionTime(T, -HOUR), ValueError,
     "Search radius must be positive."),
])
def test_argument_and_engine_errors(call, error, text):
    with pytest.raises(error) as info:
        call(office())
    assert str(info.value).startswith(text) and type(info.value) is error


@pytest.mark.parametrize("with_default, with_none", [
    (lambda c: c.GetNextOpenTime(at(9)), lambda c: c.GetNextOpenTime(at(9), None)),
    (lambda c: c.GetWindowsAt(T), lambda c: c.GetWindowsAt(T, None)),
    (lambda c: c.GetPreviousTransitionTime(T), lambda c: c.GetPreviousTransitionTime(T, None)),
    (lambda c: c.AddWorkDuration(T, HOUR), lambda c: c.AddWorkDuration(T, HOUR, None)),
    (lambda c: c.FindFirstSlot(T, HOUR), lambda c: c.FindFirstSlot(T, HOUR, 1, None)),
])
def test_none_is_absent(with_default, with_none):
    assert with_default(office()) == with_none(office())


RANGE_METHODS = [
    "GetOpenWindows", "GetCapacityWindows", "GetUnavailableWindows", "GetStateWindows",
    "GetWorkingDuration", "GetWorkingTicks",
]


@pytest.mark.parametrize("name", RANGE_METHODS)
def test_empty_and_inverted_ranges(name):
    method = getattr(office(), name)
    assert method(T, T) in ([], timedelta(0), 0)
    with pytest.raises(ValueError, match=r"^End must be greater than or equal to start\.$"):
        method(T, T - HOUR)


# A search end before an open start: the searches find nothing, and an addition of nothing
# needs no search at all.
@pytest.mark.parametrize("call, answer", [
    (lambda c, until: c.GetNextOpenTime(T, until), None),
    (lambda c, until: c.At(T).GetNextOpenTime(until), None),
    (lambda c, until: c.FindFirstSlot(T, HOUR, 1, until), None),
    (lambda c, until: c.FindFirstSlot(T, timedelta(0), 1, until), None),
    (lambda c, until: c.AddWorkDuration(T, timedelta(0), until), T),
    (lambda c, until: c.At(T).AddWorkDuration(timedelta(0), until), T),
    (lambda c, until: c.TraceWorkDuration(T, timedelta(0), until).Result, T),
])
def test_search_end_before_the_start(call, answer):
    assert call(office(), T - HOUR) == answer


def test_capacity_windows_test_the_minimum_before_the_range():
    with pytest.raises(ValueError, match=r"^Required capacity must be positive\.$"):
        office().GetCapacityWindows(T, T - HOUR, 0)


def test_open_windows_follow_capacity_not_rules():
    cal = office().SetDefaultCapacity(0)
    assert cal.GetOpenWindows(at(4), at(5)) == []
    states = cal.GetStateWindows(at(4), at(5))
    assert [(s.Window, s.Capacity) for s in states] == [(TimeWindow(at(4), at(5)), 0)]
    merged = split_capacity().GetOpenWindows(at(4), at(5))
    assert merged == [TimeWindow(at(4, 9), at(4, 17))]
    assert split_capacity().GetCapacityWindows(at(4), at(5), 2) == [TimeWindow(at(4, 9), at(4, 13))]


def radius_of(a):
    """On a calendar that never works the current window is the whole search range."""
    return a.CurrentWindow.End - a.Instant


@pytest.mark.parametrize("args, radius", [
    ((), timedelta(days=7)),
    ((None,), timedelta(days=7)),
    ((None, None), timedelta(days=7)),
    ((None, 3 * HOUR), 3 * HOUR),
    ((2 * HOUR,), 2 * HOUR),
    ((2 * HOUR, 3 * HOUR), 3 * HOUR),
    (("s", HOUR), HOUR),
    ((datetime(2024, 3, 6, tzinfo=timezone.utc), HOUR), HOUR),
])
def test_analyze_of_an_instant(args, radius):
    analysis = never().Analyze(T, *args)
    assert isinstance(analysis, PlenvoraInstantAnalysis)
    assert radius_of(analysis) == radius
    assert analysis.CurrentWindow == TimeWindow(T - radius, T + radius)


@pytest.mark.parametrize("args, error, text", [
    (("s",), AttributeError, ""),
    ((datetime(2024, 3, 6, tzinfo=timezone.utc),), AttributeError, ""),
    ((timedelta(0),), ValueError, "Search radius must be positive."),
    ((None, -HOUR), ValueError, "Search radius must be positive."),
    ((T - HOUR,), ValueError, "End must be greater than or equal to start."),
    ((T - HOUR, HOUR), ValueError, "End must be greater than or equal to start."),
])
def test_analyze_errors(args, error, text):
    with pytest.raises(error) as info:
        office().Analyze(T, *args)
    assert str(info.value).startswith(text)


@pytest.mark.parametrize("radius", [None, "s", timedelta(0), 5])
def test_analyze_of_a_range_ignores_the_radius(radius):
    analysis = office().Analyze(at(4), at(5), radius)
    assert isinstance(analysis, PlenvoraTimelineAnalysis)
    assert analysis.Window == TimeWindow(at(4), at(5))
    assert analysis.Segments == office().GetStateWindows(at(4), at(5))
    assert analysis.WorkingDuration == 8 * HOUR
    assert office().Analyze(T, T).Segments == []


def test_queries_see_no_change_and_nest_through_argument_reads():
    cal = office()

    class Reads:
        seconds = 0
        microseconds = 0

        @property
        def days(self):
            assert cal.CanWork(T)  # a nested read is allowed
            return 0

    assert cal.AddWorkDuration(T, Reads()) == T

    class Edits(Reads):
        @property
        def days(self):
            cal.Clear()

    with pytest.raises(RuntimeError, match="^Already borrowed$"):
        cal.AddWorkDuration(T, Edits())
    assert cal.CanWork(T)


@pytest.mark.parametrize("inner", [
    lambda c: c.CanWork(T), lambda c: c.GetOpenWindows(T, T), lambda c: c.At(T),
    lambda c: c.Between(T, T), lambda c: c.Analyze(T, T),
])
def test_reads_during_an_edit_are_refused(inner):
    cal = office()
    seen = []

    class Calling(datetime):
        @property
        def year(self):
            try:
                inner(cal)
            except RuntimeError as error:
                seen.append(str(error))
            return 2024

    cal.AddOpenWindow(Calling(2024, 3, 9, 9), at(9, 10))
    assert seen == ["Already mutably borrowed"]
    assert cal.CanWork(at(9, 9, 30))
