"""A calendar read on one thread while another edits it: a reading call holds a shared borrow,
and an edit that arrives meanwhile would be refused with "Already borrowed". The interpreter
hands over to another thread only while Python code runs, so a reading call whose arguments run
no Python code of the caller's must never be seen by an edit. A collection runs Python code (its
callbacks, the finalizers of the garbage), so none may start while a calendar is borrowed: a
method or property answers with a list only after the borrow has ended."""

import datetime as dt
import gc
import sys
import threading
import time

import pytest

import plenvora as p

MONDAY = dt.datetime(2025, 1, 6, 10)
FRIDAY = dt.datetime(2025, 1, 10, 18)
WINDOW = p.TimeWindow(MONDAY, FRIDAY)
HOUR = dt.timedelta(hours=1)
DAY = dt.timedelta(days=1)
OTHER = p.PlenvoraCalendar.Weekdays(dt.time(8), dt.time(12))

READS = {
    "CanWork(datetime)": lambda c: c.CanWork(MONDAY),
    "CanWork(window)": lambda c: c.CanWork(WINDOW),
    "HasCapacity(datetime)": lambda c: c.HasCapacity(MONDAY, 1),
    "HasCapacity(window)": lambda c: c.HasCapacity(WINDOW, 2),
    "GetCapacityAt": lambda c: c.GetCapacityAt(MONDAY),
    "GetNextOpenTime": lambda c: c.GetNextOpenTime(MONDAY, FRIDAY),
    "AddWorkDuration": lambda c: c.AddWorkDuration(MONDAY, HOUR, FRIDAY),
    "TraceWorkDuration": lambda c: c.TraceWorkDuration(MONDAY, HOUR),
    "GetWorkingDuration": lambda c: c.GetWorkingDuration(MONDAY, FRIDAY),
    "GetWorkingTicks": lambda c: c.GetWorkingTicks(MONDAY, FRIDAY),
    "GetOpenWindows": lambda c: c.GetOpenWindows(MONDAY, FRIDAY),
    "GetCapacityWindows": lambda c: c.GetCapacityWindows(MONDAY, FRIDAY, 1),
    "GetUnavailableWindows": lambda c: c.GetUnavailableWindows(MONDAY, FRIDAY),
    "GetStateWindows": lambda c: c.GetStateWindows(MONDAY, FRIDAY),
    "GetWindowsAt": lambda c: c.GetWindowsAt(MONDAY, DAY),
    "GetCurrentOpenWindow": lambda c: c.GetCurrentOpenWindow(MONDAY, DAY),
    "GetCurrentUnavailableWindow": lambda c: c.GetCurrentUnavailableWindow(MONDAY),
    "GetNextTransitionTime": lambda c: c.GetNextTransitionTime(MONDAY, DAY),
    "GetPreviousTransitionTime": lambda c: c.GetPreviousTransitionTime(MONDAY),
    "GetNearestTransitionTime": lambda c: c.GetNearestTransitionTime(MONDAY, DAY),
    "FindFirstSlot": lambda c: c.FindFirstSlot(MONDAY, HOUR, 1, FRIDAY),
    "Analyze(instant, end)": lambda c: c.Analyze(MONDAY, FRIDAY),
    "Analyze(instant, radius)": lambda c: c.Analyze(MONDAY, DAY),
    "Analyze(instant, searchRadius)": lambda c: c.Analyze(MONDAY, searchRadius=DAY),
    "At": lambda c: c.At(MONDAY).CanWork(),
    "Between": lambda c: c.Between(MONDAY, FRIDAY).CanWork(),
    "Compile": lambda c: c.Compile(MONDAY, FRIDAY),
    "And": lambda c: c.And(OTHER),
    "ToJson": lambda c: c.ToJson(True),
    "GetEntry": lambda c: c.GetEntry("e"),
    "DefaultCapacity": lambda c: c.DefaultCapacity,
    "IsComposite": lambda c: c.IsComposite,
    "Components": lambda c: c.Components,
    "OpenRules": lambda c: c.OpenRules,
    "BreakRules": lambda c: c.BreakRules,
    "OpenWindows": lambda c: c.OpenWindows,
    "ClosedWindows": lambda c: c.ClosedWindows,
    "CapacityOverrides": lambda c: c.CapacityOverrides,
    "Entries": lambda c: c.Entries,
}

# The members that answer with a list, each a fresh object that the collector tracks.
LISTS = {
    name: READS[name]
    for name in [
        "GetOpenWindows", "GetCapacityWindows", "GetUnavailableWindows", "GetStateWindows",
        "GetWindowsAt", "Components", "OpenRules", "BreakRules", "OpenWindows", "ClosedWindows",
        "CapacityOverrides", "Entries",
    ]
}


def busy_calendar():
    """A calendar with an item in every list, so that every list answer has items."""
    calendar = p.PlenvoraCalendar.Weekdays(dt.time(9), dt.time(17))
    calendar.AddBreakRule(1, dt.time(12), dt.time(13))
    calendar.AddOpenWindow(dt.datetime(2025, 1, 11, 9), dt.datetime(2025, 1, 11, 12))
    calendar.AddHoliday(dt.date(2025, 1, 8))
    calendar.AddCapacityOverride(MONDAY, MONDAY + HOUR, 3)
    calendar.SetOpenWindow("e", dt.datetime(2030, 1, 1), dt.datetime(2030, 1, 2))
    return calendar


class Garbage:
    """A cycle with a finalizer: only a collection frees it, and then runs Python code. Its list
    lives until then, so that the interpreter runs out of spare lists between collections and a
    reading call's list is a new object that the collector counts."""

    def __init__(self):
        self.me = self
        self.items = [self]

    def __del__(self):
        sum(range(50))


@pytest.mark.parametrize("read", READS.values(), ids=READS)
def test_edits_are_not_refused_while_another_thread_reads(read):
    calendar = busy_calendar()
    stop = threading.Event()

    def reader():
        while not stop.is_set():
            read(calendar)
            Garbage()

    # Handing over often lets the edits through quickly.
    interval = sys.getswitchinterval()
    sys.setswitchinterval(0.0001)
    thread = threading.Thread(target=reader)
    thread.start()
    refused = 0
    try:
        for i in range(300):
            try:
                calendar.SetOpenWindow("e", dt.datetime(2030, 1, 1), dt.datetime(2030, 1, 2, i % 24))
            except RuntimeError:
                refused += 1
            time.sleep(0.0002)
    finally:
        stop.set()
        thread.join()
        sys.setswitchinterval(interval)
    assert refused == 0


@pytest.mark.parametrize("composite", [False, True], ids=["simple", "composite"])
@pytest.mark.parametrize("read", LISTS.values(), ids=LISTS)
def test_no_collection_starts_while_a_list_answer_holds_the_calendar(read, composite):
    """Each call starts with the collector past its lowest threshold and the interpreter's spare
    lists used up, so that the first new object that the collector tracks starts a collection:
    the answer's list. Reading a datetime argument makes small tuples under the borrow (it may
    run the caller's code, so it cannot wait); spares of those are made first. Every collection
    start tries an edit."""
    calendar = busy_calendar()
    if composite:
        calendar = calendar.And(OTHER)
    read(calendar)  # the interpreter's first call of the reader makes objects of its own
    refused = []
    started = []

    def try_edit(phase, info):
        if phase == "start":
            started.append(phase)
            try:
                calendar.SetClosedWindow("probe", dt.datetime(2040, 1, 1), dt.datetime(2040, 1, 2))
            except RuntimeError as error:  # a composite refuses every edit; count only conflicts
                if str(error) == "Already borrowed":
                    refused.append(error)

    thresholds = gc.get_threshold()
    gc.callbacks.append(try_edit)
    try:
        for _ in range(3):
            gc.set_threshold(10**6)  # no collection while the stage is set
            spares = [((i,), (i, i)) for i in range(100)]
            del spares
            held = [[] for _ in range(100)]
            gc.set_threshold(1)
            read(calendar)
            del held  # gives the spare lists back
    finally:
        gc.set_threshold(*thresholds)
        gc.callbacks.remove(try_edit)
    assert refused == []
    if sys.version_info < (3, 12):  # later versions start collections only between bytecodes
        assert len(started) >= 3
