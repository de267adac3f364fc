/*
 * Collects what is told about a run into a RunDescription and later turns that record into one
 * line of text. Both DescribeRun overloads take the rules from RulesInForce, which joins
 * PointsSentence and OrderSentence. The rules are worded when the record is made, but MadeLine
 * words its own parts when it is called, so `language` must stay the one the rules were written
 * in. Flags are read straight from the settings, and the order of the tie-breakers comes from
 * CriteriaInForce.
 */
#include "output/run_description.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/tie_criteria.h"
#include "output/number_text.h"

namespace rankora {

namespace {

// Ties a flag of the settings to the word for it, so PointsSentence can test all the systems in
// one loop.
struct NationalRule {
  std::int64_t Settings::*flag;
  std::string_view name;  ///< as the sentence on the points has it
};

// In the window's order.
constexpr std::array<NationalRule, 8> kNationalRules = {{
    {&Settings::albanian_system, RANKORA_TR3("Output", "Albanian", "the Albanian rules")},
    {&Settings::bulgarian_system, RANKORA_TR3("Output", "Bulgarian", "the Bulgarian rules")},
    {&Settings::french_system, RANKORA_TR3("Output", "French", "the French rules")},
    {&Settings::greek_system, RANKORA_TR3("Output", "Greek", "the Greek rules")},
    {&Settings::iraqi_system, RANKORA_TR3("Output", "Iraqi", "the Iraqi rules")},
    {&Settings::irish_system, RANKORA_TR3("Output", "Irish", "the Irish rules")},
    {&Settings::polish_system, RANKORA_TR3("Output", "Polish", "the Polish rules")},
    {&Settings::soviet_system, RANKORA_TR3("Output", "Soviet", "the Soviet rules")},
}};

// Runs parallel to kNationalRules: entry i is the note its name was marked with, so a rule added
// or moved there needs the same change here.
constexpr std::string_view kNationalNote[] = {"the Albanian rules", "the Bulgarian rules", "the French rules",
                                              "the Greek rules",    "the Iraqi rules",     "the Irish rules",
                                              "the Polish rules",   "the Soviet rules"};

// The words that follow "ranked by": Polish puts them in the genitive.
constexpr std::string_view kRankedByNote = "ranked by";

// Returns a view, so callers that store the words build a string from it, through emplace_back or
// an explicit conversion.
std::string_view Tr(OutputLanguage language, std::string_view text, std::string_view note = {}) {
  return Translate(language, text, note);
}

// "a", "a and b", "a, b and c".
std::string Listed(OutputLanguage language, const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? Tr(language, RANKORA_TR("Output", " and ")) : ", ";
    text += items[i];
  }
  return text;
}

// With Polish and Soviet on, 2 points for a win and a draw limit of 10, this gives "Points: 2 for
// a win, 1 for a draw, with the Polish and Soviet rules together (at most 10 draws score)."
std::string PointsSentence(const Settings& s, OutputLanguage language) {
  std::string text = FillArguments(Tr(language, RANKORA_TR("Output", "Points: %1 for a win, 1 for a draw")),
                                   {WholeText(s.points_for_win)});
  std::vector<std::string> national;
  for (std::size_t i = 0; i < kNationalRules.size(); ++i) {
    const NationalRule& rule = kNationalRules[i];
    // `rule.flag` binds before `.*`, so this reads the member of `s` that the rule points to.
    if (On(s.*rule.flag)) national.emplace_back(Tr(language, rule.name, kNationalNote[i]));
  }
  if (!national.empty()) {
    const std::string_view pattern = national.size() == 1 ? RANKORA_TR("Output", ", with the %1 rules")
                                                          : RANKORA_TR("Output", ", with the %1 rules together");
    text += FillArguments(Tr(language, pattern), {Listed(language, national)});
  }
  if (On(s.soviet_system)) {
    text += FillArguments(Tr(language, RANKORA_TR("Output", " (at most %1 draws score)")), {WholeText(s.draw_limit)});
  }
  return text + ".";
}

// Gives the untranslated words, which OrderSentence translates under kRankedByNote. The flags are
// tried in order, and the fallback is the same text as the first case, so it finds the same
// translation.
std::string_view BasicRuleName(const Settings& s) {
  if (On(s.rank_by_points)) return RANKORA_TR3("Output", "points", "ranked by");
  if (On(s.rank_by_points_per_game)) return RANKORA_TR3("Output", "points per game", "ranked by");
  if (On(s.rank_by_points_ratio)) return RANKORA_TR3("Output", "points ratio", "ranked by");
  return "points";
}

// A pair holds the flag for two tied teams and the one for three or more. Either is enough, so the
// description gives one list for both group sizes.
bool PairOn(const std::array<std::int64_t, 2>& pair) { return On(pair[0]) || On(pair[1]); }

std::string HeadToHead(const Settings& s, OutputLanguage language) {
  std::string text(Tr(language, CriterionRow(OrderCriterion::kHeadToHead).ranked_by, kRankedByNote));
  std::vector<std::string> mini;
  constexpr std::string_view kMiniNote = "head-to-head criteria";
  if (PairOn(s.mini_by_goal_difference)) {
    mini.emplace_back(Tr(language, RANKORA_TR3("Output", "goal difference", "head-to-head criteria"), kMiniNote));
  }
  if (PairOn(s.mini_by_away_goals)) {
    mini.emplace_back(Tr(language, RANKORA_TR3("Output", "away goals", "head-to-head criteria"), kMiniNote));
  }
  if (PairOn(s.mini_by_goals_scored)) {
    mini.emplace_back(Tr(language, RANKORA_TR3("Output", "goals scored", "head-to-head criteria"), kMiniNote));
  }
  std::vector<std::string> notes;
  // "points" goes in front only when another criterion is on; with none, the list is left out of
  // the brackets altogether.
  if (!mini.empty()) {
    mini.insert(mini.begin(),
                std::string(Tr(language, RANKORA_TR3("Output", "points", "head-to-head criteria"), kMiniNote)));
    notes.push_back(Listed(language, mini));
  }
  if (On(s.head_to_head_only_when_complete)) {
    notes.emplace_back(Tr(language, RANKORA_TR("Output", "only once all games between the tied teams are played")));
  }
  if (On(s.repeat_head_to_head)) notes.emplace_back(Tr(language, RANKORA_TR("Output", "repeated for a smaller group")));
  // Returning here keeps empty brackets off a head-to-head rule that has nothing to add.
  if (notes.empty()) return text;
  text += " (";
  // Semicolons part the notes because the first may hold commas itself, as in "points, goal
  // difference and goals scored; repeated for a smaller group".
  for (std::size_t i = 0; i < notes.size(); ++i) text += (i > 0 ? "; " : "") + notes[i];
  return text + ")";
}

std::string OrderSentence(const Settings& s, OutputLanguage language) {
  std::vector<std::string> criteria;
  // Head-to-head goes through its own function for the bracketed details; every criterion keeps
  // its position in the list, since the sentence tells the order of application.
  for (const OrderCriterion id : CriteriaInForce(s)) {
    if (id == OrderCriterion::kHeadToHead) {
      criteria.push_back(HeadToHead(s, language));
    } else {
      criteria.emplace_back(Tr(language, CriterionRow(id).ranked_by, kRankedByNote));
    }
  }
  std::string text = FillArguments(Tr(language, RANKORA_TR("Output", "Ranked by %1")),
                                   {Tr(language, BasicRuleName(s), kRankedByNote)});
  if (!criteria.empty()) {
    text += FillArguments(Tr(language, RANKORA_TR("Output", ", then by %1")), {Listed(language, criteria)});
  }
  return text + ".";
}

}  // namespace

RunDescription DescribeRun(const Settings& settings, std::string_view made_on, std::string_view point) {
  // The values follow the order of the struct's members, so moving a member means changing both
  // overloads. `places` is not given and stays 0.
  RunDescription run{LeagueTitle(settings, {}), std::string(made_on), RulesInForce(settings), std::string(point),
                     TableZonesOf(settings)};
  run.language = OutputLanguageOf(settings);
  return run;
}

// The zones are cut to the same state.n that is stored as `places`, so the two agree.
RunDescription DescribeRun(const Settings& settings, const LeagueState& state, std::string_view made_on) {
  RunDescription run{LeagueTitle(settings, state.competition),
                     std::string(made_on),
                     RulesInForce(settings),
                     SeasonPointText(state.point, OutputLanguageOf(settings)),
                     ZonesWithin(TableZonesOf(settings), state.n),
                     state.n};
  // RulesInForce and SeasonPointText used this same language, so the whole record is in one
  // language.
  run.language = OutputLanguageOf(settings);
  return run;
}

std::string RulesInForce(const Settings& settings) {
  const OutputLanguage language = OutputLanguageOf(settings);
  // Each sentence brings its own full stop, so only a blank is needed between them.
  return PointsSentence(settings, language) + " " + OrderSentence(settings, language);
}

std::string MadeLine(const RunDescription& run) {
  const OutputLanguage language = run.language;
  // An empty point leaves the sentence out. Both patterns in this function end in a blank, which
  // is what separates the joined parts, so a translation has to keep it.
  const std::string point =
      run.point.empty()
          ? std::string()
          : FillArguments(Tr(language, RANKORA_TR("Output", "The tables show the season %1. ")), {run.point});
  return FillArguments(Tr(language, RANKORA_TR("Output", "Made on %1 with Rankora %2. ")),
                       {run.made_on, RANKORA_VERSION}) +
         point + run.rules;
}

}  // namespace rankora
