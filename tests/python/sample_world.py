"""Sample objects of every class, shared by the leak, hostile-input and property tests.

Each sample is built on first use."""
import datetime as dt
import functools

import plenvora as p

T0 = dt.datetime(2024, 1, 8, 9)  # a Monday
MID = dt.datetime(2024, 1, 8, 12, 30)
T1 = dt.datetime(2024, 1, 8, 17)
NINE = dt.time(9)
FIVE = dt.time(17)
HOUR = dt.timedelta(hours=1)
JANUARY = (dt.datetime(2024, 1, 1), dt.datetime(2024, 2, 1))


def fault_class():
    try:
        p.Seconds(10**16)
    except BaseException as error:  # noqa: B036 - the fault class is not exported
        return type(error)
    raise AssertionError("no fault")


class World:
    @functools.cached_property
    def window(self):
        return p.TimeWindow(T0, T1)

    @functools.cached_property
    def rule(self):
        return p.PlenvoraWeeklyRule(1, NINE, FIVE)

    @staticmethod
    def make_office():
        """Weekdays 9 to 5 with a lunch break, a holiday, an override and one entry per kind."""
        calendar = p.PlenvoraCalendar.Weekdays(NINE, FIVE)
        calendar.AddWeekdayBreakRule(dt.time(12), dt.time(13))
        calendar.AddHoliday(dt.date(2024, 1, 15))
        calendar.AddCapacityOverride(T0, MID, 3)
        calendar.SetOpenWindow("saturday", dt.datetime(2024, 1, 13, 9), dt.datetime(2024, 1, 13, 12))
        calendar.SetClosedWindow("meeting", dt.datetime(2024, 1, 9, 9), dt.datetime(2024, 1, 9, 10))
        calendar.SetCapacityWindow("rush", dt.datetime(2024, 1, 10, 9), dt.datetime(2024, 1, 10, 11), 4)
        return calendar

    @functools.cached_property
    def office(self):
        return self.make_office()

    @functools.cached_property
    def composite(self):
        return self.office.And(p.PlenvoraCalendar.Weekdays(dt.time(8), dt.time(16)))

    @functools.cached_property
    def point(self):
        return self.office.At(MID)

    @functools.cached_property
    def range(self):
        return self.office.Between(T0, T1)

    @functools.cached_property
    def timeline(self):
        return self.office.Compile(*JANUARY)

    @functools.cached_property
    def batch(self):
        return p.PlenvoraTimelineBatch([self.timeline, self.composite.Compile(*JANUARY)])

    @functools.cached_property
    def definition(self):
        return self.office.ToDefinition()

    @functools.cached_property
    def json(self):
        return self.office.ToJson()

    @functools.cached_property
    def state_window(self):
        return self.office.GetStateWindows(T0, T1)[0]

    @functools.cached_property
    def match(self):
        return self.office.GetWindowsAt(MID)[0]

    @functools.cached_property
    def instant_analysis(self):
        return self.office.Analyze(MID)

    @functools.cached_property
    def timeline_analysis(self):
        return self.office.Analyze(T0, T1)

    @functools.cached_property
    def trace(self):
        return self.office.TraceWorkDuration(T0, 3 * HOUR)

    @functools.cached_property
    def step(self):
        return self.trace.Steps[0]

    @functools.cached_property
    def capacity_window(self):
        return self.office.CapacityOverrides[0]

    @functools.cached_property
    def entry(self):
        return self.office.Entries[0]
