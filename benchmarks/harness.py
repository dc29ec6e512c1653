"""What every benchmark section shares: timing in chunks with the growth of resident memory,
the Markdown tables, check notes and closing table of targets they print, and the inputs and
reference calendar they are measured on.
"""

import datetime as dt
import gc
import random
import statistics
import time

import plenvora

Calendar = plenvora.PlenvoraCalendar
YEAR_START, YEAR_END = dt.datetime(2025, 1, 1), dt.datetime(2026, 1, 1)
HOUR, DAY = dt.timedelta(hours=1), dt.timedelta(days=1)
# The reference calendar's holidays, the same twelve days in every year it is asked about.
HOLIDAY_DAYS = [(1, 1), (1, 20), (2, 17), (4, 18), (4, 21), (5, 26),
                (7, 4), (9, 1), (10, 13), (11, 11), (11, 27), (12, 25)]
HOLIDAYS = [dt.date(y, m, d) for y in (2025, 2026, 2027) for m, d in HOLIDAY_DAYS]
CHUNK = 100  # operations timed together; the median is taken over chunks

results = []  # (workload, what, value, met, goal) for the closing summary
notes = []  # check lines, printed under the table they belong to


# ---------------------------------------------------------------- measuring

def _status_kib(key):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(key):
                return int(line.split()[1])
    raise KeyError(key)


def _start_peak():
    """Collects garbage and resets the peak resident size to the current one, which it returns."""
    gc.collect()
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")
    return _status_kib("VmRSS")


def _peak_growth(base):
    """Bytes the peak resident size has grown past base."""
    return (_status_kib("VmHWM") - base) * 1024


def measure(op, inputs, chunk=CHUNK, budget=None, scale=1):
    """Calls op(*x) for each x of inputs, timed in chunks.

    Returns (median seconds per operation, answers, resident memory peak growth in bytes).
    With a budget in seconds it stops after the chunk that passes it, so a slow library is timed
    on a prefix of the inputs; len(answers) says how many. scale divides each operation's time,
    for an operation that handles scale items at once.
    """
    base = _start_peak()
    answers, per_op = [], []
    deadline = time.perf_counter() + budget if budget else None
    for i in range(0, len(inputs), chunk):
        part = inputs[i:i + chunk]
        t0 = time.perf_counter()
        out = [op(*x) for x in part]
        t1 = time.perf_counter()
        answers += out
        per_op.append((t1 - t0) / (len(part) * scale))
        if deadline and t1 > deadline:
            break
    return statistics.median(per_op), answers, _peak_growth(base)


def measure_alternating(runs, chunk=CHUNK):
    """measure() of each (op, inputs) of runs, whose inputs are of the same length, a chunk of
    each in turn, so that all meet the same load on a shared machine. Returns their timings;
    each reports the peak memory growth of the whole run."""
    base = _start_peak()
    answers, per_op = [[] for _ in runs], [[] for _ in runs]
    for i in range(0, len(runs[0][1]), chunk):
        for side, (op, inputs) in enumerate(runs):
            part = inputs[i:i + chunk]
            t0 = time.perf_counter()
            out = [op(*x) for x in part]
            per_op[side].append((time.perf_counter() - t0) / len(part))
            answers[side].extend(out)
    peak = _peak_growth(base)
    return tuple((statistics.median(times), out, peak) for times, out in zip(per_op, answers))


# ---------------------------------------------------------------- reporting

def fmt_time(seconds):
    for unit, size in (("s", 1), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= size:
            return f"{seconds / size:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def fmt_bytes(count):
    return f"{count / 2**20:.1f} MiB"


def table_head(title):
    flush_notes()
    print(f"\n### {title}\n")
    print("| ops | library | median per op | ratio to plenvora | peak memory |")
    print("|---:|---|---:|---:|---:|")


def row(ops, name, timing, mine=None, timed=None):
    per_op, answers, peak = timing
    ratio = f"{per_op / mine[0]:,.1f}×" if mine else "—"
    label = f"{ops:,}" if timed is None or timed >= ops else f"{ops:,} ({timed:,} timed)"
    print(f"| {label} | {name} | {fmt_time(per_op)} | {ratio} | {fmt_bytes(peak)} |")
    return per_op / mine[0] if mine else 1.0


def flush_notes():
    if notes:
        print()
        print("\n".join(notes))
        notes.clear()


def check(what, mine, theirs, same, peer_fault=None):
    """Notes whether the answers agree on every operation both made, and returns whether they do.

    peer_fault(i) picks out disagreements that are a known fault of the other library; they are
    counted apart and named in the note.
    """
    count = min(len(mine), len(theirs))
    bad = [i for i in range(count) if not same(mine[i], theirs[i])]
    known = [i for i in bad if peer_fault and peer_fault(i)]
    bad = sorted(set(bad) - set(known))
    line = f"- check, {count:,} operations, {what}: "
    if bad:
        i = bad[0]
        line += f"DISAGREE on {len(bad):,} (first: {mine[i]!r} against {theirs[i]!r})"
    else:
        line += f"agree on {count - len(known):,}"
    if known:
        line += f"; {len(known):,} differ by the other library's fault: {peer_fault.__doc__}"
    notes.append(line)
    return not bad


def target(workload, what, value, ok, goal):
    results.append((workload, what, value, ok, goal))


def pending(workload, *needs):
    """True, with a line saying so, when the installed module lacks a member the workload uses."""
    missing = [f"{cls.__name__}.{name}" for cls, name in needs if not hasattr(cls, name)]
    if missing:
        flush_notes()
        print(f"\n### {workload}\n\npending: the installed plenvora has no {', '.join(missing)}")
    return bool(missing)


def print_targets():
    flush_notes()
    print("\n### Targets\n")
    print("| workload | measure | value | goal | met |")
    print("|---|---|---:|---|---|")
    for workload, what, value, ok, goal in results:
        shown = fmt_time(value) if goal.endswith("ms") else f"{value:,.2f}×"
        print(f"| {workload} | {what} | {shown} | {goal} | {'yes' if ok else 'NO'} |")


# ---------------------------------------------------------------- inputs

def random_instants(count, seed, start=YEAR_START, days=365):
    rng = random.Random(seed)
    return [start + dt.timedelta(seconds=rng.randrange(days * 86400)) for _ in range(count)]


def lunch_calendar():
    """Monday to Friday 09:00-17:00 with a 12:00-13:00 break."""
    calendar = Calendar.Weekdays(dt.time(9), dt.time(17))
    calendar.AddWeekdayBreakRule(dt.time(12), dt.time(13))
    return calendar


def reference_calendar(with_break=True):
    """Monday to Friday 09:00-17:00, a 12:00-13:00 break, the twelve holidays a year."""
    calendar = lunch_calendar() if with_break else Calendar.Weekdays(dt.time(9), dt.time(17))
    for day in HOLIDAYS:
        calendar.AddHoliday(day)
    return calendar


def two_shift_composite():
    """The reference calendar at capacity 2 composed with a two-shift calendar whose capacity
    is overridden to 1 every fifth week and to 3 every seventh."""
    reference = reference_calendar().SetDefaultCapacity(2)
    shifts = Calendar.Weekdays(dt.time(6), dt.time(14)).AddWeekdayOpenRule(dt.time(14), dt.time(22))
    shifts.SetDefaultCapacity(2)
    monday = dt.datetime(2024, 12, 30)
    for week in range(0, 110):
        if week % 5 == 0 or week % 7 == 0:
            start = monday + week * 7 * DAY
            shifts.AddCapacityOverride(start, start + 5 * DAY, 1 if week % 5 == 0 else 3)
    return reference.And(shifts)
