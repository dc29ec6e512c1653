"""A calendar read on one thread while another edits it: a reading call holds a shared borrow,
and an edit that arrives meanwhile would be refused with "Already borrowed". The interpreter
hands over to another thread only while Python code runs, so a reading call whose arguments run
no Python code of the caller's must never be seen by an edit. Garbage with finalizers makes every
collection that a call triggers run Python code, and so hand over, at the worst moment."""

import datetime as dt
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
    "Entries": lambda c: c.Entries,
}


class Garbage:
    """A cycle with a finalizer: only a collection frees it, and then runs Python code."""

    def __init__(self):
        self.me = self

    def __del__(self):
        sum(range(50))


@pytest.mark.parametrize("read", READS.values(), ids=READS)
def test_edits_are_not_refused_while_another_thread_reads(read):
    calendar = p.PlenvoraCalendar.Weekdays(dt.time(9), dt.time(17))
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
