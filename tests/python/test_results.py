from datetime import datetime, time, timedelta
from unittest import mock

import pytest

import plenvora
from plenvora import PlenvoraCalendar, PlenvoraWindowKind, TimeWindow


def at(hour, minute=0, microsecond=0):
    return datetime(2024, 1, 1, hour, minute, 0, microsecond)


def state_windows(capacity, start=8, end=12):
    """The one state window of an open span with the given capacity."""
    calendar = PlenvoraCalendar().AddOpenWindow(at(start), at(end)).SetDefaultCapacity(capacity)
    return calendar.Compile(at(start), at(end)).GetStateWindows(at(start), at(end))


@pytest.mark.parametrize("capacity, working", [(0, False), (1, True), (3, True)])
def test_state_window(capacity, working):
    [state] = state_windows(capacity)
    assert state.Window == TimeWindow(at(8), at(12))
    assert (state.Capacity, state.CanWork) == (capacity, working)
    assert (state.window, state.capacity, state.can_work) == (state.Window, capacity, working)
    assert state.Window is not state.Window


@pytest.mark.parametrize(
    "other, equal",
    [
        (lambda: state_windows(2)[0], True),
        (lambda: state_windows(3)[0], False),
        (lambda: state_windows(2, 8, 11)[0], False),
        (lambda: TimeWindow(at(8), at(12)), False),
        (lambda: 2, False),
    ],
    ids=["same", "other-capacity", "other-window", "time-window", "int"],
)
def test_state_window_equality(other, equal):
    [state] = state_windows(2)
    assert (state == other()) is equal
    assert (state != other()) is not equal


def test_state_window_ordering():
    [a], [b] = state_windows(2), state_windows(3)
    with pytest.raises(ValueError) as caught:
        a < b
    assert str(caught.value) == "PlenvoraStateWindow only supports equality comparison."
    with pytest.raises(TypeError):
        a <= a.Window
    with pytest.raises(TypeError):
        hash(a)


@pytest.fixture
def matches():
    """At 12:30: the Unavailable state, the open window, a closed window and a Closed entry over
    the same hour (capacity 0 and none), and a capacity entry."""
    calendar = (PlenvoraCalendar().AddOpenWindow(at(8), at(20)).AddClosedWindow(at(12), at(13))
                .SetClosedWindow("lunch", at(12), at(13)).SetCapacityWindow("busy", at(12), at(14), 4))
    return calendar.Compile(at(8), at(20)).Analyze(at(12, 30), True).Matches


def test_window_matches(matches):
    kind = PlenvoraWindowKind
    assert [(m.Kind, m.Window, m.Capacity) for m in matches] == [
        (kind.Unavailable, TimeWindow(at(12), at(13)), 0),
        (kind.OpenWindow, TimeWindow(at(8), at(20)), None),
        (kind.ClosedWindow, TimeWindow(at(12), at(13)), 0),
        (kind.ClosedWindow, TimeWindow(at(12), at(13)), None),
        (kind.CapacityOverride, TimeWindow(at(12), at(14)), 4),
    ]
    assert all(type(m.Kind) is int for m in matches)


def test_window_match_equality(matches):
    closed_window, closed_entry = matches[2], matches[3]
    assert closed_window != closed_entry and not closed_window == closed_entry
    assert closed_window == closed_window
    assert matches[0] != closed_window
    assert closed_window != closed_window.Window
    with pytest.raises(ValueError) as caught:
        closed_window >= closed_entry
    assert str(caught.value) == "PlenvoraWindowMatch only supports equality comparison."
    with pytest.raises(TypeError):
        closed_window > 5
    with pytest.raises(TypeError):
        {closed_window}


@pytest.mark.parametrize("make", [
    lambda: TimeWindow(at(8), at(12)),
    lambda: state_windows(2)[0],
    lambda: PlenvoraCalendar().AddOpenWindow(at(8), at(12)).GetWindowsAt(at(9))[0],
], ids=["TimeWindow", "PlenvoraStateWindow", "PlenvoraWindowMatch"])
def test_equality_with_another_type_leaves_the_answer_to_it(make):
    value = make()
    assert value.__eq__(5) is NotImplemented and value.__ne__(5) is NotImplemented
    assert value == mock.ANY and not value != mock.ANY
    assert [value] == [mock.ANY]


def test_instant_analysis_lists_are_new_each_read():
    calendar = PlenvoraCalendar().AddOpenWindow(at(8), at(20))
    analysis = calendar.Compile(at(8), at(20)).Analyze(at(9), includeMatches=True)
    first, second = analysis.Matches, analysis.matches
    assert first == second and first is not second and first[0] is not second[0]
    first.append(5)
    assert len(analysis.Matches) == 2
    assert analysis.CurrentWindow is not analysis.current_window
    assert analysis.CanWork is analysis.can_work is True


def test_timeline_analysis():
    calendar = (PlenvoraCalendar().AddOpenWindow(at(8), at(12)).AddOpenWindow(at(13), at(17))
                .AddCapacityOverride(at(15), at(17), 2))
    timeline = calendar.Compile(at(0), at(23))
    analysis = timeline.AnalyzeRange(at(11), at(16, 0, 1))
    assert analysis.Window == TimeWindow(at(11), at(16, 0, 1))
    assert [s.Capacity for s in analysis.Segments] == [1, 0, 1, 2]
    assert analysis.WorkingDuration == timedelta(hours=4, microseconds=1)
    assert analysis.WorkingTicks == (4 * 3600 * 10**6 + 1) * 10
    segments = analysis.Segments
    assert segments == analysis.segments and segments[0] is not analysis.segments[0]
    segments.clear()
    assert len(analysis.Segments) == 4


@pytest.mark.parametrize("start, end", [(at(18), at(23)), (at(10), at(10))])
def test_range_analysis_without_work(start, end):
    timeline = PlenvoraCalendar().AddOpenWindow(at(8), at(12)).Compile(at(0), at(23))
    analysis = timeline.AnalyzeRange(start, end)
    assert (analysis.WorkingDuration, analysis.WorkingTicks) == (timedelta(0), 0)


@pytest.mark.parametrize("name", ["PlenvoraInstantAnalysis", "PlenvoraTimelineAnalysis",
                                  "PlenvoraWindowMatch", "WorkingTimeTrace",
                                  "WorkingTimeTraceStep"])
def test_results_have_no_constructor(name):
    with pytest.raises(TypeError, match=rf"^cannot create 'plenvora\.{name}' instances$"):
        getattr(plenvora, name)()


def office():
    return PlenvoraCalendar.Weekdays(time(9), time(17))


def test_working_time_trace():
    monday = datetime(2024, 1, 1, 16)
    trace = office().TraceWorkDuration(monday, timedelta(hours=2))
    assert (trace.Start, trace.RequestedDuration) == (monday, timedelta(hours=2))
    assert trace.Result == datetime(2024, 1, 2, 10)
    assert [(s.Window, s.Duration) for s in trace.Steps] == [
        (TimeWindow(monday, datetime(2024, 1, 1, 17)), timedelta(hours=1)),
        (TimeWindow(datetime(2024, 1, 2, 9), datetime(2024, 1, 2, 10)), timedelta(hours=1)),
    ]
    assert trace.RequestedTicks == trace.ConsumedTicks == 72_000_000_000
    steps = trace.Steps
    assert steps[0] is not trace.steps[0]
    steps.clear()
    assert len(trace.Steps) == 2


@pytest.mark.parametrize(
    "duration, ticks",
    [(timedelta(hours=1), 36_000_000_000), (timedelta(microseconds=1), 10), (timedelta(0), 0)],
)
def test_trace_ticks(duration, ticks):
    trace = PlenvoraCalendar.Window(at(0), at(23)).TraceWorkDuration(at(1), duration)
    assert (trace.RequestedTicks, trace.ConsumedTicks) == (ticks, ticks)
    assert sum((s.Duration for s in trace.Steps), timedelta(0)) == duration


def test_zero_duration_trace_on_closed_time():
    saturday = datetime(2024, 1, 6, 12)
    trace = office().TraceWorkDuration(saturday, timedelta(0))
    assert (trace.Steps, trace.ConsumedTicks, trace.Result) == ([], 0, saturday)


def test_steps_split_at_seven_days():
    always = PlenvoraCalendar.Window(datetime(2024, 1, 1), datetime(2024, 2, 1))
    trace = always.TraceWorkDuration(datetime(2024, 1, 1), timedelta(days=10))
    assert [s.Window for s in trace.Steps] == [
        TimeWindow(datetime(2024, 1, 1), datetime(2024, 1, 8)),
        TimeWindow(datetime(2024, 1, 8), datetime(2024, 1, 11)),
    ]
