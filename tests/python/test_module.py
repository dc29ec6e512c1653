import datetime as dt
import re
import subprocess
import sys

import pytest

import plenvora
from plenvora import DayOfWeek, PlenvoraCalendar, PlenvoraEntryKind, PlenvoraWindowKind

CLASSES = [
    "DayOfWeek", "PlenvoraEntryKind", "PlenvoraWindowKind", "TimeWindow", "PlenvoraWeeklyRule",
    "PlenvoraCapacityWindow", "PlenvoraEntry", "PlenvoraCalendar", "PlenvoraDefinition",
    "PlenvoraPointQuery", "PlenvoraRangeQuery", "PlenvoraTimeline", "PlenvoraTimelineBatch",
    "PlenvoraInstantAnalysis", "PlenvoraTimelineAnalysis", "PlenvoraStateWindow",
    "PlenvoraWindowMatch", "WorkingTimeTrace", "WorkingTimeTraceStep",
]
FUNCTIONS = ["Hours", "Minutes", "Seconds", "hours", "minutes", "seconds"]
CONSTANTS = [
    (DayOfWeek, [("Sunday", "SUNDAY", 0), ("Monday", "MONDAY", 1), ("Tuesday", "TUESDAY", 2),
                 ("Wednesday", "WEDNESDAY", 3), ("Thursday", "THURSDAY", 4),
                 ("Friday", "FRIDAY", 5), ("Saturday", "SATURDAY", 6)]),
    (PlenvoraEntryKind, [("Open", "OPEN", 0), ("Closed", "CLOSED", 1), ("Capacity", "CAPACITY", 2)]),
    (PlenvoraWindowKind, [("Available", "AVAILABLE", 0), ("Unavailable", "UNAVAILABLE", 1),
                          ("OpenRule", "OPEN_RULE", 2), ("OpenWindow", "OPEN_WINDOW", 3),
                          ("BreakRule", "BREAK_RULE", 4), ("ClosedWindow", "CLOSED_WINDOW", 5),
                          ("CapacityOverride", "CAPACITY_OVERRIDE", 6)]),
]


def fault_class():
    try:
        plenvora.Seconds(10**16)
    except BaseException as error:  # noqa: B036 - the fault class is not exported
        return type(error)
    raise AssertionError("no fault")


def test_module_contents():
    assert plenvora.__all__ == ["__version__", *CLASSES, *FUNCTIONS]
    assert plenvora.__version__ == "0.1.6"
    assert plenvora.__doc__ == ""
    for name in CLASSES:
        cls = getattr(plenvora, name)
        assert (cls.__module__, cls.__name__, cls.__qualname__) == ("plenvora", name, name)


@pytest.mark.parametrize("cls, constants", CONSTANTS, ids=lambda c: getattr(c, "__name__", ""))
def test_constants_and_aliases(cls, constants):
    for name, alias, value in constants:
        assert type(getattr(cls, name)) is int
        assert getattr(cls, name) == value
        assert getattr(cls, alias) is getattr(cls, name)


CONSTANT_CLASSES = {"DayOfWeek", "PlenvoraEntryKind", "PlenvoraWindowKind"}


def alias_of(class_name, member):
    if member == "And":
        return "and_"
    snake = re.sub(r"(?<!^)([A-Z])", r"_\1", member)
    return snake.upper() if class_name in CONSTANT_CLASSES else snake.lower()


@pytest.mark.parametrize("class_name", CLASSES)
def test_every_member_has_its_alias(class_name):
    cls = getattr(plenvora, class_name)
    members = [name for name in vars(cls) if name[0].isupper() and not name.isupper()]
    for name in members:  # through the class, so a static method gives its plain function
        assert getattr(cls, alias_of(class_name, name)) is getattr(cls, name), name
    aliases = {alias_of(class_name, name) for name in members}
    assert {name for name in vars(cls) if not name.startswith("__")} == set(members) | aliases


def test_static_method_alias_is_the_plain_function():
    assert PlenvoraCalendar.create is PlenvoraCalendar.Create
    assert PlenvoraCalendar().create().DefaultCapacity == 1


def test_functions_are_separate_and_bound_to_the_module():
    assert plenvora.Hours is not plenvora.hours
    for name in FUNCTIONS:
        function = getattr(plenvora, name)
        assert function.__module__ == "plenvora"
        assert function.__self__ is plenvora
        assert function.__text_signature__ == "(value)"


@pytest.mark.parametrize("name", ["DayOfWeek", "PlenvoraEntry", "PlenvoraTimeline",
                                  "PlenvoraDefinition", "PlenvoraStateWindow"])
def test_classes_without_constructor_refuse(name):
    with pytest.raises(TypeError, match=rf"^cannot create 'plenvora\.{name}' instances$"):
        getattr(plenvora, name)()


def test_class_flags():
    with pytest.raises(TypeError):
        type("Derived", (PlenvoraCalendar,), {})
    calendar = PlenvoraCalendar()
    assert hash(calendar) == hash(calendar)
    assert calendar != PlenvoraCalendar()
    with pytest.raises(AttributeError):
        calendar.unknown = 1
    with pytest.raises(AttributeError):
        calendar.DefaultCapacity = 2
    PlenvoraCalendar.added_by_a_test = 1
    del PlenvoraCalendar.added_by_a_test
    assert plenvora.PlenvoraDefinition.__doc__ is None


def test_calendar_construction_and_aliases():
    if sys.version_info >= (3, 10):  # 3.9 drops a class's signature when it makes the type
        assert PlenvoraCalendar.__text_signature__ == "()"
    assert PlenvoraCalendar.Create.__text_signature__ == "()"
    assert PlenvoraCalendar.create is PlenvoraCalendar.Create
    assert PlenvoraCalendar.default_capacity is PlenvoraCalendar.DefaultCapacity
    for calendar in (PlenvoraCalendar(), PlenvoraCalendar.Create(), PlenvoraCalendar().create()):
        assert type(calendar) is PlenvoraCalendar
        assert calendar.DefaultCapacity == 1


PARSE_ERRORS = [
    (lambda: PlenvoraCalendar(1),
     "PlenvoraCalendar.__new__() takes 0 positional arguments but 1 was given"),
    (lambda: PlenvoraCalendar(1, 2),
     "PlenvoraCalendar.__new__() takes 0 positional arguments but 2 were given"),
    (lambda: PlenvoraCalendar(x=1),
     "PlenvoraCalendar.__new__() got an unexpected keyword argument 'x'"),
    (lambda: plenvora.Hours(), "Hours() missing 1 required positional argument: 'value'"),
    (lambda: plenvora.hours(), "hours() missing 1 required positional argument: 'value'"),
    (lambda: plenvora.Hours(1, 2), "Hours() takes 1 positional arguments but 2 were given"),
    (lambda: plenvora.Hours(1, 2, x=3), "Hours() takes 1 positional arguments but 2 were given"),
    (lambda: plenvora.Minutes(1, value=2), "Minutes() got multiple values for argument 'value'"),
    (lambda: plenvora.Seconds(v=2), "Seconds() got an unexpected keyword argument 'v'"),
]


@pytest.mark.parametrize("call, message", PARSE_ERRORS)
def test_parse_errors(call, message):
    with pytest.raises(TypeError) as error:
        call()
    assert str(error.value) == message


H, M, S = 2562047788, 153722867280, 9223372036854
DURATIONS = [
    (plenvora.Hours, 1, dt.timedelta(seconds=3600)),
    (plenvora.hours, -1, dt.timedelta(days=-1, seconds=82800)),
    (plenvora.Hours, True, dt.timedelta(hours=1)),
    (plenvora.Minutes, 2, dt.timedelta(minutes=2)),
    (plenvora.Seconds, 0, dt.timedelta(0)),
    (plenvora.Hours, H, dt.timedelta(hours=H)),
    (plenvora.Minutes, -M, dt.timedelta(minutes=-M)),
    (plenvora.seconds, S, dt.timedelta(days=106751991, seconds=14454)),
]


@pytest.mark.parametrize("function, value, expected", DURATIONS)
def test_duration_functions(function, value, expected):
    assert function(value) == expected
    assert function(value=value) == expected


OVERFLOWS = [(plenvora.Hours, H + 1), (plenvora.Hours, -(H * 1000 + 15)),
             (plenvora.Minutes, M + 1), (plenvora.Seconds, -(S + 1)),
             (plenvora.seconds, 9223372036854775)]
FAULTS = [(plenvora.Hours, 2562047788016), (plenvora.minutes, -153722867280913),
          (plenvora.Seconds, 9223372036854776), (plenvora.Seconds, 10**16)]


@pytest.mark.parametrize("function, value", OVERFLOWS)
def test_duration_functions_outside_timedelta(function, value):
    with pytest.raises(OverflowError, match=r"^Duration is outside Python timedelta range\.$"):
        function(value)


@pytest.mark.parametrize("function, value", FAULTS)
def test_duration_functions_fault(function, value, capsys):
    fault = fault_class()
    assert fault.__bases__ == (BaseException,)
    assert fault.__doc__
    with pytest.raises(fault, match="out of bounds"):
        try:
            function(value)
        except Exception:  # a fault is not an Exception
            pytest.fail("caught by except Exception")
    assert "out of bounds" in capsys.readouterr().err


def test_fault_raised_by_python_code_called_from_native_code(capsys):
    class Index:
        def __index__(self):
            plenvora.Seconds(10**16)

    with pytest.raises(fault_class(), match="^seconds out of bounds$"):
        plenvora.Hours(Index())
    err = capsys.readouterr().err
    assert "Python code called from native code raised a fault" in err
    assert "PlenvoraFault: seconds out of bounds" in err  # the exception, printed with the notice


def test_duration_function_argument_errors():
    with pytest.raises(TypeError, match=r"^argument 'value': "):
        plenvora.Hours(1.5)
    with pytest.raises(OverflowError) as error:
        plenvora.Hours(2**63)
    assert "argument" not in str(error.value)


def test_second_initialisation_fails():
    code = (
        "import sys, plenvora\n"
        "del sys.modules['plenvora']\n"
        "try:\n"
        "    import plenvora\n"
        "except ImportError as e:\n"
        "    print('ImportError', e)\n"
    )
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    assert result.stdout.startswith("ImportError ")
    assert "once" in result.stdout


@pytest.mark.parametrize("kind, surfaces", [("KeyboardInterrupt", "KeyboardInterrupt"),
                                            ("SystemExit", "SystemExit"),
                                            ("LookupError", "PlenvoraFault")])
def test_an_interrupt_while_the_datetime_types_are_looked_up_propagates(kind, surfaces):
    """The datetime types are looked up on the first conversion: an interrupt there comes
    through unchanged, where an ordinary failure is a fault, and the next conversion tries again."""
    code = (
        "import sys, plenvora\n"
        "real = __import__('datetime')\n"
        "class Interrupting:\n"
        "    def __getattr__(self, name):\n"
        f"        raise {kind}()\n"
        "sys.modules['datetime'] = Interrupting()\n"
        "try:\n"
        "    plenvora.Hours(1)\n"
        "except BaseException as error:\n"
        "    print(type(error).__name__)\n"
        "sys.modules['datetime'] = real\n"
        "print(plenvora.Hours(1))\n"
    )
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    assert result.stdout.split("\n") == [surfaces, "1:00:00", ""]
