import random
import re
from datetime import datetime, time, timedelta

import pytest
from plenvora import PlenvoraCalendar, PlenvoraDefinition

from calendar_contents import contents

BAD_DAY = "Day must be in DayOfWeek range 0..6."
MONDAY_COMPACT = (
    '{"defaultCapacity":1,"openRules":[{"day":1,"start":"09:00:00","end":"17:00:00"}],'
    '"breakRules":[],"openWindows":[],"closedWindows":[],"capacityWindows":[],"entries":[]}'
)
MONDAY_INDENTED = """{
  "defaultCapacity": 1,
  "openRules": [
    {
      "day": 1,
      "start": "09:00:00",
      "end": "17:00:00"
    }
  ],
  "breakRules": [],
  "openWindows": [],
  "closedWindows": [],
  "capacityWindows": [],
  "entries": []
}"""
EMPTY_LISTS = '"breakRules":[],"openWindows":[],"closedWindows":[],"capacityWindows":[],"entries":[]'
IDS = ["a", " a", "A", "quote\" back\\ tab\t \u0001", "\u00e9/\u3000x", "\U0001f600"]


def random_instant(rng):
    moment = datetime(rng.randrange(1, 9990), rng.randrange(1, 13), rng.randrange(1, 29))
    return moment + timedelta(seconds=rng.randrange(86400),
                              microseconds=rng.choice([0, 250000, rng.randrange(10**6)]))


def random_window(rng):
    start = random_instant(rng)
    return start, start + timedelta(minutes=rng.choice([0, 1, rng.randrange(10**6)]))


def random_times(rng):
    start, end = (time(rng.randrange(24), rng.randrange(60), microsecond=rng.choice([0, 1]))
                  for _ in range(2))
    return (start, end) if start != end else (start, time(23, 59, 59, 999999))


def random_calendar(seed):
    """A simple calendar with a few items of every kind, entries upserted over a small id pool."""
    rng = random.Random(seed)
    cal = PlenvoraCalendar().SetDefaultCapacity(rng.choice([0, 1, 2**31 - 1, rng.randrange(100)]))
    edits = [
        lambda: cal.AddOpenRule(rng.randrange(7), *random_times(rng)),
        lambda: cal.AddBreakRule(rng.randrange(7), *random_times(rng)),
        lambda: cal.AddOpenWindow(*random_window(rng)),
        lambda: cal.AddClosedWindow(*random_window(rng)),
        lambda: cal.AddHoliday(random_instant(rng).date()),
        lambda: cal.AddCapacityOverride(*random_window(rng), rng.randrange(2**31)),
        lambda: cal.SetOpenWindow(rng.choice(IDS), *random_window(rng)),
        lambda: cal.SetClosedWindow(rng.choice(IDS), *random_window(rng)),
        lambda: cal.SetCapacityWindow(rng.choice(IDS), *random_window(rng), rng.randrange(9)),
    ]
    for _ in range(rng.randrange(5, 40)):
        rng.choice(edits)()
    return cal


@pytest.mark.parametrize("indented", [False, True])
@pytest.mark.parametrize("seed", range(25))
def test_generated_calendar_round_trips(seed, indented):
    cal = random_calendar(seed)
    text = cal.ToJson(indented)
    for back in (PlenvoraCalendar.FromJson(text), PlenvoraCalendar.from_json(json=text),
                 PlenvoraCalendar.FromDefinition(cal.ToDefinition()),
                 PlenvoraDefinition.FromJson(text).ToCalendar()):
        assert contents(back) == contents(cal)
        assert back.ToJson(indented=indented) == text and not back.IsComposite
    assert cal.ToDefinition().ToJson(indented) == text
    assert PlenvoraDefinition.FromJson(text).to_json(indented) == text


WRITTEN = [
    (lambda: PlenvoraCalendar().AddOpenRule(1, time(9), time(17)), False, MONDAY_COMPACT),
    (lambda: PlenvoraCalendar().AddOpenRule(1, time(9), time(17)), True, MONDAY_INDENTED),
    (lambda: PlenvoraCalendar().SetDefaultCapacity(0), False,
     '{"defaultCapacity":0,"openRules":[],' + EMPTY_LISTS + "}"),
    (lambda: PlenvoraCalendar().SetCapacityWindow("k\"", datetime(2024, 3, 1, 8, 30),
                                                  datetime(2024, 3, 1, 8, 30, 0, 125000), 3),
     False,
     '{"defaultCapacity":1,"openRules":[],"breakRules":[],"openWindows":[],"closedWindows":[],'
     '"capacityWindows":[],"entries":[{"id":"k\\"","kind":2,"start":"2024-03-01T08:30:00",'
     '"end":"2024-03-01T08:30:00.125","capacity":3}]}'),
]


@pytest.mark.parametrize("make, indented, text", WRITTEN)
def test_written_text(make, indented, text):
    cal = make()
    assert cal.ToJson(indented) == text
    assert cal.ToJson(indented=indented) == text
    assert cal.ToDefinition().ToJson(indented) == text
    if not indented:
        assert cal.ToJson() == text and cal.to_definition().ToJson() == text


# Texts that a calendar or a definition holds in forms Python's datetime cannot show.
VERBATIM = [
    '{"defaultCapacity":1,"openRules":[{"day":0,"start":"23:59:60.500","end":"08:00:00"}],'
    + EMPTY_LISTS + "}",
    '{"defaultCapacity":1,"openRules":[],"breakRules":[],"openWindows":[{"start":'
    '"-0001-12-31T23:59:59.999999999","end":"+10000-01-01T00:00:00"}],"closedWindows":[],'
    '"capacityWindows":[],"entries":[]}',
    '{"defaultCapacity":1,"openRules":[],"breakRules":[],"openWindows":[],"closedWindows":[],'
    '"capacityWindows":[],"entries":[{"id":"x","kind":5,"start":"2024-01-01T00:00:00",'
    '"end":"2024-01-01T00:00:00","capacity":-5}]}',
]


@pytest.mark.parametrize("text", VERBATIM)
def test_unusual_values_are_written_back_unchanged(text):
    assert PlenvoraCalendar.FromJson(text).ToJson() == text
    assert PlenvoraDefinition.FromJson(text).ToCalendar().ToJson() == text
    assert PlenvoraDefinition.FromJson(text).ToJson() == text


def test_read_text_is_written_in_the_canonical_form():
    text = ('{"entries":[],"capacityWindows":[],"closedWindows":[],"openWindows":[],'
            '"breakRules":[],"openRules":[[1,"9:00"," 17:00 "]],"defaultCapacity":1,"x":[{}]}')
    assert PlenvoraCalendar.FromJson(text).ToJson() == MONDAY_COMPACT
    assert PlenvoraDefinition.FromJson(text).ToJson() == MONDAY_COMPACT


def test_definition_holds_values_only_a_calendar_refuses():
    text = MONDAY_COMPACT.replace('"day":1', '"day":9')
    definition = PlenvoraDefinition.FromJson(text)
    assert definition.ToJson() == text
    for build in (definition.ToCalendar, lambda: PlenvoraCalendar.FromDefinition(definition),
                  lambda: PlenvoraCalendar.FromJson(text)):
        with pytest.raises(ValueError) as info:
            build()
        assert str(info.value) == BAD_DAY


def test_to_calendar_gives_independent_calendars():
    definition = PlenvoraDefinition.FromJson(MONDAY_COMPACT)
    first, second = definition.ToCalendar(), definition.to_calendar()
    assert first is not second
    first.Clear()
    assert contents(second)["OpenRules"] == [(1, time(9), time(17))]
    assert definition.ToJson() == MONDAY_COMPACT


def test_duplicate_ids_collapse_when_a_calendar_is_built():
    entry = '{{"id":"a","kind":{},"start":"2024-01-01T00:00:00","end":"2024-01-02T00:00:00","capacity":3}}'
    text = MONDAY_COMPACT.replace('"entries":[]', f'"entries":[{entry.format(0)},{entry.format(2)}]')
    assert PlenvoraDefinition.FromJson(text).ToJson() == text
    assert [(e.Id, e.Kind) for e in PlenvoraCalendar.FromJson(text).Entries] == [("a", 2)]


def answers(calendar):
    """The answers around Monday 2024-01-01 10:00 to 12:00, where the entries below lie."""
    day, ten = datetime(2024, 1, 1), datetime(2024, 1, 1, 10, 30)
    timeline = calendar.Compile(day, day + timedelta(days=1))
    return (calendar.CanWork(ten), calendar.GetCapacityAt(ten), calendar.GetWindowsAt(ten),
            calendar.GetStateWindows(day, day + timedelta(days=1)),
            timeline.Analyze(ten, includeMatches=True).Matches, timeline.GetCapacityAt(ten))


# A kind outside 0 to 2 is kept and written back, and no question reads the entry: a closure
# with a mistyped kind stops closing.
@pytest.mark.parametrize("kind", [3, 11, 255])
def test_an_entry_of_another_kind_takes_no_part(kind):
    entry = ('{{"id":"x","kind":{},"start":"2024-01-01T10:00:00","end":"2024-01-01T12:00:00",'
             '"capacity":5}}')
    text = MONDAY_COMPACT.replace('"entries":[]', f'"entries":[{entry.format(kind)}]')
    calendar = PlenvoraCalendar.FromJson(text)
    assert calendar.ToJson() == text and calendar.Entries[0].Kind == kind
    assert answers(calendar) == answers(PlenvoraCalendar.FromJson(MONDAY_COMPACT))
    closing = PlenvoraCalendar.FromJson(text.replace(f'"kind":{kind}', '"kind":1'))
    assert answers(closing) != answers(calendar)


ERRORS = [
    (lambda: PlenvoraDefinition(), TypeError, "cannot create 'plenvora.PlenvoraDefinition' instances"),
    (lambda: PlenvoraDefinition.FromJson(""), ValueError, "JSON cannot be empty."),
    (lambda: PlenvoraDefinition.FromJson(" \t\n\u00a0"), ValueError, "JSON cannot be empty."),
    (lambda: PlenvoraCalendar.FromJson("   "), ValueError, "JSON cannot be empty."),
    (lambda: PlenvoraDefinition.FromJson(b"{}"), TypeError,
     "argument 'json': 'bytes' object cannot be cast as 'str'"),
    (lambda: PlenvoraCalendar.FromJson(None), TypeError,
     "argument 'json': 'NoneType' object cannot be cast as 'str'"),
    (lambda: PlenvoraDefinition.FromJson('{"defaultCapacity": 1}'), ValueError,
     "missing field `openRules` at line 1 column 22"),
    (lambda: PlenvoraCalendar.FromJson('{"openRules": 5}'), ValueError,
     "invalid type: integer `5`, expected a sequence at line 1 column 15"),
    (lambda: PlenvoraCalendar.FromJson(MONDAY_COMPACT.replace(":1,", ":-1,", 1)), ValueError,
     "Capacity cannot be negative."),
    (lambda: PlenvoraDefinition.FromJson(MONDAY_COMPACT).ToJson(1), TypeError,
     "argument 'indented': 'int' object cannot be cast as 'bool'"),
    (lambda: PlenvoraDefinition.FromJson(MONDAY_COMPACT).ToJson(indented=None), TypeError,
     "argument 'indented': 'NoneType' object cannot be cast as 'bool'"),
    (lambda: PlenvoraDefinition.FromJson(MONDAY_COMPACT).ToCalendar(1), TypeError, None),
    (lambda: PlenvoraCalendar.FromDefinition(PlenvoraCalendar()), TypeError,
     "argument 'definition': 'PlenvoraCalendar' object cannot be cast as 'PlenvoraDefinition'"),
    (lambda: PlenvoraCalendar.FromDefinition(), TypeError,
     "PlenvoraCalendar.FromDefinition() missing 1 required positional argument: 'definition'"),
    (lambda: PlenvoraCalendar().ToDefinition(1), TypeError, None),
]


@pytest.mark.parametrize("call, exc, message", ERRORS)
def test_errors(call, exc, message):
    with pytest.raises(exc) as info:
        call()
    assert type(info.value) is exc
    assert message is None or str(info.value) == message


def test_definition_members():
    signatures = {"ToCalendar": "($self)", "ToJson": "($self, indented=False)",
                  "FromJson": "(json)"}
    for member, signature in signatures.items():
        function = getattr(PlenvoraDefinition, member)
        assert function.__text_signature__ == signature
        assert getattr(PlenvoraDefinition, re.sub(r"(?<!^)(?=[A-Z])", "_", member).lower()) is function
    assert [name for name in vars(PlenvoraDefinition) if not name.startswith("_")] == [
        "ToCalendar", "ToJson", "FromJson", "to_calendar", "to_json", "from_json"]


def test_calendar_serialisation_signatures():
    expected = {"ToDefinition": "($self)", "ToJson": "($self, indented=False)",
                "FromDefinition": "(definition)", "FromJson": "(json)"}
    for member, signature in expected.items():
        assert getattr(PlenvoraCalendar, member).__text_signature__ == signature
    assert PlenvoraCalendar.to_definition is PlenvoraCalendar.ToDefinition
    assert PlenvoraCalendar.from_definition is PlenvoraCalendar.FromDefinition
