"""Properties of generated calendars, checked from Python: capacity timelines, windows, working
time, searches, transitions, compiled timelines, composites and JSON round trips; and the
datetime and timedelta conversions over their whole range.

The runs are derandomised so that the test command is repeatable; PLENVORA_HYPOTHESIS=deep
explores many more random calendars.
"""
import datetime as dt
import os

from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

import plenvora as p

settings.register_profile("default", max_examples=60, deadline=None, derandomize=True,
                          database=None, suppress_health_check=[HealthCheck.too_slow])
settings.register_profile("deep", max_examples=2000, deadline=None, database=None)
settings.load_profile(os.environ.get("PLENVORA_HYPOTHESIS", "default"))

# Everything happens on a half-hour grid over three weeks from Sunday 7 January 2024, so that
# items often touch and coincide.
ORIGIN = dt.datetime(2024, 1, 7)
STEP = dt.timedelta(minutes=30)
SLOTS = 3 * 7 * 48

slots = st.integers(0, SLOTS)
instants = slots.map(lambda i: ORIGIN + i * STEP)
times = st.integers(0, 47).map(lambda i: (dt.datetime.min + i * STEP).time())
capacities = st.integers(0, 4)


@st.composite
def windows(draw):
    a, b = sorted([draw(slots), draw(slots)])
    return ORIGIN + a * STEP, ORIGIN + b * STEP


@st.composite
def rules(draw):
    start = draw(times)
    end = draw(times.filter(lambda t: t != start))
    return draw(st.integers(0, 6)), start, end


EDITS = {
    "AddOpenRule": rules(),
    "AddBreakRule": rules(),
    "AddOpenWindow": windows(),
    "AddClosedWindow": windows(),
    "AddHoliday": instants.map(lambda t: (t.date(),)),
    "AddCapacityOverride": st.tuples(windows(), capacities).map(lambda w: (*w[0], w[1])),
    "SetOpenWindow": st.tuples(st.sampled_from("abc"), windows()).map(lambda e: (e[0], *e[1])),
    "SetClosedWindow": st.tuples(st.sampled_from("bcd"), windows()).map(lambda e: (e[0], *e[1])),
    "SetCapacityWindow": st.tuples(st.sampled_from("cde"), windows(), capacities).map(
        lambda e: (e[0], *e[1], e[2])),
}


@st.composite
def calendars(draw, max_edits=8):
    calendar = p.PlenvoraCalendar()
    calendar.SetDefaultCapacity(draw(st.integers(0, 3)))
    for name in draw(st.lists(st.sampled_from(sorted(EDITS)), max_size=max_edits)):
        getattr(calendar, name)(*draw(EDITS[name]))
    return calendar


composites = st.lists(calendars(max_edits=4), min_size=2, max_size=3).map(
    lambda cs: p.PlenvoraCalendar.Intersect(*cs))
any_calendar = st.one_of(calendars(), composites)


def merged(spans):
    """Sorts (start, end) pairs and merges the ones that overlap or touch."""
    out = []
    for start, end in sorted(s for s in spans if s[0] < s[1]):
        if out and start <= out[-1][1]:
            out[-1] = (out[-1][0], max(out[-1][1], end))
        else:
            out.append((start, end))
    return out


def pairs(time_windows):
    return [(w.Start, w.End) for w in time_windows]


def contents(calendar):
    return (calendar.DefaultCapacity,
            [(r.Day, r.Start, r.End) for r in calendar.OpenRules + calendar.BreakRules],
            calendar.OpenWindows, calendar.ClosedWindows,
            [(c.Window, c.Capacity) for c in calendar.CapacityOverrides],
            [(e.Id, e.Kind, e.Window, e.Capacity) for e in calendar.Entries])


@given(calendars())
def test_json_and_definition_round_trips(calendar):
    text = calendar.ToJson()
    again = p.PlenvoraCalendar.FromJson(calendar.ToJson(True))
    assert again.ToJson() == text
    assert p.PlenvoraDefinition.FromJson(text).ToJson() == text
    assert calendar.ToDefinition().ToCalendar().ToJson() == text
    assert contents(again) == contents(calendar)


@given(any_calendar, windows())
def test_state_windows_cover_the_range_and_agree_with_capacity_at(calendar, window):
    start, end = window
    states = calendar.GetStateWindows(start, end)
    if start == end:
        assert states == []
        return
    assert states[0].Window.Start == start and states[-1].Window.End == end
    for left, right in zip(states, states[1:]):
        assert left.Window.End == right.Window.Start and left.Capacity != right.Capacity
    for state in states:
        assert state.Capacity >= 0 and state.CanWork == (state.Capacity > 0)
        for t in [state.Window.Start, state.Window.End - dt.timedelta(microseconds=1)]:
            assert calendar.GetCapacityAt(t) == state.Capacity
            assert calendar.CanWork(t) == (state.Capacity > 0)


@given(any_calendar, windows(), st.integers(1, 4))
def test_window_lists_and_working_time_follow_the_states(calendar, window, minimum):
    start, end = window
    states = [(s.Window.Start, s.Window.End, s.Capacity) for s in calendar.GetStateWindows(start, end)]
    open_spans = merged((a, b) for a, b, c in states if c >= 1)
    assert pairs(calendar.GetOpenWindows(start, end)) == open_spans
    assert pairs(calendar.GetUnavailableWindows(start, end)) == merged(
        (a, b) for a, b, c in states if c == 0)
    assert pairs(calendar.GetCapacityWindows(start, end, minimum)) == merged(
        (a, b) for a, b, c in states if c >= minimum)
    worked = sum((b - a for a, b in open_spans), dt.timedelta())
    assert calendar.GetWorkingDuration(start, end) == worked
    assert calendar.GetWorkingTicks(start, end) == worked // dt.timedelta(microseconds=1) * 10
    target = p.TimeWindow(start, end)
    assert calendar.CanWork(target) == (start == end or open_spans == [(start, end)])
    assert calendar.HasCapacity(target, minimum) == (
        start == end or all(c >= minimum for _, _, c in states))
    assert pairs(calendar.Between(start, end).GetOpenWindows()) == open_spans
    analysis = calendar.Analyze(start, end)
    assert analysis.WorkingDuration == worked and len(analysis.Segments) == len(states)


@given(any_calendar, instants, st.integers(0, 20).map(lambda n: n * STEP / 2))
def test_working_time_addition_and_trace(calendar, start, duration):
    until = ORIGIN + SLOTS * STEP
    try:
        result = calendar.AddWorkDuration(start, duration, until)
    except RuntimeError:
        assert calendar.GetWorkingDuration(start, until) < duration
        return
    assert calendar.GetWorkingDuration(start, result) == duration
    trace = calendar.TraceWorkDuration(start, duration, until)
    assert trace.Result == result and trace.RequestedDuration == duration
    assert sum((s.Duration for s in trace.Steps), dt.timedelta()) == duration
    assert trace.ConsumedTicks == trace.RequestedTicks
    for step in trace.Steps:
        assert calendar.CanWork(step.Window) and step.Window.Duration == step.Duration
    assert calendar.At(start).AddWorkDuration(duration, until) == result


@given(any_calendar, instants, st.integers(1, 6).map(lambda n: n * STEP), st.integers(1, 3))
def test_first_slot_is_the_earliest_that_holds(calendar, start, duration, minimum):
    until = ORIGIN + SLOTS * STEP
    slot = calendar.FindFirstSlot(start, duration, minimum, until)
    end = slot.Start if slot else until - duration
    # No earlier start on the grid holds the capacity for the whole duration.
    t = start
    while t < end:
        assert not calendar.HasCapacity(p.TimeWindow(t, t + duration), minimum)
        t = ORIGIN + ((t - ORIGIN) // STEP + 1) * STEP
    if slot:
        assert slot.Start >= start and slot.Duration == duration and slot.End <= until
        assert calendar.HasCapacity(slot, minimum)


@given(any_calendar, instants)
def test_next_open_time_and_transitions(calendar, t):
    until = ORIGIN + SLOTS * STEP
    found = calendar.GetNextOpenTime(t, until)
    if t < until:
        states = calendar.GetStateWindows(t, until)
        first_open = next((s.Window.Start for s in states if s.Capacity > 0), None)
        assert found == first_open
    radius = dt.timedelta(days=2)
    states = calendar.GetStateWindows(t - radius, t + radius)
    boundaries = [s.Window.Start for s in states[1:]]
    after = [b for b in boundaries if b > t]
    before = [b for b in boundaries if b < t]
    assert calendar.GetNextTransitionTime(t, radius) == (after[0] if after else None)
    assert calendar.GetPreviousTransitionTime(t, radius) == (before[-1] if before else None)
    current = calendar.GetCurrentOpenWindow(t, radius)
    holding = next(s for s in states if s.Window.Contains(t))
    assert (current is not None) == holding.CanWork
    analysis = calendar.Analyze(t, radius)
    assert analysis.Capacity == calendar.GetCapacityAt(t) == holding.Capacity
    assert analysis.Matches[0].Kind == (0 if holding.CanWork else 1)


@given(any_calendar, windows(), st.lists(instants, max_size=10))
def test_compiled_timeline_answers_like_the_calendar(calendar, window, probes):
    start, end = ORIGIN, ORIGIN + SLOTS * STEP
    timeline = calendar.Compile(start, end)
    inside = [t for t in probes if t < end]
    assert timeline.GetCapacitiesAt(inside) == [calendar.GetCapacityAt(t) for t in inside]
    a, b = window
    assert timeline.GetStateWindows(a, b) == calendar.GetStateWindows(a, b)
    assert timeline.GetOpenWindows(a, b) == calendar.GetOpenWindows(a, b)
    assert timeline.GetWorkingDuration(a, b) == calendar.GetWorkingDuration(a, b)
    assert timeline.FindFirstSlot(a, STEP, 1, b) == calendar.FindFirstSlot(a, STEP, 1, b)
    batch = p.PlenvoraTimelineBatch([timeline, timeline])
    for t in inside:
        assert batch.GetCapacitiesAt(t) == [calendar.GetCapacityAt(t)] * 2


@given(st.lists(calendars(max_edits=4), min_size=1, max_size=3), instants)
def test_composite_capacity_is_the_minimum_of_its_components(components, t):
    composite = p.PlenvoraCalendar.Intersect(*components)
    nested = components[0]
    for other in components[1:]:
        nested = nested.And(other)
    expected = min(c.GetCapacityAt(t) for c in components)
    assert composite.GetCapacityAt(t) == nested.GetCapacityAt(t) == expected


@given(st.datetimes(), st.datetimes(), st.sampled_from([0, 1]))
def test_datetimes_and_their_differences_cross_unchanged(a, b, fold):
    a, b = sorted([a.replace(fold=fold), b])
    window = p.TimeWindow(a, b)
    assert (window.Start, window.End, window.Duration) == (a, b, b - a)
    assert type(window.Start) is dt.datetime and type(window.Duration) is dt.timedelta


@given(st.integers(-9223372036854, 9223372036854))
def test_seconds_make_the_timedelta_of_their_value(n):
    assert p.Seconds(n) == dt.timedelta(seconds=n)
