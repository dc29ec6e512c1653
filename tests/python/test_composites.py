from datetime import date, datetime, time

import pytest
from plenvora import PlenvoraCalendar

from calendar_contents import contents, empty_contents

COMPOSITE = "Composite calendars are query-only. Add rules to source calendars before composing."
NOT_SERIALIZABLE = (
    "Composite calendars are query-only and cannot be serialized as one definition. "
    "Serialize the source calendars instead."
)
T8, T17 = time(8), time(17)
D1, D2 = datetime(2024, 3, 4, 8), datetime(2024, 3, 4, 17)


@pytest.fixture
def a():
    return PlenvoraCalendar.Weekdays(T8, T17).SetDefaultCapacity(3).SetOpenWindow("x", D1, D2)


@pytest.fixture
def b():
    return PlenvoraCalendar.Window(D1, D2).AddHoliday(date(2024, 3, 5))


@pytest.fixture
def c():
    return PlenvoraCalendar().AddCapacityOverride(D1, D2, 7)


def component_contents(calendar):
    return [contents(component) for component in calendar.Components]


def test_and_makes_a_composite_of_two_copies(a, b):
    x = a.And(b)
    assert x.IsComposite is True and a.IsComposite is False
    assert contents(x) == empty_contents()
    assert component_contents(x) == [contents(a), contents(b)]
    assert all(not component.IsComposite for component in x.Components)


def test_and_with_itself_and_nesting(a, b, c):
    assert component_contents(a.and_(a)) == [contents(a)] * 2
    nested = a.And(b).And(c)
    first, second = nested.Components
    assert first.IsComposite and component_contents(first) == [contents(a), contents(b)]
    assert contents(second) == contents(c)


def test_intersect_is_flat_and_in_argument_order(a, b, c):
    x = PlenvoraCalendar.Intersect(a, b, c)
    assert x.IsComposite and component_contents(x) == [contents(a), contents(b), contents(c)]
    inner = PlenvoraCalendar.intersect(a.And(b), c)
    assert [component.IsComposite for component in inner.Components] == [True, False]


def test_intersect_of_one_is_an_editable_copy(a, b):
    copy = PlenvoraCalendar.Intersect(a)
    assert copy is not a and not copy.IsComposite and contents(copy) == contents(a)
    copy.AddOpenRule(0, T8, T17).SetDefaultCapacity(0)
    assert len(a.OpenRules) == 5 and a.DefaultCapacity == 3
    composite = PlenvoraCalendar.Intersect(a.And(b))
    assert composite.IsComposite and component_contents(composite) == [contents(a), contents(b)]


def test_intersect_through_an_instance_leaves_the_instance_out(a, b):
    assert contents(a.Intersect(b)) == contents(b)


def test_composite_shares_nothing_with_its_sources(a, b):
    x = a.And(b)
    expected = component_contents(x)
    a.Clear()
    b.AddOpenRule(0, T8, T17)
    assert component_contents(x) == expected
    x.Components[0].Clear()
    assert component_contents(x) == expected
    assert x.Components[0] is not x.Components[0]


W0, W1 = datetime(2024, 3, 3), datetime(2024, 3, 10)


def addition(calendar):
    try:
        return calendar.AddWorkDuration(W0, D2 - D1)
    except RuntimeError as error:  # a composite without working time
        return str(error)


def answers(calendar):
    """What a composite answers over a week, through the main kinds of question."""
    return (
        calendar.GetStateWindows(W0, W1),
        calendar.GetWorkingDuration(W0, W1),
        calendar.GetCapacityAt(datetime(2024, 3, 4, 12)),
        calendar.FindFirstSlot(W0, D2 - D1, 1),
        addition(calendar),
        len(calendar.GetWindowsAt(datetime(2024, 3, 4, 12))),
        calendar.Compile(W0, W1).GetStateWindows(W0, W1),
    )


# The calendars composed, and copies read from the composite, are edited afterwards in every way an
# edit can change the answers; the composite answers as before each time.
@pytest.mark.parametrize("compose", [
    lambda a, b, c: a.And(b),
    lambda a, b, c: a.And(a),
    lambda a, b, c: PlenvoraCalendar.Intersect(a, b, a),
    lambda a, b, c: a.And(b).And(c.And(a)),
    lambda a, b, c: PlenvoraCalendar.Intersect(a.And(c), a, b),
])
def test_editing_after_composing_changes_no_answer(a, b, c, compose):
    x = compose(a, b, c)
    expected = answers(x)
    edits = [
        lambda cal: cal.AddHoliday(date(2024, 3, 4)),
        lambda cal: cal.SetDefaultCapacity(0),
        lambda cal: cal.AddCapacityOverride(W0, W1, 9),
        lambda cal: cal.SetOpenWindow("x", W0, W1),
        lambda cal: cal.AddOpenRule(0, T8, T17).AddBreakRule(1, time(11), time(13)),
        lambda cal: cal.Clear(),
    ]
    for edit in edits:
        for source in (a, b, c):
            edit(source)
            assert answers(x) == expected
        for component in x.Components:
            if not component.IsComposite:
                edit(component)
        assert answers(x) == expected


def test_composing_with_itself_shares_and_answers_as_the_calendar(a, b):
    # 64 rounds of x.And(x) name 2**64 paths to a and b: each round only shares the one before,
    # and a question evaluates a and b once each.
    x = a.And(b)
    for _ in range(64):
        x = x.And(x)
    once = a.And(b)
    assert x.GetStateWindows(W0, W1) == once.GetStateWindows(W0, W1)
    assert x.GetWorkingDuration(W0, W1) == once.GetWorkingDuration(W0, W1)
    assert x.GetCapacityAt(datetime(2024, 3, 4, 12)) == once.GetCapacityAt(datetime(2024, 3, 4, 12))
    assert x.Compile(W0, W1).GetStateWindows(W0, W1) == once.GetStateWindows(W0, W1)
    assert [c.IsComposite for c in x.Components] == [True, True]
    y = PlenvoraCalendar.Intersect(x, x, b)
    assert y.FindFirstSlot(W0, D2 - D1, 1) == once.FindFirstSlot(W0, D2 - D1, 1)


@pytest.mark.parametrize("compose", [
    lambda a, b: a.And(b),
    lambda a, b: PlenvoraCalendar.Intersect(a, b),
])
def test_composite_refuses_edits(a, b, compose):
    x = compose(a, b)
    for edit in (lambda: x.AddHoliday(date(2024, 1, 1)), x.Clear, lambda: x.SetDefaultCapacity(1)):
        with pytest.raises(RuntimeError) as info:
            edit()
        assert str(info.value) == COMPOSITE
    assert x.DefaultCapacity == 1 and x.OpenRules == []


ERRORS = [
    (lambda a: PlenvoraCalendar.Intersect(), ValueError, "At least one calendar is required."),
    (lambda a: PlenvoraCalendar.Intersect(a, 5), TypeError,
     "'int' object cannot be cast as 'PlenvoraCalendar'"),
    (lambda a: PlenvoraCalendar.Intersect(a, calendars=a), TypeError,
     "PlenvoraCalendar.Intersect() got an unexpected keyword argument 'calendars'"),
    (lambda a: a.And(5), TypeError,
     "argument 'other': 'int' object cannot be cast as 'PlenvoraCalendar'"),
    (lambda a: a.And(), TypeError,
     "PlenvoraCalendar.And() missing 1 required positional argument: 'other'"),
    (lambda a: a.And(a).ToJson(), RuntimeError, NOT_SERIALIZABLE),
    (lambda a: a.And(a).ToJson(True), RuntimeError, NOT_SERIALIZABLE),
    (lambda a: a.And(a).ToDefinition(), RuntimeError, NOT_SERIALIZABLE),
    (lambda a: a.And(a).ToJson(indented=3), TypeError,
     "argument 'indented': 'int' object cannot be cast as 'bool'"),
    (lambda a: a.ToJson(None), TypeError,
     "argument 'indented': 'NoneType' object cannot be cast as 'bool'"),
]


@pytest.mark.parametrize("call, exc, message", ERRORS)
def test_errors(a, call, exc, message):
    with pytest.raises(exc) as info:
        call(a)
    assert type(info.value) is exc and str(info.value) == message


class Index:
    def __init__(self, callback):
        self.callback = callback

    def __index__(self):
        self.callback()
        return 1


@pytest.mark.parametrize("compose", [
    lambda cal: PlenvoraCalendar.Intersect(PlenvoraCalendar(), cal),
    lambda cal: PlenvoraCalendar().And(cal),
    lambda cal: cal.And(PlenvoraCalendar()),
    lambda cal: cal.IsComposite,
    lambda cal: cal.Components,
])
def test_reading_a_calendar_held_by_an_edit_fails(compose):
    cal = PlenvoraCalendar()
    with pytest.raises(RuntimeError) as info:
        cal.SetDefaultCapacity(Index(lambda: compose(cal)))
    assert str(info.value) == "Already mutably borrowed"
    assert cal.DefaultCapacity == 1
