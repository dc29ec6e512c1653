// Reads arbitrary bytes as a definition document. The reader must never crash; a text it accepts
// must write, compact and indented, to texts that read back to the same records and write again
// to the same bytes, and the calendar built from it must convert back without loss.
#include <string>
#include <string_view>

#include "definition/definition_conversion.h"
#include "definition/json_reader.h"
#include "definition/json_writer.h"
#include "fuzz_check.h"

namespace plenvora {
namespace {

void check_layout(const Definition& definition, bool indented) {
  const std::string text = write_definition_json(definition, indented);
  const Result<Definition> again = read_definition_json(text);
  check(again.ok(), "a written text reads back");
  check(again.value() == definition, "a written text reads back to equal records");
  check(write_definition_json(again.value(), indented) == text, "a text written again is the same");
}

// The definition that a calendar built from this one gives back: the same lists, except that an
// entry id given again replaces the earlier entry in its place.
Definition expected_round_trip(const Definition& definition) {
  Definition expected = definition;
  expected.entries.clear();
  for (const EntryDefinition& entry : definition.entries) {
    bool replaced = false;
    for (EntryDefinition& kept : expected.entries) {
      if (kept.id == entry.id) {
        kept = entry;
        replaced = true;
        break;
      }
    }
    if (!replaced) expected.entries.push_back(entry);
  }
  return expected;
}

void run(std::string_view text) {
  const Result<Definition> read = read_definition_json(text);
  if (!read.ok()) {
    check(!read.error().message.empty(), "a refusal says why");
    return;
  }
  check_layout(read.value(), false);
  check_layout(read.value(), true);
  const Result<PlenvoraCalendar> calendar = build_calendar_from_definition(read.value());
  if (!calendar.ok()) return;
  const Result<Definition> back = build_definition_from_calendar(calendar.value());
  check(back.ok(), "a simple calendar converts to a definition");
  check(back.value() == expected_round_trip(read.value()),
        "the calendar converts back without loss");
}

}  // namespace
}  // namespace plenvora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plenvora::run({reinterpret_cast<const char*>(data), size});
  return 0;
}
