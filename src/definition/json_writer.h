#pragma once

#include <string>

#include "definition/definition.h"

namespace plenvora {

// The definition document: compact (no white space) or indented by two spaces per level, with
// line feeds and without a final one.
std::string write_definition_json(const Definition& definition, bool indented);

// Each appends one element object of the document's arrays; the indented forms are laid out for
// the nesting level at which those elements sit.
void write_rule_definition_compact(std::string& out, const RuleDefinition& rule);
void write_rule_definition_indented(std::string& out, const RuleDefinition& rule);
void write_window_definition_compact(std::string& out, const WindowDefinition& window);
void write_window_definition_indented(std::string& out, const WindowDefinition& window);
void write_capacity_definition_compact(std::string& out, const CapacityDefinition& window);
void write_capacity_definition_indented(std::string& out, const CapacityDefinition& window);
void write_entry_definition_compact(std::string& out, const EntryDefinition& entry);
void write_entry_definition_indented(std::string& out, const EntryDefinition& entry);

}  // namespace plenvora
