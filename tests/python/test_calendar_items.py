import sys
from datetime import date, datetime, time, timezone

import pytest

from plenvora import (
    DayOfWeek, PlenvoraCalendar, PlenvoraCapacityWindow, PlenvoraEntry, PlenvoraEntryKind,
    PlenvoraWeeklyRule, TimeWindow,
)

MONDAY, FRIDAY, SATURDAY = DayOfWeek.Monday, DayOfWeek.Friday, DayOfWeek.Saturday


def on(day, hour, minute=0, second=0, microsecond=0):
    """An instant in the week of Monday 1 January 2024 (day 1 is that Monday)."""
    return datetime(2024, 1, day, hour, minute, second, microsecond)


def test_rule_properties_and_keywords():
    rule = PlenvoraWeeklyRule(end=time(17, 30, 0, 250), start=time(9), day=MONDAY)
    assert (rule.Day, rule.Start, rule.End) == (1, time(9), time(17, 30, 0, 250))
    assert (rule.day, rule.start, rule.end) == (rule.Day, rule.Start, rule.End)


def test_rule_day_accepts_true_and_times_drop_their_zone():
    rule = PlenvoraWeeklyRule(True, time(9, tzinfo=timezone.utc), time(17))
    assert rule.Day == 1
    assert rule.Start == time(9) and rule.Start.tzinfo is None


@pytest.mark.parametrize(
    "day, start, end, error, message",
    [
        (7, time(8), time(8), ValueError, "Day must be in DayOfWeek range 0..6."),
        (255, time(8), time(9), ValueError, "Day must be in DayOfWeek range 0..6."),
        (1, time(8), time(8), ValueError, "Start and end cannot be the same time."),
        (256, time(8), time(9), OverflowError, "out of range integral type conversion attempted"),
        (-1, time(8), time(9), OverflowError, "out of range integral type conversion attempted"),
        (1, time(8), 5, TypeError, "argument 'end': 'int' object cannot be cast as 'time'"),
        (1, datetime(2024, 1, 1, 8), time(9), TypeError,
         "argument 'start': 'datetime' object cannot be cast as 'time'"),
        (9, 5, time(9), TypeError, "argument 'start': 'int' object cannot be cast as 'time'"),
    ],
)
def test_rule_constructor_errors(day, start, end, error, message):
    with pytest.raises(error) as caught:
        PlenvoraWeeklyRule(day, start, end)
    assert str(caught.value) == message


@pytest.mark.parametrize("day", [1.0, "1", None])
def test_rule_day_must_be_an_integer(day):
    with pytest.raises(TypeError, match=r"^argument 'day': "):
        PlenvoraWeeklyRule(day, time(8), time(9))


@pytest.mark.parametrize(
    "day, start, end, instant, expected",
    [
        (MONDAY, 9, 17, on(1, 9), True),
        (MONDAY, 9, 17, on(1, 16, 59, 59, 999999), True),
        (MONDAY, 9, 17, on(1, 17), False),
        (MONDAY, 9, 17, on(1, 8, 59, 59, 999999), False),
        (MONDAY, 9, 17, on(2, 10), False),
        (FRIDAY, 22, 6, on(5, 23), True),
        (FRIDAY, 22, 6, on(6, 5), True),
        (FRIDAY, 22, 6, on(5, 5), False),
        (FRIDAY, 22, 6, on(6, 6), False),
        (FRIDAY, 22, 6, on(6, 23), False),
        (SATURDAY, 22, 6, on(7, 5), True),
        (SATURDAY, 22, 6, on(6, 22), True),
        (SATURDAY, 22, 6, on(8, 5), False),
    ],
)
def test_rule_contains(day, start, end, instant, expected):
    rule = PlenvoraWeeklyRule(day, time(start), time(end))
    assert rule.Contains(instant) is expected
    assert rule.contains(instant=instant) is expected


def test_rule_contains_refuses_a_date():
    with pytest.raises(TypeError, match=r"^argument 'instant': 'date' object cannot be cast"):
        PlenvoraWeeklyRule(1, time(9), time(17)).Contains(date(2024, 1, 1))


@pytest.mark.parametrize(
    "start, end, given, window",
    [
        (22, 6, date(2024, 1, 5), (on(5, 22), on(6, 6))),
        (22, 6, date(2024, 1, 2), (on(2, 22), on(3, 6))),
        (22, 6, datetime(2024, 1, 5, 23, 30), (on(5, 22), on(6, 6))),
        (9, 17, date(2024, 1, 3), (on(3, 9), on(3, 17))),
        (22, 6, date(2023, 12, 31), (datetime(2023, 12, 31, 22), on(1, 6))),
    ],
)
def test_rule_to_window(start, end, given, window):
    rule = PlenvoraWeeklyRule(FRIDAY, time(start), time(end))
    assert rule.ToWindow(given) == TimeWindow(*window)
    assert rule.to_window(date=given) == TimeWindow(*window)


def test_rule_to_window_refuses_a_str():
    with pytest.raises(TypeError) as caught:
        PlenvoraWeeklyRule(1, time(9), time(17)).ToWindow("2024-01-01")
    assert str(caught.value) == "argument 'date': 'str' object cannot be cast as 'date'"


def test_rules_compare_by_identity():
    a = PlenvoraWeeklyRule(1, time(9), time(17))
    b = PlenvoraWeeklyRule(1, time(9), time(17))
    assert a != b and a == a
    assert len({a, b}) == 2


@pytest.mark.parametrize(
    "cls, pairs",
    [
        (TimeWindow, [("Start", "start"), ("IsEmpty", "is_empty"), ("Intersect", "intersect")]),
        (PlenvoraWeeklyRule, [("Day", "day"), ("ToWindow", "to_window")]),
        (PlenvoraEntry, [("Id", "id"), ("Kind", "kind"), ("Window", "window"),
                         ("Capacity", "capacity")]),
        (PlenvoraCapacityWindow, [("Window", "window"), ("Capacity", "capacity")]),
    ],
)
def test_aliases_are_the_members(cls, pairs):
    for name, alias in pairs:
        assert cls.__dict__[alias] is cls.__dict__[name]


def test_signatures():
    if sys.version_info >= (3, 10):  # 3.9 drops a class's signature when it makes the type
        assert PlenvoraWeeklyRule.__text_signature__ == "(day, start, end)"
        assert TimeWindow.__text_signature__ == "(start, end)"
    assert PlenvoraWeeklyRule.ToWindow.__text_signature__ == "($self, date)"
    assert TimeWindow.Overlaps.__text_signature__ == "($self, other)"


def entries_calendar():
    return (PlenvoraCalendar().SetOpenWindow(" a\t", on(1, 8), on(1, 9))
            .SetClosedWindow("b", on(1, 10), on(1, 10))
            .SetCapacityWindow("c", on(1, 11), on(1, 12), 2_147_483_647))


@pytest.mark.parametrize(
    "id, kind, window, capacity",
    [
        (" a\t", PlenvoraEntryKind.Open, (on(1, 8), on(1, 9)), 0),
        ("b", PlenvoraEntryKind.Closed, (on(1, 10), on(1, 10)), 0),
        ("c", PlenvoraEntryKind.Capacity, (on(1, 11), on(1, 12)), 2_147_483_647),
    ],
)
def test_entry_properties(id, kind, window, capacity):
    entry = entries_calendar().GetEntry(id)
    assert type(entry) is PlenvoraEntry
    assert (entry.Id, entry.Kind, entry.Window, entry.Capacity) == (id, kind, TimeWindow(*window),
                                                                    capacity)
    assert type(entry.Kind) is int
    assert entry.Window is not entry.Window


def test_entries_compare_by_identity():
    calendar = entries_calendar()
    a, b = calendar.GetEntry("c"), calendar.GetEntry("c")
    assert a != b and a == a
    assert {a: 1, b: 2}[a] == 1


def test_capacity_window_properties():
    calendar = PlenvoraCalendar().AddCapacityOverride(on(1, 8), on(1, 9), 0)
    [item] = calendar.CapacityOverrides
    assert type(item) is PlenvoraCapacityWindow
    assert (item.Window, item.Capacity) == (TimeWindow(on(1, 8), on(1, 9)), 0)
    assert item.Window is not item.window
