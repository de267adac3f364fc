/*
 * Fills a combo box with the points of a season and turns the chosen item back into the request's
 * round and date. ShowSeasonPoints first looks for the request's old point among the new items,
 * then has ChooseSeasonPoint overwrite both fields from the item found, so the request ends up
 * naming a listed point or none. Item 0 carries no data and stands for none.
 */
#include "ui/until_selector.h"

// Each item carries its point as data: a round in one role, a day in the
// other, neither for "all matches". The rounds come first, as the season
// is usually followed by round, then every match day.

#include <QComboBox>
#include <QSignalBlocker>
#include <cstddef>
#include <string>

#include "ui/qt_text.h"
#include "ui/window_controls.h"

namespace rankora {

namespace {

constexpr int kRoundRole = Qt::UserRole;
constexpr int kDayRole = Qt::UserRole + 1;
// A season of 38 rounds shows a good part of them at once.
constexpr int kVisibleItems = 20;

// The days run parallel to the rounds but may be fewer or empty; such a round gets a label without
// a day.
QString RoundLabel(const SeasonPoints& points, std::size_t index) {
  const QString round = QString::number(points.rounds[index]);
  if (index >= points.round_days.size() || points.round_days[index].empty()) {
    return WindowTr::tr("after round %1").arg(round);
  }
  return WindowTr::tr("after round %1 (%2)").arg(round, Text(points.round_days[index]));
}

QString AllMatchesLabel(const SeasonPoints& points, bool file_chosen) {
  if (file_chosen && points.empty()) return WindowTr::tr("all matches: the file gives no rounds or dates");
  return WindowTr::tr("all matches");
}

}  // namespace

QComboBox* NewUntilSelector() {
  auto* selector = new QComboBox;
  selector->setObjectName(QString::fromLatin1(kUntilKey));
  selector->setAccessibleName(WindowTr::tr("up to"));
  selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  selector->setMaxVisibleItems(kVisibleItems);
  // ShowSeasonPoints writes to its request, so the first fill gets a throwaway one.
  RunRequest none;
  ShowSeasonPoints(*selector, SeasonPoints(), false, none);
  return selector;
}

void ShowSeasonPoints(QComboBox& selector, const SeasonPoints& points, bool file_chosen, RunRequest& request) {
  // Clearing and adding items change the current index; a slot that took this into the request
  // would lose the old point before the loops compare it.
  const QSignalBlocker quiet(selector);
  selector.clear();
  selector.addItem(AllMatchesLabel(points, file_chosen));
  int chosen = 0;
  for (std::size_t i = 0; i < points.rounds.size(); ++i) {
    selector.addItem(RoundLabel(points, i));
    selector.setItemData(selector.count() - 1, static_cast<qlonglong>(points.rounds[i]), kRoundRole);
    if (request.until_round == points.rounds[i]) chosen = selector.count() - 1;
  }
  for (const std::string& day : points.days) {
    selector.addItem(WindowTr::tr("up to %1").arg(Text(day)));
    selector.setItemData(selector.count() - 1, Text(day), kDayRole);
    // A day counts only when no round is set. With 3 rounds, the second day is item 5; a point no
    // longer listed leaves item 0.
    if (request.until_round == 0 && request.until_date == day) chosen = selector.count() - 1;
  }
  selector.setCurrentIndex(chosen);
  selector.setEnabled(!points.empty());
  const bool without_points = file_chosen && points.empty();
  const QString description =
      without_points ? WindowTr::tr("The file gives no rounds or dates, so the tables count every match.")
                     : WindowTr::tr(
                           "The tables as they stood after a round or on a day of the season; or with every "
                           "match.");
  selector.setAccessibleDescription(description);
  selector.setToolTip(without_points ? description : QString());
  ChooseSeasonPoint(selector, chosen, request);
}

void ChooseSeasonPoint(const QComboBox& selector, int index, RunRequest& request) {
  // A missing role reads as 0 or an empty text, so taking a round clears the date and taking a day
  // clears the round.
  request.until_round = selector.itemData(index, kRoundRole).toLongLong();
  request.until_date = selector.itemData(index, kDayRole).toString().toStdString();
}

}  // namespace rankora
