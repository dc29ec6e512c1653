#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "definition/json_reader.h"

namespace plenvora {
namespace {

// The public JSONTestSuite parsing cases, copied into the repository.
std::filesystem::path suite_folder() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "JSONTestSuite" /
         "test_parsing";
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The case as the value of an unrecognised member, ahead of a complete definition, so that the
// skipper alone decides.
std::string under_unknown_key(const std::string& value) {
  return "{\"unknown\":" + value +
         ",\"defaultCapacity\":1,\"openRules\":[],\"breakRules\":[],\"openWindows\":[],"
         "\"closedWindows\":[],\"capacityWindows\":[],\"entries\":[]}";
}

// Of the cases either way, only texts that are not UTF-8 JSON at all are refused: skipped
// values are read for syntax, so huge numbers, unpaired surrogate escapes and bytes that are
// not UTF-8 inside strings pass.
const std::set<std::string> kRefusedUndecided = {
    "i_string_UTF-16LE_with_BOM.json", "i_string_utf16BE_no_BOM.json",
    "i_string_utf16LE_no_BOM.json", "i_structure_UTF-8_BOM_empty_object.json"};

TEST(JsonTestSuite, SkippedValuesFollowTheGrammar) {
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(suite_folder())) {
    const std::string name = entry.path().filename().string();
    const std::string text = read_bytes(entry.path());
    const bool accepted = read_definition_json(under_unknown_key(text)).ok();
    switch (name[0]) {
      case 'y':
        EXPECT_TRUE(accepted) << name;
        break;
      case 'n':
        EXPECT_FALSE(accepted) << name;
        break;
      default:
        EXPECT_EQ(accepted, !kRefusedUndecided.contains(name)) << name;
        break;
    }
    // No case is a definition, and none may upset the typed readers either.
    EXPECT_FALSE(read_definition_json(text).ok()) << name;
    EXPECT_FALSE(read_definition_json("{\"entries\":" + text + "}").ok()) << name;
    ++cases;
  }
  EXPECT_EQ(cases, 318);
}

}  // namespace
}  // namespace plenvora
