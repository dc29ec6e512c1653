import random
from datetime import datetime, time, timedelta

import pytest

from plenvora import (
    PlenvoraCalendar,
    PlenvoraInstantAnalysis,
    PlenvoraPointQuery,
    PlenvoraRangeQuery,
    PlenvoraTimelineAnalysis,
    TimeWindow,
)

CAL = PlenvoraCalendar
HOUR = timedelta(hours=1)
END_BEFORE_START = "End must be greater than or equal to start."
NOT_POSITIVE = "Required capacity must be positive."


def at(day, hour=0, minute=0):
    """March 2024: the 4th is a Monday."""
    return datetime(2024, 3, day, hour, minute)


T = at(6, 13)  # Wednesday 13:00


def office():
    return CAL.Weekdays(time(9), time(17))


def key(value):
    """A comparable form of any query result."""
    if isinstance(value, list):
        return [key(v) for v in value]
    if isinstance(value, PlenvoraInstantAnalysis):
        return ("instant", value.Instant, value.Capacity, value.CurrentWindow,
                value.PreviousTransition, value.NextTransition, value.Matches)
    if isinstance(value, PlenvoraTimelineAnalysis):
        return ("range", value.Window, value.Segments, value.WorkingDuration, value.WorkingTicks)
    if hasattr(value, "Steps"):
        return ("trace", value.Start, value.RequestedDuration, value.Result,
                [(s.Window, s.Duration) for s in value.Steps])
    return value


def outcome(call):
    try:
        return key(call())
    except Exception as error:  # the twins must fail alike too
        return (type(error), str(error))


POINT_SIGNATURES = {
    "CanWork": "($self)",
    "HasCapacity": "($self, minimumCapacity)",
    "GetCapacity": "($self)",
    "Analyze": "($self, searchRadius=None)",
    "GetWindows": "($self, searchRadius=None)",
    "GetCurrentOpenWindow": "($self, searchRadius=None)",
    "GetCurrentUnavailableWindow": "($self, searchRadius=None)",
    "GetNextTransitionTime": "($self, searchRadius=None)",
    "GetPreviousTransitionTime": "($self, searchRadius=None)",
    "GetNearestTransitionTime": "($self, searchRadius=None)",
    "GetNextOpenTime": "($self, searchUntil=None)",
    "AddWorkDuration": "($self, duration, searchUntil=None)",
    "TraceWorkDuration": "($self, duration, searchUntil=None)",
}
RANGE_SIGNATURES = {
    "GetOpenWindows": "($self)",
    "GetUnavailableWindows": "($self)",
    "GetStateWindows": "($self)",
    "Analyze": "($self)",
    "GetWorkingDuration": "($self)",
    "GetWorkingTicks": "($self)",
    "GetCapacityWindows": "($self, minimumCapacity=1)",
    "CanWork": "($self)",
    "HasCapacity": "($self, minimumCapacity)",
    "FindFirstSlot": "($self, duration, minimumCapacity=1)",
}


@pytest.mark.parametrize("cls, name, signature", [
    *[(PlenvoraPointQuery, n, s) for n, s in POINT_SIGNATURES.items()],
    *[(PlenvoraRangeQuery, n, s) for n, s in RANGE_SIGNATURES.items()],
])
def test_signature(cls, name, signature):
    assert getattr(cls, name).__text_signature__ == signature


@pytest.mark.parametrize("cls", [PlenvoraPointQuery, PlenvoraRangeQuery])
def test_no_constructor(cls):
    with pytest.raises(TypeError, match=rf"^cannot create 'plenvora\.{cls.__name__}' instances$"):
        cls()


@pytest.mark.parametrize("call, error, text", [
    (lambda c: c.At(), TypeError, "PlenvoraCalendar.At() missing 1 required positional argument: 'start'"),
    (lambda c: c.At(T, start=T), TypeError,
     "PlenvoraCalendar.At() got multiple values for argument 'start'"),
    (lambda c: c.At(T.date()), TypeError,
     "argument 'start': 'date' object cannot be cast as 'datetime'"),
    (lambda c: c.Between(T, 5), TypeError, "argument 'end': 'int' object cannot be cast as 'datetime'"),
    (lambda c: c.Between(None, 5), TypeError, "argument 'start': "),
    (lambda c: c.At(T).CanWork(T), TypeError, ""),
    (lambda c: c.At(T).GetCapacity(T), TypeError, ""),
    (lambda c: c.Between(T, T).Analyze(T), TypeError, ""),
    (lambda c: c.At(T).HasCapacity(), TypeError,
     "PlenvoraPointQuery.HasCapacity() missing 1 required positional argument: 'minimumCapacity'"),
    (lambda c: c.At(T).HasCapacity(0), ValueError, NOT_POSITIVE),
    (lambda c: c.At(T).HasCapacity("1"), TypeError, "argument 'minimumCapacity': "),
    (lambda c: c.At(T).Analyze(timedelta(0)), ValueError, "Search radius must be positive."),
    (lambda c: c.At(T).GetWindows(5), AttributeError, ""),
    (lambda c: c.At(T).AddWorkDuration("s", searchUntil=5), TypeError, "argument 'searchUntil': "),
    (lambda c: c.At(T).TraceWorkDuration(-HOUR), ValueError, "Duration cannot be negative."),
    (lambda c: c.At(at(9)).AddWorkDuration(HOUR, at(10, 23)), RuntimeError,
     "The requested working duration was not found inside the search range."),
    (lambda c: c.Between(T, T).GetCapacityWindows(None), TypeError, "argument 'minimumCapacity': "),
    (lambda c: c.Between(T, T).FindFirstSlot("s", minimumCapacity="s"), TypeError,
     "argument 'minimumCapacity': "),
    (lambda c: c.Between(T, T).FindFirstSlot("s"), AttributeError, ""),
    (lambda c: c.Between(T, T).FindFirstSlot(HOUR, 0), ValueError, NOT_POSITIVE),
    (lambda c: c.Between(T, T).FindFirstSlot(-HOUR, 0), ValueError, "Duration cannot be negative."),
])
def test_errors(call, error, text):
    with pytest.raises(error) as info:
        call(office())
    assert type(info.value) is error and str(info.value).startswith(text)


@pytest.mark.parametrize("call, answer", [
    (lambda r: r.CanWork(), END_BEFORE_START),
    (lambda r: r.HasCapacity(1), END_BEFORE_START),
    (lambda r: r.HasCapacity(0), NOT_POSITIVE),
    (lambda r: r.GetOpenWindows(), END_BEFORE_START),
    (lambda r: r.GetUnavailableWindows(), END_BEFORE_START),
    (lambda r: r.GetStateWindows(), END_BEFORE_START),
    (lambda r: r.Analyze(), END_BEFORE_START),
    (lambda r: r.GetWorkingDuration(), END_BEFORE_START),
    (lambda r: r.GetWorkingTicks(), END_BEFORE_START),
    (lambda r: r.GetCapacityWindows(), END_BEFORE_START),
    (lambda r: r.GetCapacityWindows(0), NOT_POSITIVE),
    (lambda r: r.FindFirstSlot(HOUR), None),
    (lambda r: r.FindFirstSlot(timedelta(0)), None),
])
def test_inverted_range(call, answer):
    query = office().Between(T, at(4, 9))
    if answer is None:
        assert call(query) is None
    else:
        with pytest.raises(ValueError, match=f"^{answer}$"):
            call(query)


@pytest.mark.parametrize("call, answer", [
    (lambda r: r.CanWork(), True),
    (lambda r: r.HasCapacity(3), True),
    (lambda r: r.GetOpenWindows(), []),
    (lambda r: r.GetUnavailableWindows(), []),
    (lambda r: r.GetStateWindows(), []),
    (lambda r: r.GetCapacityWindows(), []),
    (lambda r: r.Analyze().Segments, []),
    (lambda r: r.Analyze().Window, TimeWindow(T, T)),
    (lambda r: r.GetWorkingDuration(), timedelta(0)),
    (lambda r: r.GetWorkingTicks(), 0),
    (lambda r: r.FindFirstSlot(HOUR), None),
    (lambda r: r.FindFirstSlot(timedelta(0)), None),
])
def test_empty_range_on_a_calendar_that_never_works(call, answer):
    assert call(CAL().Between(T, T)) == answer
    with pytest.raises(ValueError, match=f"^{NOT_POSITIVE}$"):
        CAL().Between(T, T).HasCapacity(0)


def test_first_slot_stays_inside_the_range():
    query = office().Between(at(4, 8), at(4, 12))
    assert query.FindFirstSlot(3 * HOUR) == TimeWindow(at(4, 9), at(4, 12))
    assert query.FindFirstSlot(4 * HOUR) is None
    assert office().FindFirstSlot(at(4, 8), 4 * HOUR) == TimeWindow(at(4, 9), at(4, 13))


def test_queries_hold_a_snapshot():
    cal = office()
    point, span = cal.At(T), cal.Between(at(6, 12), at(6, 14))
    before = key(point.Analyze())
    assert key(cal.Analyze(T)) == before
    cal.AddClosedWindow(at(6, 12), at(6, 14))
    assert not cal.CanWork(T) and not cal.Between(at(6, 12), at(6, 14)).CanWork()
    assert point.CanWork() and span.CanWork() and key(point.Analyze(None)) == before
    cal.Clear()
    del cal
    assert span.GetWorkingDuration() == 2 * HOUR


def test_composite_snapshot():
    morning = CAL().AddOpenWindow(at(6, 8), at(6, 14))
    composite = office().And(morning)
    point, span = composite.At(T), composite.Between(at(6), at(7))
    assert span.GetOpenWindows() == [TimeWindow(at(6, 9), at(6, 14))]
    morning.AddOpenWindow(at(6, 14), at(6, 20))
    assert point.GetNextTransitionTime() == at(6, 14)
    assert span.GetOpenWindows() == [TimeWindow(at(6, 9), at(6, 14))]


# The twins: a query answers exactly what its calendar answers for the bound instant or range.
def random_calendar(rng):
    cal = CAL().SetDefaultCapacity(rng.choice([0, 1, 1, 2, 3]))
    for _ in range(rng.randint(0, 6)):
        start, end = time(rng.randint(0, 23), rng.choice([0, 30])), time(rng.randint(0, 23))
        if start != end:
            (cal.AddOpenRule if rng.random() < 0.8 else cal.AddBreakRule)(rng.randint(0, 6),
                                                                         start, end)
    for _ in range(rng.randint(0, 6)):
        start = random_instant(rng)
        end = start + timedelta(hours=rng.randint(0, 60))
        pick = rng.randrange(4)
        if pick == 0:
            cal.AddOpenWindow(start, end)
        elif pick == 1:
            cal.AddClosedWindow(start, end)
        elif pick == 2:
            cal.AddCapacityOverride(start, end, rng.randint(0, 4))
        else:
            cal.SetCapacityWindow(f"e{rng.randint(0, 2)}", start, end, rng.randint(0, 4))
    if rng.random() < 0.2:
        cal = cal.And(random_calendar(rng))
    return cal


def random_instant(rng):
    return at(1) + timedelta(minutes=30 * rng.randrange(20 * 48))


@pytest.mark.parametrize("seed", range(40))
def test_queries_answer_like_their_calendar(seed):
    rng = random.Random(seed)
    cal = random_calendar(rng)
    t, u = random_instant(rng), random_instant(rng)
    radius = rng.choice([None, timedelta(hours=rng.randint(1, 72))])
    until = rng.choice([None, t + timedelta(days=rng.randint(0, 20))])
    duration = timedelta(minutes=30 * rng.randint(0, 40))
    minimum = rng.randint(0, 3)
    point, span = cal.At(t), cal.Between(t, u)

    def covers(method, *minimum):
        """The calendar's test of the window [t, u); for an inverted range the engine's error."""
        if t > u and (not minimum or minimum[0] >= 1):
            return cal.GetOpenWindows(t, u)
        return method(TimeWindow(t, u) if t <= u else None, *minimum)

    twins = [
        (point.CanWork, lambda: cal.CanWork(t)),
        (lambda: point.HasCapacity(minimum), lambda: cal.HasCapacity(t, minimum)),
        (point.GetCapacity, lambda: cal.GetCapacityAt(t)),
        (lambda: point.Analyze(radius), lambda: cal.Analyze(t, None, radius)),
        (lambda: point.GetWindows(radius), lambda: cal.GetWindowsAt(t, radius)),
        (lambda: point.GetCurrentOpenWindow(radius), lambda: cal.GetCurrentOpenWindow(t, radius)),
        (lambda: point.GetCurrentUnavailableWindow(radius),
         lambda: cal.GetCurrentUnavailableWindow(t, radius)),
        (lambda: point.GetNextTransitionTime(radius), lambda: cal.GetNextTransitionTime(t, radius)),
        (lambda: point.GetPreviousTransitionTime(radius),
         lambda: cal.GetPreviousTransitionTime(t, radius)),
        (lambda: point.GetNearestTransitionTime(radius),
         lambda: cal.GetNearestTransitionTime(t, radius)),
        (lambda: point.GetNextOpenTime(until), lambda: cal.GetNextOpenTime(t, until)),
        (lambda: point.AddWorkDuration(duration, until),
         lambda: cal.AddWorkDuration(t, duration, until)),
        (lambda: point.TraceWorkDuration(duration, until),
         lambda: cal.TraceWorkDuration(t, duration, until)),
        (span.GetOpenWindows, lambda: cal.GetOpenWindows(t, u)),
        (span.GetUnavailableWindows, lambda: cal.GetUnavailableWindows(t, u)),
        (span.GetStateWindows, lambda: cal.GetStateWindows(t, u)),
        (span.Analyze, lambda: cal.Analyze(t, u)),
        (span.GetWorkingDuration, lambda: cal.GetWorkingDuration(t, u)),
        (span.GetWorkingTicks, lambda: cal.GetWorkingTicks(t, u)),
        (lambda: span.GetCapacityWindows(minimum), lambda: cal.GetCapacityWindows(t, u, minimum)),
        (span.CanWork, lambda: covers(cal.CanWork)),
        (lambda: span.HasCapacity(minimum), lambda: covers(cal.HasCapacity, minimum)),
        (lambda: span.FindFirstSlot(duration, minimum),
         lambda: cal.FindFirstSlot(t, duration, minimum, u)),
    ]
    for query, calendar in twins:
        assert outcome(query) == outcome(calendar)
