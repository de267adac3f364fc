/*
 * Builds the controls for the league title and the zones, and moves zones between the table and
 * the settings. The functions keep no pointers: they find each control by its key under `tabs`,
 * and the table itself holds the rows being edited. To store them, the rows become text,
 * ParseTableZones reads it, TableZonesText writes it anew and ChangeSetting receives the result; a
 * refusal on the way leaves the settings as they were. Code that fills or empties the table blocks
 * its signals meanwhile, so that only the user's edits reach a listener.
 */
#include "ui/zones_frame.h"

// The table is turned into the setting's own text and read by the engine,
// so the window refuses exactly what the settings file and rankora-cli
// refuse, in the same words.

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "core/table_zones.h"
#include "ui/find_control.h"
#include "ui/qt_text.h"

namespace rankora {

namespace {

constexpr int kVisibleRows = 4;
constexpr int kLabelChars = 15;
// The order is that of the header labels and of the cells in SetRow; kColumns comes last because
// it is the count.
enum Column { kFirstColumn, kLastColumn, kLabelColumn, kColumns };

QPushButton* NewButton(const char* key, const QString& label) {
  auto* button = new QPushButton(label);
  button->setObjectName(QString::fromLatin1(key));
  return button;
}

QLineEdit* NewTitleInput() {
  auto* title = new QLineEdit;
  title->setObjectName(QString::fromLatin1(kLeagueTitleKey));
  title->setAccessibleName(WindowTr::tr("league title"));
  title->setPlaceholderText(WindowTr::tr("the name the file gives, or the file's name"));
  title->setAccessibleDescription(
      WindowTr::tr("Names the league in the headings, the page, the print and the workbook; the files keep the "
                   "file's name."));
  // A file dropped on the window is the window's, as for every input.
  title->setAcceptDrops(false);
  return title;
}

QTableWidget* NewZonesTable() {
  auto* table = new QTableWidget(0, kColumns);
  table->setObjectName(QString::fromLatin1(kZonesKey));
  table->setAccessibleName(WindowTr::tr("zones"));
  table->setAccessibleDescription(
      WindowTr::tr("Each row marks the places from its first to its last with a label, e.g. 1, 4, Champions League."));
  table->setHorizontalHeaderLabels({WindowTr::tr("from place"), WindowTr::tr("to place"), WindowTr::tr("label")});
  table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  // RemoveChosenZones relies on this: selectedRows() lists only rows selected in every column.
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  // Room for the header, four rows and the frame's top and bottom edge; further rows scroll.
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                        kVisibleRows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
  return table;
}

QString CellText(const QTableWidget& table, int row, int column) {
  // A cell that was never given an item yields null and counts as empty, as does one holding only
  // blanks.
  const QTableWidgetItem* item = table.item(row, column);
  return item == nullptr ? QString() : item->text().trimmed();
}

// The rows as the setting's text; false with why when a label holds the
// comma that separates the items.
bool ListedText(const QTableWidget& table, std::string& text, QString& why) {
  text.clear();
  for (int row = 0; row < table.rowCount(); ++row) {
    const QString first = CellText(table, row, kFirstColumn);
    const QString last = CellText(table, row, kLastColumn);
    const QString label = CellText(table, row, kLabelColumn);
    // A row filled in part is not skipped; it goes into the text for ParseTableZones to judge.
    if (first.isEmpty() && last.isEmpty() && label.isEmpty()) continue;
    if (label.contains(QLatin1Char(','))) {
      why = WindowTr::tr("The label “%1” holds a comma, which separates the zones; leave it out.").arg(label);
      // The text now holds just the rows before this one, so a caller must not use it after false.
      return false;
    }
    // The cells 1, 4, Cup become "1-4:Cup"; with the second cell empty they become "1:Cup".
    const QString places = last.isEmpty() ? first : first + QLatin1Char('-') + last;
    if (!text.empty()) text += ',';
    text += (places + QLatin1Char(':') + label).toStdString();
  }
  return true;
}

void SetRow(QTableWidget& table, int row, const TableZone& zone) {
  const QString cells[] = {QString::number(zone.first), QString::number(zone.last), Text(zone.label)};
  for (int column = 0; column < kColumns; ++column) {
    auto* item = new QTableWidgetItem(cells[column]);
    if (column != kLabelColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one it replaces.
    table.setItem(row, column, item);
  }
}

}  // namespace

// The widgets are created without a parent; adding their rows to the frame's layout makes the
// frame their owner. The frame itself has no parent, so the caller must place it in one.
QGroupBox* TitleAndZonesFrame() {
  auto* frame = new QGroupBox(WindowTr::tr("League title and zones"));
  auto* column = new QVBoxLayout(frame);
  auto* title_row = new QHBoxLayout;
  auto* label = new QLabel(WindowTr::tr("league t&itle"));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // As wide as the labels of the Cross-table frame, so the inputs line up.
  label->setFixedWidth(QFontMetrics(label->font()).horizontalAdvance(QString(kLabelChars, QLatin1Char('0'))));
  QLineEdit* title = NewTitleInput();
  // Through the buddy, the letter marked by & in the label moves the focus to the input.
  label->setBuddy(title);
  title_row->addWidget(label);
  title_row->addWidget(title, 1);
  column->addLayout(title_row);
  column->addWidget(NewZonesTable());
  auto* below = new QHBoxLayout;
  below->addStretch(1);
  below->addWidget(NewButton(kAddZoneKey, WindowTr::tr("Add zone")));
  below->addWidget(NewButton(kRemoveZoneKey, WindowTr::tr("Remove zones")));
  column->addLayout(below);
  return frame;
}

void ShowTitleAndZones(const QWidget& tabs, const Settings& settings) {
  auto& title = Find<QLineEdit>(tabs, kLeagueTitleKey);
  {
    const QSignalBlocker quiet(title);
    title.setText(Text(settings.league_title));
  }
  auto& table = Find<QTableWidget>(tabs, kZonesKey);
  // This silences the table widget's own signals only; its model still tells the view, so the new
  // rows are drawn.
  const QSignalBlocker quiet(table);
  const TableZones zones = TableZonesOf(settings);
  table.setRowCount(static_cast<int>(zones.size()));
  for (int row = 0; row < table.rowCount(); ++row) SetRow(table, row, zones[static_cast<std::size_t>(row)]);
}

QString StoreListedZones(const QWidget& tabs, Settings& settings, SettingsImage& image) {
  std::string text;
  QString why;
  if (!ListedText(Find<QTableWidget>(tabs, kZonesKey), text, why)) {
    return WindowTr::tr("The zones were not changed. %1").arg(why);
  }
  TableZones zones;
  std::string reason;
  if (!ParseTableZones(text, zones, reason)) {
    return WindowTr::tr("The zones were not changed: %1.").arg(Text(reason));
  }
  // Compared and stored as written from the parsed zones, not as typed, so two spellings that
  // parse to the same zones give the same text. An empty return tells the caller that nothing
  // changed.
  const std::string stored = TableZonesText(zones);
  if (stored == settings.table_zones) return {};
  ChangeSetting(settings, image, SettingId::kTableZones, std::string_view(stored));
  return zones.empty() ? WindowTr::tr("No zones are marked; the next “Create table” marks none.")
                       : WindowTr::tr("Zones: %1; they show from the next “Create table”.").arg(Text(stored));
}

void AddZoneRow(const QWidget& tabs) {
  auto& table = Find<QTableWidget>(tabs, kZonesKey);
  const int row = table.rowCount();
  {
    // An empty row is no zone yet: nothing to store.
    const QSignalBlocker quiet(table);
    table.insertRow(row);
    // The cells need items at once: without one, table.item() below would return null and there
    // would be nothing to edit.
    for (int column = 0; column < kColumns; ++column) table.setItem(row, column, new QTableWidgetItem);
  }
  // Outside the block above, so the signals of the editing that starts here are raised as usual.
  table.setCurrentCell(row, kFirstColumn);
  table.editItem(table.item(row, kFirstColumn));
  table.setFocus();
}

QString RemoveChosenZones(const QWidget& tabs, Settings& settings, SettingsImage& image) {
  auto& table = Find<QTableWidget>(tabs, kZonesKey);
  std::set<int> rows;
  // The set puts the row numbers in ascending order, whatever the order of selection, which the
  // removal below depends on.
  for (const QModelIndex& index : table.selectionModel()->selectedRows()) rows.insert(index.row());
  if (rows.empty()) return WindowTr::tr("Choose the zones to remove in the table first.");
  {
    const QSignalBlocker quiet(table);
    // From the bottom up, because each removal shifts the rows beneath it. With rows 1 and 3
    // chosen, removing 1 first would turn 3 into 2, and the second removal would take the former
    // row 4.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) table.removeRow(*row);
  }
  const QString stored = StoreListedZones(tabs, settings, image);
  // The text is empty when the setting stayed the same, for instance after removing rows that were
  // wholly empty; the number of removed rows is reported then. Otherwise the message from storing,
  // a refusal included, takes precedence.
  return stored.isEmpty() ? WindowTr::tr("Zones removed: %1.").arg(rows.size()) : stored;
}

}  // namespace rankora
