/*
 * Checks the reading of match lists from JSON, in both layouts: a flat list of matches and a list
 * of rounds that hold matches. Successful reads are mostly flattened into one line of text per
 * match, so a single comparison covers teams, result, date, time, round, stage, group and source
 * line. Failing reads are reduced to a location and a cause, which are compared word for word.
 * Further tests cover the nesting limit, the quick look that tells such JSON from other text, and
 * real data files, which are skipped when their folder is absent.
 */
#include "input/football_json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "input/read_error.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;

// Serves stages and groups alike, so a match without a group has to carry the same "none" value as
// one without a stage. Any other index outside the list makes at() throw, which fails the test
// instead of reading past the end.
std::string Index(std::int32_t index, const std::vector<std::string>& texts) {
  return index == kNoStage ? "-" : texts.at(static_cast<std::size_t>(index));
}

// The "none" value is passed in because date, time and round each have their own.
std::string OrDash(std::int32_t value, std::int32_t none) { return value == none ? "-" : std::to_string(value); }

// Each match in one line, its teams, stage and group by name:
// "Alder Rovers 2-1 Birch United | date 22493 | time 900 | round 1 | stage - | group - | line 4".
Lines Described(const ListedMatches& listed) {
  Lines lines;
  for (const ListedMatch& match : listed.matches) {
    // Three outcomes: a counting match shows its goals, a counting forfeit shows the word, and a
    // match that does not count shows a lone dash. The goals of the last two are left out, so a
    // comparison of lines says nothing about them.
    const std::string result = match.counts && !match.forfeit ? " " + std::to_string(match.host_goals) + "-" +
                                                                    std::to_string(match.guest_goals) + " "
                                                              : (match.counts ? " forfeit " : " - ");
    // Dates are printed as days since 1970-01-01 and times as minutes since midnight: 2031-08-02
    // gives 22493, and 15:00 gives 15 * 60 = 900.
    lines.push_back(listed.names.at(match.host) + result + listed.names.at(match.guest) + " | date " +
                    OrDash(match.date, kNoDate) + " | time " + OrDash(match.time, kNoTime) + " | round " +
                    OrDash(match.round, kNoRound) + " | stage " + Index(match.stage, listed.stages) + " | group " +
                    Index(match.group, listed.groups) + " | line " + std::to_string(match.line));
  }
  return lines;
}

// Where a read failed and why. The defaulted comparison needs both texts to be equal, so a right
// cause at a wrong place still fails a test.
struct Failure {
  std::string location;
  std::string cause;
  bool operator==(const Failure&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Failure. Without it a mismatch would be printed as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.location << " / " << failure.cause; }

// Returns the place and cause of the expected ReadError. An exception of another type is not
// caught here and fails the test by itself.
Failure ReadFails(std::string_view text) {
  try {
    ReadFootballJson(text);
  } catch (const ReadError& error) {
    // JSON text has no table cells, so the error may name only a location.
    EXPECT_TRUE(error.cell_name().empty());
    return {error.location(), error.cause()};
  }
  // ADD_FAILURE is used because FAIL returns without a value and so cannot stand in a function
  // with a result. The empty Failure returned next lets the caller's comparison run and fail as
  // well.
  ADD_FAILURE() << "reading did not fail";
  return {};
}

// A file of one match with `members`, which starts on line 2.
std::string OneMatch(std::string_view members) { return "{\"matches\": [\n  {" + std::string(members) + "}\n]}"; }

TEST(FootballJson, ReadsTheLayoutOfMatchesWithTheirRounds) {
  const ListedMatches listed = ReadFootballJson(R"({
  "name": " Fictional League 2031 ",
  "matches": [
    {"round": "Matchday 1", "date": "2031-08-02", "time": "15:00",
     "team1": " Alder Rovers ", "team2": "Birch United", "score": {"ft": [2, 1], "ht": [1, 1]}},
    {"round": "Matchday 1", "date": "2031-08-02", "time": "17:30 UTC+1",
     "team1": "Cedar Town", "team2": "Dogwood FC", "score": {"ft": [0, 0]}},
    {"round": "Matchday 2", "date": "2032-02-29",
     "team1": "Birch United", "team2": "Cedar Town", "score": {}}
  ]
})");
  EXPECT_EQ(listed.name, "Fictional League 2031");
  // Teams are numbered as they first appear, host before guest, and later matches refer to the
  // same entries.
  EXPECT_EQ(listed.names, (Lines{"Alder Rovers", "Birch United", "Cedar Town", "Dogwood FC"}));
  EXPECT_EQ(Described(listed),
            (Lines{"Alder Rovers 2-1 Birch United | date 22493 | time 900 | round 1 | stage - | group - | line 4",
                   "Cedar Town 0-0 Dogwood FC | date 22493 | time 1050 | round 1 | stage - | group - | line 6",
                   "Birch United - Cedar Town | date 22704 | time - | round 2 | stage - | group - | line 8"}));
  // A round named just "Matchday 1" gives a round number and no stage.
  EXPECT_TRUE(listed.stages.empty());
  EXPECT_TRUE(listed.groups.empty());
  EXPECT_EQ(listed.lines, 0u);
}

// The first spelling has é as one code point, the second as e followed by a combining accent.
// Compared byte by byte they would make three teams out of two.
TEST(FootballJson, NamesThatLookAlikeAreOneTeam) {
  const ListedMatches listed = ReadFootballJson(R"({"matches": [
    {"team1": "Caf\u00e9", "team2": "Bravo", "score": {"ft": [1, 0]}},
    {"team1": "Bravo", "team2": "Cafe\u0301", "score": {"ft": [2, 2]}}]})");
  EXPECT_EQ(listed.names, (std::vector<std::string>{"Caf\xC3\xA9", "Bravo"}));
}

TEST(FootballJson, ReadsTheLayoutOfRoundsWithTeamsAsObjects) {
  // The second round gives its name after its matches; the third opens its
  // match on the round's own line. The match after extra time counts as
  // the draw it was after 90 minutes.
  const ListedMatches listed = ReadFootballJson(
      "\xEF\xBB\xBF"
      R"({
  "name": "Fictional Cup 2030",
  "rounds": [
    {
      "name": "Matchday 1",
      "matches": [
        {"num": 1, "date": "2030-06-14", "time": "21:00", "team1": {"name": "Ashland", "code": "ASH"},
         "team2": {"name": "Brookvale", "code": "BRO"}, "score": {"ft": [1, 1]}, "group": "Group A"},
        {"num": 2, "date": "2030-06-15", "time": "18:00", "team1": "Cormont", "team2": {"name": "Dunmere"},
         "score": {"ft": [0, 3]}, "group": " Group B "}
      ]
    },
    {"matches": [{"team1": "Ashland", "team2": "Cormont", "score": {"ft": [1, 1], "et": [2, 1], "p": [4, 3]}}], "name": "Round of 16"},
    {"name": "Finals, Final", "matches": [{"team1": "Brookvale", "team2": "Dunmere", "round": "Matchday 9"}]}
  ]
})");
  // The text starts with a byte order mark, which must neither stop the reader nor shift the line
  // numbers.
  EXPECT_EQ(listed.name, "Fictional Cup 2030");
  EXPECT_EQ(listed.names, (Lines{"Ashland", "Brookvale", "Cormont", "Dunmere"}));
  // "Finals, Final" gives the stage before the comma. The match in that round also has a "round"
  // of its own, "Matchday 9", but the name of the enclosing round wins, so no round number is
  // listed for it.
  EXPECT_EQ(listed.stages, (Lines{"Round of 16", "Finals"}));
  EXPECT_EQ(listed.groups, (Lines{"Group A", "Group B"}));
  EXPECT_EQ(Described(listed),
            (Lines{"Ashland 1-1 Brookvale | date 22079 | time 1260 | round 1 | stage - | group Group A | line 7",
                   "Cormont 0-3 Dunmere | date 22080 | time 1080 | round 1 | stage - | group Group B | line 9",
                   "Ashland 1-1 Cormont | date - | time - | round - | stage Round of 16 | group - | line 13",
                   "Brookvale - Dunmere | date - | time - | round - | stage Finals | group - | line 14"}));
}

// A round name is split at its comma: "League, Matchday 2" is stage League, round 2. A part that
// is no matchday gives no number, so "Finals, Semifinals" has only a stage. "Group X" without a
// comma becomes a stage too, apart from the group of the same name.
TEST(FootballJson, NumbersStagesInOrderOfFirstAppearance) {
  const ListedMatches listed = ReadFootballJson(R"({"matches": [
    {"round": "League, Matchday 1", "team1": "A", "team2": "B"},
    {"round": "Playoffs, Matchday 1", "team1": "B", "team2": "C"},
    {"round": "League, Matchday 2", "team1": "C", "team2": "A"},
    {"round": "Finals, Semifinals", "team1": "A", "team2": "C"},
    {"round": "Group X", "team1": "C", "team2": "B", "group": "Group X"}
  ]})");
  EXPECT_EQ(listed.stages, (Lines{"League", "Playoffs", "Finals", "Group X"}));
  EXPECT_EQ(listed.groups, (Lines{"Group X"}));
  std::vector<std::int32_t> stages;
  std::vector<std::int32_t> rounds;
  for (const ListedMatch& match : listed.matches) {
    stages.push_back(match.stage);
    rounds.push_back(match.round);
  }
  // League keeps number 0 when it returns in the third match, after Playoffs has taken 1, so the
  // stages run 0, 1, 0, 2, 3.
  EXPECT_EQ(stages, (std::vector<std::int32_t>{0, 1, 0, 2, 3}));
  EXPECT_EQ(rounds, (std::vector<std::int32_t>{1, 1, 2, kNoRound, kNoRound}));
}

// Only "ft" makes a match count. A missing score, an empty or null one, a half-time score alone
// and a null "ft" all mean not played yet, and none of them is an error.
TEST(FootballJson, AMatchWithoutAFullTimeScoreIsNotPlayedYet) {
  constexpr std::string_view kScores[] = {
      R"("date": "2031-08-02")",    R"("score": {})",           R"("score": null)",
      R"("score": {"ht": [1, 0]})", R"("score": {"ft": null})",
  };
  for (std::string_view score : kScores) {
    SCOPED_TRACE(score);
    const ListedMatches listed = ReadFootballJson(OneMatch(std::string(score) + R"(, "team1": "A", "team2": "B")"));
    // Stops here on a wrong count, because the checks below index the first match.
    ASSERT_EQ(listed.matches.size(), 1u);
    EXPECT_FALSE(listed.matches[0].counts);
    EXPECT_FALSE(listed.matches[0].forfeit);
  }
}

// Minus zero is still zero goals, and the largest 64-bit signed number is the last one accepted.
// The next number up, ending in 808, is refused in the table of faults below.
TEST(FootballJson, ReadsGoalsAtTheEdgesOfTheirRange) {
  const ListedMatches listed =
      ReadFootballJson(OneMatch(R"("team1": "A", "team2": "B", "score": {"ft": [-0, 9223372036854775807]})"));
  ASSERT_EQ(listed.matches.size(), 1u);
  EXPECT_TRUE(listed.matches[0].counts);
  EXPECT_EQ(listed.matches[0].host_goals, 0);
  EXPECT_EQ(listed.matches[0].guest_goals, INT64_MAX);
}

// The location grows with what is known about the match. Its line and number are there in each
// case, the round is added once it is read as a text, and the teams only when both have names. A
// match without a guest therefore shows no teams, while one with a bad score shows both. Blanks
// are dropped before the teams are compared, so " Alder Rovers" and "Alder Rovers" clash.
TEST(FootballJson, RefusesAMatchItCannotReadNamingItsLineRoundAndTeams) {
  struct Case {
    std::string_view members;
    Failure failure;
  };
  const Case kCases[] = {
      {R"("round": "Matchday 2", "team1": "Alder Rovers")",
       {"line 2, match 1 (round \"Matchday 2\")", "The match has no \"team2\", its guest team."}},
      {R"("team2": "B", "team1": null)", {"line 2, match 1", "The match has no \"team1\", its host team."}},
      {R"("team1": "  ", "team2": "B")", {"line 2, match 1", "The match's \"team1\" has an empty name."}},
      {R"("team1": 7, "team2": "B")", {"line 2, match 1", "The match's \"team1\" is the number 7, not a team's name."}},
      {R"("team1": "A", "team2": {"code": "BBB"})",
       {"line 2, match 1", "The match's \"team2\" is an object without a team's \"name\"."}},
      {R"("team1": "Alder Rovers", "team2": {"name": " Alder Rovers"})",
       {"line 2, match 1 (\"Alder Rovers\" against \"Alder Rovers\")",
        "The match has \"Alder Rovers\" as both \"team1\" and \"team2\", but a team cannot play itself."}},
      {R"("round": "Matchday 1", "team1": "A", "team2": "B", "score": {"ft": [1]})",
       {"line 2, match 1 (round \"Matchday 1\", \"A\" against \"B\")",
        "The match's full-time score \"ft\" is a list of 1 value, not a pair of goals [host, guest]."}},
      {R"("team1": "A", "team2": "B", "score": {"ft": "2-1"})",
       {"line 2, match 1 (\"A\" against \"B\")",
        "The match's full-time score \"ft\" is the text \"2-1\", not a pair of goals [host, guest]."}},
      {R"("team1": "A", "team2": "B", "score": {"ft": [1, -1]})",
       {"line 2, match 1 (\"A\" against \"B\")",
        "The match's full-time score \"ft\" holds the number -1 where goals belong, a whole number from 0 up."}},
      {R"("team1": "A", "team2": "B", "score": {"ft": [1.5, 0]})",
       {"line 2, match 1 (\"A\" against \"B\")",
        "The match's full-time score \"ft\" holds the number 1.5 where goals belong, a whole number from 0 up."}},
      {R"("team1": "A", "team2": "B", "score": {"ft": ["1", 0]})",
       {"line 2, match 1 (\"A\" against \"B\")",
        "The match's full-time score \"ft\" holds the text \"1\" where goals belong, a whole number from 0 up."}},
      {R"("team1": "A", "team2": "B", "score": {"ft": [1, 9223372036854775808]})",
       {"line 2, match 1 (\"A\" against \"B\")",
        "The match's full-time score \"ft\" holds 9223372036854775808 goals, more than can be counted (at most "
        "9223372036854775807)."}},
      {R"("team1": "A", "team2": "B", "score": "2-1")",
       {"line 2, match 1 (\"A\" against \"B\")", "The match's \"score\" is the text \"2-1\", not an object."}},
      {R"("team1": "A", "team2": "B", "date": "2023-02-29")",
       {"line 2, match 1 (\"A\" against \"B\")",
        "The match's date \"2023-02-29\" is not a day of the calendar written as YYYY-MM-DD."}},
      {R"("team1": "A", "team2": "B", "date": 20230101)",
       {"line 2, match 1 (\"A\" against \"B\")", "The match's \"date\" is the number 20230101, not a text."}},
      {R"("team1": "A", "team2": "B", "time": "25:00")",
       {"line 2, match 1 (\"A\" against \"B\")", "The match's time \"25:00\" is not a time of day written as HH:MM."}},
      {R"("team1": "A", "team2": "B", "round": 3)",
       {"line 2, match 1 (\"A\" against \"B\")", "The match's \"round\" is the number 3, not a text."}},
      {R"("team1": "A", "team2": "B", "group": ["A"])",
       {"line 2, match 1 (\"A\" against \"B\")", "The match's \"group\" is a list of 1 value, not a text."}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.members);
    EXPECT_EQ(ReadFails(OneMatch(c.members)), c.failure);
  }
}

// Match numbers run on from round to round. Matchday 1 holds one match, so the second match of
// Matchday 2 is match 3 and not match 2.
TEST(FootballJson, CountsMatchesAcrossRoundsWhenNamingOne) {
  EXPECT_EQ(ReadFails(R"({"rounds": [
  {"name": "Matchday 1", "matches": [{"team1": "A", "team2": "B"}]},
  {"name": "Matchday 2", "matches": [{"team1": "C", "team2": "D"},
                                     {"team1": "B", "team2": "B"}]}]})"),
            (Failure{"line 4, match 3 (round \"Matchday 2\", \"B\" against \"B\")",
                     "The match has \"B\" as both \"team1\" and \"team2\", but a team cannot play itself."}));
  // A match that is a plain text instead of an object is placed by its number alone, with no line.
  EXPECT_EQ(ReadFails(R"({"matches": [{"team1": "A", "team2": "B"}, "A - B"]})"),
            (Failure{"match 2", "The match is the text \"A - B\", not an object with its teams and score."}));
}

// Faults in the frame around the matches. A null "matches" is treated as absent, while having both
// lists is refused even when both are empty. Objects and lists are pointed at directly, but a
// plain value is reported at the object or list around it: in {"matches": 3} that is column 1,
// whereas the object in {"matches": {"a": 1}} is found at column 13.
TEST(FootballJson, RefusesAFileWithoutAListOfMatches) {
  struct Case {
    std::string_view text;
    Failure failure;
  };
  const Case kCases[] = {
      {"[]", {"line 1, column 1", "The file holds an empty list, not an object with a list of matches."}},
      {R"("matches")",
       {"line 1, column 1", "The file holds the text \"matches\", not an object with a list of matches."}},
      {"\n  {\"name\": \"X\"}",
       {"line 2, column 3", "The file holds no list of matches: its object has neither \"matches\" nor \"rounds\"."}},
      {R"({"matches": null})",
       {"line 1, column 1", "The file holds no list of matches: its object has neither \"matches\" nor \"rounds\"."}},
      {R"({"matches": [], "rounds": []})",
       {"line 1, column 1",
        "The file holds both a \"matches\" and a \"rounds\" list, so it is unclear which matches count."}},
      {R"({"name": 5, "matches": []})",
       {"line 1, column 1", "The competition's \"name\" is the number 5, not a text."}},
      {R"({"matches": {"a": 1}})", {"line 1, column 13", "The \"matches\" are an object, not a list."}},
      {R"({"matches": 3})", {"line 1, column 1", "The \"matches\" are the number 3, not a list."}},
      {R"({"rounds": true})", {"line 1, column 1", "The \"rounds\" of the file are true, not a list."}},
      {R"({"rounds": [5]})",
       {"line 1, column 12", "Round 1 of the file is the number 5, not an object with its \"name\" and \"matches\"."}},
      {"{\"rounds\": [\n  {\"name\": \"Matchday 1\"}\n]}", {"line 2, column 3", "Round 1 has no \"matches\" list."}},
      {R"({"rounds": [{"name": 1, "matches": []}]})",
       {"line 1, column 13", "The \"name\" of round 1 is the number 1, not a text."}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadFails(c.text), c.failure);
  }
}

// The column is where the parser noticed the fault, which can lie behind its cause. The byte F3 at
// column 26 asks for a continuation byte, so the fault shows at the r in column 27, while FF can
// never occur in UTF-8 and is reported at its own column. For 1e400, beyond the range of a double,
// the column is that of the number's last character.
TEST(FootballJson, PointsAtTheLineAndColumnWhereTheTextStopsBeingJson) {
  struct Case {
    std::string_view text;
    Failure failure;
  };
  const Case kCases[] = {
      {"{\n  \"matches\": [\n    {\"team1\": \"A\",}\n  ]\n}",
       {"line 3, column 19",
        "The file is not valid JSON: syntax error while parsing object key - unexpected '}'; expected string "
        "literal."}},
      // Columns count characters: "ó" is two bytes.
      {R"({"name": "Górnik Zabrze", "matches": [})",
       {"line 1, column 39",
        "The file is not valid JSON: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
        "literal."}},
      {"{\"matches\": [",
       {"line 1, column 14",
        "The file is not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', "
        "or a literal."}},
      {"",
       {"line 1, column 1",
        "The file is not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', "
        "or a literal."}},
      {"{\"matches\": []}\nx",
       {"line 2, column 1",
        "The file is not valid JSON: syntax error while parsing value - invalid literal; expected end of input."}},
      {"{\"matches\": [{\"team1\": \"G\xF3rnik\"}]}",
       {"line 1, column 27",
        "The file is not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte."}},
      // What the parser last read stays out of the cause, however it looks.
      {"{\"name\": \"x'; last read: y\xFF\"}",
       {"line 1, column 27",
        "The file is not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte."}},
      {R"({"matches": [{"score": {"ft": [1e400, 0]}}]})",
       {"line 1, column 36", "The file holds the number \"1e400\", too large to read."}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadFails(c.text), c.failure);
  }
}

TEST(FootballJson, RefusesNestingDeeperThanAnyListOfMatchesNeeds) {
  // The root object and 511 arrays: as deep as is read.
  const std::string deepest_read = "{\"matches\": " + std::string(511, '[') + std::string(511, ']') + "}";
  // The nesting is accepted, so the failure is the ordinary one about the first match, which is
  // itself a list.
  EXPECT_EQ(ReadFails(deepest_read).cause, "The match is a list of 1 value, not an object with its teams and score.");
  // Nesting that would exhaust the stack of a recursive reader.
  const std::string hostile = "{\"matches\": " + std::string(100000, '[');
  // The text before the brackets takes 12 columns and the root object is the first level, so the
  // 512th bracket, at column 12 + 512 = 524, opens level 513 and is refused there. The missing
  // closing brackets are never reached.
  EXPECT_EQ(ReadFails(hostile),
            (Failure{"line 1, column 524",
                     "The file nests objects and arrays more than 512 deep, deeper than any list of matches needs."}));
}

// The quick look is looser than the reader. It wants an object at the start, after an optional
// byte order mark and blanks, with "matches" or "rounds" as a key followed by a colon, even in a
// nested object that ReadFootballJson would refuse. The same word as a value is not enough, and
// neither is a table whose first cell merely begins with a brace.
TEST(FootballJson, LooksForAnObjectWithAListOfMatches) {
  struct Case {
    std::string_view text;
    bool json;
  };
  const Case kCases[] = {
      {R"({"name": "X", "matches": []})", true},
      {"\xEF\xBB\xBF \r\n{\n  \"rounds\" : []}", true},
      {R"( {"x": {"matches": 1}})", true},
      {R"({"name": "X"})", false},
      {R"({"name": "matches"})", false},
      {"{A};1:0;2:1\n", false},
      {"{\"matches\";1-0\n", false},
      {"\"{\"\"matches\"\": 1}\";x\n", false},
      {R"([{"matches": []}])", false},
      {"Team;A;B\n", false},
      {"", false},
      {"\xEF\xBB\xBF", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LooksLikeFootballJson(c.text), c.json);
  }
}

// Figures counted independently with Python's json module. The last match
// of 2019/20 is dated 2019-07-26 in its file; dates are kept as written.
TEST(FootballJson, ReadsTheRealMatchFiles) {
  const std::filesystem::path dir = testing::OpenDataDir();
  // Without the data folder the test is reported as skipped, not as passed.
  if (dir.empty()) GTEST_SKIP() << "no open data folder";
  struct Case {
    const char* file;
    const char* name;
    std::size_t teams;
    std::size_t matches;
    std::size_t played;
    Lines stages;
    std::size_t groups;
    std::string first_match;
    std::string last_match;
  };
  // The files differ in what they exercise: seasons with matchdays alone, seasons with 291 of 380
  // and 188 of 189 matches played, and tournaments with groups and knockout stages. In the
  // tournaments a group match has a round and a group but no stage, and the final has a stage
  // only.
  const Case kCases[] = {
      {"switzerland-superleague-2014-15.json",
       "Swiss Super League 2014/15",
       10,
       180,
       180,
       {},
       0,
       "FC Aarau 1-2 FC Basel 1893 | date 16270 | time 1065 | round 1 | stage - | group - | line 4",
       "FC Aarau 3-2 FC Thun | date 16584 | time 1230 | round 36 | stage - | group - | line 2991"},
      {"england-premierleague-2019-20.json",
       "English Premier League 2019/20",
       20,
       380,
       380,
       {},
       0,
       "Liverpool FC 4-1 Norwich City | date 18117 | time 1200 | round 1 | stage - | group - | line 4",
       "West Ham United 1-1 Aston Villa | date 18469 | time 960 | round 38 | stage - | group - | line 6363"},
      {"england-premierleague-2025-26-in-progress.json",
       "English Premier League 2025/26",
       20,
       380,
       291,
       {},
       0,
       "Liverpool FC 4-2 AFC Bournemouth | date 20315 | time 1200 | round 1 | stage - | group - | line 4",
       "West Ham United FC - Leeds United FC | date 20597 | time 960 | round 38 | stage - | group - | line 5663"},
      {"uefa-championsleague-2024-25.json",
       "UEFA Champions League 2024/25",
       36,
       189,
       188,
       {"League", "Playoffs", "Finals"},
       0,
       "BSC Young Boys (SUI) 0-3 Aston Villa FC (ENG) | date 19983 | time 1125 | round 1 | stage League | group - | "
       "line 4",
       "Paris Saint-Germain FC (FRA) - FC Internazionale Milano (ITA) | date 20239 | time 1260 | round - | stage "
       "Finals | group - | line 3180"},
      {"worldcup-2022.json",
       "World Cup 2022",
       32,
       64,
       64,
       {"Round of 16", "Quarter-finals", "Semi-finals", "Match for third place", "Final"},
       8,
       "Qatar 0-2 Ecuador | date 19316 | time 1140 | round 1 | stage - | group Group A | line 3",
       // Decided on penalties after 3-3: a draw after 90 minutes.
       "Argentina 2-2 France | date 19344 | time 1080 | round - | stage Final | group - | line 736"},
      {"euro-2024.json",
       "Euro 2024",
       24,
       51,
       51,
       {"Round of 16", "Quarter-finals", "Semi-finals", "Final"},
       6,
       "Germany 5-1 Scotland | date 19888 | time 1260 | round 1 | stage - | group Group A | line 7",
       "Spain 2-1 England | date 19918 | time 1260 | round - | stage Final | group - | line 1930"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    const std::string text = testing::ReadFileBytes(dir / c.file);
    // A missing or unreadable file should stop the test here instead of showing up as a JSON
    // fault.
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(LooksLikeFootballJson(text));
    const ListedMatches listed = ReadFootballJson(text);
    EXPECT_EQ(listed.name, c.name);
    EXPECT_EQ(listed.names.size(), c.teams);
    EXPECT_EQ(listed.matches.size(), c.matches);
    std::size_t played = 0;
    // Counts the matches that have a result, so a fixture still to be played is part of the list
    // but not of this figure.
    for (const ListedMatch& match : listed.matches) played += match.counts ? 1 : 0;
    EXPECT_EQ(played, c.played);
    EXPECT_EQ(listed.stages, c.stages);
    EXPECT_EQ(listed.groups.size(), c.groups);
    const Lines described = Described(listed);
    // front() and back() on an empty vector are undefined, so this has to end the test first.
    ASSERT_FALSE(described.empty());
    EXPECT_EQ(described.front(), c.first_match);
    EXPECT_EQ(described.back(), c.last_match);
  }
}

}  // namespace
}  // namespace rankora
