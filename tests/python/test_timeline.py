import sys
from datetime import date, datetime, timedelta, timezone

import pytest

from plenvora import (
    PlenvoraCalendar, PlenvoraInstantAnalysis, PlenvoraTimeline, PlenvoraTimelineAnalysis,
    PlenvoraTimelineBatch, TimeWindow,
)

OUTSIDE_TIMESTAMP = "Timestamp is outside the compiled timeline."
OUTSIDE_RANGE = "Range is outside the compiled timeline."
END_BEFORE_START = "End must be greater than or equal to start."


def at(hour, minute=0, microsecond=0, day=1):
    return datetime(2024, 1, day, hour, minute, 0, microsecond)


def window(start_hour, end_hour):
    return TimeWindow(at(start_hour), at(end_hour))


def shop():
    """Open 08:00-20:00 with a closed hour at noon and capacity 2 from 13:00."""
    return (PlenvoraCalendar().AddOpenWindow(at(8), at(20)).AddClosedWindow(at(12), at(13))
            .AddCapacityOverride(at(13), at(20), 2))


@pytest.fixture
def timeline():
    """Segments [08:00, 12:00) 1, [12:00, 13:00) 0, [13:00, 20:00) 2."""
    return shop().Compile(at(8), at(20))


def states(windows):
    return [(w.Window.Start.hour, w.Window.End.hour, w.Capacity) for w in windows]


def test_compile(timeline):
    assert type(timeline) is PlenvoraTimeline
    assert timeline.Window == window(8, 20)
    assert states(timeline.GetStateWindows(at(8), at(20))) == [(8, 12, 1), (12, 13, 0), (13, 20, 2)]


@pytest.mark.parametrize(
    "start, end, error, message",
    [
        (at(9), at(8), ValueError, END_BEFORE_START),
        (at(9).replace(tzinfo=timezone.utc), at(10), TypeError,
         "argument 'start': expected a datetime without tzinfo"),
        (at(9), date(2024, 1, 2), TypeError,
         "argument 'end': 'date' object cannot be cast as 'datetime'"),
    ],
)
def test_compile_errors(start, end, error, message):
    with pytest.raises(error) as caught:
        shop().Compile(start, end)
    assert str(caught.value) == message


def test_empty_compiled_range():
    timeline = shop().Compile(at(9), at(9))
    assert timeline.Window.IsEmpty
    assert timeline.GetStateWindows(at(9), at(9)) == []
    with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
        timeline.GetCapacityAt(at(9))


def test_later_calendar_changes_do_not_reach_the_timeline():
    calendar = shop()
    timeline = calendar.Compile(at(8), at(20))
    calendar.AddHoliday(date(2024, 1, 1)).SetDefaultCapacity(5)
    assert states(timeline.GetStateWindows(at(8), at(20))) == [(8, 12, 1), (12, 13, 0), (13, 20, 2)]
    assert len(timeline.Analyze(at(9), includeMatches=True).Matches) == 2


@pytest.mark.parametrize(
    "instant, capacity",
    [(at(8), 1), (at(11, 59, 999999), 1), (at(12), 0), (at(13), 2), (at(19, 59, 999999), 2)],
)
def test_capacity_and_can_work(timeline, instant, capacity):
    assert timeline.GetCapacityAt(instant) == capacity
    assert timeline.CanWork(instant) is (capacity > 0)


@pytest.mark.parametrize("method", ["GetCapacityAt", "CanWork", "Analyze"])
@pytest.mark.parametrize("instant", [at(7, 59), at(20)])
def test_instants_outside(timeline, method, instant):
    with pytest.raises(ValueError) as caught:
        getattr(timeline, method)(instant)
    assert str(caught.value) == OUTSIDE_TIMESTAMP


def test_capacities_at(timeline):
    assert timeline.GetCapacitiesAt([]) == []
    assert timeline.GetCapacitiesAt((at(9), at(12), at(9))) == [1, 0, 1]
    with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
        timeline.GetCapacitiesAt([at(9), at(21), at(9)])


@pytest.mark.parametrize(
    "instants, message",
    [
        ("2024-01-01", r"^argument 'instants': "),
        ({at(9)}, r"^argument 'instants': 'set' object cannot be cast as 'Sequence'$"),
        ([at(9), date(2024, 1, 1)],
         r"^argument 'instants': 'date' object cannot be cast as 'datetime'$"),
    ],
)
@pytest.mark.parametrize("method", ["GetCapacitiesAt", "AnalyzeMany"])
def test_instants_errors(timeline, method, instants, message):
    with pytest.raises(TypeError, match=message):
        getattr(timeline, method)(instants)


# Lists longer than the chunks that are answered at a time. Every instant is converted before
# any is looked up, and includeMatches after the instants: an error of either comes before a
# lookup's, wherever it lies in the list.
LONG = [at(9)] * 2500
OUTSIDE_FIRST = [at(21)] + LONG
OUTSIDE_LAST = LONG + [at(21)]
BAD_LAST = [at(21)] + LONG + [date(2024, 1, 1)]


@pytest.mark.parametrize("method", ["GetCapacitiesAt", "AnalyzeMany"])
def test_long_instant_lists(timeline, method):
    answers = getattr(timeline, method)(LONG + [at(12)])
    assert len(answers) == 2501
    if method == "AnalyzeMany":
        answers = [a.Capacity for a in answers]
    assert answers == [1] * 2500 + [0]
    for instants in (OUTSIDE_FIRST, OUTSIDE_LAST):
        with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
            getattr(timeline, method)(instants)
    with pytest.raises(TypeError, match=r"^argument 'instants': 'date' object cannot be cast"):
        getattr(timeline, method)(BAD_LAST)


@pytest.mark.parametrize("instants", [[], OUTSIDE_FIRST, OUTSIDE_LAST])
def test_analyze_many_converts_include_matches_after_the_instants(timeline, instants):
    with pytest.raises(TypeError, match=r"^argument 'includeMatches': "):
        timeline.AnalyzeMany(instants, includeMatches=1)
    with pytest.raises(TypeError, match=r"^argument 'instants': "):
        timeline.AnalyzeMany(instants + [date(2024, 1, 1)], includeMatches=1)


@pytest.mark.parametrize(
    "instant, capacity, current, previous, following",
    [
        (at(12), 0, (12, 13), None, at(13)),
        (at(12, 30), 0, (12, 13), at(12), at(13)),
        (at(15), 2, (13, 20), at(13), None),
        (at(8), 1, (8, 12), None, at(12)),
    ],
)
def test_instant_analysis(timeline, instant, capacity, current, previous, following):
    analysis = timeline.Analyze(instant)
    assert type(analysis) is PlenvoraInstantAnalysis
    assert analysis.Instant == instant
    assert (analysis.Capacity, analysis.CanWork) == (capacity, capacity > 0)
    assert analysis.CurrentWindow == window(*current)
    assert (analysis.PreviousTransition, analysis.NextTransition) == (previous, following)
    assert analysis.Matches == []


@pytest.mark.parametrize(
    "second, keywords, matches",
    [
        (None, {}, False),
        (True, {}, True),
        (False, {"includeMatches": True}, False),
        (None, {"includeMatches": True}, True),
        (1, {}, False),
        (date(2024, 1, 1), {}, False),
        ("12:00", {"includeMatches": True}, True),
        (at(10).replace(tzinfo=timezone.utc), {}, False),
    ],
)
def test_analyze_second_as_flag_or_ignored(timeline, second, keywords, matches):
    analysis = timeline.Analyze(at(12, 30), second, **keywords)
    assert type(analysis) is PlenvoraInstantAnalysis
    assert bool(analysis.Matches) is matches


def test_analyze_with_a_second_instant_is_a_range_analysis(timeline):
    analysis = timeline.Analyze(at(10), at(14), includeMatches=True)
    assert type(analysis) is PlenvoraTimelineAnalysis
    assert analysis.Window == window(10, 14)
    assert states(analysis.Segments) == [(10, 12, 1), (12, 13, 0), (13, 14, 2)]
    assert timeline.Analyze(instant=at(10), second=at(14)).Segments == analysis.Segments
    with pytest.raises(ValueError, match=END_BEFORE_START):
        timeline.Analyze(at(14), at(10))


@pytest.mark.parametrize("flag", [1, None])
def test_include_matches_must_be_a_bool(timeline, flag):
    with pytest.raises(TypeError, match=r"^argument 'includeMatches': .* cannot be cast as 'bool'$"):
        timeline.Analyze(at(10), at(14), includeMatches=flag)
    with pytest.raises(TypeError, match=r"^argument 'includeMatches': "):
        timeline.AnalyzeMany([at(10)], flag)


def test_analyze_matches_come_from_the_calendar_copy(timeline):
    kinds = [(m.Kind, m.Window, m.Capacity) for m in timeline.Analyze(at(12, 30), True).Matches]
    assert kinds == [(1, window(12, 13), 0), (3, window(8, 20), None), (5, window(12, 13), 0)]
    first = timeline.Analyze(at(19), True).Matches[0]
    assert (first.Kind, first.Window, first.Capacity) == (0, window(13, 20), 2)


def test_analyze_many(timeline):
    analyses = timeline.AnalyzeMany([at(9), at(12), at(9)], includeMatches=True)
    assert [a.Capacity for a in analyses] == [1, 0, 1]
    assert all(a.Matches for a in analyses)
    assert timeline.AnalyzeMany(()) == []
    with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
        timeline.AnalyzeMany([at(9), at(20)])


def test_range_queries(timeline):
    assert states(timeline.AnalyzeRange(at(10), at(14)).Segments) == [
        (10, 12, 1), (12, 13, 0), (13, 14, 2)]
    assert timeline.GetOpenWindows(at(8), at(20)) == [window(8, 12), window(13, 20)]
    assert timeline.GetUnavailableWindows(at(8), at(20)) == [window(12, 13)]
    assert timeline.GetCapacityWindows(at(8), at(20)) == [window(8, 12), window(13, 20)]
    assert timeline.GetCapacityWindows(at(8), at(20), minimumCapacity=2) == [window(13, 20)]
    assert timeline.GetCapacityWindows(at(8), at(20), 3) == []
    assert timeline.GetWorkingDuration(at(8), at(20)) == timedelta(hours=11)
    assert timeline.GetWorkingDuration(at(11), at(12, 30)) == timedelta(hours=1)


def test_touching_pieces_of_different_capacities_merge():
    calendar = PlenvoraCalendar().AddOpenWindow(at(8), at(12)).AddCapacityOverride(at(10), at(12), 3)
    timeline = calendar.Compile(at(8), at(12))
    assert len(timeline.GetStateWindows(at(8), at(12))) == 2
    assert timeline.GetOpenWindows(at(8), at(12)) == [window(8, 12)]


RANGE_METHODS = ["AnalyzeRange", "GetStateWindows", "GetOpenWindows", "GetUnavailableWindows",
                 "GetCapacityWindows", "GetWorkingDuration"]


@pytest.mark.parametrize("method", RANGE_METHODS)
@pytest.mark.parametrize(
    "start, end, message",
    [
        (at(14), at(10), END_BEFORE_START),
        (at(21), at(7), END_BEFORE_START),
        (at(7), at(9), OUTSIDE_RANGE),
        (at(19), at(21), OUTSIDE_RANGE),
    ],
)
def test_range_errors(timeline, method, start, end, message):
    with pytest.raises(ValueError) as caught:
        getattr(timeline, method)(start, end)
    assert str(caught.value) == message


@pytest.mark.parametrize("method", RANGE_METHODS[1:])
@pytest.mark.parametrize("bound", [8, 20])
def test_empty_ranges_at_the_ends(timeline, method, bound):
    result = getattr(timeline, method)(at(bound), at(bound))
    assert result == ([] if method != "GetWorkingDuration" else timedelta(0))


def test_capacity_windows_check_the_minimum_first(timeline):
    for minimum in (0, -1):
        with pytest.raises(ValueError, match=r"^Required capacity must be positive\.$"):
            timeline.GetCapacityWindows(at(14), at(10), minimum)
    with pytest.raises(TypeError, match=r"^argument 'minimumCapacity': "):
        timeline.GetCapacityWindows(at(8), at(9), None)


@pytest.mark.parametrize(
    "start, duration, keywords, slot",
    [
        (at(9), timedelta(hours=2), {}, (at(9), at(11))),
        (at(10), timedelta(hours=3), {}, (at(13), at(16))),
        (at(8), timedelta(hours=3), {"minimumCapacity": 3}, None),
        (at(12, 30), timedelta(0), {}, (at(13), at(13))),
        (at(12), timedelta(hours=1), {"minimumCapacity": 0}, (at(12), at(13))),
        (at(20), timedelta(hours=1), {}, None),
        (at(13), timedelta(hours=7), {}, (at(13), at(20))),
        (at(13), timedelta(hours=2), {"searchUntil": at(14)}, None),
        (at(13), timedelta(hours=2), {"searchUntil": None}, (at(13), at(15))),
    ],
)
def test_find_first_slot(timeline, start, duration, keywords, slot):
    found = timeline.FindFirstSlot(start, duration, **keywords)
    assert found == (None if slot is None else TimeWindow(*slot))


@pytest.mark.parametrize(
    "start, duration, keywords, message",
    [
        (at(10), timedelta(hours=1), {"searchUntil": at(9)}, END_BEFORE_START),
        (at(21), timedelta(hours=1), {}, END_BEFORE_START),
        (at(7), timedelta(hours=1), {}, OUTSIDE_RANGE),
        (at(9), timedelta(hours=1), {"searchUntil": at(21)}, OUTSIDE_RANGE),
        (at(21), timedelta(hours=-1), {}, "Duration cannot be negative."),
    ],
)
def test_find_first_slot_errors(timeline, start, duration, keywords, message):
    with pytest.raises(ValueError) as caught:
        timeline.FindFirstSlot(start, duration, **keywords)
    assert str(caught.value) == message


def test_find_first_slot_converts_the_duration_last(timeline):
    with pytest.raises(TypeError, match=r"^argument 'searchUntil': "):
        timeline.FindFirstSlot(at(9), 3600, 1, date(2024, 1, 1))
    with pytest.raises(AttributeError) as caught:
        timeline.FindFirstSlot(at(9), 3600)
    assert not str(caught.value).startswith("argument")


def test_batch(timeline):
    later = shop().Compile(at(13), at(20))
    for batch in (PlenvoraTimelineBatch([timeline, later, timeline]),
                  PlenvoraTimelineBatch.Create(timelines=(timeline, later, timeline)),
                  PlenvoraTimelineBatch(t for t in [timeline, later, timeline])):
        assert type(batch) is PlenvoraTimelineBatch
        assert batch.Count == 3
        assert batch.GetCapacitiesAt(at(15)) == [2, 2, 2]
        analyses = batch.Analyze(at(15), includeMatches=True)
        assert [a.CurrentWindow for a in analyses] == [window(13, 20)] * 3
        assert all(a.Matches for a in analyses)
        with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
            batch.GetCapacitiesAt(at(9))
        with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
            batch.Analyze(at(9))


# Batches longer than the chunks answered at a time: every timeline answers, in order, and one
# that fails in a later chunk fails the call.
def test_long_batches(timeline):
    later = shop().Compile(at(13), at(20))
    batch = PlenvoraTimelineBatch([timeline] * 2500 + [later])
    assert batch.GetCapacitiesAt(at(15)) == [2] * 2501
    assert [a.CurrentWindow for a in batch.Analyze(at(15))] == [window(13, 20)] * 2501
    with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
        batch.GetCapacitiesAt(at(9))
    with pytest.raises(ValueError, match=OUTSIDE_TIMESTAMP):
        batch.Analyze(at(9))


def test_empty_batch_answers_any_instant():
    batch = PlenvoraTimelineBatch([])
    assert batch.Count == 0
    assert batch.GetCapacitiesAt(datetime(1, 1, 1)) == []
    assert batch.Analyze(datetime(9999, 1, 1), True) == []


def failing_iterable(timeline):
    yield timeline
    raise KeyError("from the iterator")


@pytest.mark.parametrize(
    "timelines, error, message",
    [
        (lambda t: [t, PlenvoraCalendar()], TypeError,
         "'PlenvoraCalendar' object cannot be cast as 'PlenvoraTimeline'"),
        (lambda t: [1], TypeError, "'int' object cannot be cast as 'PlenvoraTimeline'"),
        (lambda t: 5, TypeError, "'int' object is not iterable"),
        (lambda t: failing_iterable(t), KeyError, "'from the iterator'"),
    ],
)
@pytest.mark.parametrize("make", [PlenvoraTimelineBatch, PlenvoraTimelineBatch.Create])
def test_batch_errors(timeline, make, timelines, error, message):
    with pytest.raises(error) as caught:
        make(timelines(timeline))
    assert str(caught.value) == message


def test_class_surface():
    if sys.version_info >= (3, 10):  # 3.9 drops a class's signature when it makes the type
        assert PlenvoraTimelineBatch.__text_signature__ == "(timelines)"
    assert PlenvoraTimelineBatch.create is PlenvoraTimelineBatch.Create
    assert PlenvoraTimeline.Analyze.__text_signature__ == (
        "($self, instant, second=None, includeMatches=False)")
    assert PlenvoraTimeline.find_first_slot is PlenvoraTimeline.FindFirstSlot
    assert PlenvoraCalendar.compile is PlenvoraCalendar.Compile
    with pytest.raises(TypeError, match=r"^cannot create 'plenvora\.PlenvoraTimeline' instances$"):
        PlenvoraTimeline()


def test_timelines_can_be_read_from_inside_a_call_on_them(timeline):
    def reading(t):
        assert t.GetCapacityAt(at(9)) == 1
        yield t

    batch = PlenvoraTimelineBatch(reading(timeline))

    class Reading(datetime):
        @property
        def tzinfo(self):
            assert batch.Count == 1 and timeline.CanWork(at(9))
            return None

    assert batch.GetCapacitiesAt(Reading(2024, 1, 1, 9)) == [1]
    assert timeline.GetCapacityAt(Reading(2024, 1, 1, 13)) == 2
