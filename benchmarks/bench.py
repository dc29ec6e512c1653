"""Times plenvora against the libraries people pick for working-time arithmetic.

Run it through benchmarks/run.sh, which prepares the environment. Every workload first checks
that plenvora and the library it is compared with give the same answers, then prints the median
time per operation, the ratio of the other library's time to plenvora's, and the peak growth of
resident memory during the run.
"""

import argparse
import bisect
import datetime as dt
import json
import operator
import random
import sys
from importlib import metadata

import compile_bench
import composite_bench
import plenvora
import scale
import timeline_scale
from harness import (DAY, HOLIDAYS, HOUR, YEAR_END, YEAR_START, Calendar, check, fmt_bytes,
                     fmt_time, measure, pending, print_targets, random_instants,
                     reference_calendar, row, table_head, target, two_shift_composite)


# ---------------------------------------------------------------- inputs

def random_pairs(count, span_days, seed):
    rng = random.Random(seed)
    return [(a, a + dt.timedelta(seconds=rng.randrange(span_days * 86400)))
            for a in random_instants(count, seed)]


def businesstimedelta_rules():
    import businesstimedelta as btd
    weekdays = [0, 1, 2, 3, 4]
    return btd.Rules([
        btd.WorkDayRule(start_time=dt.time(9), end_time=dt.time(17), working_days=weekdays),
        btd.LunchTimeRule(start_time=dt.time(12), end_time=dt.time(13), working_days=weekdays),
        btd.HolidayRule(HOLIDAYS),
    ])


def seconds_of(delta):
    return delta // dt.timedelta(seconds=1)


# ---------------------------------------------------------------- workloads

def working_duration(sizes, budget):
    if pending("1. GetWorkingDuration", (Calendar, "GetWorkingDuration")):
        return
    from businesstime import BusinessTime
    calendar, flat = reference_calendar(), reference_calendar(with_break=False)
    rules = businesstimedelta_rules()
    daily = BusinessTime(business_hours=(dt.time(9), dt.time(17)), holidays=HOLIDAYS)
    flat_seconds = lambda d: d.days * 8 * 3600 + d.seconds  # businesstime counts 8-hour days
    mine_by_span = {}
    for span in (30, 365):
        table_head(f"1. GetWorkingDuration, spans up to {span} days")
        for n in sizes:
            pairs = random_pairs(n, span, seed=n + span)
            mine = measure(calendar.GetWorkingDuration, pairs)
            mine_flat = measure(flat.GetWorkingDuration, pairs)
            peer = measure(rules.difference, pairs, budget=budget)
            daily_peer = measure(daily.businesstimedelta, pairs, budget=budget)
            agree = check("businesstimedelta", [seconds_of(d) for d in mine[1]],
                          [d.hours * 3600 + d.seconds for d in peer[1]], operator.eq)
            mine_flat_seconds = [seconds_of(d) for d in mine_flat[1]]
            daily_seconds = [flat_seconds(d) for d in daily_peer[1]]

            def evening_to_evening(i):
                """businesstime counts nothing from after closing to after closing on the next working day"""
                (a, b), closing = pairs[i], dt.time(17)
                return (a.time() >= closing and b.time() >= closing and daily_seconds[i] == 0
                        and mine_flat_seconds[i] == 8 * 3600)

            agree_flat = check("businesstime, calendar without the break", mine_flat_seconds,
                               daily_seconds, operator.eq, evening_to_evening)
            row(n, "plenvora", mine)
            r1 = row(n, "businesstimedelta", peer, mine, len(peer[1]))
            row(n, "plenvora, no break", mine_flat)
            r2 = row(n, "businesstime, no break", daily_peer, mine_flat, len(daily_peer[1]))
            target("1", f"{n:,} pairs ≤{span} d vs businesstimedelta", r1, agree and r1 >= 500, "≥ 500×")
            target("1", f"{n:,} pairs ≤{span} d vs businesstime", r2, agree_flat and r2 >= 20, "≥ 20×")
            mine_by_span.setdefault(n, []).append(mine[0])
    for n, (short, long) in mine_by_span.items():
        growth = long / short
        target("1", f"{n:,} pairs: time per call 365 d / 30 d", growth, growth <= 1.5, "flat (≤ 1.5)")


def add_work_duration(sizes, budget):
    if pending("2. AddWorkDuration", (Calendar, "AddWorkDuration")):
        return
    import pandas as pd
    import businesstimedelta as btd
    calendar = reference_calendar()
    forty = dt.timedelta(hours=40)
    offset = pd.offsets.CustomBusinessHour(n=40, start=["09:00", "13:00"], end=["12:00", "17:00"],
                                           holidays=HOLIDAYS)
    peer_delta = btd.BusinessTimeDelta(businesstimedelta_rules(), hours=40)

    def same(mine, theirs):
        # A library may land on the start of the next working period where plenvora stops at
        # the end of the last one: the same place in working time.
        low, high = sorted((mine, theirs))
        return calendar.GetWorkingDuration(low, high) == dt.timedelta(0)

    table_head("2. AddWorkDuration of 40 working hours")
    for n in sizes:
        starts = random_instants(n, seed=n + 2)
        mine = measure(calendar.AddWorkDuration, [(s, forty) for s in starts])
        panda = measure(operator.add, [(pd.Timestamp(s), offset) for s in starts], budget=budget)
        peer = measure(operator.add, [(s, peer_delta) for s in starts], budget=budget)
        agree_pd = check("pandas CustomBusinessHour", mine[1],
                         [t.to_pydatetime() for t in panda[1]], same)
        agree_btd = check("businesstimedelta", mine[1],
                          [t.replace(tzinfo=None) for t in peer[1]], same)
        row(n, "plenvora", mine)
        r1 = row(n, "pandas CustomBusinessHour", panda, mine, len(panda[1]))
        r2 = row(n, "businesstimedelta", peer, mine, len(peer[1]))
        target("2", f"{n:,} starts vs pandas", r1, agree_pd and r1 >= 100, "≥ 100×")
        target("2", f"{n:,} starts vs businesstimedelta", r2, agree_btd and r2 >= 200, "≥ 200×")


def timeline_capacities(sizes, repeats):
    if pending("3. GetCapacitiesAt", (Calendar, "Compile"),
               (plenvora.PlenvoraTimeline, "GetCapacitiesAt")):
        return
    calendar = reference_calendar()
    timeline = calendar.Compile(YEAR_START, YEAR_END)
    floor = Calendar.Window(YEAR_START, YEAR_END).Compile(YEAR_START, YEAR_END)
    segments = timeline.GetStateWindows(YEAR_START, YEAR_END)
    starts = [s.Window.Start for s in segments]
    table_head(f"3. GetCapacitiesAt on a one-year timeline ({len(segments):,} segments), per instant")
    for n in sizes:
        instants = random_instants(n, seed=n + 3)
        mine = measure(timeline.GetCapacitiesAt, [(instants,)] * repeats, chunk=1, scale=n)
        base = measure(floor.GetCapacitiesAt, [(instants,)] * repeats, chunk=1, scale=n)
        agree = check("the state window holding each instant", mine[1][0],
                      [segments[bisect.bisect_right(starts, x) - 1].Capacity for x in instants],
                      operator.eq)
        row(n, "plenvora", mine)
        ratio = 1 / row(n, "floor: a single-segment timeline", base, mine)
        target("3", f"{n:,} instants, one-year timeline / floor", ratio, agree and ratio <= 1.5, "≤ 1.5×")


def busy_calendar(years):
    """The reference calendar with 100 holidays and 50 Saturday windows over the years."""
    rng = random.Random(4)
    calendar = reference_calendar()
    days = (dt.datetime(2025 + years, 1, 1) - YEAR_START).days
    for day in rng.sample(range(days), 100):
        calendar.AddHoliday((YEAR_START + day * DAY).date())
    saturdays = [d for d in range(days) if (YEAR_START + d * DAY).weekday() == 5]
    for day in rng.sample(saturdays, 50):
        start = YEAR_START + day * DAY + 9 * HOUR
        calendar.AddOpenWindow(start, start + 4 * HOUR)
    return calendar


def compile_timelines(repeats):
    if pending("4. Compile", (Calendar, "Compile"), (plenvora.PlenvoraTimeline, "GetStateWindows")):
        return
    calendar = busy_calendar(10)
    table_head("4. Compile of a calendar with 100 holidays and 50 one-off windows over ten years")
    one = measure(calendar.Compile, [(YEAR_START, YEAR_END)] * repeats, chunk=1)
    ten = measure(calendar.Compile, [(YEAR_START, dt.datetime(2035, 1, 1))] * max(1, repeats // 10),
                  chunk=1)
    year = (YEAR_START, YEAR_END)
    states = measure(one[1][0].GetStateWindows, [year] * repeats, chunk=1)
    check("the first year of the ten-year timeline against the one-year timeline",
          [ten[1][0].GetStateWindows(*year)], states[1][:1], operator.eq)
    row(1, "Compile, one year", one)
    row(1, "Compile, ten years", ten)
    row(1, "timeline GetStateWindows, one year", states)
    target("4", "Compile, one year, per year", one[0], one[0] < 1e-3, "< 1 ms")
    target("4", "Compile, ten years, per year", ten[0] / 10, ten[0] / 10 < 1e-3, "< 1 ms")


def calendar_searches(sizes, repeats):
    if pending("4. GetStateWindows, CanWork, FindFirstSlot", (Calendar, "Compile"),
               (Calendar, "GetStateWindows"), (Calendar, "CanWork"), (Calendar, "FindFirstSlot")):
        return
    calendar = busy_calendar(10)
    year = (YEAR_START, YEAR_END)
    table_head("4. GetStateWindows over a year; CanWork on one-hour windows;"
               " FindFirstSlot of 4 hours at capacity 2 on a composite")
    states = measure(calendar.GetStateWindows, [year] * repeats, chunk=1)
    check("calendar and timeline state windows", states[1][:1],
          [calendar.Compile(*year).GetStateWindows(*year)], operator.eq)
    row(1, "calendar GetStateWindows, one year", states)
    composite = two_shift_composite()
    compiled = composite.Compile(YEAR_START, dt.datetime(2027, 1, 1))
    four = 4 * HOUR
    for n in sizes:
        starts = random_instants(n, seed=n + 4)
        windows = [(plenvora.TimeWindow(s, s + HOUR),) for s in starts]
        can = measure(calendar.CanWork, windows)
        check("CanWork against GetWorkingDuration", can[1],
              [calendar.GetWorkingDuration(s, s + HOUR) == HOUR for s in starts], operator.eq)
        slot = measure(composite.FindFirstSlot, [(s, four, 2) for s in starts])
        sample = starts[:2000]
        check("FindFirstSlot against the compiled composite", slot[1][:len(sample)],
              [compiled.FindFirstSlot(s, four, 2) for s in sample], operator.eq)
        row(n, "CanWork, one-hour window", can)
        row(n, "FindFirstSlot, composite", slot)


def json_round_trip(repeats):
    if pending("5. FromJson and ToJson", (Calendar, "FromJson"), (Calendar, "ToJson")):
        return
    calendar = reference_calendar()
    setters = (calendar.SetOpenWindow, calendar.SetClosedWindow)
    for i in range(1000):
        start = YEAR_START + i * 8 * HOUR
        if i % 3 == 2:
            calendar.SetCapacityWindow(f"entry-{i:04}", start, start + 2 * HOUR, i % 4 + 1)
        else:
            setters[i % 3](f"entry-{i:04}", start, start + 2 * HOUR)
    text = calendar.ToJson()
    data = json.loads(text)
    table_head(f"5. FromJson and ToJson of a calendar with 1,000 entries ({len(text):,} bytes)")
    read = measure(Calendar.FromJson, [(text,)] * repeats, chunk=1)
    loads = measure(json.loads, [(text,)] * repeats, chunk=1)
    write = measure(calendar.ToJson, [()] * repeats, chunk=1)
    dumps = measure(json.dumps, [(data,)] * repeats, chunk=1)
    agree_read = check("FromJson then ToJson against json.loads", [json.loads(read[1][0].ToJson())],
                       [data], operator.eq)
    agree_write = check("ToJson against json.dumps, parsed", [json.loads(write[1][0])],
                        [json.loads(dumps[1][0])], operator.eq)
    row(1, "plenvora FromJson", read)
    r1 = 1 / row(1, "json.loads", loads, read)
    row(1, "plenvora ToJson", write)
    r2 = 1 / row(1, "json.dumps", dumps, write)
    target("5", "FromJson / json.loads", r1, agree_read and r1 <= 2, "≤ 2×")
    target("5", "ToJson / json.dumps", r2, agree_write and r2 <= 2, "≤ 2×")


def week_queries(sizes):
    if pending("6. One-week queries", (Calendar, "GetWorkingDuration"),
               (Calendar, "GetOpenWindows"), (Calendar, "GetStateWindows")):
        return
    calendar = reference_calendar()
    table_head("6. Calendar queries over one week, against converting their arguments")
    for n in sizes:
        weeks = [(s, s + 7 * DAY) for s in random_instants(n, seed=n + 6)]
        floor = measure(plenvora.TimeWindow, weeks)
        row(n, "floor: TimeWindow(start, end)", floor)
        for name in ("GetWorkingDuration", "GetOpenWindows", "GetStateWindows"):
            timing = measure(getattr(calendar, name), weeks)
            ratio = timing[0] / floor[0]
            print(f"| {n:,} | {name} | {fmt_time(timing[0])} | {ratio:.1f}× floor | {fmt_bytes(timing[2])} |")
            target("6", f"{n:,} one-week {name} / floor", ratio, ratio <= 3, "≤ 3×")


# ---------------------------------------------------------------- main

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quick", action="store_true", help="smaller counts, for a fast look")
    quick = parser.parse_args().quick
    sizes = [1_000, 10_000] if quick else [10_000, 100_000]
    budget = 1.0 if quick else 5.0
    repeats = 5 if quick else 20

    versions = ", ".join(f"{name} {metadata.version(name)}"
                         for name in ("businesstimedelta", "businesstime", "pandas"))
    print(f"# plenvora {plenvora.__version__} on Python {sys.version.split()[0]}; {versions}")
    print(f"Libraries slower than {budget:g} s per run are timed on the first operations only.")

    working_duration(sizes, budget)
    add_work_duration(sizes, budget)
    timeline_capacities(sizes + ([] if quick else [1_000_000]), max(3, repeats // 4))
    compile_timelines(repeats)
    calendar_searches(sizes, repeats)
    json_round_trip(repeats)
    week_queries(sizes)
    scale.run(quick)
    composite_bench.run(quick)
    compile_bench.run(quick)
    timeline_scale.run(quick)
    print_targets()


if __name__ == "__main__":
    main()
