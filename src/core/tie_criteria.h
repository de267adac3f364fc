#pragma once

// The tie-breakers as one table: each row says what the criterion is called,
// which stored switch turns it off, how a team's value is computed and how
// the tables and the explanation word it. The ordering walks the rows in
// the order the settings give; every printer that shows criteria reads them
// from here, so a new criterion is one row and its value function.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/output_language.h"
#include "core/settings.h"
#include "core/settings_registry.h"

namespace rankora {

/// How the essential table shows a criterion's column.
enum class CriterionColumn : std::uint8_t {
  kNone,         ///< no column: head-to-head has columns per level, the name stands in its own
  kWhole,        ///< the team's value as a whole number
  kDifference,   ///< goals scored less conceded, "+" before a positive value
  kGoalAverage,  ///< goals scored over conceded, three decimals
};

/// Fills `keys` with one key part per team of `teams` (team numbers, in
/// position order): larger ranks higher.
using CriterionValues = void (*)(const Settings& settings, const LeagueState& state, const TeamList& teams,
                                 std::vector<WideInt>& keys);

/// One criterion. Its texts are marked for the translations where the row
/// gives them, in the context and with the note they are looked up under:
/// the output's under "Output", the window's under "Window".
struct TieCriterionRow {
  OrderCriterion id;
  std::string_view name;             ///< in the settings file, --order and the manual
  std::optional<SettingId> on_flag;  ///< the stored switch; none when listing it is what turns it on
  TieCriterion part;                 ///< what its key part stands for (head-to-head: its own key)
  bool fewer_is_better;              ///< the key holds minus the value shown
  bool final;                        ///< leaves no two teams level, so nothing may follow it
  CriterionValues values;            ///< null for head-to-head, which has a mini-table of its own
  std::string_view label;         ///< the explanation's "decided by" cell and the rules sentence; note "rules sentence"
  std::string_view sentence;      ///< the rules sentence's name where it is not the label, same note; else empty
  std::string_view ranked_by;     ///< after "Ranked by" in the run description; note "ranked by"
  std::string_view before;        ///< a word before the value: "goal difference +3"
  std::string_view after;         ///< or a unit after it: "3 wins"
  std::string_view after_one;     ///< the unit after the value 1: "1 win"
  std::string_view count;         ///< the value worded in other languages, by a count "%n"; or empty
  std::string_view value;         ///< or by the value "%1" ("goal difference %1"); empty for head-to-head
  CriterionColumn column;         ///< the essential table's column; a whole number's width is measured for it alone
  std::string_view heading;       ///< the essential table's TXT heading
  std::string_view csv_head;      ///< and its CSV head
  std::string_view window_label;  ///< in the window's order list; context "Window"
  std::string_view meaning;       ///< one line for --help and the manual
};

/// Every criterion; a row stands at the index of its id.
extern const std::array<TieCriterionRow, 14> kTieCriteria;

constexpr std::size_t kCriteriaCount = 14;

const TieCriterionRow& CriterionRow(OrderCriterion id);

/// The criteria as --help lists them: a heading, then each criterion's
/// name and, on a line of its own, its meaning.
std::string CriteriaHelpText();

/// The row whose key part stands for `part`, or nullptr for the parts of the
/// basic rule and the mini-table.
const TieCriterionRow* CriterionOfPart(TieCriterion part);

using TieOrder = std::vector<OrderCriterion>;

/// The order that has always been the only one: the stored default.
inline constexpr std::string_view kDefaultTieOrder =
    "head-to-head,goal-average,goal-difference,goals-scored,wins,away-wins,ranking,lots";

/// Reads a comma-separated list of criterion names (blanks around each
/// allowed). Returns false with a clause in `reason` for an unknown name, a
/// name given twice, an empty name, or anything after a final criterion.
bool ParseTieOrder(std::string_view text, TieOrder& order, std::string& reason);

/// The names of `order` joined by commas, as the settings file stores them.
std::string TieOrderText(const TieOrder& order);

/// The order in force; the default one when the stored text cannot be read.
TieOrder TieOrderOf(const Settings& settings);

/// Whether a criterion's switch is on; one without a switch always is.
bool CriterionOn(const Settings& settings, OrderCriterion id);

/// The criteria of the order in force that count, in that order.
TieOrder CriteriaInForce(const Settings& settings);

}  // namespace rankora
