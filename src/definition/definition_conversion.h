#pragma once

#include <string_view>
#include <vector>

#include "definition/definition.h"
#include "engine/calendar.h"
#include "engine/error.h"

namespace plenvora {

inline constexpr std::string_view kCompositeNotSerializable =
    "Composite calendars are query-only and cannot be serialized as one definition. Serialize "
    "the source calendars instead.";

// A new calendar with the definition's default capacity and lists, replayed through the calendar
// edits so that it gets their checks and messages. The first refused element ends the build.
Result<PlenvoraCalendar> build_calendar_from_definition(const Definition& definition);

// A copy of a simple calendar's lists and default capacity; a composite is refused.
Result<Definition> build_definition_from_calendar(const PlenvoraCalendar& calendar);

// Appends one definition per entry, in order.
void copy_entries_to_definitions(const EntryList& entries,
                                 std::vector<EntryDefinition>& target);

}  // namespace plenvora
