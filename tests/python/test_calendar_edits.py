import re
from datetime import date, datetime, time, timedelta, timezone

import pytest
from plenvora import PlenvoraCalendar

from calendar_contents import contents, empty_contents

COMPOSITE = "Composite calendars are query-only. Add rules to source calendars before composing."
END_BEFORE_START = "End must be greater than or equal to start."
NEGATIVE = "Capacity cannot be negative."
EMPTY_ID = "Entry id cannot be empty."
SAME_TIME = "Start and end cannot be the same time."
BAD_DAY = "Day must be in DayOfWeek range 0..6."
NARROW = "out of range integral type conversion attempted"
NO_PREFIX = object()  # the interpreter's own text, which must not carry an argument name

T8, T12, T13, T17 = time(8), time(12), time(13), time(17)
D1, D2 = datetime(2024, 3, 4, 8), datetime(2024, 3, 4, 17)
DAY = date(2024, 12, 31)
HOLIDAY = (datetime(2024, 12, 31), datetime(2025, 1, 1))
# An aware datetime given for a date stands for its own date, not the date in UTC (1 January).
EVENING_IN_NEW_YORK = datetime(2024, 12, 31, 23, tzinfo=timezone(timedelta(hours=-5)))
WEEKDAYS_8_17 = [(d, T8, T17) for d in (1, 2, 3, 4, 5)]

CLEAR_MEMBERS = {
    "ClearOpenRules": "OpenRules",
    "ClearBreakRules": "BreakRules",
    "ClearOpenWindows": "OpenWindows",
    "ClearClosedWindows": "ClosedWindows",
    "ClearCapacityOverrides": "CapacityOverrides",
    "ClearEntries": "Entries",
}


def alias(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def expect_error(call, exc, message):
    with pytest.raises(exc) as info:
        call()
    assert type(info.value) is exc
    if message is NO_PREFIX:
        assert not str(info.value).startswith("argument")
    else:
        assert str(info.value) == message


def with_list(key, value):
    expected = empty_contents()
    expected[key] = value
    return expected


@pytest.fixture
def composite():
    return PlenvoraCalendar().And(PlenvoraCalendar.Weekdays(T8, T17))


@pytest.fixture
def filled():
    """A calendar with every list holding something and a default capacity of 5."""
    cal = PlenvoraCalendar()
    cal.SetDefaultCapacity(5).AddWeekdayOpenRule(T8, T17).AddBreakRule(3, T12, T13)
    cal.AddOpenWindow(D1, D2).AddHoliday(DAY).Close(D1, D2).AddCapacityOverride(D1, D2, 2)
    cal.SetOpenWindow("o", D1, D2).SetClosedWindow("c", D1, D2).SetCapacityWindow("k", D1, D2, 3)
    return cal


@pytest.mark.parametrize("make", [PlenvoraCalendar, PlenvoraCalendar.Create, PlenvoraCalendar.create])
def test_new_calendar_is_empty_with_capacity_one(make):
    cal = make()
    assert type(cal) is PlenvoraCalendar
    assert contents(cal) == empty_contents()
    assert cal.IsComposite is False and cal.Components == []


EDITS = [
    ("SetDefaultCapacity", (0,), "DefaultCapacity", 0),
    ("Capacity", (5,), "DefaultCapacity", 5),
    ("Capacity", (D1, D2, 3), "CapacityOverrides", [(D1, D2, 3)]),
    ("AddOpenRule", (6, time(22), time(6)), "OpenRules", [(6, time(22), time(6))]),
    ("AddOpenRule", (0, time(12), time(12, 0, 0, 1)), "OpenRules", [(0, T12, time(12, 0, 0, 1))]),
    ("AddBreakRule", (True, T12, T13), "BreakRules", [(1, T12, T13)]),
    ("AddWeekdayOpenRule", (T8, T17), "OpenRules", WEEKDAYS_8_17),
    ("OpenWeekdays", (T8, T17), "OpenRules", WEEKDAYS_8_17),
    ("AddWeekdayBreakRule", (T8, T17), "BreakRules", WEEKDAYS_8_17),
    ("BreakWeekdays", (T8, T17), "BreakRules", WEEKDAYS_8_17),
    ("AddOpenWindow", (D1, D2), "OpenWindows", [(D1, D2)]),
    ("Open", (D1, D1), "OpenWindows", [(D1, D1)]),
    ("AddClosedWindow", (D1, D2), "ClosedWindows", [(D1, D2)]),
    ("AddDowntime", (D1, D2), "ClosedWindows", [(D1, D2)]),
    ("Down", (D1, D2), "ClosedWindows", [(D1, D2)]),
    ("AddHoliday", (DAY,), "ClosedWindows", [HOLIDAY]),
    ("AddHoliday", (datetime(2024, 12, 31, 15, 30),), "ClosedWindows", [HOLIDAY]),
    ("Close", (DAY,), "ClosedWindows", [HOLIDAY]),
    ("Close", (datetime(2024, 12, 31, 23, 59),), "ClosedWindows", [HOLIDAY]),
    ("AddHoliday", (EVENING_IN_NEW_YORK,), "ClosedWindows", [HOLIDAY]),
    ("Close", (EVENING_IN_NEW_YORK,), "ClosedWindows", [HOLIDAY]),
    ("Close", (D1, D2), "ClosedWindows", [(D1, D2)]),
    ("AddCapacityOverride", (D1, D1, 0), "CapacityOverrides", [(D1, D1, 0)]),
    ("SetOpenWindow", (" a ", D1, D2), "Entries", [(" a ", 0, D1, D2, 0)]),
    ("SetClosedWindow", ("b", D1, D2), "Entries", [("b", 1, D1, D2, 0)]),
    ("SetCapacityWindow", ("c", D1, D2, 4), "Entries", [("c", 2, D1, D2, 4)]),
]


@pytest.mark.parametrize("snake", [False, True])
@pytest.mark.parametrize("member, args, key, value", EDITS)
def test_edit_changes_one_list_and_returns_the_calendar(member, args, key, value, snake):
    cal = PlenvoraCalendar()
    assert getattr(cal, alias(member) if snake else member)(*args) is cal
    assert contents(cal) == with_list(key, value)


def test_named_parameters_may_be_given_by_keyword():
    cal = PlenvoraCalendar()
    cal.AddOpenRule(end=T17, start=T8, day=1).SetCapacityWindow(capacity=2, end=D2, start=D1, id="x")
    assert contents(cal)["OpenRules"] == [(1, T8, T17)]
    assert contents(cal)["Entries"] == [("x", 2, D1, D2, 2)]


ERRORS = [
    ("AddOpenRule", (7, T8, T8), {}, ValueError, BAD_DAY),
    ("AddOpenRule", (256, T8, T17), {}, OverflowError, NARROW),
    ("AddOpenRule", (-1, T8, T17), {}, OverflowError, NARROW),
    ("AddOpenRule", (1.0, T8, T17), {}, TypeError,
     "argument 'day': 'float' object cannot be interpreted as an integer"),
    ("AddOpenRule", (1, D1, T17), {}, TypeError,
     "argument 'start': 'datetime' object cannot be cast as 'time'"),
    ("AddBreakRule", (1, T8, T8), {}, ValueError, SAME_TIME),
    ("AddWeekdayOpenRule", (T8, T8), {}, ValueError, SAME_TIME),
    ("BreakWeekdays", (T8, None), {}, TypeError,
     "argument 'end': 'NoneType' object cannot be cast as 'time'"),
    ("AddOpenWindow", (D2, D1), {}, ValueError, END_BEFORE_START),
    ("Open", (DAY, D1), {}, TypeError,
     "argument 'start': 'date' object cannot be cast as 'datetime'"),
    ("Down", (D1, D2.replace(tzinfo=timezone.utc)), {}, TypeError,
     "argument 'end': expected a datetime without tzinfo"),
    ("AddHoliday", (T8,), {}, TypeError, "argument 'date': 'time' object cannot be cast as 'date'"),
    ("SetDefaultCapacity", (-1,), {}, ValueError, NEGATIVE),
    ("SetDefaultCapacity", (2**31,), {}, OverflowError, NO_PREFIX),
    ("AddCapacityOverride", (D2, D1, -1), {}, ValueError, NEGATIVE),
    ("AddCapacityOverride", (D2, D1, 1), {}, ValueError, END_BEFORE_START),
    ("SetOpenWindow", (5, D1, D2), {}, TypeError, "argument 'id': 'int' object cannot be cast as 'str'"),
    ("SetClosedWindow", ("x", D2, D1), {}, ValueError, END_BEFORE_START),
    ("SetCapacityWindow", (" \t\u3000", D2, D1, -1), {}, ValueError, EMPTY_ID),
    ("SetCapacityWindow", ("k", D2, D1, -1), {}, ValueError, NEGATIVE),
    ("Close", (), {}, ValueError, "Close expects 1 or 2 arguments."),
    ("Close", (DAY, DAY, DAY), {}, ValueError, "Close expects 1 or 2 arguments."),
    ("Close", (DAY, DAY), {}, TypeError, "'date' object cannot be cast as 'datetime'"),
    ("Close", (5,), {}, TypeError, "'int' object cannot be cast as 'date'"),
    ("Close", (D2, D1), {}, ValueError, END_BEFORE_START),
    ("Open", (D2, D1), {}, ValueError, END_BEFORE_START),
    ("AddClosedWindow", (D2, D1), {}, ValueError, END_BEFORE_START),
    ("AddDowntime", (D2, D1), {}, ValueError, END_BEFORE_START),
    ("Down", (D2, D1), {}, ValueError, END_BEFORE_START),
    ("SetOpenWindow", ("x", D2, D1), {}, ValueError, END_BEFORE_START),
    ("SetCapacityWindow", ("x", D2, D1, 1), {}, ValueError, END_BEFORE_START),
    ("Capacity", (D2, D1, 1), {}, ValueError, END_BEFORE_START),
    ("Capacity", (), {}, ValueError, "Capacity expects 1 or 3 arguments."),
    ("Capacity", (1, 2), {}, ValueError, "Capacity expects 1 or 3 arguments."),
    ("Capacity", (D1, D2, 1, 2), {}, ValueError, "Capacity expects 1 or 3 arguments."),
    ("Capacity", ("5",), {}, TypeError, NO_PREFIX),
    ("Capacity", (D1, DAY, 1), {}, TypeError, "'date' object cannot be cast as 'datetime'"),
    ("Capacity", (D1, D2, -1), {}, ValueError, NEGATIVE),
    ("Capacity", (-1,), {}, ValueError, NEGATIVE),
    ("Close", (DAY,), {"date": DAY}, TypeError,
     "PlenvoraCalendar.Close() got an unexpected keyword argument 'date'"),
    ("Capacity", (), {"capacity": 1}, TypeError,
     "PlenvoraCalendar.Capacity() got an unexpected keyword argument 'capacity'"),
    ("down", (), {}, TypeError,
     "PlenvoraCalendar.Down() missing 2 required positional arguments: 'start' and 'end'"),
    ("add_downtime", (D1,), {}, TypeError,
     "PlenvoraCalendar.AddDowntime() missing 1 required positional argument: 'end'"),
    ("open_weekdays", (T8, T17, T8), {}, TypeError,
     "PlenvoraCalendar.OpenWeekdays() takes 2 positional arguments but 3 were given"),
    ("AddOpenRule", (1, T8), {"start": T8}, TypeError,
     "PlenvoraCalendar.AddOpenRule() got multiple values for argument 'start'"),
    ("SetCapacityWindow", (), {}, TypeError,
     "PlenvoraCalendar.SetCapacityWindow() missing 4 required positional arguments: "
     "'id', 'start', 'end', and 'capacity'"),
]


@pytest.mark.parametrize("member, args, kwargs, exc, message", ERRORS)
def test_refused_edit_raises_and_changes_nothing(member, args, kwargs, exc, message):
    cal = PlenvoraCalendar()
    expect_error(lambda: getattr(cal, member)(*args, **kwargs), exc, message)
    assert contents(cal) == empty_contents()


@pytest.mark.parametrize("member", [*CLEAR_MEMBERS, "Clear", "clear_entries"])
def test_members_without_parameters_refuse_arguments(member):
    with pytest.raises(TypeError):
        getattr(PlenvoraCalendar(), member)(1)


def test_capacity_with_true_sets_one():
    cal = PlenvoraCalendar().Capacity(0)
    assert cal.Capacity(True).DefaultCapacity == 1


def test_weekday_rules_are_appended_not_merged():
    cal = PlenvoraCalendar().AddWeekdayOpenRule(T8, T17).OpenWeekdays(T8, T17)
    assert contents(cal)["OpenRules"] == WEEKDAYS_8_17 * 2


STATIC = [
    (lambda: PlenvoraCalendar.Weekdays(T8, T17), "OpenRules", WEEKDAYS_8_17),
    (lambda: PlenvoraCalendar.weekdays(end=T8, start=time(22)), "OpenRules",
     [(d, time(22), T8) for d in (1, 2, 3, 4, 5)]),
    (lambda: PlenvoraCalendar.Window(D1, D2), "OpenWindows", [(D1, D2)]),
    (lambda: PlenvoraCalendar.window(D1, D1), "OpenWindows", [(D1, D1)]),
    (lambda: PlenvoraCalendar().Window(D1, D2), "OpenWindows", [(D1, D2)]),
]


@pytest.mark.parametrize("make, key, value", STATIC)
def test_static_constructors(make, key, value):
    assert contents(make()) == with_list(key, value)


STATIC_ERRORS = [
    (lambda: PlenvoraCalendar.Weekdays(T8, T8), ValueError, SAME_TIME),
    (lambda: PlenvoraCalendar.Weekdays(T8, D1), TypeError,
     "argument 'end': 'datetime' object cannot be cast as 'time'"),
    (lambda: PlenvoraCalendar.Window(D2, D1), ValueError, END_BEFORE_START),
    (lambda: PlenvoraCalendar.Window(D1), TypeError,
     "PlenvoraCalendar.Window() missing 1 required positional argument: 'end'"),
    (lambda: PlenvoraCalendar.Create(1), TypeError, NO_PREFIX),
]


@pytest.mark.parametrize("make, exc, message", STATIC_ERRORS)
def test_static_constructor_errors(make, exc, message):
    expect_error(make, exc, message)


COMPOSITE_ORDER = [
    ("AddOpenRule", ("x", T8, T17), TypeError,
     "argument 'day': 'str' object cannot be interpreted as an integer"),
    ("AddOpenRule", (7, T8, T8), RuntimeError, COMPOSITE),
    ("AddWeekdayBreakRule", (T8, T8), RuntimeError, COMPOSITE),
    ("Open", (D2, D1), RuntimeError, COMPOSITE),
    ("AddHoliday", (DAY,), RuntimeError, COMPOSITE),
    ("Close", (DAY,), RuntimeError, COMPOSITE),
    ("Close", (), ValueError, "Close expects 1 or 2 arguments."),
    ("Capacity", (), ValueError, "Capacity expects 1 or 3 arguments."),
    ("Capacity", (-1,), RuntimeError, COMPOSITE),
    ("SetCapacityWindow", ("", D2, D1, -1), RuntimeError, COMPOSITE),
    ("RemoveEntry", ("",), RuntimeError, COMPOSITE),
    ("RemoveEntry", (1,), TypeError, "argument 'id': 'int' object cannot be cast as 'str'"),
    ("GetEntry", ("",), ValueError, EMPTY_ID),
    *((member, (), RuntimeError, COMPOSITE) for member in [*CLEAR_MEMBERS, "Clear"]),
]


@pytest.mark.parametrize("member, args, exc, message", COMPOSITE_ORDER)
def test_composite_refusal_comes_after_arguments(composite, member, args, exc, message):
    before = [contents(c) for c in composite.Components]
    expect_error(lambda: getattr(composite, member)(*args), exc, message)
    assert composite.IsComposite and [contents(c) for c in composite.Components] == before
    assert contents(composite) == empty_contents()


def test_composite_has_no_entries(composite):
    assert composite.GetEntry("x") is None


def test_entry_ids_are_exact_and_untrimmed():
    cal = PlenvoraCalendar().SetOpenWindow(" a ", D1, D2).SetOpenWindow("A", D1, D2)
    assert cal.GetEntry("a") is None
    assert (cal.GetEntry(" a ").Id, cal.GetEntry("A").Id) == (" a ", "A")
    assert cal.get_entry(id=" a ").Kind == 0
    expect_error(lambda: cal.GetEntry(" \t\n"), ValueError, EMPTY_ID)
    expect_error(lambda: cal.GetEntry(None), TypeError,
                 "argument 'id': 'NoneType' object cannot be cast as 'str'")


def test_get_entry_returns_a_copy():
    cal = PlenvoraCalendar().SetCapacityWindow("k", D1, D2, 3)
    first, second = cal.GetEntry("k"), cal.GetEntry("k")
    assert first is not second and first != second
    cal.SetCapacityWindow("k", D1, D1, 9)
    assert (first.Capacity, first.Window.End) == (3, D2)


def test_upsert_replaces_in_place():
    cal = PlenvoraCalendar().SetOpenWindow("x", D1, D2).SetOpenWindow("y", D1, D2)
    cal.SetClosedWindow("x", D1, D1)
    assert contents(cal)["Entries"] == [("x", 1, D1, D1, 0), ("y", 0, D1, D2, 0)]


def test_remove_entry_keeps_the_order_of_the_rest():
    cal = PlenvoraCalendar()
    for entry_id in "abc":
        cal.SetOpenWindow(entry_id, D1, D2)
    assert cal.RemoveEntry("b") is True
    assert [e.Id for e in cal.Entries] == ["a", "c"]
    assert cal.remove_entry(id="b") is False
    assert [e.Id for e in cal.Entries] == ["a", "c"]
    expect_error(lambda: cal.RemoveEntry("\u00a0"), ValueError, EMPTY_ID)


@pytest.mark.parametrize("member, key", CLEAR_MEMBERS.items())
def test_clear_member_empties_one_list(filled, member, key):
    expected = contents(filled)
    expected[key] = []
    assert getattr(filled, member)() is filled
    assert contents(filled) == expected


def test_clear_resets_the_calendar(filled):
    assert filled.Clear() is filled
    assert contents(filled) == empty_contents()


def test_clear_closed_windows_removes_holidays(filled):
    assert len(filled.ClosedWindows) == 2
    assert filled.ClearClosedWindows().ClosedWindows == []


def test_list_properties_are_new_copies(filled):
    first, second = filled.OpenRules, filled.OpenRules
    assert first is not second and first[0] is not second[0]
    first.clear()
    assert len(filled.OpenRules) == 5
    filled.ClearOpenRules()
    assert len(second) == 5


class Index:
    """An integer-like value whose conversion runs a callback first."""

    def __init__(self, value, callback):
        self.value, self.callback = value, callback

    def __index__(self):
        self.callback()
        return self.value


REENTRANT = [
    (lambda cal: cal.AddHoliday(DAY), "Already borrowed"),
    (lambda cal: cal.AddOpenRule("bad", T8, T17), "Already borrowed"),
    (lambda cal: cal.Clear(), "Already borrowed"),
    (lambda cal: cal.DefaultCapacity, "Already mutably borrowed"),
    (lambda cal: cal.GetEntry("a"), "Already mutably borrowed"),
]


@pytest.mark.parametrize("inner, message", REENTRANT)
def test_reentrant_call_fails_and_the_outer_edit_adds_nothing(inner, message):
    cal = PlenvoraCalendar()
    day = Index(1, lambda: inner(cal))
    expect_error(lambda: cal.AddOpenRule(day, T8, T17), RuntimeError, message)
    expect_error(lambda: cal.SetDefaultCapacity(Index(3, lambda: inner(cal))), RuntimeError, message)
    assert contents(cal) == empty_contents()
    assert cal.AddOpenRule(1, T8, T17).OpenRules[0].Day == 1


def test_caught_inner_error_lets_the_outer_edit_succeed():
    cal = PlenvoraCalendar()
    seen = []

    def inner():
        try:
            cal.Clear()
        except RuntimeError as error:
            seen.append(str(error))

    cal.AddOpenRule(Index(2, inner), T8, T17)
    assert seen == ["Already borrowed"] and contents(cal)["OpenRules"] == [(2, T8, T17)]


SIGNATURES = {
    "Create": "()",
    "Weekdays": "(start, end)",
    "Window": "(start, end)",
    "Intersect": "(*calendars)",
    "And": "($self, other)",
    "SetDefaultCapacity": "($self, capacity)",
    "Capacity": "($self, *args)",
    "AddOpenRule": "($self, day, start, end)",
    "AddWeekdayOpenRule": "($self, start, end)",
    "OpenWeekdays": "($self, start, end)",
    "AddBreakRule": "($self, day, start, end)",
    "AddWeekdayBreakRule": "($self, start, end)",
    "BreakWeekdays": "($self, start, end)",
    "AddOpenWindow": "($self, start, end)",
    "Open": "($self, start, end)",
    "AddHoliday": "($self, date)",
    "Close": "($self, *args)",
    "AddDowntime": "($self, start, end)",
    "Down": "($self, start, end)",
    "AddClosedWindow": "($self, start, end)",
    "AddCapacityOverride": "($self, start, end, capacity)",
    "SetOpenWindow": "($self, id, start, end)",
    "SetClosedWindow": "($self, id, start, end)",
    "SetCapacityWindow": "($self, id, start, end, capacity)",
    "GetEntry": "($self, id)",
    "RemoveEntry": "($self, id)",
    **{member: "($self)" for member in [*CLEAR_MEMBERS, "Clear"]},
}


@pytest.mark.parametrize("member, signature", SIGNATURES.items())
def test_member_signature_and_alias(member, signature):
    function = getattr(PlenvoraCalendar, member)
    assert function.__text_signature__ == signature and function.__doc__ is None
    snake = "and_" if member == "And" else alias(member)
    assert getattr(PlenvoraCalendar, snake) is function


PROPERTIES = ["DefaultCapacity", "IsComposite", "Components", "OpenRules", "BreakRules",
              "OpenWindows", "ClosedWindows", "CapacityOverrides", "Entries"]


@pytest.mark.parametrize("name", PROPERTIES)
def test_properties_are_read_only_with_aliases(name):
    prop = vars(PlenvoraCalendar)[name]
    assert isinstance(prop, property) or hasattr(prop, "__get__")
    assert getattr(PlenvoraCalendar, alias(name)) is prop
    with pytest.raises(AttributeError):
        setattr(PlenvoraCalendar(), name, 1)
