/*
 * Turns the text of the zones setting into a sorted list of zones and back, and fits that list to
 * a table of a given size. ParseTableZones cuts the text at commas and hands each piece to
 * ParseItem, which gets its numbers from ParsePlace. The functions that fit zones to a table rely
 * on what parsing ensures: places start at 1 and no zone ends before it starts. Nothing is kept
 * between calls; TableZonesOf parses the setting anew each time.
 */
#include "core/table_zones.h"

// Each item is checked on its own first (form, numbers, label), then the
// sorted list for overlaps, so a message names the one item or the one pair
// at fault in the words the user typed.

#include <algorithm>
#include <cstdint>

namespace rankora {

namespace {

std::string QuotedItem(std::string_view item) { return "\"" + std::string(item) + "\""; }

// A place: decimal digits only, from 1 to kMaxZonePlace.
bool ParsePlace(std::string_view text, int& place) {
  text = TrimBlanks(text);
  // Refuses signs and inner blanks before the conversion, so "1-4-6" fails here: its second place
  // is read as "4-6".
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  std::int64_t value = 0;
  if (!ParseWholeNumber(text, value) || value < 1 || value > kMaxZonePlace) return false;
  place = static_cast<int>(value);
  return true;
}

bool ParseItem(std::string_view item, TableZone& zone, std::string& reason) {
  // The first colon ends the places, so a label may hold further colons but no comma, which would
  // already have split the item.
  const std::size_t colon = item.find(':');
  if (colon == std::string_view::npos) {
    reason = QuotedItem(item) + " has no label: write it as FROM-TO:LABEL, e.g. 1-4:Champions League";
    return false;
  }
  zone.label = std::string(TrimBlanks(item.substr(colon + 1)));
  if (zone.label.empty()) {
    reason = QuotedItem(item) + " has an empty label";
    return false;
  }
  const std::string_view places = TrimBlanks(item.substr(0, colon));
  const std::size_t dash = places.find('-');
  const std::string_view first = places.substr(0, dash);
  // Without a dash, `first` is the whole text and serves as both ends: "5" becomes 5 to 5.
  const std::string_view last = dash == std::string_view::npos ? first : places.substr(dash + 1);
  if (!ParsePlace(first, zone.first) || !ParsePlace(last, zone.last)) {
    reason = QuotedItem(item) + " does not start with a place or two places such as 1-4 (places from 1 to " +
             std::to_string(kMaxZonePlace) + ")";
    return false;
  }
  if (zone.first > zone.last) {
    reason = QuotedItem(item) + " starts at place " + std::to_string(zone.first) + ", after its end at place " +
             std::to_string(zone.last);
    return false;
  }
  return true;
}

std::string PlacesText(const TableZone& zone) {
  return zone.first == zone.last ? std::to_string(zone.first)
                                 : std::to_string(zone.first) + "-" + std::to_string(zone.last);
}

}  // namespace

bool ParseTableZones(std::string_view text, TableZones& zones, std::string& reason) {
  TableZones read;
  std::vector<std::string> items;
  if (!TrimBlanks(text).empty()) {
    while (true) {
      const std::size_t comma = text.find(',');
      const std::string_view item = TrimBlanks(text.substr(0, comma));
      // A trailing comma ends up here too, as the loop runs once more on the empty rest.
      if (item.empty()) {
        reason = "an item between commas is empty";
        return false;
      }
      TableZone zone;
      if (!ParseItem(item, zone, reason)) return false;
      read.push_back(std::move(zone));
      items.emplace_back(item);
      if (comma == std::string_view::npos) break;
      text.remove_prefix(comma + 1);
    }
  }
  std::vector<std::size_t> order(read.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting indexes rather than zones keeps `read` and `items` paired for the message below.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return read[a].first < read[b].first; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    const TableZone& before = read[order[i - 1]];
    const TableZone& after = read[order[i]];
    // Comparing neighbours is enough, since starts ascend and no zone ends before its start. With
    // 1-4 and 4-6, 4 <= 4 reports place 4.
    if (after.first <= before.last) {
      reason = QuotedItem(items[order[i - 1]]) + " and " + QuotedItem(items[order[i]]) + " both hold place " +
               std::to_string(after.first);
      return false;
    }
  }
  // Reached only after every check, so a failure leaves the caller's zones untouched.
  zones.clear();
  for (const std::size_t i : order) zones.push_back(std::move(read[i]));
  return true;
}

std::string TableZonesText(const TableZones& zones) {
  std::string text;
  for (const TableZone& zone : zones) {
    if (!text.empty()) text += ',';
    text += PlacesText(zone) + ":" + zone.label;
  }
  return text;
}

TableZones TableZonesOf(const Settings& settings) {
  TableZones zones;
  std::string ignored;
  // The result can be ignored because a failed parse leaves `zones` empty.
  ParseTableZones(settings.table_zones, zones, ignored);
  return zones;
}

std::vector<int> ZoneOfEachPlace(const TableZones& zones, int places) {
  std::vector<int> zone_of(static_cast<std::size_t>(std::max(places, 0)), -1);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    // The bound on `places` keeps the index inside the vector: for 18-20 in a table of 19, only
    // indexes 17 and 18 are set.
    for (int place = zones[i].first; place <= zones[i].last && place <= places; ++place) {
      zone_of[static_cast<std::size_t>(place - 1)] = static_cast<int>(i);
    }
  }
  return zone_of;
}

TableZones ZonesWithin(const TableZones& zones, int places) {
  TableZones within;
  for (const TableZone& zone : zones) {
    // In a sorted list only zones at the end are dropped, so the remaining indexes still match
    // those from ZoneOfEachPlace.
    if (zone.first > places) continue;
    within.push_back(zone);
    within.back().last = std::min(zone.last, places);
  }
  return within;
}

std::string LeagueTitle(const Settings& settings, std::string_view competition) {
  if (const std::string_view title = TrimBlanks(settings.league_title); !title.empty()) return std::string(title);
  if (!competition.empty()) return std::string(competition);
  return settings.league;
}

}  // namespace rankora
