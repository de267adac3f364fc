/*
 * Builds the box in which points adjustments are typed, listed and removed, and carries out adding
 * and removing. No pointers to the widgets are kept: each one needed later gets a key as its
 * object name and is looked up by it under `tabs`. The settings hold the list and the table only
 * mirrors it, redrawn in full after each change made here, so that a table row number is also an
 * index into the list. Adding and removing each build a new list, pass it to ChangeAdjustments,
 * redraw the table and return a text with the outcome.
 */
#include "ui/adjustments_frame.h"

// The inputs are checked here only for their form (a whole number, a date);
// whether the team exists is known only to a run, which reports a name that
// matches no team with the names closest to it.

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "ui/find_control.h"
#include "ui/qt_text.h"

namespace rankora {

namespace {

// Enough rows to show a few adjustments before the table scrolls.
constexpr int kVisibleRows = 4;

// `key` must be the one the later lookups use. `chars` sets only a minimum width, measured in
// zeros of the field's font, and does not limit what can be typed.
QLineEdit* NewField(const char* key, const QString& name, int chars) {
  auto* input = new QLineEdit;
  input->setObjectName(QString::fromLatin1(key));
  input->setAccessibleName(name);
  input->setAcceptDrops(false);
  input->setMinimumWidth(QFontMetrics(input->font()).horizontalAdvance(QString(chars, QLatin1Char('0'))));
  return input;
}

QComboBox* NewTeamChoice() {
  auto* team = new QComboBox;
  team->setObjectName(QString::fromLatin1(kAdjustmentTeamKey));
  // Typed as well as chosen: before the first run there are no names to offer.
  team->setEditable(true);
  // Otherwise pressing Enter would add the typed text to the list, which is meant to hold only the
  // names given to OfferTeamNames.
  team->setInsertPolicy(QComboBox::NoInsert);
  team->setAccessibleName(WindowTr::tr("team"));
  QLineEdit* typed = team->lineEdit();
  typed->setObjectName(QString::fromLatin1(kAdjustmentTeamTextKey));
  typed->setAccessibleName(WindowTr::tr("team"));
  // A file dropped on the window is the window's, as for every input.
  typed->setAcceptDrops(false);
  team->setMinimumContentsLength(16);
  // The width follows the 16 characters set above instead of the longest name, so a long team name
  // does not widen the box.
  team->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return team;
}

QTableWidget* NewTable() {
  auto* table = new QTableWidget(0, 4);
  table->setObjectName(QString::fromLatin1(kAdjustmentsKey));
  table->setAccessibleName(WindowTr::tr("points adjustments"));
  // The column order is repeated in the cells of ShowAdjustments, which also right-aligns column
  // 1, the points; change them together.
  table->setHorizontalHeaderLabels(
      {WindowTr::tr("team"), WindowTr::tr("points"), WindowTr::tr("reason"), WindowTr::tr("date")});
  // A cell edited in place would change the table but not the settings behind it.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // ChosenRows depends on this: selectedRows() returns only rows selected across all columns.
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  // Header, rows and the frame's two edges: with a header of 25, rows of 30 and a frame of 1
  // pixel, 25 + 4 * 30 + 2 = 147.
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                        kVisibleRows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
  return table;
}

QPushButton* NewButton(const char* key, const QString& label) {
  auto* button = new QPushButton(label);
  button->setObjectName(QString::fromLatin1(key));
  return button;
}

// What the inputs hold as an adjustment; false, with why, when they hold none.
bool EnteredAdjustment(const QWidget& tabs, PointAdjustment& adjustment, QString& why) {
  // The fields are filled before they are checked, so after a false result `adjustment` may be
  // partly filled and must not be used. The checks run in the order team, points, date, and only
  // the first failure is reported.
  adjustment.team = Find<QComboBox>(tabs, kAdjustmentTeamKey).currentText().trimmed().toStdString();
  const QString points = Find<QLineEdit>(tabs, kAdjustmentPointsKey).text();
  adjustment.reason = Find<QLineEdit>(tabs, kAdjustmentReasonKey).text().trimmed().toStdString();
  adjustment.date = Find<QLineEdit>(tabs, kAdjustmentDateKey).text().trimmed().toStdString();
  if (adjustment.team.empty()) {
    why = WindowTr::tr("Choose or type the team of the adjustment first.");
  } else if (!ParseWholeNumber(points.toStdString(), adjustment.points)) {
    why = WindowTr::tr("“%1” is no whole number of points; write a deduction as e.g. -3.").arg(points);
  } else if (!IsAdjustmentDate(adjustment.date)) {
    why = WindowTr::tr("“%1” is no date: write it as YYYY-MM-DD, or leave it empty.").arg(Text(adjustment.date));
  } else {
    return true;
  }
  return false;
}

void ClearInputs(const QWidget& tabs) {
  // Clearing the combo box itself would also drop the team names it offers; this empties only the
  // typed text.
  Find<QComboBox>(tabs, kAdjustmentTeamKey).setEditText(QString());
  for (const char* key : {kAdjustmentPointsKey, kAdjustmentReasonKey, kAdjustmentDateKey}) {
    Find<QLineEdit>(tabs, key).clear();
  }
}

std::vector<int> ChosenRows(const QWidget& tabs) {
  // The set puts the rows in ascending order, whatever order they were selected in; the binary
  // search in RemoveChosenAdjustments needs that.
  std::set<int> rows;
  for (const QModelIndex& index : Find<QTableWidget>(tabs, kAdjustmentsKey).selectionModel()->selectedRows()) {
    rows.insert(index.row());
  }
  return {rows.begin(), rows.end()};
}

}  // namespace

// The widgets are made without a parent; the frame adopts them through its layouts and deletes
// them with itself. The frame has no parent yet, so the caller must place it. Nothing is connected
// to the two buttons here: they are found by their keys.
QGroupBox* AdjustmentsFrame() {
  auto* frame = new QGroupBox(WindowTr::tr("Points adjustments"));
  auto* column = new QVBoxLayout(frame);
  auto* inputs = new QHBoxLayout;
  inputs->addWidget(NewTeamChoice(), 3);
  QLineEdit* points = NewField(kAdjustmentPointsKey, WindowTr::tr("points"), 5);
  points->setPlaceholderText(WindowTr::tr("points"));
  points->setToolTip(WindowTr::tr("A negative number of points is a deduction."));
  inputs->addWidget(points, 1);
  QLineEdit* reason = NewField(kAdjustmentReasonKey, WindowTr::tr("reason"), 12);
  reason->setPlaceholderText(WindowTr::tr("reason (optional)"));
  inputs->addWidget(reason, 3);
  QLineEdit* date = NewField(kAdjustmentDateKey, WindowTr::tr("date from which it counts"), 10);
  date->setPlaceholderText(WindowTr::tr("YYYY-MM-DD"));
  inputs->addWidget(date, 1);
  inputs->addWidget(NewButton(kAddAdjustmentKey, WindowTr::tr("Add")));
  column->addLayout(inputs);
  column->addWidget(NewTable());
  auto* below = new QHBoxLayout;
  below->addStretch(1);
  below->addWidget(NewButton(kRemoveAdjustmentKey, WindowTr::tr("Remove")));
  column->addLayout(below);
  return frame;
}

void ShowAdjustments(const QWidget& tabs, const std::vector<PointAdjustment>& adjustments) {
  auto& table = Find<QTableWidget>(tabs, kAdjustmentsKey);
  table.setRowCount(static_cast<int>(adjustments.size()));
  for (int row = 0; row < table.rowCount(); ++row) {
    const PointAdjustment& adjustment = adjustments[static_cast<std::size_t>(row)];
    const QString cells[] = {Text(adjustment.team), QString::number(adjustment.points), Text(adjustment.reason),
                             Text(adjustment.date)};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one that stood in the cell, so
      // redrawing over old rows leaks nothing.
      table.setItem(row, column, item);
    }
  }
}

void OfferTeamNames(const QWidget& tabs, const std::vector<std::string>& names) {
  auto& team = Find<QComboBox>(tabs, kAdjustmentTeamKey);
  // Clearing an editable combo box also empties its text, and adding names to an empty one can
  // select the first. The text is therefore saved here and put back at the end, so a half-typed
  // team survives a new list of names.
  const QString typed = team.currentText();
  team.clear();
  for (const std::string& name : names) team.addItem(Text(name));
  team.setEditText(typed);
}

QString AddEnteredAdjustment(const QWidget& tabs, Settings& settings, SettingsImage& image) {
  PointAdjustment adjustment;
  QString why;
  // Returns before anything has changed, and the inputs keep their text so that it can be
  // corrected.
  if (!EnteredAdjustment(tabs, adjustment, why)) return why;
  std::vector<PointAdjustment> adjustments = settings.adjustments;
  adjustments.push_back(std::move(adjustment));
  ChangeAdjustments(settings, image, std::move(adjustments));
  // Reads the list back from the settings, so it has to follow ChangeAdjustments; the local list
  // has been moved from by then.
  ShowAdjustments(tabs, settings.adjustments);
  ClearInputs(tabs);
  return WindowTr::tr("The adjustment was added; it counts from the next “Create table”.");
}

QString RemoveChosenAdjustments(const QWidget& tabs, Settings& settings, SettingsImage& image) {
  const std::vector<int> rows = ChosenRows(tabs);
  if (rows.empty()) return WindowTr::tr("Choose the adjustments to remove in the table first.");
  std::vector<PointAdjustment> kept;
  for (std::size_t i = 0; i < settings.adjustments.size(); ++i) {
    // Entries are matched by position and not by content, so of two identical adjustments only the
    // selected one goes. With rows 0 and 2 chosen out of four entries, 1 and 3 are kept in their
    // order. This holds only while the table shows exactly settings.adjustments.
    if (!std::binary_search(rows.begin(), rows.end(), static_cast<int>(i))) kept.push_back(settings.adjustments[i]);
  }
  ChangeAdjustments(settings, image, std::move(kept));
  ShowAdjustments(tabs, settings.adjustments);
  return WindowTr::tr("Adjustments removed: %1.").arg(rows.size());
}

}  // namespace rankora
