from datetime import date, time

from plenvora import DayOfWeek, PlenvoraCalendar, PlenvoraDefinition

calendar = (
    PlenvoraCalendar()
    .AddOpenRule(DayOfWeek.Saturday, time(22), time(6))
    .AddHoliday(date(2024, 12, 25))
    .SetDefaultCapacity(2)
)
text = calendar.ToJson(indented=True)
print(text)

# Reading the text back, in either layout, gives a calendar of the same items in the
# same order: it writes the same text.
copy = PlenvoraCalendar.FromJson(text)
print(copy.ToJson() == calendar.ToJson(), copy.OpenRules[0].Start, copy.ClosedWindows)

# A definition keeps the document as read; making a calendar of it checks its days,
# ends, capacities and ids.
definition = PlenvoraDefinition.FromJson(text.replace('"day": 6', '"day": 9'))
try:
    definition.ToCalendar()
except ValueError as error:
    print(error)

try:
    PlenvoraCalendar.FromJson('{"defaultCapacity": 1,')
except ValueError as error:
    print(error)
