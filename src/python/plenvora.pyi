"""Working-time calendars: weekly rules, breaks, holidays, capacity, queries and compiled timelines.

Instants are naive ``datetime.datetime`` values (no ``tzinfo``); every day has 86,400 seconds.
Windows are half-open, ``[start, end)``: the start counts, the end does not. A capacity of 0
means no work is possible. Every CamelCase method and property has a snake_case alias
(``add_open_rule``), and every constant an UPPER_CASE one (``DayOfWeek.MONDAY``).
"""

from collections.abc import Iterable, Sequence
from datetime import date, datetime, time, timedelta
from typing import ClassVar, Final, Protocol, SupportsIndex, final, overload

__version__: Final[str]
"""The version of the module, for example "0.1.6"."""
__all__ = [
    "__version__",
    "DayOfWeek",
    "PlenvoraEntryKind",
    "PlenvoraWindowKind",
    "TimeWindow",
    "PlenvoraWeeklyRule",
    "PlenvoraCapacityWindow",
    "PlenvoraEntry",
    "PlenvoraCalendar",
    "PlenvoraDefinition",
    "PlenvoraPointQuery",
    "PlenvoraRangeQuery",
    "PlenvoraTimeline",
    "PlenvoraTimelineBatch",
    "PlenvoraInstantAnalysis",
    "PlenvoraTimelineAnalysis",
    "PlenvoraStateWindow",
    "PlenvoraWindowMatch",
    "WorkingTimeTrace",
    "WorkingTimeTraceStep",
    "Hours",
    "Minutes",
    "Seconds",
    "hours",
    "minutes",
    "seconds",
]

class _DurationLike(Protocol):
    """A timedelta, or any object with integer days, seconds and microseconds (not normalised)."""

    @property
    def days(self) -> SupportsIndex: ...
    @property
    def seconds(self) -> SupportsIndex: ...
    @property
    def microseconds(self) -> SupportsIndex: ...

@final
class DayOfWeek:
    """Day numbers of weekly rules, Sunday = 0 to Saturday = 6 (plain ints).

    Each constant also has an UPPER_CASE alias (``DayOfWeek.MONDAY``). The numbering is not that
    of ``date.weekday()`` (Monday = 0): ``(d.weekday() + 1) % 7`` gives the day number of ``d``.
    """

    Sunday: Final = 0
    """Sunday, day number 0."""
    SUNDAY: Final = 0
    Monday: Final = 1
    """Monday, day number 1."""
    MONDAY: Final = 1
    Tuesday: Final = 2
    """Tuesday, day number 2."""
    TUESDAY: Final = 2
    Wednesday: Final = 3
    """Wednesday, day number 3."""
    WEDNESDAY: Final = 3
    Thursday: Final = 4
    """Thursday, day number 4."""
    THURSDAY: Final = 4
    Friday: Final = 5
    """Friday, day number 5."""
    FRIDAY: Final = 5
    Saturday: Final = 6
    """Saturday, day number 6; an overnight Saturday rule runs into Sunday."""
    SATURDAY: Final = 6

@final
class PlenvoraEntryKind:
    """Kinds of entries addressed by id (plain ints): the ``Kind`` of a ``PlenvoraEntry``.

    Each constant also has an UPPER_CASE alias (``PlenvoraEntryKind.OPEN``). Only these three
    kinds act. JSON text (``FromJson``) may give an entry any kind from 3 to 255: such an entry
    is read, kept and written back, and every question ignores it, so a stored closure whose
    kind is mistyped silently stops closing.
    """

    Open: Final = 0
    """An open entry, made by ``SetOpenWindow``; it opens its window as an open window does."""
    OPEN: Final = 0
    Closed: Final = 1
    """A closed entry, made by ``SetClosedWindow``; it closes its window as a closed window does."""
    CLOSED: Final = 1
    Capacity: Final = 2
    """A capacity entry, made by ``SetCapacityWindow``; its capacity wins over every override."""
    CAPACITY: Final = 2

@final
class PlenvoraWindowKind:
    """Kinds of states and of calendar items that hold an instant (plain ints).

    The ``Kind`` of a ``PlenvoraWindowMatch``. Each constant also has an UPPER_CASE alias
    (``PlenvoraWindowKind.OPEN_RULE``).
    """

    Available: Final = 0
    """The state at the instant when its capacity is above 0."""
    AVAILABLE: Final = 0
    Unavailable: Final = 1
    """The state at the instant when its capacity is 0 (no work possible)."""
    UNAVAILABLE: Final = 1
    OpenRule: Final = 2
    """A weekly open rule covers the instant."""
    OPEN_RULE: Final = 2
    OpenWindow: Final = 3
    """An open window or an open entry holds the instant."""
    OPEN_WINDOW: Final = 3
    BreakRule: Final = 4
    """A weekly break rule covers the instant."""
    BREAK_RULE: Final = 4
    ClosedWindow: Final = 5
    """A closed window (a holiday included) or a closed entry holds the instant."""
    CLOSED_WINDOW: Final = 5
    CapacityOverride: Final = 6
    """A capacity override or a capacity entry holds the instant."""
    CAPACITY_OVERRIDE: Final = 6

@final
class TimeWindow:
    """The half-open span ``[start, end)``: start included, end excluded; equal bounds: empty.

    Windows are immutable. ``==`` compares start and end; ``<`` and the other orderings raise
    ValueError "TimeWindow only supports equality comparison."; windows are not hashable.

    Examples
    --------
    >>> window = TimeWindow(datetime(2024, 1, 1, 9), datetime(2024, 1, 1, 17))
    >>> window.Duration, window.Contains(datetime(2024, 1, 1, 17))
    (datetime.timedelta(seconds=28800), False)
    >>> window.Intersect(TimeWindow(datetime(2024, 1, 1, 16), datetime(2024, 1, 1, 18)))
    TimeWindow(2024-01-01 16:00:00, 2024-01-01 17:00:00)
    """

    def __new__(cls, start: datetime, end: datetime) -> TimeWindow:
        """Make the window ``[start, end)``.

        Parameters
        ----------
        start : datetime.datetime
            The first instant of the window (included); naive, without ``tzinfo``.
        end : datetime.datetime
            The end of the window (excluded); equal to start for an empty window.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When start or end is not a naive ``datetime.datetime``, for example
            "argument 'start': expected a datetime without tzinfo".
        """

    @property
    def Start(self) -> datetime:
        """The first instant of the window, included.

        A window that the module made near the ends of the years can start before year 1;
        reading its Start then raises ValueError ("year 0 is out of range" for year 0).
        """
    start = Start
    @property
    def End(self) -> datetime:
        """The end of the window, not included.

        A window that the module made near the ends of the years can end after year 9999 (a
        holiday on 31 December 9999 ends on 1 January 10000); reading its End then raises
        ValueError ("year 10000 is out of range" for year 10000).
        """
    end = End
    @property
    def Duration(self) -> timedelta:
        """End minus start; zero for an empty window."""
    duration = Duration
    @property
    def IsEmpty(self) -> bool:
        """True when start equals end; such a window holds no instant."""
    is_empty = IsEmpty
    def Contains(self, instant: datetime) -> bool:
        """Whether the instant lies in the window: start <= instant < end.

        Parameters
        ----------
        instant : datetime.datetime
            The naive instant to test.

        Returns
        -------
        bool
            True from the start up to, not including, the end; an empty window holds nothing.

        Raises
        ------
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': expected a datetime without tzinfo").
        """
    contains = Contains
    def Overlaps(self, other: TimeWindow) -> bool:
        """Whether the windows share time: start < other's end and other's start < end.

        Parameters
        ----------
        other : TimeWindow
            The window to compare with.

        Returns
        -------
        bool
            True when both strict tests hold. Windows that only touch do not overlap; an empty
            window strictly inside the other passes both tests, although ``Intersect`` of the
            two is None.

        Raises
        ------
        TypeError
            When other is not a TimeWindow
            ("argument 'other': 'int' object cannot be cast as 'TimeWindow'").
        """
    overlaps = Overlaps
    def Intersect(self, other: TimeWindow) -> TimeWindow | None:
        """The time that the two windows share.

        Parameters
        ----------
        other : TimeWindow
            The window to intersect with.

        Returns
        -------
        TimeWindow or None
            A new window from the later start to the earlier end; None when no time is shared
            (disjoint or touching windows, or an empty one).

        Raises
        ------
        TypeError
            When other is not a TimeWindow
            ("argument 'other': 'int' object cannot be cast as 'TimeWindow'").
        """
    intersect = Intersect
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class PlenvoraWeeklyRule:
    """A weekly rule: a day number with a start and an end time of day.

    A start after the end makes an overnight rule, from start on its day to end on the next day.
    Calendars return their rules as these (``OpenRules``, ``BreakRules``); the calendar's edits
    take the day, start and end themselves.
    """

    def __new__(cls, day: SupportsIndex, start: time, end: time) -> PlenvoraWeeklyRule:
        """Make the rule for day from start to end.

        Parameters
        ----------
        day : int
            The day number, ``DayOfWeek.Sunday`` (0) to ``DayOfWeek.Saturday`` (6).
        start : datetime.time
            The time of day at which the rule starts (included); a ``tzinfo`` is dropped.
        end : datetime.time
            The time of day at which it ends (excluded); before start for an overnight rule.

        Raises
        ------
        ValueError
            "Day must be in DayOfWeek range 0..6." for a day from 7 to 255 (checked first);
            "Start and end cannot be the same time." when start equals end.
        OverflowError
            "out of range integral type conversion attempted" for a day below 0 or above 255;
            "Python int too large to convert to C long" for one outside the 32-bit range.
        TypeError
            When day is not an integer ("argument 'day': 'str' object cannot be interpreted
            as an integer"), or start or end is not a ``datetime.time`` ("argument 'end':
            'int' object cannot be cast as 'time'").
        """

    @property
    def Day(self) -> int:
        """The day number, Sunday = 0 to Saturday = 6 (a ``DayOfWeek`` value)."""
    day = Day
    @property
    def Start(self) -> time:
        """The time of day at which the rule starts, included."""
    start = Start
    @property
    def End(self) -> time:
        """The time of day at which the rule ends, excluded; before Start when overnight."""
    end = End
    def Contains(self, instant: datetime) -> bool:
        """Whether the rule covers the instant, in whatever week it lies.

        Parameters
        ----------
        instant : datetime.datetime
            The naive instant to test; only its weekday and time of day count.

        Returns
        -------
        bool
            For a rule whose Start is before its End: True on the rule's Day from Start up
            to, not including, End. For an overnight rule (Start after End): True on Day from
            Start to midnight, and on the next day from midnight up to, not including, End;
            on Day itself the time before End is not covered (that part of the night belongs
            to a rule of the day before).

        Raises
        ------
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': 'date' object cannot be cast as 'datetime'").
        """
    contains = Contains
    def ToWindow(self, date: date) -> TimeWindow:
        """The window that the rule opens on the given date, whatever its weekday.

        Parameters
        ----------
        date : datetime.date
            The date on which the window starts; of a ``datetime.datetime`` only the date
            counts (its time and any ``tzinfo`` are not read). Its weekday is not compared with Day.

        Returns
        -------
        TimeWindow
            From Start on the date to End on the same date, or on the next date when the rule
            runs overnight.

        Raises
        ------
        TypeError
            When date is not a ``datetime.date``
            ("argument 'date': 'int' object cannot be cast as 'date'").
        """
    to_window = ToWindow

@final
class PlenvoraCapacityWindow:
    """A capacity override of a calendar: a window and the capacity used in it.

    Read-only copies returned by ``PlenvoraCalendar.CapacityOverrides``; the class cannot be
    called.
    """

    @property
    def Window(self) -> TimeWindow:
        """The span ``[start, end)`` that the override covers."""
    window = Window
    @property
    def Capacity(self) -> int:
        """The capacity used instead of the default where the calendar is open in the window."""
    capacity = Capacity

@final
class PlenvoraEntry:
    """An entry of a calendar, addressed by its text id; Kind says what it does.

    Read-only copies returned by ``GetEntry`` and ``Entries``; the class cannot be called.
    """

    @property
    def Id(self) -> str:
        """The id exactly as it was given, not trimmed; case and white space count."""
    id = Id
    @property
    def Kind(self) -> int:
        """The kind as a plain int: 0 open, 1 closed or 2 capacity (``PlenvoraEntryKind``).

        An entry read from JSON text may have any kind from 3 to 255. It is kept and written
        back, but every question ignores it: it neither opens, closes nor sets a capacity, and
        ``GetWindowsAt`` does not list it. A closure stored with a mistyped kind silently stops
        closing.
        """
    kind = Kind
    @property
    def Window(self) -> TimeWindow:
        """The span ``[start, end)`` that the entry opens, closes or sets the capacity of."""
    window = Window
    @property
    def Capacity(self) -> int:
        """The capacity of a capacity entry; stored but not used for entries of other kinds."""
    capacity = Capacity

@final
class PlenvoraCalendar:
    """A working-time calendar: when work can happen, and with how much capacity.

    Open rules (weekly), open windows and open entries open the calendar; break rules (weekly),
    closed windows (holidays among them) and closed entries close it, and a closing item always
    wins over an opening one. Where the calendar is open its capacity is the default capacity,
    unless a capacity override or a capacity entry covers the instant: then the override added
    last applies, and a covering capacity entry wins over every override. Opening items never
    add up: two open rules over the same hours still give the default capacity, not twice it.
    Capacity 0 means that no work is possible.

    Instants are naive ``datetime.datetime`` values: where an instant is expected, a datetime
    that carries a ``tzinfo`` is refused with TypeError. Where a date is expected
    (``AddHoliday``, ``Close`` with one argument) any datetime, aware or not, gives its date,
    and a ``datetime.time`` with a ``tzinfo`` is accepted and its zone dropped.
    Every range is half-open: ``[start, end)`` holds its start and not its end. Methods that
    change the calendar return the calendar itself, so calls chain (``RemoveEntry`` answers a
    bool instead).

    A composite, made by ``And`` or ``Intersect``, works where every one of its components
    works, with the smallest of their capacities. It answers every query but refuses every edit
    and every serialisation with RuntimeError.
    """

    def __new__(cls) -> PlenvoraCalendar:
        """A new empty calendar, closed until something opens it; default capacity 1."""
    @property
    def DefaultCapacity(self) -> int:
        """The capacity wherever the calendar is open and no capacity override or capacity entry
        covers the instant: 1 for a new calendar, and always 1 (unused) for a composite."""
    default_capacity = DefaultCapacity
    @property
    def IsComposite(self) -> bool:
        """True for a composite made by ``And`` or ``Intersect`` of two or more calendars."""
    is_composite = IsComposite
    @property
    def Components(self) -> list[PlenvoraCalendar]:
        """Copies of the calendars that a composite was made of, in order; empty for a simple
        calendar. Each read makes new copies: editing one changes nothing in the composite."""
    components = Components
    @property
    def OpenRules(self) -> list[PlenvoraWeeklyRule]:
        """The weekly open rules in the order they were added; a new list of copies on each
        read, empty for a composite."""
    open_rules = OpenRules
    @property
    def BreakRules(self) -> list[PlenvoraWeeklyRule]:
        """The weekly break rules in the order they were added; a new list of copies on each
        read, empty for a composite."""
    break_rules = BreakRules
    @property
    def OpenWindows(self) -> list[TimeWindow]:
        """The one-off open windows in the order they were added, empty ones included; a new
        list of copies on each read."""
    open_windows = OpenWindows
    @property
    def ClosedWindows(self) -> list[TimeWindow]:
        """The closed windows in the order they were added, holidays included (each from its
        midnight to the next); a new list of copies on each read."""
    closed_windows = ClosedWindows
    @property
    def CapacityOverrides(self) -> list[PlenvoraCapacityWindow]:
        """The capacity overrides in the order they were added; a new list of copies on each
        read."""
    capacity_overrides = CapacityOverrides
    @property
    def Entries(self) -> list[PlenvoraEntry]:
        """The entries addressed by id, of every kind, in the order they were added (a replaced
        entry keeps its place); a new list of copies on each read."""
    entries = Entries
    @staticmethod
    def Create() -> PlenvoraCalendar:
        """A new empty calendar, the same as ``PlenvoraCalendar()``.

        Returns
        -------
        PlenvoraCalendar
            A simple calendar with no rules, windows or entries and default capacity 1: it is
            closed at every instant until something opens it.
        """
    create = Create
    @staticmethod
    def Weekdays(start: time, end: time) -> PlenvoraCalendar:
        """A new calendar open Monday to Friday from start to end.

        Parameters
        ----------
        start : datetime.time
            The time of day at which each weekday opens (included). A ``tzinfo`` on it is
            ignored.
        end : datetime.time
            The time of day at which it closes (not included). An end before the start makes
            overnight rules: Monday 22:00 to 06:00 runs into Tuesday, and Friday's into
            Saturday.

        Returns
        -------
        PlenvoraCalendar
            A simple calendar with five open rules, Monday's first, and default capacity 1.

        Raises
        ------
        ValueError
            "Start and end cannot be the same time." when start equals end.
        TypeError
            When an argument is not a ``datetime.time``, for example "argument 'start':
            'datetime' object cannot be cast as 'time'".
        """
    weekdays = Weekdays
    @staticmethod
    def Window(start: datetime, end: datetime) -> PlenvoraCalendar:
        """A new calendar open once, over [start, end), and closed at every other instant.

        Parameters
        ----------
        start : datetime.datetime
            The first instant of the window (included).
        end : datetime.datetime
            The end of the window (not included). Equal to start, the window is empty and the
            calendar never opens.

        Returns
        -------
        PlenvoraCalendar
            A simple calendar with this one open window and default capacity 1.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument is not a naive datetime, for example "argument 'start': expected
            a datetime without tzinfo".
        """
    window = Window
    @staticmethod
    def Intersect(*calendars: PlenvoraCalendar) -> PlenvoraCalendar:
        """A composite that works only where every one of the calendars works.

        Its capacity at an instant is the smallest of the calendars' capacities there, so it is
        0 wherever one of them is closed. The composite holds copies: later edits of the
        calendars do not reach it. It answers every query, but every edit and every
        serialisation of it raises RuntimeError. Being static, ``a.Intersect(b)`` is a copy of
        ``b`` alone.

        Parameters
        ----------
        *calendars : PlenvoraCalendar
            The calendars to combine, by position only; composites are allowed. Two or more
            make one flat composite with a component per calendar, in the order given.

        Returns
        -------
        PlenvoraCalendar
            The composite; for a single calendar a plain copy of it, which stays simple and
            editable when the calendar is simple.

        Raises
        ------
        ValueError
            "At least one calendar is required." when no calendar is given.
        TypeError
            When an argument is not a calendar, for example "'int' object cannot be cast as
            'PlenvoraCalendar'".

        Examples
        --------
        >>> site = PlenvoraCalendar.Weekdays(time(8), time(16))
        >>> crew = PlenvoraCalendar.Weekdays(time(10), time(18))
        >>> both = PlenvoraCalendar.Intersect(site, crew)
        >>> both.GetOpenWindows(datetime(2024, 1, 8), datetime(2024, 1, 9))
        [TimeWindow(2024-01-08 10:00:00, 2024-01-08 16:00:00)]
        >>> both.IsComposite, PlenvoraCalendar.Intersect(site).IsComposite
        (True, False)
        """
    intersect = Intersect
    def And(self, other: PlenvoraCalendar) -> PlenvoraCalendar:
        """A composite that works only where both this calendar and other work.

        Its capacity at an instant is the smaller of the two capacities there, so it is 0
        wherever either is closed. The composite holds copies: later edits of either calendar
        do not reach it. It answers every query, but every edit and every serialisation of it
        raises RuntimeError.

        Parameters
        ----------
        other : PlenvoraCalendar
            The second calendar; it may be this calendar itself or a composite.

        Returns
        -------
        PlenvoraCalendar
            A composite of exactly two components, a copy of this calendar and then a copy of
            other: repeated ``And`` calls nest.

        Raises
        ------
        TypeError
            When other is not a calendar: "argument 'other': 'int' object cannot be cast as
            'PlenvoraCalendar'" for an int.

        Examples
        --------
        >>> machine = PlenvoraCalendar.Weekdays(time(9), time(17)).SetDefaultCapacity(3)
        >>> crew = PlenvoraCalendar.Weekdays(time(6), time(12))
        >>> both = machine.And(crew)
        >>> both.GetOpenWindows(datetime(2024, 1, 8), datetime(2024, 1, 9))
        [TimeWindow(2024-01-08 09:00:00, 2024-01-08 12:00:00)]
        >>> both.GetCapacityAt(datetime(2024, 1, 8, 10))
        1
        """
    and_ = And
    def At(self, start: datetime) -> PlenvoraPointQuery:
        """A query of the questions about one instant, over a copy of this calendar.

        Parameters
        ----------
        start : datetime.datetime
            The instant that the query's methods ask about and search from.

        Returns
        -------
        PlenvoraPointQuery
            The query, bound to start; later edits of this calendar do not reach it.

        Raises
        ------
        TypeError
            When start is not a naive datetime, for example "argument 'start': expected a
            datetime without tzinfo".
        """
    at = At
    def Between(self, start: datetime, end: datetime) -> PlenvoraRangeQuery:
        """A query of the questions about one range, over a copy of this calendar.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included).
        end : datetime.datetime
            The end of the range (not included). It is not compared with start here: for an
            end before start the query's methods raise "End must be greater than or equal to
            start.", and its FindFirstSlot answers None.

        Returns
        -------
        PlenvoraRangeQuery
            The query, bound to [start, end); later edits of this calendar do not reach it.

        Raises
        ------
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".
        """
    between = Between
    def Compile(self, start: datetime, end: datetime) -> PlenvoraTimeline:
        """The calendar evaluated once over [start, end), for fast repeated questions there.

        The timeline holds a copy of the calendar and its capacity segments over the range (the
        spans over which the capacity does not change): it answers by lookup, only inside the
        range, and later edits of this calendar do not reach it. A composite compiles like a
        simple calendar.

        Parameters
        ----------
        start : datetime.datetime
            The start of the compiled range (included).
        end : datetime.datetime
            The end of the compiled range (not included); equal to start gives a timeline
            that holds no instant.

        Returns
        -------
        PlenvoraTimeline
            The compiled timeline. Its methods raise ValueError "Timestamp is outside the
            compiled timeline." for an instant outside [start, end) and "Range is outside the
            compiled timeline." for a range that reaches beyond it.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument is not a naive datetime, for example "argument 'start': expected
            a datetime without tzinfo".

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> timeline = calendar.Compile(datetime(2024, 1, 1), datetime(2024, 2, 1))
        >>> calendar = calendar.AddHoliday(date(2024, 1, 8))  # too late for the timeline
        >>> timeline.GetCapacityAt(datetime(2024, 1, 8, 10))
        1
        >>> calendar.GetCapacityAt(datetime(2024, 1, 8, 10))
        0
        """
    compile = Compile
    def ToDefinition(self) -> PlenvoraDefinition:
        """The definition of this calendar: its lists and default capacity, as plain records.

        Returns
        -------
        PlenvoraDefinition
            A copy of the calendar's lists in their stored order and of its default capacity.
            ``FromDefinition`` of it makes a new calendar with the same lists, in the same
            order, and the same default capacity: its ``ToJson`` text equals this calendar's.
            (The two calendars are distinct objects, and calendars compare by identity, so
            ``==`` between them is False.)

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only and cannot be serialized as one definition.
            Serialize the source calendars instead." for a composite.
        """
    to_definition = ToDefinition
    def ToJson(self, indented: bool = False) -> str:
        """The definition of this calendar as JSON text, which ``FromJson`` reads back.

        Parameters
        ----------
        indented : bool
            False (the default) writes the text on one line without spaces; True writes one
            member per line, indented by two spaces. Accepted are True, False and NumPy's
            bools (``numpy.True_``, ``numpy.False_``); 0, 1 and None are refused.

        Returns
        -------
        str
            A JSON object with the members ``defaultCapacity``, ``openRules``, ``breakRules``,
            ``openWindows``, ``closedWindows``, ``capacityWindows`` and ``entries``, the lists
            in their stored order.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only and cannot be serialized as one definition.
            Serialize the source calendars instead." for a composite.
        TypeError
            When indented is neither a bool nor a NumPy bool, for example "argument
            'indented': 'int' object cannot be cast as 'bool'".

        Examples
        --------
        >>> calendar = PlenvoraCalendar().AddOpenRule(DayOfWeek.Monday, time(9), time(17))
        >>> print(calendar.ToJson(indented=True))
        {
          "defaultCapacity": 1,
          "openRules": [
            {
              "day": 1,
              "start": "09:00:00",
              "end": "17:00:00"
            }
          ],
          "breakRules": [],
          "openWindows": [],
          "closedWindows": [],
          "capacityWindows": [],
          "entries": []
        }
        """
    to_json = ToJson
    @staticmethod
    def FromDefinition(definition: PlenvoraDefinition) -> PlenvoraCalendar:
        """A new calendar built from a definition, with the checks of the edit methods.

        Parameters
        ----------
        definition : PlenvoraDefinition
            The definition to build from; it is only read and can be used again.

        Returns
        -------
        PlenvoraCalendar
            A simple calendar with the definition's lists, in order, and its default capacity.

        Raises
        ------
        ValueError
            The message of the edit that refuses a value, for example "Day must be in
            DayOfWeek range 0..6." for a rule day above 6, "Capacity cannot be negative." or
            "End must be greater than or equal to start.".
        TypeError
            When definition is not a ``PlenvoraDefinition``, for example "argument
            'definition': 'int' object cannot be cast as 'PlenvoraDefinition'".
        """
    from_definition = FromDefinition
    @staticmethod
    def FromJson(json: str) -> PlenvoraCalendar:
        """A new calendar read from the JSON text that ``ToJson`` writes.

        Parameters
        ----------
        json : str
            A JSON object with all seven members that ``ToJson`` writes, in any order; members
            of other names are skipped.

        Returns
        -------
        PlenvoraCalendar
            A simple calendar with the document's lists, in order, and its default capacity.
            Entry kinds are not checked: an entry of kind 3 to 255 is kept (``ToJson`` writes
            it back) and every question ignores it, so a closure stored with a mistyped kind
            silently stops closing (see the example).

        Raises
        ------
        ValueError
            "JSON cannot be empty." for an empty or blank text; for a text that is not such a
            document, the reader's message ending in its line and column (as in the example
            below); and the message of the edit that refuses a value, such as "Day must be in
            DayOfWeek range 0..6.".
        TypeError
            When json is not a str: "argument 'json': 'int' object cannot be cast as 'str'"
            for an int.

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17)).SetDefaultCapacity(2)
        >>> copy = PlenvoraCalendar.FromJson(calendar.ToJson())
        >>> copy.GetCapacityAt(datetime(2024, 1, 8, 10))
        2
        >>> PlenvoraCalendar.FromJson('{"defaultCapacity": 1, "openRules": []}')
        Traceback (most recent call last):
            ...
        ValueError: missing field `breakRules` at line 1 column 39
        >>> stored = calendar.SetClosedWindow(
        ...     "audit", datetime(2024, 1, 8), datetime(2024, 1, 9)).ToJson()
        >>> mistyped = PlenvoraCalendar.FromJson(stored.replace('"kind":1', '"kind":3'))
        >>> [(entry.Id, entry.Kind) for entry in mistyped.Entries]
        [('audit', 3)]
        >>> mistyped.CanWork(datetime(2024, 1, 8, 10))  # the closure no longer closes
        True
        """
    from_json = FromJson
    @overload
    def Analyze(
        self, instant: datetime, end: datetime, searchRadius: object = None
    ) -> PlenvoraTimelineAnalysis:
        """The capacity segments of the range [instant, end), with its working duration.

        A capacity segment is a span over which the capacity does not change, so neighbouring
        segments differ in capacity. This form is chosen when end is a naive
        ``datetime.datetime``; with any other end the call analyses the one instant (the other
        form).

        Parameters
        ----------
        instant : datetime.datetime
            The start of the range (included).
        end : datetime.datetime
            The end of the range (not included); equal to instant gives no segments.
        searchRadius : object
            Not read in this form, whatever it holds.

        Returns
        -------
        PlenvoraTimelineAnalysis
            The range as its ``Window``, its ``Segments`` (the state windows that
            ``GetStateWindows`` gives) and their ``WorkingDuration`` and ``WorkingTicks``.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before instant.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        """
    @overload
    def Analyze(
        self, instant: datetime, end: _DurationLike | None = None,
        searchRadius: _DurationLike | None = None
    ) -> PlenvoraInstantAnalysis:
        """What holds at one instant: capacity, current window, transitions and matches.

        This form is chosen when end is not a naive ``datetime.datetime``: left out, None, or a
        duration, which then serves as the search radius.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to analyse.
        end : datetime.timedelta or None
            The search radius when searchRadius is None or left out; ignored otherwise. Like
            every duration argument, any object with integer ``days``, ``seconds`` and
            ``microseconds`` attributes is accepted.
        searchRadius : datetime.timedelta or None
            How far to look on each side of instant: the current window is cut there and no
            transition beyond it is seen. None (the default), with end None as well, looks 7
            days either way.

        Returns
        -------
        PlenvoraInstantAnalysis
            The instant, its ``Capacity`` and ``CanWork``, the ``CurrentWindow`` (the span
            around instant over which the capacity does not change, cut at the radius), the
            ``PreviousTransition`` and the ``NextTransition`` (the nearest changes of capacity
            before and after instant; None when none lies within the radius) and the ``Matches``
            that ``GetWindowsAt`` gives.

        Raises
        ------
        ValueError
            "Search radius must be positive." for a radius of zero or less; "year 0 is out of
            range" or "year 10000 is out of range", raised not by this call but when a
            transition or window of the analysis is read that lies before year 1 or after year
            9999 (possible near the ends of the years).
        AttributeError
            When the radius is not a duration, such as a str or a datetime with a tzinfo given
            as end: "'str' object has no attribute 'days'". It names no argument.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    analyze = Analyze
    def SetDefaultCapacity(self, capacity: SupportsIndex) -> PlenvoraCalendar:
        """Set the capacity wherever the calendar is open and no override or entry applies.

        Parameters
        ----------
        capacity : int
            The new default capacity. 0 is allowed: work is then possible only where a capacity
            override or capacity entry gives more.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "Capacity cannot be negative." for a capacity below 0.
        OverflowError
            For a capacity outside the signed 32-bit range.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When capacity is not an integer, for example "argument 'capacity': 'str' object
            cannot be interpreted as an integer".
        """
    set_default_capacity = SetDefaultCapacity
    @overload
    def Capacity(self, capacity: SupportsIndex, /) -> PlenvoraCalendar:
        """Set the default capacity: the one-argument form of ``Capacity``.

        It does what ``SetDefaultCapacity`` does, but takes its argument by position only and
        names no argument in its errors.

        Parameters
        ----------
        capacity : int
            The capacity wherever the calendar is open and no override or entry applies; 0 is
            allowed.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "Capacity cannot be negative." for a capacity below 0; "Capacity expects 1 or 3
            arguments." for a call with another number of arguments.
        OverflowError
            For a capacity outside the signed 32-bit range.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When capacity is not an integer: "'str' object cannot be interpreted as an
            integer" for a str; a keyword argument is refused too.
        """
    @overload
    def Capacity(
        self, start: datetime, end: datetime, capacity: SupportsIndex, /
    ) -> PlenvoraCalendar:
        """Add a capacity override over [start, end): the three-argument form of ``Capacity``.

        It does what ``AddCapacityOverride`` does, but takes its arguments by position only and
        names no argument in its errors.

        Parameters
        ----------
        start : datetime.datetime
            The start of the override (included).
        end : datetime.datetime
            The end of the override (not included).
        capacity : int
            The capacity where the calendar is open within [start, end); 0 is allowed.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "Capacity cannot be negative." for a capacity below 0 (tested first); "End must be
            greater than or equal to start." when end is before start; "Capacity expects 1 or
            3 arguments." for a call with another number of arguments.
        OverflowError
            For a capacity outside the signed 32-bit range.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument has the wrong type: "'date' object cannot be cast as 'datetime'"
            for a date as start or end; a keyword argument is refused too.
        """
    capacity = Capacity
    def AddOpenRule(self, day: SupportsIndex, start: time, end: time) -> PlenvoraCalendar:
        """Open the calendar every week on one day, from start to end.

        Open rules add no capacity: where two of them overlap the capacity is still the default
        capacity. Break rules, closed windows and closed entries win over the rule.

        Parameters
        ----------
        day : int
            The weekday: Sunday = 0, Monday = 1, up to Saturday = 6 (``DayOfWeek.Monday`` and
            so on).
        start : datetime.time
            The time of day at which it opens (included); a ``tzinfo`` on it is ignored.
        end : datetime.time
            The time of day at which it closes (not included). An end before the start makes an
            overnight rule that runs to end on the next day: day 5 from 22:00 to 06:00 opens
            Friday 22:00 to Saturday 06:00.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the rule added after the others.

        Raises
        ------
        ValueError
            "Day must be in DayOfWeek range 0..6." for a day above 6; "Start and end cannot be
            the same time." when start equals end.
        OverflowError
            "out of range integral type conversion attempted" for a day below 0 or above 255;
            "Python int too large to convert to C long" for one outside the 32-bit range.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument has the wrong type, for example "argument 'start': 'datetime'
            object cannot be cast as 'time'".
        """
    add_open_rule = AddOpenRule
    def AddWeekdayOpenRule(self, start: time, end: time) -> PlenvoraCalendar:
        """Open the calendar Monday to Friday from start to end: five open rules.

        Open rules add no capacity: adding the same hours twice leaves the capacity as it was.

        Parameters
        ----------
        start : datetime.time
            The time of day at which each weekday opens (included); a ``tzinfo`` on it is
            ignored.
        end : datetime.time
            The time of day at which it closes (not included). An end before the start makes
            overnight rules, each running into the next day.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the rules of Monday to Friday added after the others.

        Raises
        ------
        ValueError
            "Start and end cannot be the same time." when start equals end; no rule is added.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a ``datetime.time``, for example "argument 'start':
            'datetime' object cannot be cast as 'time'".
        """
    add_weekday_open_rule = AddWeekdayOpenRule
    def OpenWeekdays(self, start: time, end: time) -> PlenvoraCalendar:
        """Open the calendar Monday to Friday from start to end, as ``AddWeekdayOpenRule``.

        Parameters
        ----------
        start : datetime.time
            The time of day at which each weekday opens (included); a ``tzinfo`` on it is
            ignored.
        end : datetime.time
            The time of day at which it closes (not included); an end before the start makes
            overnight rules.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the rules of Monday to Friday added after the others.

        Raises
        ------
        ValueError
            "Start and end cannot be the same time." when start equals end; no rule is added.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a ``datetime.time``, for example "argument 'end':
            'datetime' object cannot be cast as 'time'".
        """
    open_weekdays = OpenWeekdays
    def AddBreakRule(self, day: SupportsIndex, start: time, end: time) -> PlenvoraCalendar:
        """Close the calendar every week on one day, from start to end.

        A break rule wins over every opening item: open rules, open windows and open entries.

        Parameters
        ----------
        day : int
            The weekday: Sunday = 0, Monday = 1, up to Saturday = 6 (``DayOfWeek.Monday`` and
            so on).
        start : datetime.time
            The time of day at which the break begins (included); a ``tzinfo`` on it is ignored.
        end : datetime.time
            The time of day at which it ends (not included). An end before the start makes an
            overnight break that runs to end on the next day.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the rule added after the others.

        Raises
        ------
        ValueError
            "Day must be in DayOfWeek range 0..6." for a day above 6; "Start and end cannot be
            the same time." when start equals end.
        OverflowError
            "out of range integral type conversion attempted" for a day below 0 or above 255;
            "Python int too large to convert to C long" for one outside the 32-bit range.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument has the wrong type, for example "argument 'start': 'datetime'
            object cannot be cast as 'time'".
        """
    add_break_rule = AddBreakRule
    def AddWeekdayBreakRule(self, start: time, end: time) -> PlenvoraCalendar:
        """Close the calendar Monday to Friday from start to end: five break rules.

        Parameters
        ----------
        start : datetime.time
            The time of day at which each weekday's break begins (included); a ``tzinfo`` on it
            is ignored.
        end : datetime.time
            The time of day at which it ends (not included). An end before the start makes
            overnight breaks, each running into the next day.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the rules of Monday to Friday added after the others.

        Raises
        ------
        ValueError
            "Start and end cannot be the same time." when start equals end; no rule is added.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a ``datetime.time``, for example "argument 'start':
            'datetime' object cannot be cast as 'time'".
        """
    add_weekday_break_rule = AddWeekdayBreakRule
    def BreakWeekdays(self, start: time, end: time) -> PlenvoraCalendar:
        """Close the calendar Monday to Friday from start to end, as ``AddWeekdayBreakRule``.

        Parameters
        ----------
        start : datetime.time
            The time of day at which each weekday's break begins (included); a ``tzinfo`` on it
            is ignored.
        end : datetime.time
            The time of day at which it ends (not included); an end before the start makes
            overnight breaks.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the rules of Monday to Friday added after the others.

        Raises
        ------
        ValueError
            "Start and end cannot be the same time." when start equals end; no rule is added.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a ``datetime.time``, for example "argument 'end':
            'datetime' object cannot be cast as 'time'".
        """
    break_weekdays = BreakWeekdays
    def AddOpenWindow(self, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Open the calendar once, over [start, end), whatever the weekly rules say.

        Break rules, closed windows and closed entries still win over it, and it adds no
        capacity where other opening items overlap it.

        Parameters
        ----------
        start : datetime.datetime
            The start of the window (included).
        end : datetime.datetime
            The end of the window (not included); equal to start, the empty window is stored
            and opens nothing.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the window added after the others.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a naive datetime, for example "argument 'start': expected
            a datetime without tzinfo".
        """
    add_open_window = AddOpenWindow
    def Open(self, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Open the calendar once, over [start, end), as ``AddOpenWindow``.

        Parameters
        ----------
        start : datetime.datetime
            The start of the window (included).
        end : datetime.datetime
            The end of the window (not included); equal to start, the empty window is stored
            and opens nothing.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the window added after the others.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".
        """
    open = Open
    def AddHoliday(self, date: date) -> PlenvoraCalendar:
        """Close one calendar day, from its midnight to the next midnight.

        The holiday is a closed window, so it wins over every opening item, and a night shift
        that runs into or out of the day is cut at midnight.

        Parameters
        ----------
        date : datetime.date
            The day to close. Of a ``datetime.datetime`` only the date is used: its time and
            its ``tzinfo`` are not read, so an aware datetime is accepted and closes the date
            it shows.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the closed window added after the others.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When date is not a date, for example "argument 'date': 'int' object cannot be cast
            as 'date'".

        Examples
        --------
        >>> nights = PlenvoraCalendar().AddOpenRule(DayOfWeek.Monday, time(22), time(6))
        >>> nights = nights.AddHoliday(date(2024, 1, 9))  # a Tuesday
        >>> nights.GetOpenWindows(datetime(2024, 1, 8), datetime(2024, 1, 10))
        [TimeWindow(2024-01-08 22:00:00, 2024-01-09 00:00:00)]
        """
    add_holiday = AddHoliday
    @overload
    def Close(self, date: date, /) -> PlenvoraCalendar:
        """Close one calendar day, midnight to midnight: the one-argument form of ``Close``.

        It does what ``AddHoliday`` does, but takes its argument by position only and names no
        argument in its errors. A night shift that runs into or out of the day is cut at
        midnight.

        Parameters
        ----------
        date : datetime.date
            The day to close. Of a ``datetime.datetime`` only the date is used: its time and
            its ``tzinfo`` are not read, so an aware datetime is accepted and closes the date
            it shows.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "Close expects 1 or 2 arguments." for a call with another number of arguments.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When date is not a date: "'int' object cannot be cast as 'date'" for an int; a
            keyword argument is refused too.
        """
    @overload
    def Close(self, start: datetime, end: datetime, /) -> PlenvoraCalendar:
        """Close [start, end): the two-argument form of ``Close``.

        It does what ``AddClosedWindow`` does, but takes its arguments by position only and
        names no argument in its errors. The closed window wins over every opening item.

        Parameters
        ----------
        start : datetime.datetime
            The start of the closed window (included).
        end : datetime.datetime
            The end of the closed window (not included); equal to start closes nothing.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start; "Close
            expects 1 or 2 arguments." for a call with another number of arguments.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a naive datetime: "'date' object cannot be cast as
            'datetime'" for a date; a keyword argument is refused too.
        """
    close = Close
    def AddDowntime(self, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Close [start, end), whatever opens it, as ``AddClosedWindow``.

        Parameters
        ----------
        start : datetime.datetime
            The start of the downtime (included).
        end : datetime.datetime
            The end of the downtime (not included); equal to start closes nothing.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the closed window added after the others.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a naive datetime, for example "argument 'start': expected
            a datetime without tzinfo".
        """
    add_downtime = AddDowntime
    def Down(self, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Close [start, end), whatever opens it, as ``AddClosedWindow``.

        Parameters
        ----------
        start : datetime.datetime
            The start of the downtime (included).
        end : datetime.datetime
            The end of the downtime (not included); equal to start closes nothing.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the closed window added after the others.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".
        """
    down = Down
    def AddClosedWindow(self, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Close [start, end), whatever opens it.

        A closed window wins over every opening item: open rules, open windows and open
        entries.

        Parameters
        ----------
        start : datetime.datetime
            The start of the closed window (included).
        end : datetime.datetime
            The end of the closed window (not included); equal to start, the empty window is
            stored and closes nothing.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the closed window added after the others.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument is not a naive datetime, for example "argument 'start': expected
            a datetime without tzinfo".
        """
    add_closed_window = AddClosedWindow
    def AddCapacityOverride(
        self, start: datetime, end: datetime, capacity: SupportsIndex
    ) -> PlenvoraCalendar:
        """Use capacity instead of the default where the calendar is open in [start, end).

        An override opens nothing: where the calendar is closed the capacity stays 0. Where
        overrides overlap, the one added last applies; a capacity entry that covers the instant
        wins over every override.

        Parameters
        ----------
        start : datetime.datetime
            The start of the override (included).
        end : datetime.datetime
            The end of the override (not included); equal to start changes nothing.
        capacity : int
            The capacity there; 0 stops work over the span.

        Returns
        -------
        PlenvoraCalendar
            This calendar, with the override added after the others.

        Raises
        ------
        ValueError
            "Capacity cannot be negative." for a capacity below 0 (tested first); "End must be
            greater than or equal to start." when end is before start.
        OverflowError
            For a capacity outside the signed 32-bit range.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument has the wrong type, for example "argument 'start': expected a
            datetime without tzinfo".
        """
    add_capacity_override = AddCapacityOverride
    def SetOpenWindow(self, id: str, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Open [start, end) through the entry id, adding it or replacing the entry of that id.

        Like an open window it opens whatever the weekly rules say, while closing items still
        win over it. An entry of any kind with exactly this id is replaced where it stands.

        Parameters
        ----------
        id : str
            The entry's id, matched exactly: case and white space count.
        start : datetime.datetime
            The start of the entry's window (included).
        end : datetime.datetime
            The end of the entry's window (not included).

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "Entry id cannot be empty." for an id that is empty or only white space; "End must
            be greater than or equal to start." when end is before start.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument has the wrong type, for example "argument 'id': 'int' object
            cannot be cast as 'str'".
        """
    set_open_window = SetOpenWindow
    def SetClosedWindow(self, id: str, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Close [start, end) through the entry id, adding it or replacing the entry of that id.

        Like a closed window it wins over every opening item. An entry of any kind with exactly
        this id is replaced where it stands.

        Parameters
        ----------
        id : str
            The entry's id, matched exactly: case and white space count.
        start : datetime.datetime
            The start of the entry's window (included).
        end : datetime.datetime
            The end of the entry's window (not included).

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "Entry id cannot be empty." for an id that is empty or only white space; "End must
            be greater than or equal to start." when end is before start.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument has the wrong type, for example "argument 'id': 'int' object
            cannot be cast as 'str'".
        """
    set_closed_window = SetClosedWindow
    def SetCapacityWindow(
        self, id: str, start: datetime, end: datetime, capacity: SupportsIndex
    ) -> PlenvoraCalendar:
        """Set the capacity of [start, end) through the entry id, adding or replacing it.

        Like an override it opens nothing, but where it covers an open instant it wins over
        every capacity override; among capacity entries the one later in ``Entries`` wins. An
        entry of any kind with exactly this id is replaced where it stands.

        Parameters
        ----------
        id : str
            The entry's id, matched exactly: case and white space count.
        start : datetime.datetime
            The start of the entry's window (included).
        end : datetime.datetime
            The end of the entry's window (not included).
        capacity : int
            The capacity there; 0 stops work over the span.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        ValueError
            "Entry id cannot be empty." for an id that is empty or only white space; "Capacity
            cannot be negative." for a capacity below 0; "End must be greater than or equal to
            start." when end is before start (tested in this order).
        OverflowError
            For a capacity outside the signed 32-bit range.
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        TypeError
            When an argument has the wrong type, for example "argument 'id': 'int' object
            cannot be cast as 'str'".
        """
    set_capacity_window = SetCapacityWindow
    def GetEntry(self, id: str) -> PlenvoraEntry | None:
        """The entry with exactly this id, or None.

        Parameters
        ----------
        id : str
            The id to look for, matched exactly: case and white space count.

        Returns
        -------
        PlenvoraEntry or None
            A copy of the entry; None when no entry has this id (always for a composite).

        Raises
        ------
        ValueError
            "Entry id cannot be empty." for an id that is empty or only white space.
        TypeError
            When id is not a str, for example "argument 'id': 'int' object cannot be cast as
            'str'".
        """
    get_entry = GetEntry
    def RemoveEntry(self, id: str) -> bool:
        """Remove the entry with exactly this id; the other entries keep their order.

        Parameters
        ----------
        id : str
            The id of the entry to remove, matched exactly: case and white space count.

        Returns
        -------
        bool
            True when the entry was removed; False when no entry has this id, and the calendar
            is unchanged.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite (tested before the id).
        ValueError
            "Entry id cannot be empty." for an id that is empty or only white space.
        TypeError
            When id is not a str, for example "argument 'id': 'int' object cannot be cast as
            'str'".
        """
    remove_entry = RemoveEntry
    def ClearOpenRules(self) -> PlenvoraCalendar:
        """Remove every weekly open rule; the other lists stay.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        """
    clear_open_rules = ClearOpenRules
    def ClearOpenWindows(self) -> PlenvoraCalendar:
        """Remove every one-off open window; open entries and the other lists stay.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        """
    clear_open_windows = ClearOpenWindows
    def ClearBreakRules(self) -> PlenvoraCalendar:
        """Remove every weekly break rule; the other lists stay.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        """
    clear_break_rules = ClearBreakRules
    def ClearClosedWindows(self) -> PlenvoraCalendar:
        """Remove every closed window, holidays included; closed entries and the rest stay.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        """
    clear_closed_windows = ClearClosedWindows
    def ClearCapacityOverrides(self) -> PlenvoraCalendar:
        """Remove every capacity override; capacity entries and the rest stay.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        """
    clear_capacity_overrides = ClearCapacityOverrides
    def ClearEntries(self) -> PlenvoraCalendar:
        """Remove every entry, of every kind; the other lists stay.

        Returns
        -------
        PlenvoraCalendar
            This calendar.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        """
    clear_entries = ClearEntries
    def Clear(self) -> PlenvoraCalendar:
        """Bring the calendar back to its new state: every list empty, default capacity 1.

        Returns
        -------
        PlenvoraCalendar
            This calendar, the same object.

        Raises
        ------
        RuntimeError
            "Composite calendars are query-only. Add rules to source calendars before
            composing." for a composite.
        """
    clear = Clear
    @overload
    def CanWork(self, target: TimeWindow) -> bool:
        """Whether work is possible throughout a window: capacity 1 or more at every instant.

        This form takes a ``TimeWindow``; the other takes one instant.

        Parameters
        ----------
        target : TimeWindow
            The window [start, end) to check; its end is not included.

        Returns
        -------
        bool
            True when the capacity is at least 1 from the window's start up to its end, also
            where spans of different capacities meet. False when any part of the window has
            capacity 0, whether the calendar is closed there or open with capacity 0 (a
            capacity override or capacity entry of 0, or a default capacity of 0). An empty
            window gives True, even on a calendar that never works.

        Raises
        ------
        TypeError
            When target is neither a ``TimeWindow`` nor a naive datetime: "'int' object
            cannot be cast as 'datetime'" for an int. It names no argument.

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> nine = datetime(2024, 1, 8, 9)
        >>> calendar.CanWork(TimeWindow(nine, datetime(2024, 1, 8, 17)))
        True
        >>> calendar.CanWork(TimeWindow(nine, datetime(2024, 1, 8, 18)))
        False
        """
    @overload
    def CanWork(self, target: datetime) -> bool:
        """Whether work is possible at one instant: its capacity is 1 or more.

        This form takes a naive ``datetime.datetime``; the other takes a ``TimeWindow``.

        Parameters
        ----------
        target : datetime.datetime
            The instant to check. A window's end is not part of it: at 17:00 a calendar open
            from 09:00 to 17:00 cannot work.

        Returns
        -------
        bool
            True when the capacity at target is above 0.

        Raises
        ------
        TypeError
            When target is neither a ``TimeWindow`` nor a naive datetime, for example
            "expected a datetime without tzinfo" for a datetime that carries a tzinfo. It names
            no argument.

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> calendar.CanWork(datetime(2024, 1, 8, 16, 59))
        True
        >>> calendar.CanWork(datetime(2024, 1, 8, 17))
        False
        """
    can_work = CanWork
    @overload
    def HasCapacity(self, target: TimeWindow, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity is at least minimumCapacity at every instant of a window.

        This form takes a ``TimeWindow``; the other takes one instant.

        Parameters
        ----------
        target : TimeWindow
            The window [start, end) to check; its end is not included.
        minimumCapacity : int
            The capacity needed, 1 or more; there is no default. Open rules that overlap do not
            add up, so only the default capacity, overrides and capacity entries reach 2 or
            more.

        Returns
        -------
        bool
            True when the capacity reaches minimumCapacity from the window's start up to its
            end; False at the first span below it. An empty window gives True.

        Raises
        ------
        ValueError
            "Required capacity must be positive." for a minimumCapacity below 1, whatever the
            target.
        TypeError
            When target is neither a ``TimeWindow`` nor a naive datetime, "'int' object cannot
            be cast as 'datetime'" for an int (naming no argument); when minimumCapacity is not
            an integer, "argument 'minimumCapacity': 'str' object cannot be interpreted as an
            integer" for a str.
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17)).SetDefaultCapacity(2)
        >>> monday = TimeWindow(datetime(2024, 1, 8, 9), datetime(2024, 1, 8, 17))
        >>> calendar.HasCapacity(monday, 2), calendar.HasCapacity(monday, 3)
        (True, False)
        """
    @overload
    def HasCapacity(self, target: datetime, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity at one instant is at least minimumCapacity.

        This form takes a naive ``datetime.datetime``; the other takes a ``TimeWindow``.

        Parameters
        ----------
        target : datetime.datetime
            The instant to check.
        minimumCapacity : int
            The capacity needed, 1 or more; there is no default. Open rules that overlap do not
            add up, so only the default capacity, overrides and capacity entries reach 2 or
            more.

        Returns
        -------
        bool
            True when the capacity at target is at least minimumCapacity.

        Raises
        ------
        ValueError
            "Required capacity must be positive." for a minimumCapacity below 1, whatever the
            target.
        TypeError
            When target is neither a ``TimeWindow`` nor a naive datetime, "expected a datetime
            without tzinfo" for a datetime with a tzinfo (naming no argument); when
            minimumCapacity is not an integer, "argument 'minimumCapacity': 'str' object
            cannot be interpreted as an integer" for a str.
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17)).SetDefaultCapacity(2)
        >>> calendar.HasCapacity(datetime(2024, 1, 8, 10), 2)
        True
        >>> calendar.HasCapacity(datetime(2024, 1, 8, 10), 3)
        False
        """
    has_capacity = HasCapacity
    def GetCapacityAt(self, instant: datetime) -> int:
        """The capacity at one instant: how much work is possible there at once.

        It is 0 where the calendar is closed; where it is open, the default capacity unless a
        capacity override or capacity entry covers the instant. Overlapping open rules or
        windows do not add up. For a composite it is the smallest of its components'.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to ask about.

        Returns
        -------
        int
            The capacity, 0 or more.

        Raises
        ------
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17)).SetDefaultCapacity(2)
        >>> calendar.GetCapacityAt(datetime(2024, 1, 8, 10))
        2
        >>> calendar.GetCapacityAt(datetime(2024, 1, 8, 17))
        0
        """
    get_capacity_at = GetCapacityAt
    def GetNextOpenTime(
        self, start: datetime, searchUntil: datetime | None = None
    ) -> datetime | None:
        """The first instant at or after start at which work is possible (capacity 1 or more).

        Parameters
        ----------
        start : datetime.datetime
            Where the search begins; it is the answer itself when work is possible there.
        searchUntil : datetime.datetime or None
            Where the search ends (not included): work that begins only at searchUntil is not
            found. None (the default) searches 1,830 days from start.

        Returns
        -------
        datetime.datetime or None
            The first working instant; None when there is none before the search end, or when
            searchUntil is not after start.

        Raises
        ------
        TypeError
            When an argument is not a naive datetime, for example "argument 'searchUntil':
            expected a datetime without tzinfo".
        ValueError
            "year 10000 is out of range" when the answer lies after the year 9999.

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> print(calendar.GetNextOpenTime(datetime(2024, 1, 6, 12)))  # a Saturday
        2024-01-08 09:00:00
        >>> print(calendar.GetNextOpenTime(datetime(2024, 1, 8, 10)))
        2024-01-08 10:00:00
        """
    get_next_open_time = GetNextOpenTime
    def AddWorkDuration(
        self, start: datetime, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> datetime:
        """The instant at which duration of working time, counted from start, is used up.

        Working time is time with capacity 1 or more; a higher capacity does not make it pass
        faster. An exact fit ends at the end of a working span, not at the start of the next.

        Parameters
        ----------
        start : datetime.datetime
            Where counting begins; it may lie in closed time.
        duration : datetime.timedelta
            The working time to add, zero or more; zero gives start itself, even in closed
            time. Any object with integer ``days``, ``seconds`` and ``microseconds``
            attributes is accepted.
        searchUntil : datetime.datetime or None
            The instant by which the duration must be used up; None (the default) allows
            1,830 days from start.

        Returns
        -------
        datetime.datetime
            The instant at which the duration is used up.

        Raises
        ------
        ValueError
            "Duration cannot be negative." for a negative duration; "year 10000 is out of
            range" when the answer lies after the year 9999.
        RuntimeError
            "The requested working duration was not found inside the search range." when the
            calendar has too little working time before the search end.
        AttributeError
            When duration is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When start or searchUntil is not a naive datetime, for example "argument 'start':
            expected a datetime without tzinfo".

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> print(calendar.AddWorkDuration(datetime(2024, 1, 8, 16), timedelta(hours=2)))
        2024-01-09 10:00:00
        >>> print(calendar.AddWorkDuration(datetime(2024, 1, 8, 16), timedelta(hours=1)))
        2024-01-08 17:00:00
        """
    add_work_duration = AddWorkDuration
    def TraceWorkDuration(
        self, start: datetime, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> WorkingTimeTrace:
        """The addition of ``AddWorkDuration``, with every span of working time it takes.

        Parameters
        ----------
        start : datetime.datetime
            Where counting begins; it may lie in closed time.
        duration : datetime.timedelta
            The working time to add, zero or more; zero gives a trace without steps whose
            result is start. Any object with integer ``days``, ``seconds`` and
            ``microseconds`` attributes is accepted.
        searchUntil : datetime.datetime or None
            The instant by which the duration must be used up; None (the default) allows
            1,830 days from start.

        Returns
        -------
        WorkingTimeTrace
            The ``Start``, the ``RequestedDuration``, the ``Result`` (the answer of
            ``AddWorkDuration``) and the ``Steps`` in time order: the working time taken, one
            step per uninterrupted stretch of capacity 1 or more (whatever its value), the
            durations adding up to the requested one. The first step starts at start when work
            is possible there, the last ends at the result, and a stretch that runs across a
            7-day mark after start (start + 7 days, start + 14 days and so on) gives two
            touching steps, split at the mark, when time is still taken after it.

        Raises
        ------
        ValueError
            "Duration cannot be negative." for a negative duration; "year 10000 is out of
            range" when the result lies after the year 9999, raised not by this call but when
            ``Result`` is read (and likewise by the Start or End of a step's window).
        RuntimeError
            "The requested working duration was not found inside the search range." when the
            calendar has too little working time before the search end.
        AttributeError
            When duration is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When start or searchUntil is not a naive datetime, for example "argument 'start':
            expected a datetime without tzinfo".

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> trace = calendar.TraceWorkDuration(datetime(2024, 1, 8, 16), Hours(2))
        >>> for step in trace.Steps:
        ...     print(step.Window, step.Duration)
        TimeWindow(2024-01-08 16:00:00, 2024-01-08 17:00:00) 1:00:00
        TimeWindow(2024-01-09 09:00:00, 2024-01-09 10:00:00) 1:00:00
        >>> print(trace.Result)
        2024-01-09 10:00:00
        """
    trace_work_duration = TraceWorkDuration
    def GetWorkingDuration(self, start: datetime, end: datetime) -> timedelta:
        """The working time in [start, end): the total length of its spans of capacity 1 or more.

        A capacity above 1 counts once: the answer is elapsed working time, not work done.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included).
        end : datetime.datetime
            The end of the range (not included).

        Returns
        -------
        datetime.timedelta
            The working time; zero when start equals end or nothing works in the range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> calendar = calendar.AddHoliday(date(2024, 1, 8))
        >>> monday = datetime(2024, 1, 8)
        >>> week = calendar.GetWorkingDuration(monday, monday + timedelta(days=7))
        >>> week / timedelta(hours=1)
        32.0
        """
    get_working_duration = GetWorkingDuration
    def GetWorkingTicks(self, start: datetime, end: datetime) -> int:
        """The working time in [start, end), as ``GetWorkingDuration``, in 100-nanosecond ticks.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included).
        end : datetime.datetime
            The end of the range (not included).

        Returns
        -------
        int
            The number of ticks: 10,000,000 for each second of working time; 0 when start
            equals end or nothing works in the range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".
        """
    get_working_ticks = GetWorkingTicks
    def GetOpenWindows(self, start: datetime, end: datetime) -> list[TimeWindow]:
        """The spans of [start, end) in which work is possible (capacity 1 or more).

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included); a span running across it is cut there.
        end : datetime.datetime
            The end of the range (not included); a span running across it is cut there.

        Returns
        -------
        list of TimeWindow
            The spans in time order, spans that touch or overlap merged, also where their
            capacities differ. Open time whose capacity is 0 is left out. Empty when start
            equals end or nothing works in the range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".
        """
    get_open_windows = GetOpenWindows
    def GetCapacityWindows(
        self, start: datetime, end: datetime, minimumCapacity: SupportsIndex = 1
    ) -> list[TimeWindow]:
        """The spans of [start, end) in which the capacity is at least minimumCapacity.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included); a span running across it is cut there.
        end : datetime.datetime
            The end of the range (not included); a span running across it is cut there.
        minimumCapacity : int
            The capacity needed, 1 or more; 1 (the default) gives the spans of
            ``GetOpenWindows``. Overlapping open rules do not add up, so only the default
            capacity, overrides and capacity entries reach 2 or more.

        Returns
        -------
        list of TimeWindow
            The spans in time order, spans that touch merged, also where their capacities
            differ (each reaching the minimum). Empty when start equals end or no span
            qualifies.

        Raises
        ------
        ValueError
            "Required capacity must be positive." for a minimumCapacity below 1 (tested
            first); "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument has the wrong type, for example "argument 'minimumCapacity':
            'NoneType' object cannot be interpreted as an integer" for None.
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.
        """
    get_capacity_windows = GetCapacityWindows
    def GetUnavailableWindows(self, start: datetime, end: datetime) -> list[TimeWindow]:
        """The spans of [start, end) in which no work is possible (capacity 0).

        They are the complement of ``GetOpenWindows`` within the range: closed time and open
        time whose capacity is 0.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included); a span running across it is cut there.
        end : datetime.datetime
            The end of the range (not included); a span running across it is cut there.

        Returns
        -------
        list of TimeWindow
            The spans in time order, none touching another. Empty when start equals end or
            work is possible throughout the range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".
        """
    get_unavailable_windows = GetUnavailableWindows
    def GetStateWindows(self, start: datetime, end: datetime) -> list[PlenvoraStateWindow]:
        """The capacity of [start, end) span by span, spans without work included.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included); the first span begins there.
        end : datetime.datetime
            The end of the range (not included); the last span ends there.

        Returns
        -------
        list of PlenvoraStateWindow
            Spans that cover the range without gap, in time order, each with its ``Window``
            and ``Capacity`` (0 where no work is possible); two neighbours never have the same
            capacity. Empty when start equals end.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When an argument is not a naive datetime, for example "argument 'end': expected a
            datetime without tzinfo".

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> monday, tuesday = datetime(2024, 1, 8), datetime(2024, 1, 9)
        >>> for state in calendar.GetStateWindows(monday, tuesday):
        ...     print(state.Window, state.Capacity)
        TimeWindow(2024-01-08 00:00:00, 2024-01-08 09:00:00) 0
        TimeWindow(2024-01-08 09:00:00, 2024-01-08 17:00:00) 1
        TimeWindow(2024-01-08 17:00:00, 2024-01-09 00:00:00) 0
        """
    get_state_windows = GetStateWindows
    def GetWindowsAt(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> list[PlenvoraWindowMatch]:
        """Whether work is possible at an instant, then every calendar item that holds it.

        The state at the instant is Available when its capacity is 1 or more and Unavailable
        when it is 0. The items are what was added to the calendar: weekly rules, open and
        closed windows (holidays included), entries and capacity overrides.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to ask about.
        searchRadius : datetime.timedelta or None
            How far the state's window reaches on each side of instant at most; None (the
            default) is 7 days. Any object with integer ``days``, ``seconds`` and
            ``microseconds`` attributes is accepted.

        Returns
        -------
        list of PlenvoraWindowMatch
            First one match for the state: Kind ``PlenvoraWindowKind.Available`` with the
            capacity at instant, or ``PlenvoraWindowKind.Unavailable`` with capacity 0, and as
            Window the span around instant over which the capacity does not change (the window
            of ``GetStateWindows`` that holds it), cut at the radius. Then one match for each
            item whose window holds instant, whether it decides the answer or not (a closed
            window over an open rule gives both): open rules, break rules, open windows, closed
            windows (capacity 0), entries (a capacity entry with its capacity; an entry of a
            kind other than 0, 1 and 2 is not listed) and capacity overrides (with their
            capacity), in that order. A weekly rule's window is the one it opened on its own
            day. For a composite the state is the composite's own, followed by the items of each
            component in turn.

        Raises
        ------
        ValueError
            "Search radius must be positive." for a searchRadius of zero or less; "year 0 is out
            of range" or "year 10000 is out of range", raised not by this call but when the
            Start or End of a window it returns is read, for a window that reaches before year 1
            or after year 9999 (possible near the ends of the years).
        AttributeError
            When searchRadius is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_windows_at = GetWindowsAt
    def GetCurrentOpenWindow(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> TimeWindow | None:
        """The span of constant capacity, 1 or more, that holds an instant.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to ask about.
        searchRadius : datetime.timedelta or None
            How far the window reaches on each side of instant at most; None (the default) is
            7 days. Any object with integer ``days``, ``seconds`` and ``microseconds``
            attributes is accepted.

        Returns
        -------
        TimeWindow or None
            The window, cut at the radius; a change of capacity ends it, even from one positive
            capacity to another. None when no work is possible at instant.

        Raises
        ------
        ValueError
            "Search radius must be positive." for a searchRadius of zero or less; "year 0 is out
            of range" or "year 10000 is out of range", raised not by this call but when the
            Start or End of a window it returns is read, for a window that reaches before year 1
            or after year 9999 (possible near the ends of the years).
        AttributeError
            When searchRadius is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_current_open_window = GetCurrentOpenWindow
    def GetCurrentUnavailableWindow(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> TimeWindow | None:
        """The span without work (capacity 0) that holds an instant.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to ask about.
        searchRadius : datetime.timedelta or None
            How far the window reaches on each side of instant at most; None (the default) is
            7 days. Any object with integer ``days``, ``seconds`` and ``microseconds``
            attributes is accepted.

        Returns
        -------
        TimeWindow or None
            The window, cut at the radius: on a calendar that never works, [instant - radius,
            instant + radius). None when work is possible at instant.

        Raises
        ------
        ValueError
            "Search radius must be positive." for a searchRadius of zero or less; "year 0 is out
            of range" or "year 10000 is out of range", raised not by this call but when the
            Start or End of a window it returns is read, for a window that reaches before year 1
            or after year 9999 (possible near the ends of the years).
        AttributeError
            When searchRadius is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_current_unavailable_window = GetCurrentUnavailableWindow
    def GetNextTransitionTime(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> datetime | None:
        """The first instant after instant at which the capacity changes.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to search from; a change at instant itself does not count.
        searchRadius : datetime.timedelta or None
            How far to search: changes at instant + searchRadius or later are not seen. None
            (the default) is 7 days. Any object with integer ``days``, ``seconds`` and
            ``microseconds`` attributes is accepted.

        Returns
        -------
        datetime.datetime or None
            The instant of the change, from one capacity to any other; None when the capacity
            does not change within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." for a searchRadius of zero or less; "year 0 is
            out of range" or "year 10000 is out of range" when the change found lies before
            year 1 or after year 9999, as it can within the radius of those ends.
        AttributeError
            When searchRadius is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_next_transition_time = GetNextTransitionTime
    def GetPreviousTransitionTime(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> datetime | None:
        """The last instant before instant at which the capacity changes.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to search back from; a change at instant itself does not count, so
            the answer is then the change before it.
        searchRadius : datetime.timedelta or None
            How far back to search: changes at instant - searchRadius or earlier are not seen.
            None (the default) is 7 days. Any object with integer ``days``, ``seconds`` and
            ``microseconds`` attributes is accepted.

        Returns
        -------
        datetime.datetime or None
            The instant of the change, from one capacity to any other; None when the capacity
            does not change within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." for a searchRadius of zero or less; "year 0 is
            out of range" or "year 10000 is out of range" when the change found lies before
            year 1 or after year 9999, as it can within the radius of those ends.
        AttributeError
            When searchRadius is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_previous_transition_time = GetPreviousTransitionTime
    def GetNearestTransitionTime(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> datetime | None:
        """The instant nearest to instant at which the capacity changes, before or after it.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to search around; a change at instant itself is the answer.
        searchRadius : datetime.timedelta or None
            How far to search on each side; None (the default) is 7 days. Any object with
            integer ``days``, ``seconds`` and ``microseconds`` attributes is accepted.

        Returns
        -------
        datetime.datetime or None
            The nearer of the previous and the next change, the previous one when both are as
            near; None when the capacity does not change within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." for a searchRadius of zero or less; "year 0 is
            out of range" or "year 10000 is out of range" when the change found lies before
            year 1 or after year 9999, as it can within the radius of those ends.
        AttributeError
            When searchRadius is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When instant is not a naive datetime, for example "argument 'instant': expected a
            datetime without tzinfo".
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_nearest_transition_time = GetNearestTransitionTime
    def FindFirstSlot(
        self, start: datetime, duration: _DurationLike, minimumCapacity: SupportsIndex = 1,
        searchUntil: datetime | None = None
    ) -> TimeWindow | None:
        """The first window of length duration, at or after start, with enough capacity.

        The capacity must be minimumCapacity or more at every instant of the window; it may
        change inside the window, from one capacity to another that also reaches the
        minimum. Overlapping open rules do not add capacity: two rules over the same hours
        still give the default capacity, so with the default 1 a minimum of 2 finds nothing
        there.

        Parameters
        ----------
        start : datetime.datetime
            The earliest start of the window.
        duration : datetime.timedelta
            The length of the window, zero or more. Any object with integer ``days``,
            ``seconds`` and ``microseconds`` attributes is accepted.
        minimumCapacity : int
            The capacity needed throughout, 1 or more; 1 by default.
        searchUntil : datetime.datetime or None
            The latest end of the window; None (the default) searches 1,830 days from start.

        Returns
        -------
        TimeWindow or None
            The window [s, s + duration) with the earliest s at or after start: s is start or an
            instant at which the capacity rises to the minimum, and the window ends at or before
            the search end. For a zero duration it is the empty window at the first instant with
            enough capacity. None when no window fits before the search end, and whenever
            searchUntil is not after start: with searchUntil equal to start even a zero duration
            at an open instant gives None.

        Raises
        ------
        ValueError
            "Duration cannot be negative." for a negative duration (tested first); "Required
            capacity must be positive." for a minimumCapacity below 1; "year 10000 is out of
            range", raised not by this call but when the Start or End of the window is read, for
            a window that ends after the year 9999.
        AttributeError
            When duration is not a duration, for example "'int' object has no attribute
            'days'". It names no argument.
        TypeError
            When another argument has the wrong type, for example "argument
            'minimumCapacity': 'NoneType' object cannot be interpreted as an integer" for None.
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.

        Examples
        --------
        >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
        >>> calendar.FindFirstSlot(datetime(2024, 1, 8, 14), timedelta(hours=4))
        TimeWindow(2024-01-09 09:00:00, 2024-01-09 13:00:00)
        >>> # The same hours again do not add capacity:
        >>> calendar = calendar.AddWeekdayOpenRule(time(9), time(17))
        >>> print(calendar.FindFirstSlot(datetime(2024, 1, 8), timedelta(hours=1), 2))
        None
        """
    find_first_slot = FindFirstSlot

@final
class PlenvoraDefinition:
    """The serialisable definition of a simple calendar: default capacity and item lists.

    Made by ``PlenvoraCalendar.ToDefinition`` and ``FromJson``; the class cannot be called. It
    is not checked until ``ToCalendar``: a definition read from JSON may hold a day above 6,
    which ``ToCalendar`` refuses, and an entry kind from 3 to 255, which nothing refuses and
    every question of the calendar ignores.
    """

    def ToCalendar(self) -> PlenvoraCalendar:
        """A new calendar built from the definition, with the checks of the calendar's edits.

        Returns
        -------
        PlenvoraCalendar
            A new simple calendar that shares nothing with the definition; each call makes
            another one. Entry kinds are not checked: an entry of kind 3 to 255 stays in the
            calendar with that kind, and every question ignores it (it opens, closes and sets
            nothing).

        Raises
        ------
        ValueError
            For the first item refused, in the order default capacity, open rules, break
            rules, open windows, closed windows, capacity windows, entries:
            "Capacity cannot be negative.", "Day must be in DayOfWeek range 0..6.",
            "Start and end cannot be the same time.",
            "End must be greater than or equal to start." or "Entry id cannot be empty.".
        """
    to_calendar = ToCalendar
    def ToJson(self, indented: bool = False) -> str:
        """The definition as JSON text.

        Parameters
        ----------
        indented : bool
            False (the default) writes one line without white space; True writes one member
            per line, indented by two spaces. Accepted are True, False and NumPy's bools
            (``numpy.True_``, ``numpy.False_``); 0, 1 and None are refused.

        Returns
        -------
        str
            One JSON object with the members ``defaultCapacity``, ``openRules``,
            ``breakRules``, ``openWindows``, ``closedWindows``, ``capacityWindows`` and
            ``entries``, in that order; ``FromJson`` reads it back to the same definition.

        Raises
        ------
        TypeError
            When indented is neither a bool nor a NumPy bool
            ("argument 'indented': 'int' object cannot be cast as 'bool'").

        Examples
        --------
        >>> definition = PlenvoraCalendar().SetDefaultCapacity(2).ToDefinition()
        >>> print(definition.ToJson(indented=True))
        {
          "defaultCapacity": 2,
          "openRules": [],
          "breakRules": [],
          "openWindows": [],
          "closedWindows": [],
          "capacityWindows": [],
          "entries": []
        }
        """
    to_json = ToJson
    @staticmethod
    def FromJson(json: str) -> PlenvoraDefinition:
        """Read a definition from JSON text, as ``ToJson`` writes it.

        Members may come in any order and unknown members are skipped; each of the seven
        members is required and none may be null. Days and kinds are read as any number from
        0 to 255: ``ToCalendar`` refuses a day above 6, while an entry kind from 3 to 255 is
        refused by no step. Such an entry is kept, written back by ``ToJson`` and ignored by
        every question of the calendar, so a closure stored with a mistyped kind silently
        stops closing.

        Parameters
        ----------
        json : str
            The text of one JSON definition object.

        Returns
        -------
        PlenvoraDefinition
            A new definition holding what the text says.

        Raises
        ------
        ValueError
            "JSON cannot be empty." for a text that is empty or only white space; for any
            other fault the reader's message, which ends in the line and column of the fault
            (two of them are shown in the examples below). A day or kind outside 0 to 255 is
            such a fault.
        TypeError
            When json is not a str ("argument 'json': 'bytes' object cannot be cast as 'str'").

        Examples
        --------
        >>> text = PlenvoraCalendar.Weekdays(time(9), time(17)).ToJson()
        >>> calendar = PlenvoraDefinition.FromJson(text).ToCalendar()
        >>> calendar.CanWork(datetime(2024, 1, 1, 9))
        True
        >>> PlenvoraDefinition.FromJson('{"defaultCapacity": 1}')
        Traceback (most recent call last):
        ValueError: missing field `openRules` at line 1 column 22
        >>> PlenvoraDefinition.FromJson('{"openRules": 5}')
        Traceback (most recent call last):
        ValueError: invalid type: integer `5`, expected a sequence at line 1 column 15
        """
    from_json = FromJson

@final
class PlenvoraPointQuery:
    """Questions about one instant, asked of the copy of a calendar that ``At`` takes.

    The copy is taken by ``PlenvoraCalendar.At(start)``: later edits of the calendar do not
    reach the query, and the instant cannot be read back. The forward searches end 1,830 days
    after the instant unless given ``searchUntil``; the questions around the instant look 7 days
    either way unless given ``searchRadius``. The class cannot be called.

    Examples
    --------
    >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> query = calendar.At(datetime(2024, 1, 1, 16))  # a Monday
    >>> query.CanWork(), query.GetNextTransitionTime()
    (True, datetime.datetime(2024, 1, 1, 17, 0))
    >>> print(query.AddWorkDuration(Hours(2)))
    2024-01-02 10:00:00
    """

    def CanWork(self) -> bool:
        """Whether the capacity at the query's instant (the one given to ``At``) is 1 or more.

        Returns
        -------
        bool
            True when work is possible at the instant; False where the calendar is closed
            or open with capacity 0. The end of a window is not part of it: at 17:00 a
            calendar open from 09:00 to 17:00 answers False.
        """
    can_work = CanWork
    def HasCapacity(self, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity at the instant is at least minimumCapacity.

        Parameters
        ----------
        minimumCapacity : int
            The capacity required, 1 or more.

        Returns
        -------
        bool
            True when the capacity at the instant reaches minimumCapacity.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1.
        TypeError
            When minimumCapacity is not an integer ("argument 'minimumCapacity': 'str' object
            cannot be interpreted as an integer").
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.
        """
    has_capacity = HasCapacity
    def GetCapacity(self) -> int:
        """The capacity at the instant.

        Returns
        -------
        int
            0 where no work is possible; otherwise the capacity in force there (the default,
            an override or a capacity entry); for a composite the least of its components'.
        """
    get_capacity = GetCapacity
    def Analyze(self, searchRadius: _DurationLike | None = None) -> PlenvoraInstantAnalysis:
        """What holds at the instant: capacity, state window, transitions and items.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look on each side of the instant; None (the default) means 7 days.

        Returns
        -------
        PlenvoraInstantAnalysis
            The capacity at the instant; its state window, the span around it over which the
            capacity does not change, cut at the radius; the transitions, the nearest changes of
            capacity before and after it within the radius (None where there is none); and the
            matches of ``GetWindows``.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative; "year 0 is
            out of range" or "year 10000 is out of range", raised not by this call but when a
            transition or window of the analysis is read that lies before year 1 or after year
            9999 (possible near the ends of the years).
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    analyze = Analyze
    def GetWindows(self, searchRadius: _DurationLike | None = None) -> list[PlenvoraWindowMatch]:
        """Whether work is possible at the instant, then every calendar item that holds it.

        The state at the instant is Available when its capacity is 1 or more and Unavailable
        when it is 0. The items are what was added to the calendar: weekly rules, open and
        closed windows (holidays included), entries and capacity overrides.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far the state's window may reach on each side of the instant; None (the
            default) means 7 days.

        Returns
        -------
        list of PlenvoraWindowMatch
            Exactly one match for the state, first: Available or Unavailable, with the
            capacity at the instant and as Window the span around it over which the capacity
            does not change, cut at the radius. Then one match per item that holds the
            instant, whether it decides the answer or not: open rules, break rules, open
            windows, closed windows, entries, capacity overrides, in that order, as
            ``PlenvoraCalendar.GetWindowsAt`` lists them. For a composite the one state is
            the composite's own, followed by the items of every component in component order;
            the components' own states are not listed.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_windows = GetWindows
    def GetCurrentOpenWindow(self, searchRadius: _DurationLike | None = None) -> TimeWindow | None:
        """The span of one capacity, 1 or more, that holds the instant.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far the window may reach on each side of the instant; None (the default)
            means 7 days.

        Returns
        -------
        TimeWindow or None
            The span around the instant over which the capacity stays the same value above 0,
            cut at the radius: a change to another capacity ends it, even to another one above
            0. None when the capacity at the instant is 0.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative; "year 0 is
            out of range" or "year 10000 is out of range", raised not by this call but when the
            Start or End of a window it returns is read, for a window that reaches before year 1
            or after year 9999 (possible near the ends of the years).
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_current_open_window = GetCurrentOpenWindow
    def GetCurrentUnavailableWindow(
        self, searchRadius: _DurationLike | None = None
    ) -> TimeWindow | None:
        """The span without work that holds the instant.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far the window may reach on each side of the instant; None (the default)
            means 7 days.

        Returns
        -------
        TimeWindow or None
            The span of capacity 0 that holds the instant, cut at the radius; None when work is
            possible at the instant.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative; "year 0 is
            out of range" or "year 10000 is out of range", raised not by this call but when the
            Start or End of a window it returns is read, for a window that reaches before year 1
            or after year 9999 (possible near the ends of the years).
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_current_unavailable_window = GetCurrentUnavailableWindow
    def GetNextTransitionTime(self, searchRadius: _DurationLike | None = None) -> datetime | None:
        """The first instant after the query's instant at which the capacity changes.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look ahead; None (the default) means 7 days.

        Returns
        -------
        datetime.datetime or None
            The next change of capacity; None when there is none within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative; "year 0
            is out of range" or "year 10000 is out of range" when the change found lies before
            year 1 or after year 9999, as it can within the radius of those ends.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_next_transition_time = GetNextTransitionTime
    def GetPreviousTransitionTime(
        self, searchRadius: _DurationLike | None = None
    ) -> datetime | None:
        """The last instant before the query's instant at which the capacity changed.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look back; None (the default) means 7 days.

        Returns
        -------
        datetime.datetime or None
            The previous change of capacity (the one before, when the instant is itself a
            change); None when there is none within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative; "year 0
            is out of range" or "year 10000 is out of range" when the change found lies before
            year 1 or after year 9999, as it can within the radius of those ends.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_previous_transition_time = GetPreviousTransitionTime
    def GetNearestTransitionTime(
        self, searchRadius: _DurationLike | None = None
    ) -> datetime | None:
        """The change of capacity nearest to the instant, before or after it.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look on each side; None (the default) means 7 days.

        Returns
        -------
        datetime.datetime or None
            The instant itself when the capacity changes there; otherwise the nearer of the
            previous and the next transition, a tie going to the previous one; None when
            neither lies within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative; "year 0
            is out of range" or "year 10000 is out of range" when the change found lies before
            year 1 or after year 9999, as it can within the radius of those ends.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        BaseException
            The module's fault exception, ``PlenvoraFault`` (it derives from BaseException, so
            ``except Exception`` misses it), for a radius so large that the searched range
            leaves the dates the engine can compute (some 262,000 years).
        """
    get_nearest_transition_time = GetNearestTransitionTime
    def GetNextOpenTime(self, searchUntil: datetime | None = None) -> datetime | None:
        """The first working instant at or after the query's instant.

        Parameters
        ----------
        searchUntil : datetime.datetime or None
            Where the search ends (excluded); None (the default) means 1,830 days after the
            instant.

        Returns
        -------
        datetime.datetime or None
            The instant itself when work is possible there, else the start of the next
            working span; None when there is none before searchUntil (also when searchUntil
            is not after the instant).

        Raises
        ------
        TypeError
            When searchUntil is not a naive ``datetime.datetime``
            ("argument 'searchUntil': expected a datetime without tzinfo").
        ValueError
            "year 10000 is out of range" when the answer lies after the year 9999.
        """
    get_next_open_time = GetNextOpenTime
    def AddWorkDuration(
        self, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> datetime:
        """The instant at which duration of working time, counted from the instant, is used up.

        Parameters
        ----------
        duration : datetime.timedelta
            The working time to add, zero or more; zero answers the instant itself, even
            where no work is possible.
        searchUntil : datetime.datetime or None
            Where the search ends (excluded); None (the default) means 1,830 days after the
            instant.

        Returns
        -------
        datetime.datetime
            Where the last of the duration is used; a duration that exactly fills a working
            span ends at that span's end, not at the start of the next one.

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero; "year 10000 is out
            of range" when the answer lies after the year 9999.
        RuntimeError
            "The requested working duration was not found inside the search range." when
            there is less working time than duration before searchUntil.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        TypeError
            When searchUntil is not a naive ``datetime.datetime``
            ("argument 'searchUntil': expected a datetime without tzinfo").
        """
    add_work_duration = AddWorkDuration
    def TraceWorkDuration(
        self, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> WorkingTimeTrace:
        """The addition of ``AddWorkDuration``, with every span of working time it took.

        Parameters
        ----------
        duration : datetime.timedelta
            The working time to add, zero or more.
        searchUntil : datetime.datetime or None
            Where the search ends (excluded); None (the default) means 1,830 days after the
            instant.

        Returns
        -------
        WorkingTimeTrace
            Its Result is what ``AddWorkDuration`` answers; its Steps are the working time
            taken in time order (none for a zero duration), one step per uninterrupted stretch
            of capacity 1 or more. The first step starts at the instant when work is possible
            there, and a stretch that runs across a 7-day mark after the instant (7 days, 14
            days and so on after it) gives two touching steps, split at the mark, when time is
            still taken after it.

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero; "year 10000 is out
            of range" when the result lies after the year 9999, raised not by this call but
            when ``Result`` is read (and likewise by the Start or End of a step's window).
        RuntimeError
            "The requested working duration was not found inside the search range." when
            there is less working time than duration before searchUntil.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        TypeError
            When searchUntil is not a naive ``datetime.datetime``
            ("argument 'searchUntil': expected a datetime without tzinfo").
        """
    trace_work_duration = TraceWorkDuration

@final
class PlenvoraRangeQuery:
    """Questions about one range ``[start, end)``, asked of the copy that ``Between`` takes.

    The copy is taken by ``PlenvoraCalendar.Between(start, end)``: later edits of the calendar
    do not reach the query. The ends are not compared there: for an inverted range (end before
    start) the methods raise ValueError "End must be greater than or equal to start.", and
    ``FindFirstSlot`` answers None. An empty range answers empty lists, a zero duration, and
    True to ``CanWork`` and ``HasCapacity``. The class cannot be called.

    Examples
    --------
    >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> morning = calendar.Between(datetime(2024, 1, 1, 8), datetime(2024, 1, 1, 12))
    >>> morning.GetWorkingDuration(), morning.CanWork()
    (datetime.timedelta(seconds=10800), False)
    >>> morning.FindFirstSlot(Hours(3))
    TimeWindow(2024-01-01 09:00:00, 2024-01-01 12:00:00)
    """

    def GetOpenWindows(self) -> list[TimeWindow]:
        """The spans of the range in which work is possible.

        Returns
        -------
        list of TimeWindow
            The spans of capacity above 0, cut to the range, in time order and merged:
            touching spans of different capacities come back as one. Empty when nothing in
            the range works.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_open_windows = GetOpenWindows
    def GetUnavailableWindows(self) -> list[TimeWindow]:
        """The spans of the range in which no work is possible.

        Returns
        -------
        list of TimeWindow
            The rest of the range after ``GetOpenWindows``: closed time and open time of
            capacity 0, in time order. Empty when the whole range works.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_unavailable_windows = GetUnavailableWindows
    def GetStateWindows(self) -> list[PlenvoraStateWindow]:
        """Every capacity segment of the range, those without work included.

        A capacity segment is a span over which the capacity does not change.

        Returns
        -------
        list of PlenvoraStateWindow
            Segments covering the range without gaps, in time order, no two neighbours of the
            same capacity; empty for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_state_windows = GetStateWindows
    def Analyze(self) -> PlenvoraTimelineAnalysis:
        """The capacity segments of the range and its working duration.

        A capacity segment is a span over which the capacity does not change.

        Returns
        -------
        PlenvoraTimelineAnalysis
            Window is the range; Segments are those of ``GetStateWindows``.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    analyze = Analyze
    def GetWorkingDuration(self) -> timedelta:
        """The working time inside the range.

        Returns
        -------
        datetime.timedelta
            The total length of the spans of capacity above 0, whatever their capacity; zero
            for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_working_duration = GetWorkingDuration
    def GetWorkingTicks(self) -> int:
        """The working time inside the range in 100-nanosecond ticks.

        Returns
        -------
        int
            ``GetWorkingDuration`` in whole microseconds times 10; 0 for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_working_ticks = GetWorkingTicks
    def GetCapacityWindows(self, minimumCapacity: SupportsIndex = 1) -> list[TimeWindow]:
        """The spans of the range whose capacity is at least minimumCapacity.

        Parameters
        ----------
        minimumCapacity : int
            The capacity required, 1 or more; the default 1 gives the spans of
            ``GetOpenWindows``.

        Returns
        -------
        list of TimeWindow
            The spans, cut to the range, in time order and merged: touching spans of
            different capacities that both reach the minimum come back as one.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1 (tested
            first); "End must be greater than or equal to start." for an inverted range.
        TypeError
            When minimumCapacity is not an integer ("argument 'minimumCapacity': 'str' object
            cannot be interpreted as an integer").
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.
        """
    get_capacity_windows = GetCapacityWindows
    def CanWork(self) -> bool:
        """Whether work is possible throughout the range.

        Returns
        -------
        bool
            True when spans of capacity above 0 cover the whole range without a gap; True for
            an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    can_work = CanWork
    def HasCapacity(self, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity is at least minimumCapacity throughout the range.

        Parameters
        ----------
        minimumCapacity : int
            The capacity required, 1 or more.

        Returns
        -------
        bool
            True when spans of at least that capacity cover the whole range without a gap;
            True for an empty range.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1 (tested
            first); "End must be greater than or equal to start." for an inverted range.
        TypeError
            When minimumCapacity is not an integer ("argument 'minimumCapacity': 'str' object
            cannot be interpreted as an integer").
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.
        """
    has_capacity = HasCapacity
    def FindFirstSlot(
        self, duration: _DurationLike, minimumCapacity: SupportsIndex = 1
    ) -> TimeWindow | None:
        """The first slot of length duration inside the range with at least minimumCapacity.

        The capacity must be minimumCapacity or more at every instant of the slot; it may
        change inside the slot, from one capacity to another that also reaches the minimum.

        Parameters
        ----------
        duration : datetime.timedelta
            The length of the slot, zero or more.
        minimumCapacity : int
            The capacity required throughout the slot, 1 or more; 1 by default.

        Returns
        -------
        TimeWindow or None
            ``[s, s + duration)`` with the earliest s that lets the slot end by the range end:
            s is the range start or an instant at which the capacity rises to the minimum.
            For a zero duration the empty window at the first instant with enough capacity.
            None when no slot fits, and for an empty or inverted range (also for a zero
            duration).

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero (tested first);
            "Required capacity must be positive." when minimumCapacity is below 1.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        TypeError
            When minimumCapacity is not an integer ("argument 'minimumCapacity': 'str' object
            cannot be interpreted as an integer").
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.
        """
    find_first_slot = FindFirstSlot

@final
class PlenvoraTimeline:
    """A calendar compiled over a fixed range ``[start, end)``: it answers inside it, by lookup.

    Made by ``PlenvoraCalendar.Compile``; later edits of the calendar do not reach it. Every
    instant asked about must lie in ``Window`` (its start included, its end not), else
    ValueError "Timestamp is outside the compiled timeline."; every range must lie inside it
    (touching either end is inside), else ValueError "Range is outside the compiled timeline.".
    Searches end at the timeline's end. The class cannot be called. Compiling evaluates the
    calendar once into compiled segments, the spans over which its capacity does not change,
    and every answer is read from them.

    Examples
    --------
    >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> timeline = calendar.Compile(datetime(2024, 1, 1), datetime(2024, 1, 8))
    >>> timeline.GetCapacitiesAt([datetime(2024, 1, 1, 10), datetime(2024, 1, 6, 10)])
    [1, 0]
    >>> timeline.GetCapacityAt(datetime(2024, 1, 8))
    Traceback (most recent call last):
    ValueError: Timestamp is outside the compiled timeline.
    """

    @property
    def Window(self) -> TimeWindow:
        """The compiled range; when it is empty the timeline refuses every instant."""
    window = Window
    def GetCapacityAt(self, instant: datetime) -> int:
        """The capacity at an instant of the compiled range.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant at or after the timeline's start and before its end.

        Returns
        -------
        int
            The capacity of the compiled segment (the span of one capacity that ``Compile``
            evaluated) that holds the instant; 0 means no work.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when instant is before the start
            or at or after the end.
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': expected a datetime without tzinfo").
        """
    get_capacity_at = GetCapacityAt
    def GetCapacitiesAt(self, instants: Sequence[datetime]) -> list[int]:
        """The capacities at several instants of the compiled range, in the order given.

        Parameters
        ----------
        instants : collections.abc.Sequence of datetime.datetime
            A list or tuple of naive instants inside the compiled range; they may repeat and
            need not be sorted.

        Returns
        -------
        list of int
            One capacity per instant, in their order; an empty list for no instants.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." for the first instant outside the
            range; no list is returned.
        TypeError
            When instants is not a sequence of naive datetimes
            ("argument 'instants': 'set' object cannot be cast as 'Sequence'").
        """
    get_capacities_at = GetCapacitiesAt
    def CanWork(self, instant: datetime) -> bool:
        """Whether work is possible at an instant of the compiled range.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant at or after the timeline's start and before its end.

        Returns
        -------
        bool
            True when the capacity at the instant is above 0.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when instant is before the start
            or at or after the end.
        TypeError
            When instant is not a naive ``datetime.datetime``.
        """
    can_work = CanWork
    @overload
    def Analyze(  # type: ignore[overload-overlap]
        self, instant: datetime, second: datetime, includeMatches: bool = False
    ) -> PlenvoraTimelineAnalysis:
        """The segments of ``[instant, second)``: the form with a naive datetime as second.

        It answers as ``AnalyzeRange(instant, second)``.

        Parameters
        ----------
        instant : datetime.datetime
            The start of the range (included).
        second : datetime.datetime
            The end of the range (excluded), a naive datetime.
        includeMatches : bool
            Not used in this form, but it must still be True, False or a NumPy bool (default
            False).

        Returns
        -------
        PlenvoraTimelineAnalysis
            Window ``[instant, second)`` and the compiled segments inside it, cut at its
            ends; no segments when second equals instant.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when second is before instant;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When instant is not a naive ``datetime.datetime``, or includeMatches is neither a
            bool nor a NumPy bool ("argument 'includeMatches': 'int' object cannot be cast as
            'bool'").
        """
    @overload
    def Analyze(
        self, instant: datetime, second: object = None, includeMatches: bool = False
    ) -> PlenvoraInstantAnalysis:
        """What holds at an instant: the form with second None, a bool or any other value.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to analyse, at or after the timeline's start and before its end.
        second : bool or None
            None (the default) leaves includeMatches as given; a bool (or a NumPy bool) stands
            in for includeMatches; any other value that is not a naive datetime (an int, a
            date, a str, an aware datetime) is ignored without an error.
        includeMatches : bool
            True fills Matches from the timeline's copy of the calendar, searching 7 days
            either way; False (the default) leaves Matches empty. A NumPy bool is accepted
            too.

        Returns
        -------
        PlenvoraInstantAnalysis
            Capacity and CurrentWindow from the compiled segment that holds the instant (the
            whole segment); the transitions are segment boundaries inside the compiled range,
            never its start or end, and None where there is none.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when instant is before the start
            or at or after the end.
        TypeError
            When instant is not a naive ``datetime.datetime``, or includeMatches is neither a
            bool nor a NumPy bool ("argument 'includeMatches': 'int' object cannot be cast as
            'bool'").
        """
    analyze = Analyze
    def AnalyzeMany(
        self, instants: Sequence[datetime], includeMatches: bool = False
    ) -> list[PlenvoraInstantAnalysis]:
        """The analyses of several instants of the compiled range, in the order given.

        Parameters
        ----------
        instants : collections.abc.Sequence of datetime.datetime
            A list or tuple of naive instants inside the compiled range; they may repeat and
            need not be sorted.
        includeMatches : bool
            True fills each analysis's Matches from the timeline's copy of the calendar;
            False (the default) leaves them empty.

        Returns
        -------
        list of PlenvoraInstantAnalysis
            One analysis per instant, as ``Analyze(instant, includeMatches=...)`` gives it;
            an empty list for no instants.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." for the first instant outside the
            range; no list is returned.
        TypeError
            When instants is not a sequence of naive datetimes
            ("argument 'instants': expected a datetime without tzinfo"), or includeMatches
            is not a bool.
        """
    analyze_many = AnalyzeMany
    def AnalyzeRange(self, start: datetime, end: datetime) -> PlenvoraTimelineAnalysis:
        """The segments of a range inside the compiled range and its working duration.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        PlenvoraTimelineAnalysis
            Window ``[start, end)`` and the compiled segments inside it, cut at its ends; no
            segments for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    analyze_range = AnalyzeRange
    def GetStateWindows(self, start: datetime, end: datetime) -> list[PlenvoraStateWindow]:
        """Every capacity segment of ``[start, end)``, those without work included.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        list of PlenvoraStateWindow
            The compiled segments inside the range, cut at its ends, in time order, covering
            it without gaps; empty for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_state_windows = GetStateWindows
    def GetOpenWindows(self, start: datetime, end: datetime) -> list[TimeWindow]:
        """The spans of ``[start, end)`` in which work is possible.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        list of TimeWindow
            The spans of capacity above 0, cut to the range, in time order and merged:
            touching spans of different capacities come back as one. Empty when none.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_open_windows = GetOpenWindows
    def GetUnavailableWindows(self, start: datetime, end: datetime) -> list[TimeWindow]:
        """The spans of ``[start, end)`` in which no work is possible.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        list of TimeWindow
            The spans of capacity 0, cut to the range, in time order and merged. Empty when
            the whole range works.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_unavailable_windows = GetUnavailableWindows
    def GetCapacityWindows(
        self, start: datetime, end: datetime, minimumCapacity: SupportsIndex = 1
    ) -> list[TimeWindow]:
        """The spans of ``[start, end)`` whose capacity is at least minimumCapacity.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.
        minimumCapacity : int
            The capacity required, 1 or more; the default 1 gives the spans of
            ``GetOpenWindows``.

        Returns
        -------
        list of TimeWindow
            The spans, cut to the range, in time order and merged: touching spans of
            different capacities that both reach the minimum come back as one.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1 (tested
            first); "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``, or minimumCapacity is not
            an integer ("argument 'minimumCapacity': 'str' object cannot be interpreted as an
            integer").
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.
        """
    get_capacity_windows = GetCapacityWindows
    def GetWorkingDuration(self, start: datetime, end: datetime) -> timedelta:
        """How long work is possible in ``[start, end)``: the time of capacity 1 or more.

        A capacity above 1 counts once: the answer is elapsed working time, not work done.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        datetime.timedelta
            The total length of the spans of capacity above 0, whatever their capacity; zero
            for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_working_duration = GetWorkingDuration
    def FindFirstSlot(
        self,
        start: datetime,
        duration: _DurationLike,
        minimumCapacity: SupportsIndex = 1,
        searchUntil: datetime | None = None,
    ) -> TimeWindow | None:
        """The first slot of length duration from start whose capacity stays at the minimum.

        The capacity must be minimumCapacity or more at every instant of the slot; it may
        change inside the slot, from one capacity to another that also reaches the minimum.

        Parameters
        ----------
        start : datetime.datetime
            Where the search begins, inside the compiled range.
        duration : datetime.timedelta
            The length of the slot, zero or more.
        minimumCapacity : int
            The capacity required throughout the slot; 1 by default. Unlike the calendar's
            search any value is accepted: 0 or below lets every span qualify.
        searchUntil : datetime.datetime or None
            Where the search ends (excluded), not after the timeline's end; None (the
            default) means the timeline's end.

        Returns
        -------
        TimeWindow or None
            ``[s, s + duration)`` with the earliest s at or after start that lets the slot end
            by searchUntil: s is start or an instant at which the capacity rises to the
            minimum. For a zero duration the empty window at the first instant with enough
            capacity. None when no slot fits, also when searchUntil equals start (even for a
            zero duration at an open instant) or start is the timeline's end.

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero (tested first);
            "End must be greater than or equal to start." when searchUntil is before start
            (also when start lies after the timeline's end and searchUntil is None);
            "Range is outside the compiled timeline." when start is before the timeline's
            start or searchUntil after its end.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        TypeError
            When start or searchUntil is not a naive ``datetime.datetime``, or minimumCapacity
            is not an integer ("argument 'minimumCapacity': 'str' object cannot be
            interpreted as an integer").
        OverflowError
            For a minimumCapacity outside the signed 32-bit range.
        """
    find_first_slot = FindFirstSlot

@final
class PlenvoraTimelineBatch:
    """Copies of several compiled timelines, each asked the same question about one instant.

    A batch of timelines, not of instants: ``GetCapacitiesAt`` and ``Analyze`` take one instant
    and answer one value per timeline, in batch order. To ask one timeline about many instants,
    use ``PlenvoraTimeline.GetCapacitiesAt`` or ``AnalyzeMany``. Every timeline must hold the
    instant: one that does not fails the whole call.

    Examples
    --------
    >>> day = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> late = PlenvoraCalendar.Weekdays(time(12), time(20))
    >>> start, end = datetime(2024, 1, 1), datetime(2024, 1, 8)
    >>> batch = PlenvoraTimelineBatch([day.Compile(start, end), late.Compile(start, end)])
    >>> batch.GetCapacitiesAt(datetime(2024, 1, 1, 10))
    [1, 0]
    """

    def __new__(cls, timelines: Iterable[PlenvoraTimeline]) -> PlenvoraTimelineBatch:
        """Make a batch of copies of the timelines, in the order given.

        Parameters
        ----------
        timelines : collections.abc.Iterable of PlenvoraTimeline
            Any iterable of timelines (a generator is consumed once); an empty one makes an
            empty batch. Each timeline is copied: the batch shares nothing with them.

        Raises
        ------
        TypeError
            "'PlenvoraCalendar' object cannot be cast as 'PlenvoraTimeline'" (with the
            item's type) for an item that is not a timeline; the interpreter's
            "'int' object is not iterable" when timelines is not iterable.
        """
    @staticmethod
    def Create(timelines: Iterable[PlenvoraTimeline]) -> PlenvoraTimelineBatch:
        """A batch of copies of the timelines, as the constructor makes it.

        Parameters
        ----------
        timelines : collections.abc.Iterable of PlenvoraTimeline
            Any iterable of timelines (a generator is consumed once); an empty one makes an
            empty batch.

        Returns
        -------
        PlenvoraTimelineBatch
            A new batch of copies of the timelines, in the order given.

        Raises
        ------
        TypeError
            "'PlenvoraCalendar' object cannot be cast as 'PlenvoraTimeline'" (with the
            item's type) for an item that is not a timeline; the interpreter's
            "'int' object is not iterable" when timelines is not iterable.
        """
    create = Create
    @property
    def Count(self) -> int:
        """The length of every list that the batch answers: one per timeline it was made of.

        A timeline given twice counts twice; 0 for an empty batch, which answers every
        instant with an empty list.
        """
    count = Count
    def GetCapacitiesAt(self, instant: datetime) -> list[int]:
        """The capacity of every timeline of the batch at one instant.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant inside the compiled range of every timeline.

        Returns
        -------
        list of int
            One capacity per timeline, in batch order; an empty list for an empty batch,
            whatever the instant.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when any timeline does not hold
            the instant; no list is returned.
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': 'list' object cannot be cast as 'datetime'").
        """
    get_capacities_at = GetCapacitiesAt
    def Analyze(
        self, instant: datetime, includeMatches: bool = False
    ) -> list[PlenvoraInstantAnalysis]:
        """The analysis of one instant on every timeline of the batch.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant inside the compiled range of every timeline.
        includeMatches : bool
            True fills each analysis's Matches from that timeline's copy of the calendar;
            False (the default) leaves them empty.

        Returns
        -------
        list of PlenvoraInstantAnalysis
            One analysis per timeline, in batch order, as ``PlenvoraTimeline.Analyze`` gives
            it; an empty list for an empty batch.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when any timeline does not hold
            the instant; no list is returned.
        TypeError
            When instant is not a naive ``datetime.datetime``, or includeMatches is not a
            bool ("argument 'includeMatches': 'int' object cannot be cast as 'bool'").
        """
    analyze = Analyze

@final
class PlenvoraInstantAnalysis:
    """What holds at one instant: capacity, the state window around it, transitions and items.

    Made by ``Analyze`` of a calendar, a point query, a timeline or a batch; read-only.
    """

    @property
    def Instant(self) -> datetime:
        """The instant analysed."""
    instant = Instant
    @property
    def Capacity(self) -> int:
        """The capacity at the instant; 0 means no work is possible."""
    capacity = Capacity
    @property
    def CurrentWindow(self) -> TimeWindow | None:
        """The state window: the span around the instant over which the capacity stays the same.

        From a calendar or a point query it is cut at the search range (7 days either way by
        default); from a timeline or a batch it is the whole compiled segment that holds the
        instant. It is never None: the instant always lies inside the searched or compiled
        range, so every analysis that the module makes has one.
        """
    current_window = CurrentWindow
    @property
    def PreviousTransition(self) -> datetime | None:
        """The last change of capacity before the instant; None when there is none in range.

        When the instant is itself a change, the one before it. The range is the search radius
        of a calendar or point query, or the compiled range of a timeline, whose start never
        counts. Reading it raises ValueError "year 0 is out of range" when the change lies
        before year 1, as it can within the radius of that end.
        """
    previous_transition = PreviousTransition
    @property
    def NextTransition(self) -> datetime | None:
        """The first change of capacity after the instant; None when there is none in range.

        The range is the search radius of a calendar or point query, or the compiled range of
        a timeline, whose end never counts. Reading it raises ValueError "year 10000 is out of
        range" when the change lies after the year 9999, as it can within the radius of that
        end.
        """
    next_transition = NextTransition
    @property
    def Matches(self) -> list[PlenvoraWindowMatch]:
        """The state and the calendar items that hold the instant, as ``GetWindowsAt`` lists them.

        Empty for a timeline or batch analysis made without includeMatches.
        """
    matches = Matches
    @property
    def CanWork(self) -> bool:
        """True when Capacity is above 0."""
    can_work = CanWork

@final
class PlenvoraTimelineAnalysis:
    """The capacity segments of a range and its working duration.

    Made by ``Analyze`` of a calendar or a range query and by ``AnalyzeRange`` of a timeline;
    read-only.
    """

    @property
    def Window(self) -> TimeWindow:
        """The analysed range ``[start, end)``."""
    window = Window
    @property
    def Segments(self) -> list[PlenvoraStateWindow]:
        """The capacity segments of the range in time order, without gaps; empty if it is empty.

        No two neighbours have the same capacity; segments of capacity 0 are included.
        """
    segments = Segments
    @property
    def WorkingDuration(self) -> timedelta:
        """The total length of the segments of capacity above 0; zero when none."""
    working_duration = WorkingDuration
    @property
    def WorkingTicks(self) -> int:
        """The working duration in 100-nanosecond ticks (whole microseconds times 10)."""
    working_ticks = WorkingTicks

@final
class PlenvoraStateWindow:
    """One capacity segment: a span of one capacity; working when the capacity is above 0.

    ``==`` compares window and capacity; ``<`` and the other orderings raise ValueError
    "PlenvoraStateWindow only supports equality comparison."; not hashable.
    """

    @property
    def Window(self) -> TimeWindow:
        """The span ``[start, end)`` of the segment."""
    window = Window
    @property
    def Capacity(self) -> int:
        """The capacity throughout the segment; 0 means no work is possible."""
    capacity = Capacity
    @property
    def CanWork(self) -> bool:
        """True when Capacity is above 0."""
    can_work = CanWork
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class PlenvoraWindowMatch:
    """A state or calendar item that holds an instant; Kind is a PlenvoraWindowKind number.

    Made by ``GetWindowsAt``, ``GetWindows`` and the analyses. ``==`` compares kind, window and
    capacity (None never equals 0); ``<`` and the other orderings raise ValueError
    "PlenvoraWindowMatch only supports equality comparison."; not hashable.
    """

    @property
    def Kind(self) -> int:
        """What holds the instant, as a ``PlenvoraWindowKind`` number from 0 to 6."""
    kind = Kind
    @property
    def Window(self) -> TimeWindow:
        """For the state, the span around the instant over which the capacity does not change,
        cut at the search range; for an item, the item's window.

        A weekly rule's window is the one it opened on its own day, so an overnight rule seen
        after midnight shows the window that began the evening before.
        """
    window = Window
    @property
    def Capacity(self) -> int | None:
        """The capacity the match carries; None when it carries none.

        Available and Unavailable matches carry the capacity at the instant (0 when
        unavailable), a closed window carries 0, capacity overrides and capacity entries carry
        their own. Rules, open windows, open entries and closed entries carry None.
        """
    capacity = Capacity
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class WorkingTimeTrace:
    """A working-time addition step by step, as ``TraceWorkDuration`` makes it; read-only."""

    @property
    def Start(self) -> datetime:
        """The instant from which the working time was counted."""
    start = Start
    @property
    def RequestedDuration(self) -> timedelta:
        """The working duration asked for."""
    requested_duration = RequestedDuration
    @property
    def Result(self) -> datetime:
        """The instant at which the requested duration is used up (what AddWorkDuration gives).

        Reading it raises ValueError "year 10000 is out of range" when that instant lies after
        the year 9999; the trace itself is made without an error.
        """
    result = Result
    @property
    def Steps(self) -> list[WorkingTimeTraceStep]:
        """The spans of working time taken, in time order; empty for a zero duration.

        Their durations add up to RequestedDuration and the last one ends at Result.
        """
    steps = Steps
    @property
    def RequestedTicks(self) -> int:
        """The requested duration in 100-nanosecond ticks."""
    requested_ticks = RequestedTicks
    @property
    def ConsumedTicks(self) -> int:
        """The steps' durations added up, in 100-nanosecond ticks; equal to RequestedTicks."""
    consumed_ticks = ConsumedTicks

@final
class WorkingTimeTraceStep:
    """One span of working time that an addition took."""

    @property
    def Window(self) -> TimeWindow:
        """The working time taken, ``[s, s + Duration)``, inside one stretch of working time.

        s is where the stretch begins, except that the first step begins at the addition's
        start when work is possible there, and a step begins at a 7-day mark after the start
        (start + 7 days, start + 14 days and so on) when the stretch runs across the mark and
        time is still taken after it.
        """
    window = Window
    @property
    def Duration(self) -> timedelta:
        """The working time taken in this step, the length of Window; always above zero."""
    duration = Duration

def Hours(value: SupportsIndex) -> timedelta:
    """A ``datetime.timedelta`` of a whole number of hours.

    Parameters
    ----------
    value : int
        The number of hours; negative values give negative durations.

    Returns
    -------
    datetime.timedelta
        value times 3,600 seconds: ``Hours(-1)`` is ``timedelta(days=-1, seconds=82800)``.

    Raises
    ------
    TypeError
        When value is not an integer
        ("argument 'value': 'float' object cannot be interpreted as an integer").
    OverflowError
        "Duration is outside Python timedelta range." beyond 2,562,047,788 hours either way;
        "int too big to convert" beyond the signed 64-bit range (2**63 - 1).
    BaseException
        The module's fault exception ``PlenvoraFault`` from 2,562,047,788,016 hours either way
        up to the 64-bit bound; it derives from BaseException, so ``except Exception`` does
        not catch it.
    """

def Minutes(value: SupportsIndex) -> timedelta:
    """A ``datetime.timedelta`` of a whole number of minutes.

    Parameters
    ----------
    value : int
        The number of minutes; negative values give negative durations.

    Returns
    -------
    datetime.timedelta
        value times 60 seconds.

    Raises
    ------
    TypeError
        When value is not an integer
        ("argument 'value': 'float' object cannot be interpreted as an integer").
    OverflowError
        "Duration is outside Python timedelta range." beyond 153,722,867,280 minutes either
        way; "int too big to convert" beyond the signed 64-bit range (2**63 - 1).
    BaseException
        The module's fault exception ``PlenvoraFault`` from 153,722,867,280,913 minutes
        either way up to the 64-bit bound; it derives from BaseException, so
        ``except Exception`` misses it.
    """

def Seconds(value: SupportsIndex) -> timedelta:
    """A ``datetime.timedelta`` of a whole number of seconds.

    Parameters
    ----------
    value : int
        The number of seconds; negative values give negative durations.

    Returns
    -------
    datetime.timedelta
        value seconds.

    Raises
    ------
    TypeError
        When value is not an integer
        ("argument 'value': 'float' object cannot be interpreted as an integer").
    OverflowError
        "Duration is outside Python timedelta range." beyond 9,223,372,036,854 seconds either
        way; "int too big to convert" beyond the signed 64-bit range (2**63 - 1).
    BaseException
        The module's fault exception ``PlenvoraFault`` from 9,223,372,036,854,776 seconds
        either way up to the 64-bit bound; it derives from BaseException, so
        ``except Exception`` misses it.
    """

def hours(value: SupportsIndex) -> timedelta:
    """The lower-case twin of ``Hours``: the same answers and errors under another name.

    Only its argument errors name it ("hours() missing 1 required positional argument:
    'value'"); it is a function of its own, so ``hours is Hours`` is False.

    Parameters
    ----------
    value : int
        The number of hours, as for ``Hours``.

    Returns
    -------
    datetime.timedelta
        The same value as ``Hours(value)``.
    """

def minutes(value: SupportsIndex) -> timedelta:
    """The lower-case twin of ``Minutes``: the same answers and errors under another name.

    Only its argument errors name it ("minutes() missing 1 required positional argument:
    'value'"); it is a function of its own, so ``minutes is Minutes`` is False.

    Parameters
    ----------
    value : int
        The number of minutes, as for ``Minutes``.

    Returns
    -------
    datetime.timedelta
        The same value as ``Minutes(value)``.
    """

def seconds(value: SupportsIndex) -> timedelta:
    """The lower-case twin of ``Seconds``: the same answers and errors under another name.

    Only its argument errors name it ("seconds() missing 1 required positional argument:
    'value'"); it is a function of its own, so ``seconds is Seconds`` is False.

    Parameters
    ----------
    value : int
        The number of seconds, as for ``Seconds``.

    Returns
    -------
    datetime.timedelta
        The same value as ``Seconds(value)``.
    """
