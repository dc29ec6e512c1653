"""Big calendars against small ones: a question about one week should cost what the week holds.

Run by bench.py with the other workloads, on the helpers of harness.py.
"""

import datetime as dt
import random
import subprocess
import sys

import plenvora
from harness import (DAY, HOUR, flush_notes, fmt_bytes, fmt_time, lunch_calendar, measure,
                     measure_alternating, row, table_head, target)

ITEMS = 100_000
WEEK = 7 * DAY
EDIT_BUDGET = 20.0  # seconds; a slower run of edits is timed on its first calls only


def random_instant(rng, first_year, years):
    start = dt.datetime(first_year, 1, 1)
    return start + dt.timedelta(seconds=rng.randrange(years * 365 * 86400))


def week_questions():
    """The three one-week questions, each over (calendar, start, end) triples."""
    return {
        "GetWorkingDuration": lambda c, s, e: c.GetWorkingDuration(s, e),
        "GetCapacityAt": lambda c, s, e: c.GetCapacityAt(s + 3 * DAY),
        "GetOpenWindows": lambda c, s, e: c.GetOpenWindows(s, e),
    }


def compare_week_questions(workload, label, loaded, plain, alike):
    """Times each question on the loaded inputs against the plain ones; with alike, both must
    answer the same."""
    chunk = max(1, len(loaded) // 20)  # a median over 20 chunks, however few the questions
    for name, question in week_questions().items():
        small, big = measure_alternating([(question, plain), (question, loaded)], chunk)
        same = not alike or big[1] == small[1]
        row(len(plain), f"{name}, without them", small)
        ratio = row(len(loaded), f"{name}, {label}", big, small)
        target(workload, f"one-week {name}, {label} / without", ratio, same and ratio <= 1.5,
               "≤ 1.5×")


def holidays_against_none(count):
    rng = random.Random(1)
    loaded, plain = lunch_calendar(), lunch_calendar()
    first = dt.date(1800, 1, 1).toordinal()
    days = dt.date(2300, 1, 1).toordinal() - first
    for ordinal in rng.sample(range(days), ITEMS):
        loaded.AddHoliday(dt.date.fromordinal(first + ordinal))
    weeks = [(s, s + WEEK) for s in (random_instant(rng, 1800, 499) for _ in range(count))]
    table_head(f"S1. One-week questions, lunch-break calendar with {ITEMS:,} holidays in 1800–2300")
    compare_week_questions("S1", f"{ITEMS:,} holidays",
                           [(loaded, s, e) for s, e in weeks], [(plain, s, e) for s, e in weeks],
                           alike=False)


def capacity_entries(rng, years):
    entries = []
    for i in range(ITEMS):
        start = random_instant(rng, 1950, years)
        entries.append((f"e{i}", start, start + dt.timedelta(hours=rng.randrange(1, 48)),
                        rng.randrange(0, 4)))
    return entries


def entries_against_the_week(count):
    rng = random.Random(2)
    entries = capacity_entries(rng, 100)
    loaded = lunch_calendar()
    for entry in entries:
        loaded.SetCapacityWindow(*entry)
    # The first question takes the edits into the index in one pass; time that apart.
    first = measure(loaded.GetCapacityAt, [(dt.datetime(2000, 1, 1),)], chunk=1)
    loaded_in, plain_in = [], []
    for _ in range(count):
        start = random_instant(rng, 1950, 100)
        end = start + WEEK
        plain = lunch_calendar()
        for entry in entries:
            if entry[1] < end and entry[2] > start:
                plain.SetCapacityWindow(*entry)
        # A calendar's first question also takes in its items and rules; ask it before timing.
        plain.GetWorkingDuration(start, end)
        loaded_in.append((loaded, start, end))
        plain_in.append((plain, start, end))
    table_head(f"S2. One-week questions, {ITEMS:,} capacity entries over 100 years")
    row(1, "the first question after the edits", first)
    compare_week_questions("S2", f"{ITEMS:,} entries", loaded_in, plain_in, alike=True)


def entry_edits():
    rng = random.Random(3)
    entries = capacity_entries(rng, 100)
    replaced = [(i, s + DAY, e + DAY, c) for i, s, e, c in entries]
    removals = [(i,) for i, *_ in entries]
    rng.shuffle(removals)
    calendar, windows = lunch_calendar(), lunch_calendar()
    table_head(f"S3. {ITEMS:,} entry edits one call at a time, against AddOpenWindow")
    floor = measure(windows.AddOpenWindow, [(s, e) for _, s, e, _ in entries])
    row(ITEMS, "AddOpenWindow", floor)
    for what, op, inputs in (("SetCapacityWindow, new ids", calendar.SetCapacityWindow, entries),
                             ("SetCapacityWindow, replacing", calendar.SetCapacityWindow, replaced),
                             ("RemoveEntry", calendar.RemoveEntry, removals)):
        timing = measure(op, inputs, budget=EDIT_BUDGET)
        ratio = row(ITEMS, what, timing, floor, len(timing[1]))
        target("S3", f"{what} / AddOpenWindow", ratio, ratio <= 3, "≤ 3×")


def interleaved():
    rng = random.Random(4)
    entries = capacity_entries(rng, 100)
    weeks = [(s, s + WEEK) for s in (random_instant(rng, 1950, 100) for _ in range(ITEMS))]
    calendar = lunch_calendar()

    def round_trip(i, entry, week):
        if i % 2:
            calendar.SetCapacityWindow(*entry)
        else:
            calendar.AddOpenWindow(entry[1], entry[2])
        return calendar.GetWorkingDuration(*week)

    table_head(f"S4. {ITEMS:,} rounds of one edit and one one-week GetWorkingDuration")
    rounds = measure(round_trip, [(i, e, w) for i, (e, w) in enumerate(zip(entries, weeks))],
                     budget=EDIT_BUDGET)
    alone = measure(calendar.GetWorkingDuration, weeks)
    row(ITEMS, "the queries alone, on the final calendar", alone)
    ratio = row(ITEMS, "edit and query", rounds, alone)
    target("S4", "rounds / the queries alone", ratio, ratio <= 3, "< 3×")


def monthly_items(count):
    start, years = dt.datetime(1950, 1, 1), 100
    plain = lunch_calendar()
    loaded = lunch_calendar()
    for month in range(12 * years):
        first = dt.datetime(1950 + month // 12, 1 + month % 12, 1)
        saturday = first + (5 - first.weekday()) % 7 * DAY
        loaded.AddOpenWindow(saturday + 9 * HOUR, saturday + 13 * HOUR)
        loaded.AddCapacityOverride(first + 10 * DAY, first + 12 * DAY, 2)
    items = 2 * 12 * years
    end = dt.datetime(1950 + years, 1, 1)
    table_head(f"S5. {years}-year questions, one open window and one capacity override a month")
    floor = measure(plenvora.TimeWindow, [(start, end)] * count)
    row(count, "floor: TimeWindow(start, end)", floor)
    # About 90 years of the 35-hour weeks.
    hours = dt.timedelta(hours=35 * 52 * 90)
    for name, inputs in (("GetWorkingDuration", [(start, end)] * count),
                         ("AddWorkDuration", [(start, hours, end)] * count)):
        without = measure(getattr(plain, name), inputs)
        with_items = measure(getattr(loaded, name), inputs)
        row(count, f"{name}, rules only", without)
        row(count, f"{name}, with {items:,} items", with_items)
        per_item = (with_items[0] - without[0]) / items
        ratio = per_item / floor[0]
        print(f"| | {name}: added cost per item | {fmt_time(per_item)} | {ratio:.2f}× floor | |")
        target("S5", f"{name}: added cost per item / floor", ratio, ratio <= 0.5, "≤ 0.5×")


# Resident memory per item of 100,000 holidays, then of 100,000 capacity entries with short ids,
# each after the first question; in a process of its own, so that no earlier run shapes the heap.
MEMORY_PER_ITEM = """
import datetime as dt, gc, random
import plenvora

def resident():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmRSS"))

rng = random.Random(1)
days = [dt.date(1800, 1, 1) + dt.timedelta(days=d) for d in rng.sample(range(182_000), 100_000)]
starts = [dt.datetime(1950, 1, 1) + dt.timedelta(seconds=rng.randrange(100 * 365 * 86400))
          for _ in range(100_000)]
ids = [f"e{i}" for i in range(100_000)]
gc.collect()
base = resident()
holidays = plenvora.PlenvoraCalendar.Weekdays(dt.time(9), dt.time(17))
for day in days:
    holidays.AddHoliday(day)
holidays.GetCapacityAt(dt.datetime(2000, 1, 1))
gc.collect()
after_holidays = resident()
entries = plenvora.PlenvoraCalendar.Weekdays(dt.time(9), dt.time(17))
for i, start in zip(ids, starts):
    entries.SetCapacityWindow(i, start, start + dt.timedelta(hours=5), 2)
entries.GetCapacityAt(dt.datetime(2000, 1, 1))
gc.collect()
print((after_holidays - base) / 100_000, (resident() - after_holidays) / 100_000)
"""

# The same measure on the calendar record before it held an index: bytes per item.
RECORD_BYTES = {"holiday": 39, "capacity entry": 71}


def memory_per_item():
    out = subprocess.run([sys.executable, "-c", MEMORY_PER_ITEM], check=True, capture_output=True,
                         text=True).stdout.split()
    flush_notes()
    print(f"\n### S6. Resident memory per item, {ITEMS:,} of them, after the first question\n")
    print("| items | kind | bytes per item | ratio to the record alone |")
    print("|---:|---|---:|---:|")
    for (kind, record), measured in zip(RECORD_BYTES.items(), map(float, out)):
        ratio = measured / record
        print(f"| {ITEMS:,} | {kind} | {measured:.0f} B | {ratio:.2f}× of {record} B |")
        target("S6", f"memory per {kind} / the record alone", ratio, ratio <= 2, "≤ 2×")


# Resident memory growth through entry edits with no question between them (one id set again and
# again, then an entry set and removed again and again), and through edits that each meet a
# one-week question; in a process of its own, as above.
EDITS_WITHOUT_QUESTIONS = """
import datetime as dt, gc
import plenvora

def resident():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmRSS"))

calendar = plenvora.PlenvoraCalendar.Weekdays(dt.time(9), dt.time(17))
start, hour, week = dt.datetime(2025, 1, 6, 10), dt.timedelta(hours=1), dt.timedelta(days=7)
ends = [start + hour * (1 + i % 8) for i in range(8)]
calendar.GetWorkingDuration(start, start + week)
gc.collect()
base = resident()
for i in range(3_000_000):
    calendar.SetOpenWindow("x", start, ends[i % 8])
for i in range(500_000):
    calendar.SetOpenWindow("y", start, ends[i % 8])
    calendar.RemoveEntry("y")
unasked = resident() - base
calendar.GetWorkingDuration(start, start + week)
gc.collect()
base = resident()
for i in range(1_000_000):
    calendar.SetOpenWindow("x", start, ends[i % 8])
    calendar.GetWorkingDuration(start, start + week)
print(unasked, resident() - base)
"""


def edits_without_questions():
    out = subprocess.run([sys.executable, "-c", EDITS_WITHOUT_QUESTIONS], check=True,
                         capture_output=True, text=True).stdout.split()
    unasked, asked = map(int, out)
    flush_notes()
    print("\n### S7. Resident memory growth through entry edits, in a process of its own\n")
    print("| edits | growth |")
    print("|---|---:|")
    print("| 3,000,000 upserts of one id, then 500,000 upserts and removals, no question "
          f"| {fmt_bytes(unasked)} |")
    print(f"| 1,000,000 upserts of one id, each with a one-week question | {fmt_bytes(asked)} |")
    for what, growth in (("edits with no question", unasked), ("edits with questions", asked)):
        target("S7", f"{what}: growth / 5 MiB", growth / (5 * 2**20), growth < 5 * 2**20, "< 1×")


def run(quick):
    count = 200 if quick else 2_000
    holidays_against_none(count)
    entries_against_the_week(20 if quick else 200)
    entry_edits()
    interleaved()
    monthly_items(20 if quick else 100)
    memory_per_item()
    edits_without_questions()
