"""What docs/coming-from.md and docs/performance.md say of businesstimedelta, businesstime and
pandas beyond the examples' printed output (which test_examples.py holds to the truth). Each test
runs the other library and sets its answer beside the true one, so that a release of theirs that
behaves otherwise fails here instead of leaving the page wrong. The true answer is plenvora's; on
night shifts it is also the working time counted minute by minute over the shifts (counted and
counted_back below), and plenvora's answer must equal the count. Each test names the sentence of
the page it backs. A test is skipped where its library is missing
(scripts/install_example_libraries.sh installs the versions the page names)."""

import importlib.metadata
import inspect
import pathlib
import random
import re
from datetime import date, datetime, time, timedelta, timezone

import pytest

from plenvora import Hours, PlenvoraCalendar

ROOT = pathlib.Path(__file__).resolve().parents[2]
MINUTE = timedelta(minutes=1)
WEEKDAYS = [0, 1, 2, 3, 4]  # Monday to Friday, counted from Monday = 0 as the others count
# Holidays for the random spans in 2025, far enough on that businesstimedelta finds one ahead.
HOLIDAYS = [date(year, month, day) for year in (2025, 2026, 2027)
            for month, day in [(1, 1), (4, 18), (5, 26), (7, 4), (11, 27), (12, 25)]]


def library(name):
    return pytest.importorskip(name)


NIGHT = (time(22), time(6))


def minutes(start, end):
    return [start + k * MINUTE for k in range((end - start) // MINUTE)]


def within(instant, shifts):
    """Whether one of shifts holds instant: each is an opening and a closing time on Monday to
    Friday, and one that closes at or before it opens runs into the next day."""
    for opening, closing in shifts:
        for day in (instant.date() - timedelta(days=1), instant.date()):
            begin = datetime.combine(day, opening)
            finish = datetime.combine(day + timedelta(days=closing <= opening), closing)
            if day.weekday() in WEEKDAYS and begin <= instant < finish:
                return True
    return False


def working(instant, shifts, breaks=()):
    return within(instant, shifts) and not within(instant, breaks)


def counted(start, end, shifts, breaks=()):
    """The working time from start to end, counted minute by minute."""
    return sum(working(minute, shifts, breaks) for minute in minutes(start, end)) * MINUTE


def counted_back(start, hours, shifts):
    """The latest instant with hours of working time from it to start, found by stepping back
    from start minute by minute."""
    instant, left = start, hours * 60
    while left:
        instant -= MINUTE
        left -= working(instant, shifts)
    return instant


def naive(instant):
    return instant.replace(tzinfo=None)


def weekdays(start, end, holidays=(), break_=None):
    calendar = PlenvoraCalendar.Weekdays(start, end)
    if break_:
        calendar.AddWeekdayBreakRule(*break_)
    for holiday in holidays:
        calendar.AddHoliday(holiday)
    return calendar


def night_shifts():
    """22:00 to 06:00, the nights that start Monday to Friday."""
    calendar = PlenvoraCalendar()
    for day in range(1, 6):
        calendar.AddOpenRule(day, time(22), time(6))
    return calendar


def btd_rules(start, end, holidays=None, break_=None, **zone):
    btd = library("businesstimedelta")
    rules = [btd.WorkDayRule(start_time=start, end_time=end, working_days=WEEKDAYS, **zone)]
    if break_:
        rules.append(btd.LunchTimeRule(start_time=break_[0], end_time=break_[1],
                                       working_days=WEEKDAYS, **zone))
    if holidays is not None:
        rules.append(btd.HolidayRule(holidays))
    return btd.Rules(rules)


def btd_add(start, rules, hours):
    return start + library("businesstimedelta").BusinessTimeDelta(rules, hours=hours)


def business_time(start, end, holidays=(date(2025, 1, 1),)):
    kind = library("businesstime").BusinessTime
    return kind(business_hours=(start, end), holidays=list(holidays))


class Spinning(Exception):
    """A search of businesstimedelta still going after the steps a test allows it."""


def on_budget(rule, steps):
    """rule, with its next and previous counted: once asked more than steps times in all,
    they raise Spinning, which holds the instants they were asked from."""
    asked = []

    def budgeted(method):
        def call(instant, *args, **kwargs):
            asked.append(naive(instant))
            if len(asked) > steps:
                raise Spinning(asked)
            return method(instant, *args, **kwargs)
        return call

    rule.next, rule.previous = budgeted(rule.next), budgeted(rule.previous)
    return rule


def working_days(first, count, step=1):
    """count working days (Monday to Friday) from first on, a step of days apart."""
    days = (first + timedelta(days=k * step) for k in range(2 * count))
    return [day for day in days if day.weekday() in WEEKDAYS][:count]


# ---------------------------------------------------------------- every library


def test_the_installed_versions_are_the_ones_the_page_names():
    """'python -m pip install businesstimedelta==1.0.1 businesstime==0.3.0 pandas==3.1.2'"""
    page = (ROOT / "docs/coming-from.md").read_text(encoding="utf-8")
    scripts = [(ROOT / path).read_text(encoding="utf-8")
               for path in ("scripts/install_example_libraries.sh", "benchmarks/run.sh")]
    named = dict(re.findall(r"\b(businesstimedelta|businesstime|pandas)==([\d.]+)\b", page))
    assert len(named) == 3
    for name, version in named.items():
        assert all(f"{name}=={version}" in script for script in scripts)
        library(name)
        assert importlib.metadata.version(name) == version


@pytest.mark.parametrize("name, owner, calls", [
    ("businesstimedelta", "Rules", {"difference", "next", "previous"}),
    ("businesstime", "BusinessTime", {
        "businesstime_hours", "businesstimedelta", "isbusinessday", "isduringbusinesshours",
        "isholiday", "isweekend", "iterbusinessdays", "iterdays", "iterweekdays"}),
    ("pandas", "offsets.CustomBusinessHour", {
        "copy", "is_month_end", "is_month_start", "is_on_offset", "is_quarter_end",
        "is_quarter_start", "is_year_end", "is_year_start", "rollback", "rollforward"}),
])
def test_the_tables_empty_cells_are_calls_they_lack(name, owner, calls):
    """The table's empty cells and 'none': businesstimedelta has no open-at-an-instant call,
    businesstime no break, addition or next opening, pandas no working time between two instants."""
    kind = library(name)
    for part in owner.split("."):
        kind = getattr(kind, part)
    public = {member for member in dir(kind)
              if not member.startswith("_") and inspect.isroutine(getattr(kind, member))}
    assert public == calls


def test_their_day_numbers_count_from_monday():
    """'businesstimedelta's working_days and businesstime's weekends count from Monday = 0'"""
    sunday = datetime(2024, 1, 7, 12)
    mondays_only = library("businesstimedelta").Rules([
        library("businesstimedelta").WorkDayRule(time(9), time(17), working_days=[0])])
    assert naive(mondays_only.next(sunday)[0]) == datetime(2024, 1, 8, 9)
    daily = business_time(time(9), time(17))
    assert daily.weekends == (5, 6)
    assert [daily.isweekend(sunday - timedelta(days=k)) for k in range(7)] == [
        True, True, False, False, False, False, False]


# ---------------------------------------------------------------- businesstimedelta


def test_businesstimedelta_swaps_an_end_before_the_start():
    """'businesstimedelta swaps the two instants'"""
    rules = btd_rules(time(9), time(17))
    start, end = datetime(2024, 1, 8, 9), datetime(2024, 1, 9, 13)
    assert rules.difference(end, start).timedelta == rules.difference(start, end).timedelta
    assert rules.difference(start, end).timedelta == timedelta(hours=12)


@pytest.mark.parametrize("start, offset", [
    (datetime(2024, 1, 8, 6), timedelta(hours=1)),  # before opening: the rule's zone
    (datetime(2024, 1, 8, 10), timedelta(0)),  # inside the working hours: the start's zone
])
def test_businesstimedelta_answers_in_utc_or_its_rules_zone(start, offset):
    """'businesstimedelta reads a naive datetime as UTC, and its rules, in UTC unless given
    another zone, answer in UTC; a rule in another zone answers in that zone from a start
    outside its hours and in the start's zone from one inside them'"""
    pytz = library("pytz")
    in_utc = btd_add(start, btd_rules(time(9), time(17)), 1)
    berlin = btd_add(start, btd_rules(time(9), time(17), tz=pytz.timezone("Europe/Berlin")), 1)
    assert (in_utc.utcoffset(), berlin.utcoffset()) == (timedelta(0), offset)
    # Berlin's 09:00-17:00 is 08:00-16:00 in UTC, in January.
    for answer, opening in [(in_utc, time(9)), (berlin, time(8))]:
        truth = weekdays(opening, time(opening.hour + 8)).AddWorkDuration(start, Hours(1))
        assert answer == truth.replace(tzinfo=timezone.utc)


def test_businesstimedelta_next_gives_the_next_opening():
    """The table: the next opening is 'rules.next(instant)[0]'"""
    holidays = [date(2024, 12, 25), date(2024, 12, 26), date(2025, 1, 1)]
    rules = btd_rules(time(9), time(17), holidays, (time(12), time(13)))
    calendar = weekdays(time(9), time(17), holidays, (time(12), time(13)))
    for instant in minutes(datetime(2024, 12, 21), datetime(2024, 12, 28)):
        assert naive(rules.next(instant)[0]) == calendar.GetNextOpenTime(instant), instant


@pytest.mark.parametrize("holidays, raising", [
    ([], {"difference", "addition", "subtraction"}),
    ([date(2019, 1, 1)], {"difference", "addition", "subtraction"}),  # over five years back
    ([date(2024, 1, 1)], {"difference", "addition"}),
    ([date(2024, 1, 8) + timedelta(days=1825)], {"subtraction"}),
    ([date(2024, 1, 8) + timedelta(days=1826)], {"difference", "addition", "subtraction"}),
    ("holidays.US", set()),
])
def test_businesstimedelta_holiday_rule_needs_a_holiday_within_five_years(holidays, raising):
    """'HolidayRule raises TypeError in a difference or an addition that meets an instant with
    none of its listed holidays on that date or in the 1,825 days after it, and in a subtraction
    that meets one with none in the 1,825 days before; ... holidays.US() works'"""
    if holidays == "holidays.US":
        holidays = library("holidays").US()
    btd = library("businesstimedelta")
    rules = btd_rules(time(9), time(17), holidays)
    start, three = datetime(2024, 1, 8, 9), btd.BusinessTimeDelta(rules, hours=3)
    calculations = {
        "difference": (lambda: rules.difference(start, start + Hours(24)).timedelta, Hours(8)),
        "addition": (lambda: naive(start + three), datetime(2024, 1, 8, 12)),
        "subtraction": (lambda: naive(start - three), datetime(2024, 1, 5, 14)),
    }
    for name, (calculation, answer) in calculations.items():
        if name in raising:
            with pytest.raises(TypeError, match="combine"):
                calculation()
        else:
            assert calculation() == answer


@pytest.mark.parametrize("start, end, truth", [
    (datetime(2024, 1, 8, 23), datetime(2024, 1, 9, 5), Hours(6)),
    (datetime(2024, 1, 8, 22), datetime(2024, 1, 9, 6), Hours(8)),
    (datetime(2024, 1, 9, 2), datetime(2024, 1, 9, 5), Hours(3)),
])
def test_businesstimedelta_skips_the_rest_of_a_night_in_progress(start, end, truth):
    """'businesstimedelta skips the rest of a night in progress ... difference(Monday 23:00,
    Tuesday 05:00) is 0 (true 6 hours) and Monday 23:00 plus 1 hour is Tuesday 23:00'"""
    rules, calendar = btd_rules(*NIGHT), night_shifts()
    assert rules.difference(start, end).timedelta == timedelta(0)
    assert calendar.GetWorkingDuration(start, end) == counted(start, end, [NIGHT]) == truth
    next_night = datetime.combine(end.date(), time(22))
    assert naive(rules.next(start)[0]) == next_night
    assert naive(btd_add(start, rules, 1)) == next_night + Hours(1)
    assert calendar.AddWorkDuration(start, Hours(1)) == start + Hours(1)


def test_businesstimedelta_readme_day_and_night_example():
    """'Its README's example of a day shift with a night shift says 80 hours; 1.0.1 returns 72,
    the true count'"""
    btd = library("businesstimedelta")
    rules = btd.Rules([btd.WorkDayRule(time(9), time(17), WEEKDAYS),
                       btd.WorkDayRule(time(23), time(7), WEEKDAYS)])
    calendar = weekdays(time(9), time(17))
    for day in range(1, 6):
        calendar.AddOpenRule(day, time(23), time(7))
    start, end = datetime(2016, 1, 18, 9), datetime(2016, 1, 22, 18)
    assert rules.difference(start, end).hours == 72
    assert calendar.GetWorkingDuration(start, end) == Hours(72)


WEDNESDAY_NOON = datetime(2024, 1, 10, 12)


def test_businesstimedelta_previous_gives_a_night_that_ends_before_it_starts():
    """'its previous() gives a night that ends before it starts (from Wednesday 12:00, Tuesday
    22:00 to Tuesday 06:00), so Wednesday 12:00 minus 1 hour never finds its hour (true
    Wednesday 05:00)'"""
    start, end = btd_rules(*NIGHT).previous(WEDNESDAY_NOON)
    assert (naive(start), naive(end)) == (datetime(2024, 1, 9, 22), datetime(2024, 1, 9, 6))
    truth = counted_back(WEDNESDAY_NOON, 1, [NIGHT])
    assert truth == datetime(2024, 1, 10, 5)
    assert night_shifts().GetWorkingDuration(truth, WEDNESDAY_NOON) == Hours(1)


def test_businesstimedelta_subtraction_on_nights_with_holidays_raises():
    """'with a HolidayRule it raises TypeError once it reaches a date with none of the
    holidays in the 1,825 days before'"""
    rules = btd_rules(*NIGHT, [date(2024, 1, 1), date(2025, 1, 1)])
    one_hour = library("businesstimedelta").BusinessTimeDelta(rules, hours=1)
    with pytest.raises(TypeError, match="combine"):
        WEDNESDAY_NOON - one_hour


def test_businesstimedelta_subtraction_on_nights_steps_back_without_end():
    """'It steps back a working day at a time ... without holidays it goes on until it passes
    the first date Python holds, and raises OverflowError after about 9 seconds': stopped here
    after 1,000 nights"""
    btd = library("businesstimedelta")
    night = on_budget(btd.WorkDayRule(*NIGHT, WEEKDAYS), 1000)
    with pytest.raises(Spinning) as spinning:
        WEDNESDAY_NOON - btd.BusinessTimeDelta(btd.Rules([night]), hours=1)
    nights = working_days(date(2024, 1, 9), 1000, step=-1)
    assert spinning.value.args[0][1:] == [datetime.combine(day, time(22)) for day in nights]


@pytest.mark.parametrize("day_shift, answer, truth", [
    ((time(14), time(22)), Hours(16), Hours(32)),  # the nights follow the day shifts directly
    ((time(14), time(21)), Hours(30), Hours(30)),  # an hour apart, they are counted
])
def test_businesstimedelta_drops_a_night_that_follows_a_shift(day_shift, answer, truth):
    """'businesstimedelta drops a night that directly follows a shift ending at 22:00: with
    14:00-22:00 and 22:00-06:00 on working days, Monday 12:00 to Wednesday 12:00 gives 16 hours
    (true 32) ... With an hour between them (14:00-21:00) the nights are counted.'"""
    btd = library("businesstimedelta")
    rules = btd.Rules([btd.WorkDayRule(*shift, WEEKDAYS) for shift in (day_shift, NIGHT)])
    calendar = night_shifts()
    for day in range(1, 6):
        calendar.AddOpenRule(day, *day_shift)
    start, end = datetime(2024, 1, 8, 12), WEDNESDAY_NOON
    assert rules.difference(start, end).timedelta == answer
    shifts = [day_shift, NIGHT]
    assert calendar.GetWorkingDuration(start, end) == counted(start, end, shifts) == truth


def night_shifts_with_break(break_):
    calendar = night_shifts()
    for day in range(1, 6):
        calendar.AddBreakRule(day, *break_)
    return calendar


@pytest.mark.parametrize("end, answer, truth", [
    (datetime(2024, 1, 9, 12), Hours(4), timedelta(hours=7, minutes=30)),  # one night
    (WEDNESDAY_NOON, Hours(8), Hours(15)),  # two nights
])
def test_businesstimedelta_drops_a_night_after_its_break(end, answer, truth):
    """'with 22:00-06:00 and a 02:00-02:30 break, one night (Monday 12:00 to Tuesday 12:00)
    counts 4 hours (true 7.5), since from the break's end it starts at the next night'"""
    break_, start = (time(2), time(2, 30)), datetime(2024, 1, 8, 12)
    rules = btd_rules(*NIGHT, break_=break_)
    assert rules.difference(start, end).timedelta == answer
    ours = night_shifts_with_break(break_).GetWorkingDuration(start, end)
    assert ours == counted(start, end, [NIGHT], [break_]) == truth


def test_businesstimedelta_spins_on_a_break_at_a_nights_opening():
    """'A break at the night's opening (22:00-22:30) hides every night whole: difference over
    one night (true 7.5 hours) runs on from night to night for about a minute and then raises
    OverflowError, past the last date Python holds': stopped here after 1,000 nights"""
    btd = library("businesstimedelta")
    night = on_budget(btd.WorkDayRule(*NIGHT, WEEKDAYS), 1000)
    break_ = (time(22), time(22, 30))
    rules = btd.Rules([night, btd.LunchTimeRule(*break_, WEEKDAYS)])
    start, end = datetime(2024, 1, 8, 12), datetime(2024, 1, 9, 12)
    with pytest.raises(Spinning) as spinning:
        rules.difference(start, end)
    nights = working_days(start.date(), 1000)
    assert spinning.value.args[0][1:] == [datetime.combine(day, break_[1]) for day in nights]
    ours = night_shifts_with_break(break_).GetWorkingDuration(start, end)
    assert ours == counted(start, end, [NIGHT], [break_]) == timedelta(hours=7, minutes=30)


def test_businesstimedelta_ignores_a_break_that_reaches_the_closing():
    """'businesstimedelta ignores a break that reaches the closing time: 09:00-17:00 with a
    16:00-17:00 break counts 8 hours a day, not 7'"""
    rules = btd_rules(time(9), time(17), break_=(time(16), time(17)))
    calendar = weekdays(time(9), time(17), break_=(time(16), time(17)))
    start, end = datetime(2024, 1, 8), datetime(2024, 1, 9)
    assert rules.difference(start, end).timedelta == Hours(8)
    assert calendar.GetWorkingDuration(start, end) == Hours(7)
    assert naive(btd_add(datetime(2024, 1, 8, 15), rules, 2)) == datetime(2024, 1, 8, 17)


NINE_TO_NINE = (time(9), time(9))


def test_businesstimedelta_steps_on_without_end_on_a_rule_from_nine_to_nine():
    """'an addition on it steps on from one working day to the next without finding its hours,
    until it passes the last date Python holds and raises OverflowError': stopped here after
    1,000 days"""
    btd = library("businesstimedelta")
    rule = on_budget(btd.WorkDayRule(*NINE_TO_NINE, WEEKDAYS), 1000)
    start = datetime(2024, 1, 8, 8)
    with pytest.raises(Spinning) as spinning:
        btd_add(start, rule, 1)
    days = working_days(start.date(), 1000)
    assert spinning.value.args[0][1:] == [datetime.combine(day, time(9)) for day in days]


@pytest.mark.parametrize("question", ["difference", "addition"])
def test_businesstimedelta_spins_in_place_on_a_rule_from_nine_to_nine(question):
    """'inside Rules, as the examples above use it, a difference or an addition never
    returns: it asks the rule again and again from the same instant': stopped here after 1,000
    times"""
    btd = library("businesstimedelta")
    rules = btd.Rules([on_budget(btd.WorkDayRule(*NINE_TO_NINE, WEEKDAYS), 1000)])
    start = datetime(2024, 1, 8, 8)
    with pytest.raises(Spinning) as spinning:
        if question == "difference":
            rules.difference(start, datetime(2024, 1, 12, 18))
        else:
            btd_add(start, rules, 1)
    assert spinning.value.args[0] == [start] * 1001


def test_businesstimedelta_and_pandas_agree_on_the_benchmarks_calendar():
    """performance.md: 'Every comparison agreed on every answer' (businesstimedelta's
    differences, its and pandas's additions of 40 hours, on the weekday calendar with a break and
    holidays; an addition may end at the next opening where plenvora ends at a closing)"""
    pd = library("pandas")
    rules = btd_rules(time(9), time(17), HOLIDAYS, (time(12), time(13)))
    forty = pd.offsets.CustomBusinessHour(n=40, start=["09:00", "13:00"], end=["12:00", "17:00"],
                                          holidays=HOLIDAYS)
    calendar = weekdays(time(9), time(17), HOLIDAYS, (time(12), time(13)))
    rng = random.Random(7)
    for _ in range(300):
        start = datetime(2025, 1, 1) + timedelta(seconds=rng.randrange(365 * 86400))
        end = start + timedelta(seconds=rng.randrange(30 * 86400))
        assert rules.difference(start, end).timedelta == calendar.GetWorkingDuration(start, end)
        ours = calendar.AddWorkDuration(start, Hours(40))
        theirs = [naive(btd_add(start, rules, 40)), (pd.Timestamp(start) + forty).to_pydatetime()]
        for answer in theirs:
            low, high = sorted((ours, answer))
            assert calendar.GetWorkingDuration(low, high) == timedelta(0)


# ---------------------------------------------------------------- businesstime


def test_businesstime_takes_no_break():
    """'businesstime knows no breaks'"""
    kind = library("businesstime").BusinessTime
    assert list(inspect.signature(kind).parameters) == ["business_hours", "weekends", "holidays"]


@pytest.mark.parametrize("opening, closing, delta, hours", [
    (time(9), time(17), timedelta(days=1, hours=4), Hours(12)),
    (time(8), time(18), timedelta(days=1, hours=5), Hours(15)),
])
def test_businesstime_days_are_as_long_as_its_opening_hours(opening, closing, delta, hours):
    """'businesstime's days are as long as its opening hours'"""
    daily, start = business_time(opening, closing), datetime.combine(date(2024, 1, 8), opening)
    end = datetime(2024, 1, 9, 13)
    assert daily.businesstimedelta(start, end) == delta
    assert daily.businesstime_hours(start, end) == hours
    assert weekdays(opening, closing).GetWorkingDuration(start, end) == hours


MONDAY_9, MONDAY_17 = datetime(2024, 1, 8, 9), datetime(2024, 1, 8, 17)


@pytest.mark.parametrize("opening, closing, start, end, answer", [
    (time(9), time(17), MONDAY_9, datetime(2024, 1, 8, 13), 12),  # 4 working hours
    (time(9), time(17), MONDAY_9, MONDAY_17, 8),  # 8
    (time(9), time(17), MONDAY_9, datetime(2024, 1, 9, 13), 4),  # 12
    (time(9), time(17), MONDAY_9, datetime(2024, 1, 10, 11), -2),  # 18
    (time(9), time(17), MONDAY_9, datetime(2024, 1, 11, 17), -16),  # 32
    (time(9), time(17), MONDAY_9, datetime(2024, 1, 11, 9), -24),  # 24, three of its days
    (time(9), time(17), MONDAY_17, datetime(2024, 1, 9, 17), -8),  # 8, one of its days
    (time(8), time(18), datetime(2024, 1, 8, 8), datetime(2024, 1, 8, 12), 10),  # 4, 10-hour days
])
def test_businesstime_hours_with_the_end_before_the_start(opening, closing, start, end, answer):
    """'businesstime_hours with the end before the start answers 16 hours too much (24 hours
    less its 8-hour day) unless its businesstimedelta of the span is a whole number of days'"""
    daily = business_time(opening, closing)
    truth = weekdays(opening, closing).GetWorkingDuration(start, end)
    assert daily.businesstime_hours(end, start) == Hours(answer)
    whole_days = daily.businesstimedelta(start, end).seconds == 0
    day = datetime.combine(date.min, closing) - datetime.combine(date.min, opening)
    assert Hours(answer) == -truth + (timedelta(0) if whole_days else Hours(24) - day)


@pytest.mark.parametrize("start, end, answer, truth", [
    (datetime(2024, 1, 8, 21), datetime(2024, 1, 9, 7), timedelta(0), Hours(8)),
    (datetime(2024, 1, 8, 5), datetime(2024, 1, 9, 5), timedelta(days=-3, hours=16), Hours(7)),
    (datetime(2024, 1, 8, 3), datetime(2024, 1, 12, 4), Hours(16), Hours(30)),
    (datetime(2024, 1, 8, 9), datetime(2024, 1, 9, 13), timedelta(0), Hours(8)),
])
def test_businesstime_miscounts_night_hours(start, end, answer, truth):
    """'businesstime takes night hours (22:00 to 06:00) without complaint, but counts no instant
    as open and miscounts the spans'"""
    nights = business_time(*NIGHT)
    assert nights.businesstimedelta(start, end) == answer
    calendar = PlenvoraCalendar.Weekdays(*NIGHT)
    assert calendar.GetWorkingDuration(start, end) == counted(start, end, [NIGHT]) == truth


def test_businesstime_counts_no_night_instant_as_open():
    """'... but counts no instant as open'"""
    nights = business_time(time(22), time(6))
    week = minutes(datetime(2024, 1, 8), datetime(2024, 1, 15))
    assert not any(nights.isduringbusinesshours(instant) for instant in week)


def test_businesstime_misses_a_working_day_between_two_evenings():
    """'businesstime counting no working time from an instant after closing on one working day
    to one after closing on the next working day: about 1 pair in 500 (0.2 %) of random spans up
    to 30 days'; performance.md: 'about 1 pair in 500 of random 30-day spans'"""
    daily = business_time(time(9), time(17), HOLIDAYS)
    calendar = weekdays(time(9), time(17), HOLIDAYS)
    rng, missed, count = random.Random(30), 0, 20_000
    for _ in range(count):
        start = datetime(2025, 1, 1) + timedelta(seconds=rng.randrange(365 * 86400))
        end = start + timedelta(seconds=rng.randrange(30 * 86400))
        answer = daily.businesstimedelta(start, end)
        truth = calendar.GetWorkingDuration(start, end)
        if answer.days * Hours(8) + timedelta(seconds=answer.seconds) != truth:
            assert (answer, truth) == (timedelta(0), Hours(8))
            assert start.time() > time(17) and end.time() > time(17)
            missed += 1
    assert 0.0015 < missed / count < 0.0025


# ---------------------------------------------------------------- pandas


def test_pandas_weekmask_is_monday_to_friday_unless_given():
    """'pandas' weekmask names the working days, "Mon Tue Wed Thu Fri" unless given'"""
    assert library("pandas").offsets.CustomBusinessHour().weekmask == "Mon Tue Wed Thu Fri"


def test_pandas_rollforward_and_is_on_offset_keep_a_closing():
    """The table: 'offset.rollforward(instant)' returns an instant at a closing unchanged, and
    'offset.is_on_offset(instant)' is true also at a closing"""
    pd = library("pandas")
    holidays = [date(2024, 12, 25), date(2024, 12, 26)]
    hours = pd.offsets.CustomBusinessHour(start=["09:00", "13:00"], end=["12:00", "17:00"],
                                          holidays=holidays)
    calendar = weekdays(time(9), time(17), holidays, (time(12), time(13)))
    closings = {datetime(2024, 12, day, hour) for day in (23, 24, 27) for hour in (12, 17)}
    rolled, on_offset = set(), set()
    for instant in minutes(datetime(2024, 12, 21), datetime(2024, 12, 28)):
        stamp = pd.Timestamp(instant)
        if hours.rollforward(stamp).to_pydatetime() != calendar.GetNextOpenTime(instant):
            assert hours.rollforward(stamp) == stamp
            rolled.add(instant)
        if hours.is_on_offset(stamp) != calendar.CanWork(instant):
            on_offset.add(instant)
    assert rolled == on_offset == closings


def test_pandas_keeps_the_zone_it_is_given():
    """'pandas keeps the zone it is given'"""
    pd = library("pandas")
    start = pd.Timestamp(datetime(2024, 1, 8, 10), tz="Europe/Berlin")
    answer = start + 3 * pd.offsets.CustomBusinessHour(start="09:00", end="17:00")
    assert (str(answer.tz), answer.to_pydatetime().replace(tzinfo=None)) == (
        "Europe/Berlin", datetime(2024, 1, 8, 13))


def test_pandas_night_hours_belong_to_the_day_they_start():
    """'pandas: the night that starts on each working day'"""
    pd = library("pandas")
    night_hours = pd.offsets.CustomBusinessHour(start="22:00", end="06:00")
    friday_night, saturday_night = datetime(2024, 1, 12, 22), datetime(2024, 1, 13, 22)
    for start in (friday_night, saturday_night):
        assert (pd.Timestamp(start) + 3 * night_hours).to_pydatetime() == (
            night_shifts().AddWorkDuration(start, Hours(3)))


@pytest.mark.parametrize("hours, answer, truth", [
    (7, datetime(2025, 7, 26, 1, 15), datetime(2025, 7, 26, 1, 15)),
    (8, datetime(2025, 7, 28, 2, 15), datetime(2025, 7, 26, 2, 15)),
    (11, datetime(2025, 8, 5, 5, 15), datetime(2025, 7, 26, 5, 15)),
])
def test_pandas_adds_night_hours_from_after_midnight_whole_days_late(hours, answer, truth):
    """'pandas adds night hours that start after midnight whole days late: ... Friday 25 July
    2025 02:15 plus 11 hours gives Tuesday 5 August 05:15 ... Saturday 26 July at 05:15'"""
    pd = library("pandas")
    night_hours = pd.offsets.CustomBusinessHour(start="22:00", end="06:00")
    friday = datetime(2025, 7, 25, 2, 15)
    assert (pd.Timestamp(friday) + hours * night_hours).to_pydatetime() == answer
    assert night_shifts().AddWorkDuration(friday, Hours(hours)) == truth


SATURDAY_6 = datetime(2024, 1, 13, 6)


@pytest.mark.parametrize("start, hours, answer, truth", [
    (SATURDAY_6, 8, datetime(2024, 1, 10, 6), datetime(2024, 1, 12, 22)),
    (SATURDAY_6, 7, datetime(2024, 1, 12, 23), datetime(2024, 1, 12, 23)),
    (datetime(2024, 1, 8, 12), 8, datetime(2024, 1, 3, 6), datetime(2024, 1, 5, 22)),
    (datetime(2024, 1, 9, 12), 9, datetime(2024, 1, 8, 5), datetime(2024, 1, 6, 5)),
])
def test_pandas_subtracts_night_hours_in_the_wrong_place(start, hours, answer, truth):
    """'pandas subtracts night hours in the wrong place: with 22:00-06:00 on working days,
    Saturday 06:00 minus 8 hours gives Wednesday 06:00, where the true answer is Friday 22:00'"""
    pd = library("pandas")
    nights = pd.offsets.CustomBusinessHour(start="22:00", end="06:00")
    assert (pd.Timestamp(start) - hours * nights).to_pydatetime() == answer
    assert counted_back(start, hours, [NIGHT]) == truth
    assert night_shifts().GetWorkingDuration(truth, start) == Hours(hours)


# For 1 to 24 hours, how many of the 128 subtractions from each hour of the week of Monday
# 8 January 2024 that lies outside a night are wrong: 1,312 of 3,072 in all.
WRONG_SUBTRACTIONS = [0] * 7 + ([64] + [80] * 7) * 2 + [64]


@pytest.mark.parametrize("hours, wrong", list(enumerate(WRONG_SUBTRACTIONS, start=1)))
def test_pandas_subtracts_night_hours_wrongly_from_outside_a_night(hours, wrong):
    """'Of the 3,072 subtractions of 1 to 24 whole hours from each hour of the week of Monday
    8 January 2024 that lies outside a night, 1,312 (43 %) are wrong, none of them under 8
    hours': an answer is wrong when the working time from it to the start is not the time
    subtracted"""
    pd = library("pandas")
    nights, calendar = pd.offsets.CustomBusinessHour(start="22:00", end="06:00"), night_shifts()
    week = [datetime(2024, 1, 8) + Hours(k) for k in range(7 * 24)]
    starts = [start for start in week if not calendar.CanWork(start)]
    answers = [(pd.Timestamp(start) - hours * nights).to_pydatetime() for start in starts]
    right = [answer <= start and calendar.GetWorkingDuration(answer, start) == Hours(hours)
             for start, answer in zip(starts, answers)]
    assert (len(starts), right.count(False)) == (128, wrong)


# ---------------------------------------------------------------- a holiday on a night shift


def test_a_closed_window_after_the_holiday_gives_their_nights():
    """'A closed window from 22:00 on the holiday to 06:00 after it, in place of the holiday,
    gives pandas's behaviour for every addition that starts outside a night or before midnight,
    and businesstimedelta's for every one that starts outside a night'"""
    pd = library("pandas")
    holiday = date(2024, 1, 11)  # a Thursday
    evening = datetime.combine(holiday, time(22))
    like_theirs = night_shifts().AddClosedWindow(evening, evening + Hours(8))
    rules = btd_rules(time(22), time(6), [holiday, date(2025, 1, 1)])
    night_hours = pd.offsets.CustomBusinessHour(start="22:00", end="06:00", holidays=[holiday])

    def same_place(ours, theirs):
        low, high = sorted((ours, theirs))
        return like_theirs.GetWorkingDuration(low, high) == timedelta(0)

    starts = [datetime(2024, 1, 8) + Hours(k) for k in range(14 * 24)]
    btd_differs, pandas_differs = set(), set()
    for start in starts:
        for hours in (1, 4, 12):
            ours = like_theirs.AddWorkDuration(start, Hours(hours))
            if not same_place(ours, naive(btd_add(start, rules, hours))):
                btd_differs.add(start)
            if not same_place(ours, (pd.Timestamp(start) + hours * night_hours).to_pydatetime()):
                pandas_differs.add(start)
    in_nights = {start for start in starts if like_theirs.CanWork(start)}
    assert btd_differs == in_nights
    assert pandas_differs and all(start in in_nights and start.hour < 6 for start in pandas_differs)
    thursday = datetime(2024, 1, 11, 2)  # in the night into the holiday
    assert naive(btd_add(thursday, rules, 1)) == datetime(2024, 1, 12, 23)
    assert (pd.Timestamp(thursday) + night_hours).to_pydatetime() == datetime(2024, 1, 11, 3)
    assert like_theirs.AddWorkDuration(thursday, Hours(1)) == datetime(2024, 1, 11, 3)
