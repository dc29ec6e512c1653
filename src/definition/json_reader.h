#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "definition/definition.h"
#include "definition/json_cursor.h"
#include "engine/error.h"

namespace plenvora {

inline constexpr std::string_view kJsonCannotBeEmpty = "JSON cannot be empty.";

// The expectation texts of the records in error messages.
inline constexpr std::string_view expect_definition = "struct Definition";
inline constexpr std::string_view expect_rule_definition = "struct RuleDefinition";
inline constexpr std::string_view expect_window_definition = "struct WindowDefinition";
inline constexpr std::string_view expect_capacity_definition = "struct CapacityDefinition";
inline constexpr std::string_view expect_entry_definition = "struct EntryDefinition";

// A definition from a whole JSON document, read in one pass straight into the records. Every
// error is a ValueError; all but the empty-text one end in " at line L column C".
Result<Definition> read_definition_json(std::string_view text);

// One record at the cursor, as an object (members in any order, unknown members skipped) or as
// an array of its member values in declared order.
Status read_definition(JsonCursor& cursor, Definition& out);
Status read_rule_definition(JsonCursor& cursor, RuleDefinition& out);
Status read_window_definition(JsonCursor& cursor, WindowDefinition& out);
Status read_capacity_definition(JsonCursor& cursor, CapacityDefinition& out);
Status read_entry_definition(JsonCursor& cursor, EntryDefinition& out);

// A JSON array of records at the cursor, appended in order.
Status read_rule_definition_list(JsonCursor& cursor, std::vector<RuleDefinition>& out);
Status read_window_definition_list(JsonCursor& cursor, std::vector<WindowDefinition>& out);
Status read_capacity_definition_list(JsonCursor& cursor, std::vector<CapacityDefinition>& out);
Status read_entry_definition_list(JsonCursor& cursor, std::vector<EntryDefinition>& out);

// The member index of a definition key, in declared order (defaultCapacity 0 ... entries 6);
// 7 for any other key.
std::size_t identify_definition_key(std::string_view key);

}  // namespace plenvora
