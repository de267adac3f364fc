#include "input/json_document.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rankora {
namespace {

// The starts as "pointer: line L, column C", in pointer order.
std::map<std::string, std::string> Starts(const JsonDocument& document) {
  std::map<std::string, std::string> starts;
  for (const auto& [pointer, position] : document.starts) starts[pointer] = PlaceName(position);
  return starts;
}

TEST(JsonDocument, NotesWhereItsOuterObjectsAndArraysStart) {
  // Columns count characters ("Ł" is two bytes) after the byte-order mark,
  // keys are escaped as pointer steps, and nothing deeper than a match in a
  // round is noted.
  const JsonDocument document = ReadJsonDocument(
      "\xEF\xBB\xBF{\"name\": \"Łódź\", \"a/b~\": {},\n"
      " \"rounds\": [1, {\"matches\": [{\"score\": {\"ft\": [1, 0]}}]},\n"
      "   [[[[]]]]]}");
  EXPECT_EQ(Starts(document), (std::map<std::string, std::string>{
                                  {"", "line 1, column 1"},
                                  {"/a~1b~0", "line 1, column 26"},
                                  {"/rounds", "line 2, column 12"},
                                  {"/rounds/1", "line 2, column 16"},
                                  {"/rounds/1/matches", "line 2, column 28"},
                                  {"/rounds/1/matches/0", "line 2, column 29"},
                                  {"/rounds/2", "line 3, column 4"},
                                  {"/rounds/2/0", "line 3, column 5"},
                                  {"/rounds/2/0/0", "line 3, column 6"},
                              }));
  EXPECT_EQ(document.root["rounds"][1]["matches"][0]["score"]["ft"][0], 1);
  EXPECT_EQ(document.root["name"], "Łódź");
}

TEST(JsonDocument, TakesTheLastOfRepeatedKeysAndItsStart) {
  const JsonDocument document = ReadJsonDocument("{\"matches\": [1],\n \"matches\": [{}, {}]}");
  EXPECT_EQ(document.root["matches"].size(), 2u);
  EXPECT_EQ(PlaceName(document.starts.at("/matches")), "line 2, column 13");
  EXPECT_EQ(PlaceName(document.starts.at("/matches/1")), "line 2, column 18");
}

}  // namespace
}  // namespace rankora
