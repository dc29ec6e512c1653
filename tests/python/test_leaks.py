"""Reference and memory leak check: every public member, called thousands of times with valid
and with failing arguments, must leave the reference counts of its arguments, of the module's
classes and of the shared singletons unchanged, and must not grow the interpreter's allocated
blocks or the process's allocated heap.

PLENVORA_LEAK_LOOPS sets the number of calls per case (default 3000).
"""
import ctypes
import ctypes.util
import datetime as dt
import gc
import os
import platform
import sys

import pytest

import plenvora as p
from sample_world import FIVE, HOUR, JANUARY, MID, NINE, T0, T1, World, fault_class

LOOPS = int(os.environ.get("PLENVORA_LEAK_LOOPS", "3000"))
WORLD = World()
FAULT = fault_class()
LATER = dt.datetime(2024, 1, 9, 12)
AWARE = dt.datetime(2024, 1, 8, 9, tzinfo=dt.timezone.utc)
CLASSES = [getattr(p, name) for name in p.__all__ if isinstance(getattr(p, name), type)]
SHARED = [None, True, False, *CLASSES, dt.datetime, dt.date, dt.time, dt.timedelta]


class Call:
    def __init__(self, expected, function, *args, **kwargs):
        self.expected, self.function, self.args, self.kwargs = expected, function, args, kwargs

    def __call__(self):
        if self.expected is None:
            self.function(*self.args, **self.kwargs)
            return
        try:
            self.function(*self.args, **self.kwargs)
        except self.expected:
            return
        raise AssertionError(f"{self.function} did not raise {self.expected}")

    def watched(self):
        owner = getattr(self.function, "__self__", None)
        return [self.function, owner, *self.args, *self.kwargs.values(), *SHARED]


def ok(function, *args, **kwargs):
    return Call(None, function, *args, **kwargs)


def bad(expected, function, *args, **kwargs):
    return Call(expected, function, *args, **kwargs)


def fresh(name):
    """A method of a new copy of the office calendar, so that edits do not pile up."""
    getattr(WORLD.office, name)  # the member and the sample exist
    return lambda *args, **kwargs: getattr(WORLD.make_office(), name)(*args, **kwargs)


def read(obj, name):
    return ok(getattr, obj, name)


# Member name -> a function of the sample world giving the calls to repeat.
CASES = {}


def case(name, make):
    CASES[name] = make


def properties(class_name, sample, names):
    for name in names:
        case(f"{class_name}.{name}", lambda w, n=name: [read(getattr(w, sample), n)])


# Module functions and refusing constructors.
# The smallest value per unit that no timedelta holds.
for name, too_long in [("Hours", 2562047789), ("Minutes", 153722867281), ("Seconds", 9223372036855)]:
    for f in [getattr(p, name), getattr(p, name.lower())]:
        case(f.__name__, lambda w, f=f, v=too_long: [
            ok(f, 5), bad(TypeError, f, 1.5), bad(OverflowError, f, 2**63),
            bad(OverflowError, f, -v), bad(FAULT, f, 10**16), bad(TypeError, f)])
for cls in CLASSES:
    if cls.__name__ not in ("TimeWindow", "PlenvoraWeeklyRule", "PlenvoraCalendar",
                            "PlenvoraTimelineBatch"):
        case(f"{cls.__name__}.__new__", lambda w, c=cls: [bad(TypeError, c)])

# TimeWindow
case("TimeWindow.__new__", lambda w: [
    ok(p.TimeWindow, T0, T1), bad(ValueError, p.TimeWindow, T1, T0),
    bad(TypeError, p.TimeWindow, T0, AWARE), bad(TypeError, p.TimeWindow, T0)])
properties("TimeWindow", "window", ["Start", "End", "Duration", "IsEmpty"])
case("TimeWindow.Contains", lambda w: [
    ok(w.window.Contains, MID), bad(TypeError, w.window.Contains, 5)])
for name in ["Overlaps", "Intersect"]:
    case(f"TimeWindow.{name}", lambda w, n=name: [
        ok(getattr(w.window, n), p.TimeWindow(MID, LATER)), bad(TypeError, getattr(w.window, n), 5)])
case("TimeWindow.__eq__", lambda w: [
    ok(w.window.__eq__, p.TimeWindow(T0, T1)), ok(w.window.__ne__, 5),
    bad(ValueError, w.window.__lt__, w.window)])
case("TimeWindow.__repr__", lambda w: [ok(repr, w.window)])

# Weekly rules, capacity windows, entries
case("PlenvoraWeeklyRule.__new__", lambda w: [
    ok(p.PlenvoraWeeklyRule, 1, NINE, FIVE), bad(ValueError, p.PlenvoraWeeklyRule, 7, NINE, FIVE),
    bad(OverflowError, p.PlenvoraWeeklyRule, 256, NINE, FIVE),
    bad(TypeError, p.PlenvoraWeeklyRule, 1, NINE, 5)])
properties("PlenvoraWeeklyRule", "rule", ["Day", "Start", "End"])
case("PlenvoraWeeklyRule.Contains", lambda w: [
    ok(w.rule.Contains, MID), bad(TypeError, w.rule.Contains, NINE)])
case("PlenvoraWeeklyRule.ToWindow", lambda w: [
    ok(w.rule.ToWindow, dt.date(2024, 1, 8)), bad(TypeError, w.rule.ToWindow, "2024-01-08")])
properties("PlenvoraCapacityWindow", "capacity_window", ["Window", "Capacity"])
properties("PlenvoraEntry", "entry", ["Id", "Kind", "Window", "Capacity"])

# Result classes
properties("PlenvoraStateWindow", "state_window", ["Window", "Capacity", "CanWork"])
properties("PlenvoraWindowMatch", "match", ["Kind", "Window", "Capacity"])
for class_name, sample in [("PlenvoraStateWindow", "state_window"), ("PlenvoraWindowMatch", "match")]:
    case(f"{class_name}.__eq__", lambda w, s=sample: [
        ok(getattr(w, s).__eq__, getattr(w, s)), ok(getattr(w, s).__ne__, 5),
        bad(ValueError, getattr(w, s).__le__, getattr(w, s))])
properties("PlenvoraInstantAnalysis", "instant_analysis",
           ["Instant", "Capacity", "CurrentWindow", "PreviousTransition", "NextTransition",
            "Matches", "CanWork"])
properties("PlenvoraTimelineAnalysis", "timeline_analysis",
           ["Window", "Segments", "WorkingDuration", "WorkingTicks"])
properties("WorkingTimeTraceStep", "step", ["Window", "Duration"])
properties("WorkingTimeTrace", "trace",
           ["Start", "RequestedDuration", "Result", "Steps", "RequestedTicks", "ConsumedTicks"])

# PlenvoraCalendar: construction, contents, composites and serialisation
C = p.PlenvoraCalendar
case("PlenvoraCalendar.__new__", lambda w: [ok(C), bad(TypeError, C, 1)])
properties("PlenvoraCalendar", "office",
           ["DefaultCapacity", "IsComposite", "OpenRules", "BreakRules", "OpenWindows",
            "ClosedWindows", "CapacityOverrides", "Entries"])
case("PlenvoraCalendar.Components", lambda w: [read(w.composite, "Components")])
case("PlenvoraCalendar.Create", lambda w: [ok(C.Create), bad(TypeError, C.Create, 1)])
case("PlenvoraCalendar.Weekdays", lambda w: [
    ok(C.Weekdays, NINE, FIVE), bad(ValueError, C.Weekdays, NINE, NINE),
    bad(TypeError, C.Weekdays, NINE, T1)])
case("PlenvoraCalendar.Window", lambda w: [
    ok(C.Window, T0, T1), bad(ValueError, C.Window, T1, T0), bad(TypeError, C.Window, T0, 5)])
case("PlenvoraCalendar.Intersect", lambda w: [
    ok(C.Intersect, w.office, w.composite), ok(C.Intersect, w.office),
    bad(ValueError, C.Intersect), bad(TypeError, C.Intersect, w.office, 5)])
case("PlenvoraCalendar.And", lambda w: [
    ok(w.office.And, w.office), bad(TypeError, w.office.And, 5)])
case("PlenvoraCalendar.At", lambda w: [ok(w.office.At, MID), bad(TypeError, w.office.At, AWARE)])
case("PlenvoraCalendar.Between", lambda w: [
    ok(w.office.Between, T0, T1), bad(TypeError, w.office.Between, T0, None)])
case("PlenvoraCalendar.Compile", lambda w: [
    ok(w.office.Compile, T0, LATER), bad(ValueError, w.office.Compile, T1, T0)])
case("PlenvoraCalendar.ToDefinition", lambda w: [
    ok(w.office.ToDefinition), bad(RuntimeError, w.composite.ToDefinition)])
case("PlenvoraCalendar.ToJson", lambda w: [
    ok(w.office.ToJson), ok(w.office.ToJson, True), bad(TypeError, w.office.ToJson, 1),
    bad(RuntimeError, w.composite.ToJson)])
case("PlenvoraCalendar.FromDefinition", lambda w: [
    ok(C.FromDefinition, w.definition), bad(TypeError, C.FromDefinition, w.office)])
case("PlenvoraCalendar.FromJson", lambda w: [
    ok(C.FromJson, w.json), bad(ValueError, C.FromJson, w.json[:-5]),
    bad(ValueError, C.FromJson, " "), bad(TypeError, C.FromJson, b"{}")])

# PlenvoraCalendar: edits, each on a new copy
case("PlenvoraCalendar.SetDefaultCapacity", lambda w: [
    ok(fresh("SetDefaultCapacity"), 2), bad(ValueError, fresh("SetDefaultCapacity"), -1),
    bad(OverflowError, fresh("SetDefaultCapacity"), 2**40),
    bad(RuntimeError, w.composite.SetDefaultCapacity, 2)])
case("PlenvoraCalendar.Capacity", lambda w: [
    ok(fresh("Capacity"), 2), ok(fresh("Capacity"), T0, T1, 2),
    bad(ValueError, fresh("Capacity"), T0, T1), bad(TypeError, fresh("Capacity"), T0, 5, 2)])
for name in ["AddOpenRule", "AddBreakRule"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(fresh(n), 6, NINE, FIVE), bad(ValueError, fresh(n), 7, NINE, FIVE),
        bad(OverflowError, fresh(n), -1, NINE, FIVE), bad(TypeError, fresh(n), 1, NINE, T1),
        bad(RuntimeError, getattr(w.composite, n), 1, NINE, FIVE)])
for name in ["AddWeekdayOpenRule", "OpenWeekdays", "AddWeekdayBreakRule", "BreakWeekdays"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(fresh(n), NINE, FIVE), bad(ValueError, fresh(n), NINE, NINE),
        bad(TypeError, fresh(n), NINE)])
for name in ["AddOpenWindow", "Open", "AddDowntime", "Down", "AddClosedWindow"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(fresh(n), T0, T1), bad(ValueError, fresh(n), T1, T0), bad(TypeError, fresh(n), T0, AWARE),
        bad(RuntimeError, getattr(w.composite, n), T0, T1)])
case("PlenvoraCalendar.AddHoliday", lambda w: [
    ok(fresh("AddHoliday"), dt.date(2024, 1, 9)), bad(TypeError, fresh("AddHoliday"), 5)])
case("PlenvoraCalendar.Close", lambda w: [
    ok(fresh("Close"), dt.date(2024, 1, 9)), ok(fresh("Close"), T0, T1),
    bad(ValueError, fresh("Close")), bad(TypeError, fresh("Close"), date=T0)])
case("PlenvoraCalendar.AddCapacityOverride", lambda w: [
    ok(fresh("AddCapacityOverride"), T0, T1, 2),
    bad(ValueError, fresh("AddCapacityOverride"), T0, T1, -2),
    bad(TypeError, fresh("AddCapacityOverride"), T0, T1, "2")])
for name in ["SetOpenWindow", "SetClosedWindow"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(fresh(n), "saturday", T0, T1), ok(fresh(n), "new", T0, T1),
        bad(ValueError, fresh(n), " ", T0, T1), bad(TypeError, fresh(n), 5, T0, T1),
        bad(UnicodeEncodeError, fresh(n), "\ud800", T0, T1)])
case("PlenvoraCalendar.SetCapacityWindow", lambda w: [
    ok(fresh("SetCapacityWindow"), "rush", T0, T1, 2),
    bad(ValueError, fresh("SetCapacityWindow"), "rush", T1, T0, 2),
    bad(TypeError, fresh("SetCapacityWindow"), "rush", T0, T1)])
case("PlenvoraCalendar.GetEntry", lambda w: [
    ok(w.office.GetEntry, "rush"), ok(w.office.GetEntry, "none"),
    bad(TypeError, w.office.GetEntry, None)])
case("PlenvoraCalendar.RemoveEntry", lambda w: [
    ok(fresh("RemoveEntry"), "rush"), ok(fresh("RemoveEntry"), "none"),
    bad(TypeError, fresh("RemoveEntry"), 1)])
for name in ["ClearOpenRules", "ClearOpenWindows", "ClearBreakRules", "ClearClosedWindows",
             "ClearCapacityOverrides", "ClearEntries", "Clear"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(fresh(n)), bad(TypeError, fresh(n), 1), bad(RuntimeError, getattr(w.composite, n))])

# PlenvoraCalendar: queries
case("PlenvoraCalendar.Analyze", lambda w: [
    ok(w.office.Analyze, MID), ok(w.office.Analyze, T0, T1), ok(w.composite.Analyze, MID, HOUR),
    bad(ValueError, w.office.Analyze, T1, T0), bad(AttributeError, w.office.Analyze, MID, "x"),
    bad(ValueError, w.office.Analyze, MID, None, dt.timedelta(0))])
case("PlenvoraCalendar.GetCapacityAt", lambda w: [
    ok(w.office.GetCapacityAt, MID), ok(w.composite.GetCapacityAt, MID),
    bad(TypeError, w.office.GetCapacityAt, 5)])
case("PlenvoraCalendar.CanWork", lambda w: [
    ok(w.office.CanWork, MID), ok(w.composite.CanWork, w.window), bad(TypeError, w.office.CanWork, 5)])
case("PlenvoraCalendar.HasCapacity", lambda w: [
    ok(w.office.HasCapacity, MID, 2), ok(w.composite.HasCapacity, w.window, 1),
    bad(ValueError, w.office.HasCapacity, MID, 0), bad(TypeError, w.office.HasCapacity, 5, 1)])
case("PlenvoraCalendar.GetNextOpenTime", lambda w: [
    ok(w.office.GetNextOpenTime, T1), ok(w.office.GetNextOpenTime, T1, LATER),
    bad(TypeError, w.office.GetNextOpenTime, T1, 5)])
for name in ["AddWorkDuration", "TraceWorkDuration"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(getattr(w.office, n), T0, 3 * HOUR), ok(getattr(w.composite, n), T0, HOUR),
        bad(RuntimeError, getattr(w.office, n), T0, 30 * HOUR, LATER),
        bad(ValueError, getattr(w.office, n), T0, -HOUR),
        bad(AttributeError, getattr(w.office, n), T0, 5)])
for name in ["GetWorkingDuration", "GetWorkingTicks", "GetOpenWindows", "GetCapacityWindows",
             "GetUnavailableWindows", "GetStateWindows"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(getattr(w.office, n), T0, LATER), ok(getattr(w.composite, n), T0, LATER),
        bad(ValueError, getattr(w.office, n), T1, T0), bad(TypeError, getattr(w.office, n), T0, 5)])
for name in ["GetWindowsAt", "GetCurrentOpenWindow", "GetCurrentUnavailableWindow",
             "GetNextTransitionTime", "GetPreviousTransitionTime", "GetNearestTransitionTime"]:
    case(f"PlenvoraCalendar.{name}", lambda w, n=name: [
        ok(getattr(w.office, n), MID), ok(getattr(w.composite, n), MID, HOUR),
        bad(ValueError, getattr(w.office, n), MID, -HOUR),
        bad(TypeError, getattr(w.office, n), "noon")])
case("PlenvoraCalendar.FindFirstSlot", lambda w: [
    ok(w.office.FindFirstSlot, T0, HOUR), ok(w.composite.FindFirstSlot, T0, HOUR, 1, LATER),
    bad(ValueError, w.office.FindFirstSlot, T0, -HOUR),
    bad(TypeError, w.office.FindFirstSlot, T0, HOUR, None)])

# Point and range queries
for name in ["CanWork", "GetCapacity"]:
    case(f"PlenvoraPointQuery.{name}", lambda w, n=name: [
        ok(getattr(w.point, n)), bad(TypeError, getattr(w.point, n), 1)])
case("PlenvoraPointQuery.HasCapacity", lambda w: [
    ok(w.point.HasCapacity, 2), bad(ValueError, w.point.HasCapacity, 0),
    bad(TypeError, w.point.HasCapacity, "2")])
for name in ["Analyze", "GetWindows", "GetCurrentOpenWindow", "GetCurrentUnavailableWindow",
             "GetNextTransitionTime", "GetPreviousTransitionTime", "GetNearestTransitionTime"]:
    case(f"PlenvoraPointQuery.{name}", lambda w, n=name: [
        ok(getattr(w.point, n)), ok(getattr(w.point, n), HOUR),
        bad(ValueError, getattr(w.point, n), -HOUR), bad(AttributeError, getattr(w.point, n), 5)])
case("PlenvoraPointQuery.GetNextOpenTime", lambda w: [
    ok(w.point.GetNextOpenTime), ok(w.point.GetNextOpenTime, LATER),
    bad(TypeError, w.point.GetNextOpenTime, 5)])
for name in ["AddWorkDuration", "TraceWorkDuration"]:
    case(f"PlenvoraPointQuery.{name}", lambda w, n=name: [
        ok(getattr(w.point, n), HOUR), bad(RuntimeError, getattr(w.point, n), 30 * HOUR, LATER),
        bad(ValueError, getattr(w.point, n), -HOUR), bad(AttributeError, getattr(w.point, n), 5)])
for name in ["GetOpenWindows", "GetUnavailableWindows", "GetStateWindows", "Analyze",
             "GetWorkingDuration", "GetWorkingTicks", "CanWork"]:
    case(f"PlenvoraRangeQuery.{name}", lambda w, n=name: [
        ok(getattr(w.range, n)), bad(TypeError, getattr(w.range, n), 1)])
case("PlenvoraRangeQuery.GetCapacityWindows", lambda w: [
    ok(w.range.GetCapacityWindows), ok(w.range.GetCapacityWindows, 2),
    bad(ValueError, w.range.GetCapacityWindows, 0)])
case("PlenvoraRangeQuery.HasCapacity", lambda w: [
    ok(w.range.HasCapacity, 1), bad(ValueError, w.range.HasCapacity, 0),
    bad(TypeError, w.range.HasCapacity, None)])
case("PlenvoraRangeQuery.FindFirstSlot", lambda w: [
    ok(w.range.FindFirstSlot, HOUR), ok(w.range.FindFirstSlot, HOUR, 3),
    bad(ValueError, w.range.FindFirstSlot, -HOUR), bad(AttributeError, w.range.FindFirstSlot, 1)])

# Timelines and batches
case("PlenvoraTimeline.Window", lambda w: [read(w.timeline, "Window")])
for name in ["GetCapacityAt", "CanWork"]:
    case(f"PlenvoraTimeline.{name}", lambda w, n=name: [
        ok(getattr(w.timeline, n), MID), bad(ValueError, getattr(w.timeline, n), JANUARY[1]),
        bad(TypeError, getattr(w.timeline, n), 5)])
case("PlenvoraTimeline.GetCapacitiesAt", lambda w: [
    ok(w.timeline.GetCapacitiesAt, [T0, MID, T1]), ok(w.timeline.GetCapacitiesAt, ()),
    bad(ValueError, w.timeline.GetCapacitiesAt, [T0, JANUARY[1]]),
    bad(TypeError, w.timeline.GetCapacitiesAt, [T0, 5]),
    bad(TypeError, w.timeline.GetCapacitiesAt, {T0})])
case("PlenvoraTimeline.Analyze", lambda w: [
    ok(w.timeline.Analyze, MID), ok(w.timeline.Analyze, MID, None, True),
    ok(w.timeline.Analyze, T0, T1), bad(ValueError, w.timeline.Analyze, T1, T0),
    bad(TypeError, w.timeline.Analyze, MID, None, 1)])
case("PlenvoraTimeline.AnalyzeMany", lambda w: [
    ok(w.timeline.AnalyzeMany, [T0, MID]), ok(w.timeline.AnalyzeMany, (MID,), True),
    bad(ValueError, w.timeline.AnalyzeMany, [JANUARY[1]]),
    bad(TypeError, w.timeline.AnalyzeMany, "x")])
for name in ["AnalyzeRange", "GetStateWindows", "GetOpenWindows", "GetUnavailableWindows",
             "GetCapacityWindows", "GetWorkingDuration"]:
    case(f"PlenvoraTimeline.{name}", lambda w, n=name: [
        ok(getattr(w.timeline, n), T0, LATER), bad(ValueError, getattr(w.timeline, n), T1, T0),
        bad(ValueError, getattr(w.timeline, n), T0, dt.datetime(2024, 3, 1)),
        bad(TypeError, getattr(w.timeline, n), T0, 5)])
case("PlenvoraTimeline.FindFirstSlot", lambda w: [
    ok(w.timeline.FindFirstSlot, T0, HOUR), ok(w.timeline.FindFirstSlot, T0, HOUR, 2, LATER),
    bad(ValueError, w.timeline.FindFirstSlot, T0, -HOUR),
    bad(AttributeError, w.timeline.FindFirstSlot, T0, 1)])
def batch_calls(w, name):
    make = p.PlenvoraTimelineBatch if name == "__new__" else p.PlenvoraTimelineBatch.Create
    return [ok(make, [w.timeline, w.timeline]), ok(make, iter([w.timeline])),
            bad(TypeError, make, [w.timeline, 1]), bad(TypeError, make, 5)]


for name in ["__new__", "Create"]:
    case(f"PlenvoraTimelineBatch.{name}", lambda w, n=name: batch_calls(w, n))
case("PlenvoraTimelineBatch.Count", lambda w: [read(w.batch, "Count")])
case("PlenvoraTimelineBatch.GetCapacitiesAt", lambda w: [
    ok(w.batch.GetCapacitiesAt, MID), bad(ValueError, w.batch.GetCapacitiesAt, JANUARY[1]),
    bad(TypeError, w.batch.GetCapacitiesAt, 5)])
case("PlenvoraTimelineBatch.Analyze", lambda w: [
    ok(w.batch.Analyze, MID), ok(w.batch.Analyze, MID, True),
    bad(ValueError, w.batch.Analyze, JANUARY[1]), bad(TypeError, w.batch.Analyze, MID, 0)])

# Definitions
case("PlenvoraDefinition.ToCalendar", lambda w: [
    ok(w.definition.ToCalendar), bad(TypeError, w.definition.ToCalendar, 1)])
case("PlenvoraDefinition.ToJson", lambda w: [
    ok(w.definition.ToJson), ok(w.definition.ToJson, indented=True),
    bad(TypeError, w.definition.ToJson, None)])
case("PlenvoraDefinition.FromJson", lambda w: [
    ok(p.PlenvoraDefinition.FromJson, w.json),
    bad(ValueError, p.PlenvoraDefinition.FromJson, '{"defaultCapacity": "x"}'),
    bad(TypeError, p.PlenvoraDefinition.FromJson, None)])


class MallInfo2(ctypes.Structure):
    _fields_ = [(name, ctypes.c_size_t) for name in
                ["arena", "ordblks", "smblks", "hblks", "hblkhd", "usmblks", "fsmblks",
                 "uordblks", "fordblks", "keepcost"]]


def c_library_mallinfo2():
    """The C library's mallinfo2, or None where it has none (only glibc has it) or cannot be
    loaded by name (Windows)."""
    libc = ctypes.util.find_library("c")
    if libc is None:
        return None
    try:
        mallinfo2 = ctypes.CDLL(libc).mallinfo2
    except (OSError, AttributeError):
        return None
    mallinfo2.restype = MallInfo2
    return mallinfo2


MALLINFO2 = c_library_mallinfo2()


def allocated_heap():
    """Bytes in use by malloc, or None where that cannot be read (no glibc, a sanitizer)."""
    if MALLINFO2 is None:
        return None
    heap = MALLINFO2()
    return heap.uordblks + heap.hblkhd or None


def measure(call):
    # Immortal objects (Python 3.12 and later) keep no count that could show a leak, and a
    # module built for an older stable ABI makes theirs drift.
    watched = [obj for obj in call.watched() if sys.getrefcount(obj) < 2**30]
    gc.collect()
    refs = [sys.getrefcount(obj) for obj in watched]
    blocks, heap = sys.getallocatedblocks(), allocated_heap()
    for _ in range(LOOPS):
        call()
    gc.collect()
    ref_growth = [sys.getrefcount(obj) - before for obj, before in zip(watched, refs)]
    heap_after = allocated_heap()
    heap_growth = heap_after - heap if heap and heap_after else 0
    return ref_growth, sys.getallocatedblocks() - blocks, heap_growth


@pytest.mark.parametrize("member", sorted(CASES))
def test_no_growth(member):
    calls = CASES[member](WORLD)
    for call in calls:
        call()
        for _ in range(min(200, LOOPS)):  # fill the interpreter's caches and free lists first
            call()
        ref_growth, block_growth, heap_growth = measure(call)
        # A leak grows by at least one reference or block per call; allow small noise.
        noise = max(LOOPS // 10, 50)
        assert max(map(abs, ref_growth)) < noise, (call.function, call.args, ref_growth)
        assert abs(block_growth) < noise, (call.function, call.args, block_growth)
        assert heap_growth < 8 * LOOPS + 16384, (call.function, call.args, heap_growth)


@pytest.mark.skipif(platform.libc_ver()[0] != "glibc", reason="only glibc has mallinfo2")
def test_heap_is_watched_on_glibc():
    assert MALLINFO2 is not None


def test_every_member_has_a_case():
    """Every method, property, constructor and comparison of the module is in the table."""
    constants = {"DayOfWeek", "PlenvoraEntryKind", "PlenvoraWindowKind"}
    missing = []
    for cls in CLASSES:
        if cls.__name__ in constants:
            continue
        for name, member in vars(cls).items():
            if name[0].isupper() and f"{cls.__name__}.{name}" not in CASES:
                missing.append(f"{cls.__name__}.{name}")
    assert missing == []
