#pragma once

// The arguments that the calendar and definition classes share for their JSON members.

#include <string>

#include "definition/json_reader.h"
#include "python/classes.h"
#include "python/parameters.h"

namespace plenvora::python {

// `indented` of a ToJson member, in slot 0: False when absent; an explicit None is refused.
inline PyResult<bool> indented_argument(const Arguments& arguments) {
  if (!arguments.given(0)) return false;
  return arguments.convert(0, bool_from_python);
}

// The definition read from `json` of a FromJson member, in slot 0.
inline PyResult<Definition> definition_from_json_argument(const Arguments& arguments) {
  PLENVORA_TRY(const std::string text, arguments.convert(0, text_from_python));
  PLENVORA_TRY(Definition definition, read_definition_json(text));
  return definition;
}

}  // namespace plenvora::python
