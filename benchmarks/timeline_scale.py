"""Compiled timelines at scale: answers whose cost does not grow with the timeline, and batch
answers that hold no more memory than their result.

Run by bench.py with the other workloads, on the helpers of harness.py.
"""

import datetime as dt
import operator
import random
import sys

import harness
from harness import DAY, HOUR, Calendar
CENTURY_START, CENTURY_END = dt.datetime(2025, 1, 1), dt.datetime(2125, 1, 1)
WEEK_START = dt.datetime(2025, 1, 6)  # a Monday
WEEK_END = WEEK_START + 7 * DAY


def century_calendar():
    """Monday to Friday 09:00-17:00 with a 12:00-13:00 break and ten holidays a year for 100
    years."""
    calendar = harness.lunch_calendar()
    rng = random.Random(7)
    for year in range(2025, 2125):
        for day in rng.sample(range(365), 10):
            calendar.AddHoliday(dt.date(year, 1, 1) + day * DAY)
    return calendar


def week_starts(count, seed):
    """Instants in the first three days of the week, so that a 3-hour slot lies in that week."""
    rng = random.Random(seed)
    return [WEEK_START + dt.timedelta(seconds=rng.randrange(3 * 86400)) for _ in range(count)]


def against_one_week(n, name, century, week, agree):
    harness.row(n, f"{name}, one week", week)
    ratio = harness.row(n, f"{name}, 100 years (ratio: to one week)", century, week,
                        len(century[1]))
    harness.target("T1", f"{n:,} {name}, 100 years / one week", ratio, agree and ratio <= 2,
                   "≤ 2×")


def century_timeline(sizes, budget):
    if harness.pending("T1. Timeline over 100 years", (Calendar, "Compile")):
        return
    calendar = century_calendar()
    century = calendar.Compile(CENTURY_START, CENTURY_END)
    week = calendar.Compile(WEEK_START, WEEK_END)
    segments = len(century.GetStateWindows(CENTURY_START, CENTURY_END))
    harness.table_head(f"T1. Timeline over 100 years ({segments:,} segments) against one over a"
                       " week: FindFirstSlot of 3 hours from the week, GetWorkingDuration of the"
                       " whole range")
    three = 3 * HOUR
    for n in sizes:
        starts = [(s, three) for s in week_starts(n, seed=n + 7)]
        long_slot = harness.measure(century.FindFirstSlot, starts, budget=budget)
        short_slot = harness.measure(week.FindFirstSlot, starts)
        agree = harness.check("FindFirstSlot, the two timelines", long_slot[1], short_slot[1],
                              operator.eq)
        against_one_week(n, "FindFirstSlot", long_slot, short_slot, agree)

        whole = harness.measure(century.GetWorkingDuration, [(CENTURY_START, CENTURY_END)] * n,
                                budget=budget)
        short = harness.measure(week.GetWorkingDuration, [(WEEK_START, WEEK_END)] * n)
        agree = harness.check("GetWorkingDuration of the whole range against the calendar's",
                              whole[1][:1],
                              [calendar.GetWorkingDuration(CENTURY_START, CENTURY_END)],
                              operator.eq)
        against_one_week(n, "GetWorkingDuration", whole, short, agree)


def capacities_memory(count):
    if harness.pending("T2. GetCapacitiesAt memory", (Calendar, "Compile")):
        return
    timeline = century_calendar().Compile(CENTURY_START, dt.datetime(2026, 1, 1))
    instants = harness.random_instants(count, seed=count + 8)
    harness.table_head(f"T2. GetCapacitiesAt on {count:,} instants:"
                       " peak memory growth during the call")
    timing = harness.measure(timeline.GetCapacitiesAt, [(instants,)], chunk=1, scale=count)
    size = sys.getsizeof(timing[1][0])  # its capacities, 0 and 1, are the interpreter's shared ints
    ratio = timing[2] / size
    harness.row(count, "plenvora", timing)
    print(f"| {count:,} | the returned list | | | {harness.fmt_bytes(size)} |")
    harness.target("T2", f"{count:,} instants: peak growth / returned list", ratio, ratio <= 1.5,
                   "≤ 1.5×")


def run(quick):
    century_timeline([1_000, 10_000] if quick else [10_000, 100_000], 1.0 if quick else 5.0)
    capacities_memory(1_000_000)
