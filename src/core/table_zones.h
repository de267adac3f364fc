#pragma once

// The zones of a league table: stretches of final places that a league
// marks, such as its champions, its European places or its relegation. The
// setting holds them as "FROM-TO:LABEL" items (or "PLACE:LABEL" for one
// place) separated by commas, e.g. "1-4:Champions League,18-20:Relegation".

#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

namespace rankora {

struct TableZone {
  int first = 0;      ///< the zone's first place, counted from 1
  int last = 0;       ///< its last place, never before `first`
  std::string label;  ///< what the league calls it; never empty
  bool operator==(const TableZone&) const = default;
};

/// In the order of their places, none overlapping another.
using TableZones = std::vector<TableZone>;

/// The highest place a zone may name: far beyond any league, low enough
/// that every place fits an int.
inline constexpr int kMaxZonePlace = 1000000;

/// Reads a list of zones; blanks around items, numbers and labels are
/// dropped, and an empty or blank text is no zones. The zones come out
/// sorted by place. Returns false with a clause saying what is wrong in
/// `reason` (e.g. "\"5-3:X\" starts after it ends") when the text is no
/// such list; `zones` is then left as it was.
bool ParseTableZones(std::string_view text, TableZones& zones, std::string& reason);

/// The list as the setting stores it: "1-4:Label", "5:Label" for one place.
std::string TableZonesText(const TableZones& zones);

/// The zones of the settings; none when the stored text is unreadable (the
/// load and every change refuse such a text).
TableZones TableZonesOf(const Settings& settings);

/// For each of the `places` positions (0-based) of a table, the index in
/// `zones` of the zone it stands in, or -1 when it is in none.
std::vector<int> ZoneOfEachPlace(const TableZones& zones, int places);

/// The zones that reach into a table of `places` positions, each cut to
/// the places the table has.
TableZones ZonesWithin(const TableZones& zones, int places);

/// The league's title: the title setting when it is not blank, else the
/// competition's name as the league file gives it, else the league name
/// taken from the file name.
std::string LeagueTitle(const Settings& settings, std::string_view competition);

}  // namespace rankora
