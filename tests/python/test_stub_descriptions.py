"""The stub's descriptions are what editors show on hover and what the reference is built from:
every public class, function and member that is not an alias has one, the Parameters section
(NumPy style) of every callable describes each of its parameters and no other name, and what a
description says of a raised text, a None case or an edge of the years holds when the call is
made."""

import ast
import pathlib
import re
from dataclasses import dataclass
from datetime import date, datetime, time, timedelta, timezone

import pytest
from plenvora import (
    Hours, Minutes, PlenvoraCalendar, PlenvoraDefinition, PlenvoraTimelineBatch,
    PlenvoraWeeklyRule, PlenvoraWindowKind, Seconds, TimeWindow,
)

STUB = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "plenvora.pyi"
TREE = ast.parse(STUB.read_text(encoding="utf-8"))
SECTION = re.compile(r"^(\w[\w ]*)\n-{3,}$", re.MULTILINE)


def upper_case(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", "_", name).upper()


def attribute_description(body, i):
    """The string that follows the assignment body[i], as Sphinx reads attribute descriptions."""
    following = body[i + 1] if i + 1 < len(body) else None
    if (isinstance(following, ast.Expr) and isinstance(following.value, ast.Constant)
            and isinstance(following.value.value, str)):
        return following.value.value
    return None


def class_members(cls):
    """(name, node, description) of the class's public members; aliases left out: the
    assignments of a name (``add_open_rule = AddOpenRule``) and the UPPER_CASE constants that
    stand beside a CamelCase one."""
    camel = {upper_case(node.target.id) for node in cls.body
             if isinstance(node, ast.AnnAssign) and node.target.id != upper_case(node.target.id)}
    for i, node in enumerate(cls.body):
        if isinstance(node, ast.FunctionDef):
            if node.name.startswith("_") and node.name != "__new__":
                continue
            yield f"{cls.name}.{node.name}", node, ast.get_docstring(node)
        elif isinstance(node, ast.AnnAssign) and not node.target.id.startswith("_"):
            if node.target.id in camel:
                continue
            yield f"{cls.name}.{node.target.id}", node, attribute_description(cls.body, i)


def described():
    """(name, node, description) of every public class, function and member of the stub (the
    module's ``__version__`` included); an overloaded method once for each of its overloads."""
    for i, node in enumerate(TREE.body):
        if isinstance(node, ast.AnnAssign):
            yield node.target.id, node, attribute_description(TREE.body, i)
        elif isinstance(node, ast.FunctionDef):
            yield node.name, node, ast.get_docstring(node)
        elif isinstance(node, ast.ClassDef) and not node.name.startswith("_"):
            yield node.name, node, ast.get_docstring(node)
            yield from class_members(node)


def numbered(entries):
    seen = {}
    for name, node, text in entries:
        seen[name] = seen.get(name, 0) + 1
        yield (f"{name}#{seen[name]}" if seen[name] > 1 else name), node, text


ENTRIES = {name: (node, text) for name, node, text in numbered(described())}


def parameters(node):
    arguments = node.args
    every = [*arguments.posonlyargs, *arguments.args, *arguments.kwonlyargs]
    every += [a for a in (arguments.vararg, arguments.kwarg) if a is not None]
    return [a.arg for a in every if a.arg not in ("self", "cls")]


def parameter_entries(text):
    """{name: description} of the entries of the Parameters section: a ``name : type`` line
    (``a, b : type`` for two), then the indented lines of its description."""
    sections = list(SECTION.finditer(text))
    heads = [section[1] for section in sections]
    if "Parameters" not in heads:
        return {}
    i = heads.index("Parameters")
    end = sections[i + 1].start() if i + 1 < len(sections) else len(text)
    entries, names = {}, []
    for line in text[sections[i].end():end].splitlines():
        if line and not line[0].isspace():
            names = [name.strip().lstrip("*") for name in line.split(" : ")[0].split(",")]
            entries.update(dict.fromkeys(names, ""))
        elif line.strip():
            entries.update({name: entries[name] + line.strip() for name in names})
    return entries


@pytest.mark.parametrize("name", sorted(ENTRIES))
def test_every_public_member_is_described(name):
    node, text = ENTRIES[name]
    assert text and text.strip() not in ("", "..."), f"{name} has no description"
    if isinstance(node, ast.FunctionDef) and not any(
            isinstance(d, ast.Name) and d.id == "property" for d in node.decorator_list):
        entries = parameter_entries(text)
        assert sorted(entries) == sorted(parameters(node)), "the Parameters section"
        assert [name for name, words in entries.items() if not words] == [], "undescribed parameters"


# What the descriptions say, held to the module: each row names a member, a phrase of its
# description (its lines joined) and a call on a calendar open Monday to Friday 09:00 to 17:00,
# with what the call answers or raises.
@dataclass
class Raised:
    """A call that raises: the exception's type, or the name of the module's fault class
    (which the module does not export), and the exception's text."""

    kind: object
    text: str


def numpy_bool(value, name="bool_"):
    """An object that the bool conversion takes for a NumPy bool (numpy.bool_ in NumPy 1,
    numpy.bool in NumPy 2)."""
    kind = type(name, (), {"__module__": "numpy", "__bool__": lambda self: value})
    return kind()


MONDAY = datetime(2024, 1, 8)
TEN = MONDAY + Hours(10)
YEAR_0 = Raised(ValueError, "year 0 is out of range")
YEAR_10000 = Raised(ValueError, "year 10000 is out of range")
WIDE_TEXT = "Python int too large to convert to C long"  # an int outside 32 bits
WINDOW_READ = "raised not by this call but when the Start or End of a window it returns is read"
ANALYSIS_READ = ("raised not by this call but when a transition or window of the analysis is"
                 " read")
FIRST_MONDAY = datetime(1, 1, 1, 3)  # 1 January of year 1 is a Monday
LAST_FRIDAY = datetime(9999, 12, 31, 18)  # and 31 December 9999 a Friday
COMPILED = (datetime(2024, 1, 1), datetime(2024, 2, 1))
AWARE = datetime(2024, 1, 8, 23, tzinfo=timezone(timedelta(hours=5)))
CLOSED_MONDAY = [TimeWindow(MONDAY, MONDAY + timedelta(days=1))]


def all_week(calendar):
    return calendar.AddOpenWindow(datetime(2024, 1, 1), datetime(2025, 1, 1))


def nights():
    return PlenvoraCalendar().AddOpenRule(5, time(22), time(6))


def after_midnight():
    return PlenvoraCalendar().AddOpenRule(0, time(20), time(23))


def step_starts(trace):
    return [step.Window.Start for step in trace.Steps]


STATEMENTS = [
    ("PlenvoraCalendar", "any datetime, aware or not, gives its date",
     lambda c: c.AddHoliday(AWARE).ClosedWindows, CLOSED_MONDAY),
    ("PlenvoraCalendar.AddHoliday", "an aware datetime is accepted and closes the date it shows",
     lambda c: c.AddHoliday(AWARE).ClosedWindows, CLOSED_MONDAY),
    ("PlenvoraCalendar.Close", "an aware datetime is accepted and closes the date it shows",
     lambda c: c.Close(AWARE).ClosedWindows, CLOSED_MONDAY),
    ("PlenvoraWeeklyRule.ToWindow", "its time and any ``tzinfo`` are not read",
     lambda c: PlenvoraWeeklyRule(1, time(9), time(17)).ToWindow(AWARE),
     TimeWindow(MONDAY + Hours(9), MONDAY + Hours(17))),
    ("PlenvoraCalendar.ToDefinition", "its ``ToJson`` text equals this calendar's",
     lambda c: PlenvoraCalendar.FromDefinition(c.ToDefinition()).ToJson() == c.ToJson(), True),
    ("PlenvoraCalendar.ToDefinition", "``==`` between them is False",
     lambda c: PlenvoraCalendar.FromDefinition(c.ToDefinition()) == c, False),
    ("PlenvoraCalendar.ToJson", "NumPy's bools",
     lambda c: c.ToJson(numpy_bool(True)) == c.ToJson(True), True),
    ("PlenvoraCalendar.ToJson", "0, 1 and None are refused",
     lambda c: c.ToJson(1),
     Raised(TypeError, "argument 'indented': 'int' object cannot be cast as 'bool'")),
    ("PlenvoraDefinition.ToJson", "NumPy's bools",
     lambda c: c.ToDefinition().ToJson(numpy_bool(True, "bool")) == c.ToJson(True), True),
    ("PlenvoraDefinition.ToJson", "0, 1 and None are refused",
     lambda c: c.ToDefinition().ToJson(None),
     Raised(TypeError, "argument 'indented': 'NoneType' object cannot be cast as 'bool'")),
    ("PlenvoraTimeline.Analyze#2", "a bool (or a NumPy bool) stands in for includeMatches",
     lambda c: len(c.Compile(*COMPILED).Analyze(TEN, numpy_bool(True)).Matches), 2),
    ("PlenvoraTimeline.Analyze#2", "A NumPy bool is accepted too",
     lambda c: len(c.Compile(*COMPILED).Analyze(TEN, includeMatches=numpy_bool(True)).Matches), 2),
    ("PlenvoraCalendar.CanWork", "open with capacity 0",
     lambda c: c.AddCapacityOverride(TEN, TEN + Hours(1), 0).CanWork(
         TimeWindow(TEN, TEN + Hours(2))), False),
    ("PlenvoraWeeklyRule.Contains", "on Day itself the time before End is not covered",
     lambda c: PlenvoraWeeklyRule(5, time(22), time(6)).Contains(datetime(2024, 1, 5, 5)), False),
    ("PlenvoraWeeklyRule.Contains", "on the next day from midnight up to, not including, End",
     lambda c: PlenvoraWeeklyRule(5, time(22), time(6)).Contains(datetime(2024, 1, 6, 5)), True),
    ("PlenvoraCalendar.FindFirstSlot",
     "with searchUntil equal to start even a zero duration at an open instant gives None",
     lambda c: c.FindFirstSlot(TEN, timedelta(0), searchUntil=TEN), None),
    ("PlenvoraTimeline.FindFirstSlot",
     "also when searchUntil equals start (even for a zero duration at an open instant)",
     lambda c: c.Compile(*COMPILED).FindFirstSlot(TEN, timedelta(0), searchUntil=TEN), None),
    ("PlenvoraTimeline.FindFirstSlot", "or start is the timeline's end",
     lambda c: c.Compile(*COMPILED).FindFirstSlot(COMPILED[1], timedelta(0)), None),
    ("PlenvoraRangeQuery.FindFirstSlot",
     "for an empty or inverted range (also for a zero duration)",
     lambda c: c.Between(TEN, TEN).FindFirstSlot(timedelta(0)), None),
    ("PlenvoraCalendar.FindFirstSlot",
     "raised not by this call but when the Start or End of the window is read",
     lambda c: c.FindFirstSlot(LAST_FRIDAY, Hours(2)).Start, YEAR_10000),
    ("PlenvoraCalendar.TraceWorkDuration", "raised not by this call but when ``Result`` is read",
     lambda c: c.TraceWorkDuration(LAST_FRIDAY, Hours(2)).Result, YEAR_10000),
    ("WorkingTimeTrace.Result", "the trace itself is made without an error",
     lambda c: len(c.TraceWorkDuration(LAST_FRIDAY, Hours(2)).Steps), 1),
    ("PlenvoraPointQuery.TraceWorkDuration", "raised not by this call but when ``Result`` is read",
     lambda c: c.At(LAST_FRIDAY).TraceWorkDuration(Hours(2)).Result, YEAR_10000),
    ("PlenvoraPointQuery.AddWorkDuration", "\"year 10000 is out of range\" when the answer lies",
     lambda c: c.At(LAST_FRIDAY).AddWorkDuration(Hours(2)), YEAR_10000),
    ("PlenvoraPointQuery.GetNextOpenTime", "\"year 10000 is out of range\" when the answer lies",
     lambda c: c.At(LAST_FRIDAY).GetNextOpenTime(), YEAR_10000),
    ("WorkingTimeTraceStep.Window", "the first step begins at the addition's start",
     lambda c: step_starts(c.TraceWorkDuration(TEN, Hours(8))), [TEN, TEN + Hours(23)]),
    ("WorkingTimeTraceStep.Window", "a step begins at a 7-day mark after the start",
     lambda c: step_starts(all_week(c).TraceWorkDuration(TEN, timedelta(days=10))),
     [TEN, TEN + timedelta(days=7)]),
    ("WorkingTimeTraceStep.Window", "when the stretch runs across the mark and time is still taken",
     lambda c: step_starts(all_week(c).TraceWorkDuration(TEN, timedelta(days=7))), [TEN]),
    ("PlenvoraCalendar.GetPreviousTransitionTime", "\"year 0 is out of range\" or \"year 10000",
     lambda c: c.GetPreviousTransitionTime(FIRST_MONDAY), YEAR_0),
    ("PlenvoraCalendar.GetNextTransitionTime", "\"year 0 is out of range\" or \"year 10000",
     lambda c: c.GetNextTransitionTime(LAST_FRIDAY), YEAR_10000),
    ("PlenvoraCalendar.GetNearestTransitionTime", "\"year 0 is out of range\" or \"year 10000",
     lambda c: after_midnight().GetNearestTransitionTime(datetime(1, 1, 1, 0, 30)), YEAR_0),
    ("PlenvoraPointQuery.GetPreviousTransitionTime", "\"year 0 is out of range\" or \"year 10000",
     lambda c: c.At(FIRST_MONDAY).GetPreviousTransitionTime(), YEAR_0),
    ("PlenvoraPointQuery.GetNextTransitionTime", "\"year 0 is out of range\" or \"year 10000",
     lambda c: c.At(LAST_FRIDAY).GetNextTransitionTime(), YEAR_10000),
    ("PlenvoraPointQuery.GetNearestTransitionTime", "\"year 0 is out of range\" or \"year 10000",
     lambda c: after_midnight().At(datetime(1, 1, 1, 0, 30)).GetNearestTransitionTime(), YEAR_0),
    ("PlenvoraCalendar.GetCurrentUnavailableWindow", WINDOW_READ,
     lambda c: c.GetCurrentUnavailableWindow(FIRST_MONDAY).Start, YEAR_0),
    ("PlenvoraCalendar.GetCurrentOpenWindow", WINDOW_READ,
     lambda c: nights().GetCurrentOpenWindow(datetime(9999, 12, 31, 23)).End, YEAR_10000),
    ("PlenvoraPointQuery.GetCurrentUnavailableWindow", WINDOW_READ,
     lambda c: c.At(FIRST_MONDAY).GetCurrentUnavailableWindow().Start, YEAR_0),
    ("PlenvoraPointQuery.GetCurrentOpenWindow", WINDOW_READ,
     lambda c: nights().At(datetime(9999, 12, 31, 23)).GetCurrentOpenWindow().End, YEAR_10000),
    ("PlenvoraCalendar.GetWindowsAt", WINDOW_READ,
     lambda c: c.GetWindowsAt(FIRST_MONDAY)[0].Window.Start, YEAR_0),
    ("PlenvoraPointQuery.GetWindows", "the components' own states are not listed",
     lambda c: [match.Kind for match in c.And(c).At(TEN).GetWindows()],
     [PlenvoraWindowKind.Available, PlenvoraWindowKind.OpenRule, PlenvoraWindowKind.OpenRule]),
    ("PlenvoraCalendar.Analyze#2", ANALYSIS_READ,
     lambda c: c.Analyze(FIRST_MONDAY).PreviousTransition, YEAR_0),
    ("PlenvoraPointQuery.Analyze", ANALYSIS_READ,
     lambda c: c.At(LAST_FRIDAY).Analyze().NextTransition, YEAR_10000),
    ("PlenvoraInstantAnalysis.PreviousTransition", "\"year 0 is out of range\"",
     lambda c: c.At(FIRST_MONDAY).Analyze().PreviousTransition, YEAR_0),
    ("PlenvoraInstantAnalysis.NextTransition", "\"year 10000 is out of range\"",
     lambda c: c.Analyze(LAST_FRIDAY).NextTransition, YEAR_10000),
    ("TimeWindow.Start", "\"year 0 is out of range\"",
     lambda c: c.GetCurrentUnavailableWindow(FIRST_MONDAY).Start, YEAR_0),
    ("TimeWindow.End", "a holiday on 31 December 9999 ends on 1 January 10000",
     lambda c: c.AddHoliday(date(9999, 12, 31)).ClosedWindows[0].End, YEAR_10000),
    ("PlenvoraTimelineBatch.Count", "A timeline given twice counts twice",
     lambda c: PlenvoraTimelineBatch([c.Compile(*COMPILED)] * 2).Count, 2),
    ("PlenvoraCalendar.AddOpenRule", "\"Python int too large to convert to C long\"",
     lambda c: c.AddOpenRule(2**40, time(9), time(17)),
     Raised(OverflowError, WIDE_TEXT)),
    ("PlenvoraCalendar.AddBreakRule", "\"Python int too large to convert to C long\"",
     lambda c: c.AddBreakRule(-2**40, time(9), time(17)),
     Raised(OverflowError, WIDE_TEXT)),
    ("PlenvoraWeeklyRule.__new__", "\"Python int too large to convert to C long\"",
     lambda c: PlenvoraWeeklyRule(2**40, time(9), time(17)),
     Raised(OverflowError, WIDE_TEXT)),
    ("Hours", "\"int too big to convert\"", lambda c: Hours(2**63),
     Raised(OverflowError, "int too big to convert")),
    ("Hours", "up to the 64-bit bound", lambda c: Hours(2**63 - 1),
     Raised("PlenvoraFault", "hours out of bounds")),
    ("Minutes", "\"int too big to convert\"", lambda c: Minutes(-2**63 - 1),
     Raised(OverflowError, "int too big to convert")),
    ("Seconds", "up to the 64-bit bound", lambda c: Seconds(-2**63),
     Raised("PlenvoraFault", "seconds out of bounds")),
    ("PlenvoraPointQuery.Analyze", "``PlenvoraFault``",
     lambda c: c.At(TEN).Analyze(timedelta(days=999_999_999)),
     Raised("PlenvoraFault", "subtracting a duration from a date-time overflowed")),
]
ASKED_WITH_A_MINIMUM = [  # (member, call with a minimum, the wrong value its description shows)
    ("PlenvoraCalendar.HasCapacity", lambda c, minimum: c.HasCapacity(TEN, minimum), "2"),
    ("PlenvoraCalendar.GetCapacityWindows",
     lambda c, minimum: c.GetCapacityWindows(TEN, TEN, minimum), None),
    ("PlenvoraCalendar.FindFirstSlot",
     lambda c, minimum: c.FindFirstSlot(TEN, Hours(1), minimum), None),
    ("PlenvoraPointQuery.HasCapacity", lambda c, minimum: c.At(TEN).HasCapacity(minimum), "2"),
    ("PlenvoraRangeQuery.HasCapacity",
     lambda c, minimum: c.Between(TEN, TEN).HasCapacity(minimum), "2"),
    ("PlenvoraRangeQuery.GetCapacityWindows",
     lambda c, minimum: c.Between(TEN, TEN).GetCapacityWindows(minimum), "2"),
    ("PlenvoraRangeQuery.FindFirstSlot",
     lambda c, minimum: c.Between(TEN, TEN).FindFirstSlot(Hours(1), minimum), "2"),
    ("PlenvoraTimeline.GetCapacityWindows",
     lambda c, minimum: c.Compile(*COMPILED).GetCapacityWindows(TEN, TEN, minimum), "2"),
    ("PlenvoraTimeline.FindFirstSlot",
     lambda c, minimum: c.Compile(*COMPILED).FindFirstSlot(TEN, Hours(1), minimum), "2"),
]
for name, ask, wrong in ASKED_WITH_A_MINIMUM:
    text = (f"argument 'minimumCapacity': '{type(wrong).__name__}' object cannot be interpreted"
            " as an integer")
    STATEMENTS += [
        (name, text, lambda c, ask=ask, wrong=wrong: ask(c, wrong), Raised(TypeError, text)),
        (name, "For a minimumCapacity outside the signed 32-bit range.",
         lambda c, ask=ask: ask(c, 2**40), Raised(OverflowError, WIDE_TEXT)),
    ]


def description(name):
    return " ".join(ENTRIES[name][1].split())


@pytest.mark.parametrize("name, phrase, call, outcome", STATEMENTS,
                         ids=[f"{row[0]}: {row[1]}" for row in STATEMENTS])
def test_what_the_descriptions_say_holds(name, phrase, call, outcome):
    assert phrase in description(name)
    calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
    if not isinstance(outcome, Raised):
        assert call(calendar) == outcome
        return
    with pytest.raises(BaseException) as raised:
        call(calendar)
    if isinstance(outcome.kind, str):
        assert type(raised.value).__name__ == outcome.kind
        assert not isinstance(raised.value, Exception)
    else:
        assert type(raised.value) is outcome.kind
    assert str(raised.value) == outcome.text


def closure_of_kind(kind):
    """The JSON text of a calendar open on weekdays with one closed entry over Monday,
    8 January 2024, whose kind is then changed to the given number."""
    text = PlenvoraCalendar.Weekdays(time(9), time(17)).SetClosedWindow(
        "audit", MONDAY, MONDAY + timedelta(days=1)).ToJson()
    return text.replace('"kind":1', f'"kind":{kind}')


KIND_STATEMENTS = [
    ("PlenvoraEntryKind", "every question ignores it"),
    ("PlenvoraEntry.Kind", "every question ignores it"),
    ("PlenvoraEntry.Kind", "``GetWindowsAt`` does not list it"),
    ("PlenvoraDefinition", "which nothing refuses and every question of the calendar ignores"),
    ("PlenvoraDefinition.FromJson", "an entry kind from 3 to 255 is refused by no step"),
    ("PlenvoraDefinition.ToCalendar", "stays in the calendar with that kind"),
    ("PlenvoraCalendar.FromJson", "``ToJson`` writes it back"),
]


@pytest.mark.parametrize("kind", [3, 255])
def test_an_entry_of_another_kind_is_kept_and_ignored(kind):
    assert all(phrase in description(name) for name, phrase in KIND_STATEMENTS)
    text = closure_of_kind(kind)
    definition = PlenvoraDefinition.FromJson(text)
    assert definition.ToJson() == text
    for calendar in (definition.ToCalendar(), PlenvoraCalendar.FromJson(text)):
        assert [(entry.Id, entry.Kind) for entry in calendar.Entries] == [("audit", kind)]
        assert calendar.ToJson() == text
        plain = PlenvoraCalendar.Weekdays(time(9), time(17))
        week = (MONDAY, MONDAY + timedelta(days=7))
        assert calendar.CanWork(TEN)
        assert calendar.GetStateWindows(*week) == plain.GetStateWindows(*week)
        assert calendar.GetWindowsAt(TEN) == plain.GetWindowsAt(TEN)
        compiled = calendar.Compile(*week)
        assert compiled.Analyze(TEN, True).Matches == plain.GetWindowsAt(TEN)
        assert compiled.GetStateWindows(*week) == plain.GetStateWindows(*week)


def test_every_analysis_has_a_current_window():
    """CurrentWindow is typed as optional, and the description says that it is never None."""
    assert "It is never None" in description("PlenvoraInstantAnalysis.CurrentWindow")
    calendar = PlenvoraCalendar.Weekdays(time(9), time(17)).AddCapacityOverride(
        TEN, TEN + Hours(1), 0).AddCapacityOverride(TEN + Hours(2), TEN + Hours(3), 3)
    timeline = calendar.Compile(MONDAY, MONDAY + timedelta(days=2))
    instants = [MONDAY + timedelta(minutes=30 * k) for k in range(96)]
    analyses = [*timeline.AnalyzeMany(instants),
                *PlenvoraTimelineBatch([timeline]).Analyze(TEN + Hours(2))]
    for instant in instants:
        analyses += [calendar.Analyze(instant), calendar.Analyze(instant, Hours(1)),
                     calendar.At(instant).Analyze(timedelta(microseconds=1))]
    assert all(analysis.CurrentWindow.Contains(analysis.Instant) for analysis in analyses)
