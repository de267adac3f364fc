#include "output/season_charts.h"

// Both charts share one frame: a plot of fixed width whatever the number of
// rounds, the rounds along the bottom, and the team names beside the plot at
// the ends of their lines, so a line is known by its name and not by its
// colour alone. Coordinates are whole units and each line is one path of
// relative steps, which keeps a season of hundreds of teams and rounds to a
// few bytes a point. The SVG carries its style in attributes, never in a
// style sheet, so two charts placed inline in one page cannot restyle each
// other.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "core/output_language.h"
#include "output/markup_text.h"
#include "output/text_layout.h"

namespace rankora {

namespace {

// Okabe and Ito's colours, told apart by the common kinds of colour
// blindness; their yellow is left out, too pale for a thin line on white.
constexpr std::uint32_t kPalette[] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9, 0x000000};
constexpr std::size_t kColours = std::size(kPalette);
// Once the colours repeat, the dashes of the line differ.
constexpr std::string_view kDashes[] = {"", "8 4", "2 3", "10 3 2 3"};
constexpr std::uint32_t kHighlightColour = 0x0072B2;
constexpr std::uint32_t kGreyColour = 0xC4C8CC;
constexpr std::string_view kGreyLine = "#C4C8CC";
constexpr std::string_view kGreyText = "#6E7781";
constexpr std::string_view kInk = "#1F2328";
constexpr std::string_view kGrid = "#E6E9EC";

constexpr int kFontSize = 12;
constexpr int kCharWidth = 7;    // an average character of a 12-unit sans-serif face
constexpr int kLabelChars = 32;  // a longer name is cut short beside the plot
constexpr int kPlacePitch = 20;  // a label's height and then some, so neighbouring places never overlap
constexpr int kLabelGap = 15;    // between the stacked labels of the points chart
constexpr int kRoundStep = 28;
constexpr int kNarrowestPlot = 420;
constexpr int kWidestPlot = 1100;  // past this, rounds draw closer together
constexpr int kShortestPlot = 300;
constexpr int kEdge = 12;
constexpr int kLabelPad = 8;
constexpr int kLeaderWidth = 16;  // the points chart's line from a line's end to its label
constexpr int kTitleHeight = 44;
constexpr int kAxisHeight = 46;
constexpr int kRoundLabelWidth = 26;
constexpr int kTicksWanted = 6;

struct Point {
  int x = 0, y = 0;
};

// One team's line, broken where the team had no place.
struct Series {
  int team = 0;
  std::vector<std::vector<Point>> pieces;
  std::int64_t last_value = 0;  // the position or points at its end
};

struct Frame {
  int left = 0, top = kTitleHeight, width = 0, height = 0;
  int total_width = 0, total_height = 0;
  std::vector<int> x;  // each round's
};

struct ValueScale {
  double low = 0, high = 1, step = 1;
};

std::string Escaped(std::string_view text) {
  std::string out;
  AppendXmlEscaped(out, text);
  return out;
}

std::string ShortLabel(std::string_view name) {
  if (CodePoints(name) <= kLabelChars) return std::string(name);
  std::string cut;
  for (int kept = 0; kept < kLabelChars - 1 && !name.empty(); ++kept) {
    std::uint32_t c = 0;
    const std::size_t length = std::max<std::size_t>(DecodeUtf8(name, c), 1);
    cut.append(name.substr(0, length));
    name.remove_prefix(length);
  }
  return cut + "\xE2\x80\xA6";  // …
}

int TextWidth(std::string_view text) { return CodePoints(text) * kCharWidth; }

std::string_view TeamName(const LeagueState& state, int team) {
  return At(team) < state.names.size() ? std::string_view(state.names[At(team)]) : std::string_view();
}

// The teams in final order, the order that gives each its colour; a state
// without an order keeps the teams' own order.
std::vector<int> TeamsInOrder(const LeagueState& state) {
  if (state.order.size() == state.names.size()) return state.order;
  std::vector<int> teams(state.names.size());
  for (std::size_t i = 0; i < teams.size(); ++i) teams[i] = static_cast<int>(i);
  return teams;
}

int Place(const SeasonProgress& progress, std::size_t round, int team) {
  if (round >= progress.positions.size() || At(team) >= progress.positions[round].size()) return 0;
  return progress.positions[round][At(team)];
}

std::int64_t Points(const SeasonProgress& progress, std::size_t round, int team) {
  if (round >= progress.points.size() || At(team) >= progress.points[round].size()) return 0;
  return progress.points[round][At(team)];
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about
// kTicksWanted parts.
double NiceStep(double span) {
  const double rough = std::max(span / kTicksWanted, 1.0);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10.0 * power;
}

ValueScale PointsScale(const LeagueState& state) {
  const SeasonProgress& progress = state.progress;
  double low = 0, high = 0;
  for (std::size_t round = 0; round < progress.rounds.size(); ++round) {
    for (std::size_t team = 0; team < state.names.size(); ++team) {
      if (Place(progress, round, static_cast<int>(team)) == 0) continue;
      const auto value = static_cast<double>(Points(progress, round, static_cast<int>(team)));
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  ValueScale scale;
  scale.step = NiceStep(high - low);
  scale.low = std::floor(low / scale.step) * scale.step;
  scale.high = std::max(std::ceil(high / scale.step) * scale.step, scale.low + scale.step);
  return scale;
}

int ValueY(const Frame& frame, const ValueScale& scale, double value) {
  return frame.top + static_cast<int>(std::lround((scale.high - value) / (scale.high - scale.low) * frame.height));
}

// Every placed round's point of the team's line: its place, or its points.
Series TeamSeries(const LeagueState& state, const Frame& frame, SeasonChart chart, const ValueScale& scale, int team) {
  const SeasonProgress& progress = state.progress;
  Series series;
  series.team = team;
  bool gap = true;
  for (std::size_t round = 0; round < progress.rounds.size(); ++round) {
    const int place = Place(progress, round, team);
    if (place <= 0) {
      gap = true;
      continue;
    }
    if (gap) series.pieces.emplace_back().reserve(progress.rounds.size() - round);
    gap = false;
    const std::int64_t points = Points(progress, round, team);
    const int y = chart == SeasonChart::kPositions ? frame.top + (place - 1) * kPlacePitch
                                                   : ValueY(frame, scale, static_cast<double>(points));
    series.pieces.back().push_back({frame.x[round], y});
    series.last_value = chart == SeasonChart::kPositions ? place : points;
  }
  return series;
}

// What the frame is measured on, without drawing the line: a point where
// the team first has a place, if it ever has one, and its last value.
Series SeriesEnds(const LeagueState& state, SeasonChart chart, int team) {
  const SeasonProgress& progress = state.progress;
  Series series;
  series.team = team;
  for (std::size_t round = progress.rounds.size(); round-- > 0;) {
    const int place = Place(progress, round, team);
    if (place <= 0) continue;
    series.pieces.push_back({Point{}});
    series.last_value = chart == SeasonChart::kPositions ? place : Points(progress, round, team);
    break;
  }
  return series;
}

std::string PositionEndLabel(const LeagueState& state, const Series& series) {
  return std::to_string(series.last_value) + ". " + ShortLabel(TeamName(state, series.team));
}

std::string PointsEndLabel(const LeagueState& state, const Series& series) {
  return ShortLabel(TeamName(state, series.team)) + " (" + std::to_string(series.last_value) + ")";
}

std::string TickText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// The plot's place and size, and each round's x.
Frame MakeFrame(const LeagueState& state, SeasonChart chart, const std::vector<Series>& lines,
                const ValueScale& scale) {
  Frame frame;
  const std::size_t rounds = state.progress.rounds.size();
  frame.width = std::clamp(static_cast<int>(rounds > 0 ? rounds - 1 : 0) * kRoundStep, kNarrowestPlot, kWidestPlot);
  int left_text = 0, right_text = 0;
  for (const Series& series : lines) {
    if (series.pieces.empty()) continue;
    if (chart == SeasonChart::kPositions) {
      if (Place(state.progress, 0, series.team) > 0) {
        left_text = std::max(left_text, TextWidth(ShortLabel(TeamName(state, series.team))));
      }
      right_text = std::max(right_text, TextWidth(PositionEndLabel(state, series)));
    } else {
      right_text = std::max(right_text, TextWidth(PointsEndLabel(state, series)) + kLeaderWidth);
    }
  }
  if (chart == SeasonChart::kPoints) {
    left_text = std::max(TextWidth(TickText(scale.low)), TextWidth(TickText(scale.high)));
  }
  const int places = std::max(static_cast<int>(state.names.size()), 1);
  const int labelled = static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [](const Series& series) { return !series.pieces.empty(); }));
  frame.height =
      chart == SeasonChart::kPositions ? (places - 1) * kPlacePitch : std::max(kShortestPlot, labelled * kLabelGap);
  frame.left = kEdge + left_text + kLabelPad;
  frame.total_width = frame.left + frame.width + kLabelPad + right_text + kEdge;
  frame.total_height = frame.top + frame.height + kAxisHeight;
  for (std::size_t round = 0; round < rounds; ++round) {
    frame.x.push_back(rounds == 1 ? frame.left + frame.width / 2
                                  : frame.left + static_cast<int>(std::lround(static_cast<double>(round) * frame.width /
                                                                              static_cast<double>(rounds - 1))));
  }
  return frame;
}

void Line(std::string& out, std::string_view text) { out.append(text).append("\n"); }

// Without a temporary string: a chart of a long season writes thousands.
void AppendNumber(std::string& out, std::int64_t value) {
  char text[24];
  out.append(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

// Appends each of `parts`, text or whole numbers, in turn.
void Put(std::string& out, std::string_view text) { out.append(text); }
template <std::size_t N>
void Put(std::string& out, const char (&text)[N]) {
  out.append(text, N - 1);
}
void Put(std::string& out, int value) { AppendNumber(out, value); }
template <typename... Parts>
void Put(std::string& out, const Parts&... parts) requires(sizeof...(Parts) > 1) {
  (Put(out, parts), ...);
}

// Every k-th round is named, k chosen so the names do not run together.
int RoundLabelEvery(const Frame& frame) {
  if (frame.x.size() < 2) return 1;
  const double step = static_cast<double>(frame.width) / static_cast<double>(frame.x.size() - 1);
  for (int every = 1;; every *= 10) {
    for (const int factor : {1, 2, 5}) {
      if (step * every * factor >= kRoundLabelWidth) return every * factor;
    }
  }
}

void WriteRoundAxis(std::string& out, const LeagueState& state, const Frame& frame, OutputLanguage language) {
  const int every = RoundLabelEvery(frame);
  const int bottom = frame.top + frame.height;
  std::string labels;
  Put(out, "<path stroke=\"", kGrid, "\" d=\"");
  Put(labels, "<g fill=\"", kGreyText, "\" text-anchor=\"middle\">");
  for (std::size_t round = 0; round < frame.x.size(); ++round) {
    if (every > 1 && (round + 1) % static_cast<std::size_t>(every) != 0) continue;
    Put(out, "M", frame.x[round], " ", frame.top - 6, "V", bottom + 6);
    Put(labels, "<text x=\"", frame.x[round], "\" y=\"", bottom + 20, "\">", state.progress.rounds[round], "</text>");
  }
  Line(out, "\"/>");
  Put(out, labels, "</g>\n");
  Put(out, "<text x=\"", frame.left + frame.width / 2, "\" y=\"", bottom + 40, "\" fill=\"", kGreyText,
      "\" text-anchor=\"middle\">");
  AppendXmlEscaped(out, Translate(language, RANKORA_TR("Output", "Round")));
  out += "</text>\n";
}

void WritePointsAxis(std::string& out, const Frame& frame, const ValueScale& scale) {
  std::string labels;
  Put(out, "<path stroke=\"", kGrid, "\" d=\"");
  Put(labels, "<g fill=\"", kGreyText, "\" text-anchor=\"end\">");
  for (double value = scale.low; value <= scale.high + scale.step / 2; value += scale.step) {
    const int y = ValueY(frame, scale, value);
    Put(out, "M", frame.left, " ", y, "h", frame.width);
    Put(labels, "<text x=\"", frame.left - kLabelPad, "\" y=\"", y + 4, "\">", TickText(value), "</text>");
  }
  Line(out, "\"/>");
  Put(out, labels, "</g>\n");
}

// "M" to each piece's start, then relative steps: "l28 -20 28 0 ...".
void AppendPath(std::string& out, const Series& series) {
  // An int takes at most 11 characters: a piece's text is written straight
  // into room made for its longest, then cut to what it took, since a line
  // has a step a round.
  constexpr std::size_t kStep = 2 + 2 * 11;
  for (const std::vector<Point>& piece : series.pieces) {
    const std::size_t start = out.size();
    out.resize(start + piece.size() * kStep);
    char* at = out.data() + start;
    *at++ = 'M';
    at = std::to_chars(at, at + 11, piece.front().x).ptr;
    *at++ = ' ';
    at = std::to_chars(at, at + 11, piece.front().y).ptr;
    for (std::size_t i = 1; i < piece.size(); ++i) {
      *at++ = i == 1 ? 'l' : ' ';
      at = std::to_chars(at, at + 11, piece[i].x - piece[i - 1].x).ptr;
      *at++ = ' ';
      at = std::to_chars(at, at + 11, piece[i].y - piece[i - 1].y).ptr;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
  }
}

// "#RRGGBB".
std::array<char, 7> ColourText(std::uint32_t colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<char, 7> text{'#'};
  for (int i = 6; i >= 1; --i, colour >>= 4) text[At(i)] = kDigits[colour & 0xF];
  return text;
}

void WriteSeries(std::string& out, const LeagueState& state, const Series& series, const SeasonLineStyle& style) {
  if (series.pieces.empty()) return;
  const std::array<char, 7> colour_text = ColourText(style.colour);
  const std::string_view colour(colour_text.data(), colour_text.size());
  Put(out, "<g stroke=\"", colour, "\" fill=\"", colour, "\"><title>");
  AppendXmlEscaped(out, TeamName(state, series.team));
  Put(out, "</title><path fill=\"none\" stroke-width=\"", style.width, "\"");
  if (style.dashes > 0) Put(out, " stroke-dasharray=\"", kDashes[At(style.dashes)], "\"");
  out += " d=\"";
  AppendPath(out, series);
  out += "\"/>";
  const Point first = series.pieces.front().front();
  const Point last = series.pieces.back().back();
  for (const Point point : {first, last}) {
    Put(out, "<circle cx=\"", point.x, "\" cy=\"", point.y, "\" r=\"", style.width / 2 + 2, "\"/>");
  }
  out += "</g>\n";
}

// Highlighted last, so its line lies on top.
void WriteAllSeries(std::string& out, const LeagueState& state, const std::vector<Series>& lines, int highlighted) {
  Line(out, "<g stroke-linejoin=\"round\" stroke-linecap=\"round\">");
  const Series* on_top = nullptr;
  for (std::size_t rank = 0; rank < lines.size(); ++rank) {
    if (lines[rank].team == highlighted) {
      on_top = &lines[rank];
      continue;
    }
    WriteSeries(out, state, lines[rank], LineStyleOf(rank, lines[rank].team, highlighted));
  }
  if (on_top != nullptr) WriteSeries(out, state, *on_top, LineStyleOf(0, highlighted, highlighted));
  Line(out, "</g>");
}

void AppendLabel(std::string& out, int x, int y, std::string_view anchor, std::string_view text, bool emphasised,
                 bool muted) {
  Put(out, "<text x=\"", x, "\" y=\"", y + 4, "\"");
  if (!anchor.empty()) Put(out, " text-anchor=\"", anchor, "\"");
  if (emphasised) out += " font-weight=\"bold\"";
  if (muted) Put(out, " fill=\"", kGreyText, "\"");
  out += ">";
  AppendXmlEscaped(out, text);
  out += "</text>";
}

void WritePositionLabels(std::string& out, const LeagueState& state, const Frame& frame,
                         const std::vector<Series>& lines, int highlighted) {
  Put(out, "<g fill=\"", kInk, "\">\n");
  for (const Series& series : lines) {
    if (series.pieces.empty()) continue;
    const bool emphasised = series.team == highlighted;
    const bool muted = highlighted >= 0 && !emphasised;
    // A team that joins later is named just above the start of its line,
    // between two places' rows, so that its name cannot fall on the name
    // of a team that held the same place from the first round.
    const Point start = series.pieces.front().front();
    const bool from_first_round = start.x == frame.x.front();
    AppendLabel(out, from_first_round ? start.x - kLabelPad : start.x, from_first_round ? start.y : start.y - 10,
                from_first_round ? "end" : "", ShortLabel(TeamName(state, series.team)), emphasised, muted);
    AppendLabel(out, frame.left + frame.width + kLabelPad, series.pieces.back().back().y, "",
                PositionEndLabel(state, series), emphasised, muted);
    out += '\n';
  }
  Line(out, "</g>");
}

// Teams level on points end at the same height, so their labels are
// stacked a label's height apart, in final order, and a short line leads
// from each line's end to its label.
void WritePointsLabels(std::string& out, const LeagueState& state, const Frame& frame, const std::vector<Series>& lines,
                       int highlighted) {
  std::vector<const Series*> labelled;
  for (const Series& series : lines) {
    if (!series.pieces.empty()) labelled.push_back(&series);
  }
  std::stable_sort(labelled.begin(), labelled.end(), [](const Series* a, const Series* b) {
    return a->pieces.back().back().y < b->pieces.back().back().y;
  });
  std::vector<int> ys(labelled.size());
  for (std::size_t i = 0; i < labelled.size(); ++i) {
    ys[i] = labelled[i]->pieces.back().back().y;
    if (i > 0) ys[i] = std::max(ys[i], ys[i - 1] + kLabelGap);
  }
  const int bottom = frame.top + std::max(frame.height, static_cast<int>(labelled.size()) * kLabelGap);
  for (std::size_t i = labelled.size(); i-- > 0;) {
    ys[i] = std::min(ys[i], i + 1 < labelled.size() ? ys[i + 1] - kLabelGap : bottom);
  }
  const int end_x = frame.left + frame.width;
  Put(out, "<g fill=\"", kInk, "\">\n");
  for (std::size_t i = 0; i < labelled.size(); ++i) {
    const Series& series = *labelled[i];
    const bool emphasised = series.team == highlighted;
    const bool muted = highlighted >= 0 && !emphasised;
    Put(out, "<path stroke=\"", emphasised ? kInk : kGreyLine, "\" d=\"M", end_x + 4, " ",
        series.pieces.back().back().y, "L", end_x + kLeaderWidth, " ", ys[i], "\"/>");
    AppendLabel(out, end_x + kLeaderWidth + kLabelPad, ys[i], "", PointsEndLabel(state, series), emphasised, muted);
    out += '\n';
  }
  Line(out, "</g>");
}

std::string ChartHeading(SeasonChart chart, std::string_view league, OutputLanguage language) {
  std::string heading(Translate(language, SeasonChartTitle(chart)));
  if (!league.empty()) heading = std::string(league) + " \xE2\x80\x94 " + heading;  // em dash
  return heading;
}

void WriteHead(std::string& out, const Frame& frame, SeasonChart chart, std::string_view league,
               OutputLanguage language) {
  const int width = frame.total_width, height = frame.total_height;
  const std::string heading = Escaped(ChartHeading(chart, league, language));
  Put(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 ", width, " ", height,
      "\" width=\"", width, "\" height=\"", height, "\" role=\"img\" font-family=\"",
      "system-ui, -apple-system, 'Segoe UI', Roboto, Arial, sans-serif\" font-size=\"", kFontSize, "\">\n");
  Put(out, "<title>", heading, "</title>\n");
  Put(out, "<rect width=\"", width, "\" height=\"", height, "\" fill=\"#FFFFFF\"/>\n");
  Put(out, "<text x=\"", kEdge, "\" y=\"26\" font-size=\"16\" font-weight=\"bold\" fill=\"", kInk, "\">", heading,
      "</text>\n");
}

}  // namespace

SeasonLineStyle LineStyleOf(std::size_t rank, int team, int highlighted) {
  if (highlighted >= 0)
    return team == highlighted ? SeasonLineStyle{kHighlightColour, 0, 4} : SeasonLineStyle{kGreyColour, 0, 2};
  return {kPalette[rank % kColours], static_cast<int>((rank / kColours) % std::size(kDashes)), 2};
}

std::string_view SeasonChartTitle(SeasonChart chart) {
  return chart == SeasonChart::kPositions ? RANKORA_TR("Output", "Positions by round")
                                          : RANKORA_TR("Output", "Points by round");
}

void AppendXmlEscaped(std::string& out, std::string_view text) {
  // A chart's labels are one line: a break inside a name shows as a blank.
  constexpr std::string_view kBreaks = "\t\n\r";
  if (text.find_first_of(kBreaks) == std::string_view::npos) {
    AppendMarkupEscaped(out, text, MarkupRules::kHtmlAndXml);
    return;
  }
  std::string one_line(text);
  std::replace_if(
      one_line.begin(), one_line.end(), [&](char c) { return kBreaks.find(c) != kBreaks.npos; }, ' ');
  AppendMarkupEscaped(out, one_line, MarkupRules::kHtmlAndXml);
}

std::string SeasonChartSvg(const LeagueState& state, SeasonChart chart, int highlighted, std::string_view league,
                           OutputLanguage language) {
  const std::vector<int> teams = TeamsInOrder(state);
  const ValueScale scale = chart == SeasonChart::kPoints ? PointsScale(state) : ValueScale{};
  // The frame's margins depend on the labels, and the points' heights on
  // the frame: the lines' ends are measured first, then the lines drawn.
  std::vector<Series> lines;
  lines.reserve(teams.size());
  for (const int team : teams) lines.push_back(SeriesEnds(state, chart, team));
  const Frame frame = MakeFrame(state, chart, lines, scale);
  for (std::size_t i = 0; i < teams.size(); ++i) lines[i] = TeamSeries(state, frame, chart, scale, teams[i]);

  std::string out;
  // A point takes a step of about eight characters; a team its labels and title.
  out.reserve(4096 + teams.size() * (state.progress.rounds.size() * 8 + 400));
  WriteHead(out, frame, chart, league, language);
  WriteRoundAxis(out, state, frame, language);
  if (chart == SeasonChart::kPoints) WritePointsAxis(out, frame, scale);
  WriteAllSeries(out, state, lines, highlighted);
  if (chart == SeasonChart::kPositions) {
    WritePositionLabels(out, state, frame, lines, highlighted);
  } else {
    WritePointsLabels(out, state, frame, lines, highlighted);
  }
  Line(out, "</svg>");
  return out;
}

}  // namespace rankora
