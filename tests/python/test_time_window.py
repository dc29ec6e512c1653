from datetime import date, datetime, time, timedelta, timezone

import pytest

from plenvora import PlenvoraCalendar, PlenvoraWeeklyRule, TimeWindow


def at(hour, minute=0, second=0, microsecond=0, day=1):
    return datetime(2024, 1, day, hour, minute, second, microsecond)


def window(start_hour, end_hour):
    return TimeWindow(at(start_hour), at(end_hour))


def test_properties_and_keywords():
    w = TimeWindow(end=at(17), start=at(8, 0, 0, 500))
    assert (w.Start, w.End) == (at(8, 0, 0, 500), at(17))
    assert w.Duration == timedelta(hours=9) - timedelta(microseconds=500)
    assert w.IsEmpty is False
    assert (w.start, w.end, w.duration, w.is_empty) == (w.Start, w.End, w.Duration, w.IsEmpty)


def test_empty_window():
    w = TimeWindow(at(10), at(10))
    assert w.IsEmpty is True
    assert w.Duration == timedelta(0)
    assert w.Contains(at(10)) is False


@pytest.mark.parametrize(
    "start, end, error, message",
    [
        (at(17), at(8), ValueError, "End must be greater than or equal to start."),
        (at(8, 0, 0, 1), at(8), ValueError, "End must be greater than or equal to start."),
        (at(8).replace(tzinfo=timezone.utc), at(9), TypeError,
         "argument 'start': expected a datetime without tzinfo"),
        (at(8), date(2024, 1, 2), TypeError,
         "argument 'end': 'date' object cannot be cast as 'datetime'"),
        (at(8), 5, TypeError, "argument 'end': 'int' object cannot be cast as 'datetime'"),
        (None, 5, TypeError, "argument 'start': 'NoneType' object cannot be cast as 'datetime'"),
    ],
    ids=["end-before-start", "microsecond-before", "aware-start", "date-end", "int-end", "both-bad"],
)
def test_constructor_errors(start, end, error, message):
    with pytest.raises(error) as caught:
        TimeWindow(start, end)
    assert str(caught.value) == message


@pytest.mark.parametrize(
    "instant, expected",
    [(at(8), True), (at(16, 59, 59, 999999), True), (at(17), False), (at(7, 59), False)],
)
def test_contains(instant, expected):
    assert window(8, 17).Contains(instant) is expected
    assert window(8, 17).contains(instant=instant) is expected


def test_contains_refuses_a_date():
    with pytest.raises(TypeError, match=r"^argument 'instant': 'date' object cannot be cast"):
        window(8, 17).Contains(date(2024, 1, 1))


@pytest.mark.parametrize(
    "a, b, overlaps, common",
    [
        ((8, 12), (12, 17), False, None),
        ((8, 12), (11, 17), True, (11, 12)),
        ((8, 17), (10, 12), True, (10, 12)),
        ((8, 12), (13, 17), False, None),
        ((10, 10), (8, 12), True, None),
        ((8, 8), (8, 12), False, None),
    ],
)
def test_overlaps_and_intersect(a, b, overlaps, common):
    first, second = window(*a), window(*b)
    assert first.Overlaps(second) is overlaps
    assert second.Overlaps(first) is overlaps
    expected = None if common is None else window(*common)
    assert first.Intersect(second) == expected
    assert second.Intersect(other=first) == expected


@pytest.mark.parametrize("method", ["Overlaps", "Intersect"])
def test_other_must_be_a_window(method):
    with pytest.raises(TypeError) as caught:
        getattr(window(8, 9), method)(5)
    assert str(caught.value) == "argument 'other': 'int' object cannot be cast as 'TimeWindow'"


def test_intersect_gives_a_new_window_each_time():
    w = window(8, 12)
    assert w.Intersect(w) == w
    assert w.Intersect(w) is not w.Intersect(w)


@pytest.mark.parametrize(
    "other, equal",
    [
        (window(8, 12), True),
        (TimeWindow(at(8, 0, 0, 1), at(12)), False),
        (TimeWindow(at(8), at(12, 0, 0, 1)), False),
        (5, False),
        (None, False),
    ],
)
def test_equality(other, equal):
    w = window(8, 12)
    assert (w == other) is equal
    assert (w != other) is not equal


@pytest.mark.parametrize("compare", [
    lambda a, b: a < b, lambda a, b: a <= b, lambda a, b: a > b, lambda a, b: a >= b,
])
def test_ordering(compare):
    with pytest.raises(ValueError) as caught:
        compare(window(8, 9), window(8, 9))
    assert str(caught.value) == "TimeWindow only supports equality comparison."
    with pytest.raises(TypeError):
        compare(window(8, 9), 5)


def test_unhashable():
    with pytest.raises(TypeError):
        hash(window(8, 9))
    with pytest.raises(TypeError):
        {window(8, 9)}


@pytest.mark.parametrize(
    "start, end, text",
    [
        (at(8), at(17), "TimeWindow(2024-01-01 08:00:00, 2024-01-01 17:00:00)"),
        (at(8, 0, 0, 500000), at(17), "TimeWindow(2024-01-01 08:00:00.500, 2024-01-01 17:00:00)"),
        (at(8, 0, 0, 7), at(8, 0, 0, 120),
         "TimeWindow(2024-01-01 08:00:00.000007, 2024-01-01 08:00:00.000120)"),
        (datetime(1, 2, 3, 4, 5, 6), datetime(999, 12, 31, 23, 59, 59),
         "TimeWindow(0001-02-03 04:05:06, 0999-12-31 23:59:59)"),
    ],
)
def test_repr(start, end, text):
    assert repr(TimeWindow(start, end)) == text
    assert str(TimeWindow(start, end)) == text


def test_window_past_year_9999():
    late = PlenvoraWeeklyRule(5, time(22), time(6))
    w = late.ToWindow(date(9999, 12, 31))
    assert repr(w) == "TimeWindow(9999-12-31 22:00:00, +10000-01-01 06:00:00)"
    assert w.Start == datetime(9999, 12, 31, 22)
    with pytest.raises(ValueError):
        w.End


def stored_window(start, end):
    """An open window read from definition text, which carries what datetime cannot."""
    text = ('{"defaultCapacity":1,"openRules":[],"breakRules":[],"openWindows":[{"start":"%s",'
            '"end":"%s"}],"closedWindows":[],"capacityWindows":[],"entries":[]}' % (start, end))
    return PlenvoraCalendar.FromJson(text).OpenWindows[0]


@pytest.mark.parametrize(
    "start, end, text",
    [
        ("2016-12-31T23:59:60.5", "2017-01-01T00:00:00",
         "TimeWindow(2016-12-31 23:59:60.500, 2017-01-01 00:00:00)"),
        ("2024-01-01T08:00:00.000000001", "2024-01-01T08:00:00.123456789",
         "TimeWindow(2024-01-01 08:00:00.000000001, 2024-01-01 08:00:00.123456789)"),
        ("-0001-01-01T00:00:00", "+10000-01-01T00:00:00",
         "TimeWindow(-0001-01-01 00:00:00, +10000-01-01 00:00:00)"),
    ],
)
def test_repr_of_stored_values(start, end, text):
    assert repr(stored_window(start, end)) == text


def test_sub_microsecond_parts_are_cut_off_and_still_compare():
    w = stored_window("2024-01-01T08:00:00.000001999", "2024-01-01T08:00:00.000003")
    assert w.Start == at(8, 0, 0, 1)
    assert w.Duration == timedelta(microseconds=1)
    assert w != TimeWindow(at(8, 0, 0, 1), at(8, 0, 0, 3))


def test_holiday_on_the_last_datetime_day():
    [closed] = PlenvoraCalendar().AddHoliday(date(9999, 12, 31)).ClosedWindows
    assert repr(closed) == "TimeWindow(9999-12-31 00:00:00, +10000-01-01 00:00:00)"
    assert closed.Duration == timedelta(days=1)
    with pytest.raises(ValueError):
        closed.End
