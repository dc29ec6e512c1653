"""The contents of a calendar as plain values, for comparing calendars in tests."""


def window_values(window):
    return (window.Start, window.End)


def contents(calendar):
    """Every list property as tuples of plain values, and the default capacity."""
    return {
        "DefaultCapacity": calendar.DefaultCapacity,
        "OpenRules": [(r.Day, r.Start, r.End) for r in calendar.OpenRules],
        "BreakRules": [(r.Day, r.Start, r.End) for r in calendar.BreakRules],
        "OpenWindows": [window_values(w) for w in calendar.OpenWindows],
        "ClosedWindows": [window_values(w) for w in calendar.ClosedWindows],
        "CapacityOverrides": [
            (*window_values(c.Window), c.Capacity) for c in calendar.CapacityOverrides
        ],
        "Entries": [(e.Id, e.Kind, *window_values(e.Window), e.Capacity) for e in calendar.Entries],
    }


def empty_contents():
    """The contents of a new calendar."""
    return {
        "DefaultCapacity": 1,
        "OpenRules": [],
        "BreakRules": [],
        "OpenWindows": [],
        "ClosedWindows": [],
        "CapacityOverrides": [],
        "Entries": [],
    }
