/*
 * Builds the two frames that choose a competition's rules, and keeps them and the stored settings
 * in step. The builders only create controls and name them; the other functions find those
 * controls by name under `tabs`. ShowTieOrder fills the list from the settings and then updates
 * the drop-down, with signals blocked while it does so. The other way, a button move or a finished
 * drag changes the list first, and the order to store is then read back from its rows. Functions
 * that act for the user return the sentence for the status line.
 */
#include "ui/rules_order_frame.h"

// The list holds criteria, not text: each item carries its criterion, so the
// stored order is built from the items whatever language the labels are in.
// A criterion that leaves no tie (lots, alphabetical) can only stand last,
// so the list never lets anything follow it.

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "core/rule_presets.h"
#include "core/tie_criteria.h"
#include "ui/find_control.h"
#include "ui/qt_text.h"

namespace rankora {

namespace {

// Holds the criterion as an int. A drag carries an item's data along, so the criterion moves with
// its label.
constexpr int kCriterionRole = Qt::UserRole;

// The descriptions and labels are marked for the translations in their rows.
QString PresetDescription(const RulePreset& preset) { return TranslatedLabel(preset.description); }

QString CriterionLabel(OrderCriterion criterion) { return TranslatedLabel(CriterionRow(criterion).window_label); }

OrderCriterion CriterionOf(const QListWidgetItem& item) {
  return static_cast<OrderCriterion>(item.data(kCriterionRole).toInt());
}

bool IsFinal(const QListWidgetItem& item) { return CriterionRow(CriterionOf(item)).final; }

// Takes the rows from top to bottom, unticked criteria included, so a criterion that is switched
// off keeps its place in the stored order too.
TieOrder ListedOrder(const QListWidget& list) {
  TieOrder order;
  for (int row = 0; row < list.count(); ++row) order.push_back(CriterionOf(*list.item(row)));
  return order;
}

// The order in the user's language, for the status line.
QString ShownOrder(const QListWidget& list) {
  QStringList labels;
  for (int row = 0; row < list.count(); ++row) labels << list.item(row)->text();
  return labels.join(QStringLiteral(", "));
}

void StoreOrder(const QListWidget& list, Settings& settings, SettingsImage& image) {
  ChangeSetting(settings, image, SettingId::kTieOrder, TieOrderText(ListedOrder(list)));
}

QString StaysLast(const QListWidgetItem& item) {
  return WindowTr::tr("“%1” leaves no tie behind, so it stays last in the order.").arg(item.text());
}

// A criterion whose box is unticked keeps its place but counts for nothing;
// the list says so in grey and in words.
void ShowSwitch(QListWidgetItem& item, bool on, const QPalette& palette) {
  const QString off = on ? QString() : WindowTr::tr("unticked under Tiebreakers, so it is skipped");
  item.setForeground(palette.brush(on ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  item.setToolTip(off);
  item.setData(Qt::AccessibleDescriptionRole, off);
}

QPushButton* NewMoveButton(const char* key, const QString& label, const QString& name) {
  auto* button = new QPushButton(label);
  button->setObjectName(QString::fromLatin1(key));
  button->setAccessibleName(name);
  return button;
}

}  // namespace

QGroupBox* RulePresetFrame() {
  auto* frame = new QGroupBox(WindowTr::tr("Competition rules"));
  auto* row = new QHBoxLayout(frame);
  auto* label = new QLabel(WindowTr::tr("&preset"));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for the whole text in any language, its marker included.
  label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(label->text()));
  auto* presets = new QComboBox;
  presets->setObjectName(QString::fromLatin1(kRulePresetKey));
  presets->setAccessibleName(WindowTr::tr("Competition rules"));
  presets->setAccessibleDescription(
      WindowTr::tr("A real competition's rules set the point system, the ranking rule and the tie-breakers."));
  presets->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Must stay at index 0: the tooltip below and ShowPresetInForce both address this row by that
  // number.
  presets->addItem(WindowTr::tr("custom"), QString());
  presets->setItemData(0, WindowTr::tr("The settings as the controls below show them."), Qt::ToolTipRole);
  for (const RulePreset& preset : kRulePresets) {
    presets->addItem(Text(preset.name), Text(preset.name));
    presets->setItemData(presets->count() - 1, PresetDescription(preset), Qt::ToolTipRole);
  }
  label->setBuddy(presets);
  row->addWidget(label);
  row->addWidget(presets);
  row->addStretch(1);
  return frame;
}

QGroupBox* TieOrderFrame() {
  auto* frame = new QGroupBox(WindowTr::tr("Order of the tie-breakers"));
  auto* row = new QHBoxLayout(frame);
  auto* list = new QListWidget;
  list->setObjectName(QString::fromLatin1(kTieOrderKey));
  list->setAccessibleName(WindowTr::tr("order of the tie-breakers"));
  list->setAccessibleDescription(
      WindowTr::tr("The tie-breakers in the order they are applied. Drag one, or use Move up and Move down, "
                   "to change it; drawing lots and alphabetical order stay last."));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Limits dragging to rows within this list. Qt knows nothing of final criteria, so a drop may
  // land below one; StoreListedOrder puts that right afterwards.
  list->setDragDropMode(QAbstractItemView::InternalMove);
  list->setDefaultDropAction(Qt::MoveAction);
  row->addWidget(list, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(NewMoveButton(kCriterionUpKey, WindowTr::tr("Move &up"), WindowTr::tr("Move up")));
  buttons->addWidget(NewMoveButton(kCriterionDownKey, WindowTr::tr("Move &down"), WindowTr::tr("Move down")));
  buttons->addStretch(1);
  row->addLayout(buttons);
  return frame;
}

void ShowTieOrder(const QWidget& tabs, const Settings& settings) {
  auto& list = Find<QListWidget>(tabs, kTieOrderKey);
  const QSignalBlocker quiet(list);
  const QListWidgetItem* chosen = list.currentItem();
  // Read before clear(), which deletes the item `chosen` points to. Keeping the criterion instead
  // of the row finds the same choice again after the order has changed.
  const int chosen_criterion = chosen != nullptr ? chosen->data(kCriterionRole).toInt() : -1;
  list.clear();
  for (const OrderCriterion criterion : TieOrderOf(settings)) {
    auto* item = new QListWidgetItem(CriterionLabel(criterion), &list);
    item->setData(kCriterionRole, static_cast<int>(criterion));
    ShowSwitch(*item, CriterionOn(settings, criterion), list.palette());
    if (static_cast<int>(criterion) == chosen_criterion) list.setCurrentItem(item);
  }
  ShowPresetInForce(tabs, settings);
}

void ShowPresetInForce(const QWidget& tabs, const Settings& settings) {
  auto& presets = Find<QComboBox>(tabs, kRulePresetKey);
  const QSignalBlocker quiet(presets);
  // Of two presets with the same settings, the one the user chose stays.
  const RulePreset* shown = FindRulePreset(presets.currentData().toString().toStdString());
  // Keeps the shown preset while its settings hold; otherwise PresetInForce is asked, and null
  // from it means custom.
  const RulePreset* preset = shown != nullptr && PresetIsInForce(settings, *shown) ? shown : PresetInForce(settings);
  // findData gives -1 for a name the drop-down lacks, and max turns that into 0, the custom row.
  presets.setCurrentIndex(preset == nullptr ? 0 : std::max(0, presets.findData(Text(preset->name))));
}

QString ApplyChosenPreset(const QWidget& tabs, Settings& settings, SettingsImage& image) {
  const auto& presets = Find<QComboBox>(tabs, kRulePresetKey);
  const RulePreset* preset = FindRulePreset(presets.currentData().toString().toStdString());
  if (preset == nullptr) {
    return WindowTr::tr("Custom rules: the settings stay as they are; change any of them to suit the competition.");
  }
  ApplyRulePreset(settings, image, *preset);
  return WindowTr::tr("The rules of %1 are in force: %2").arg(Text(preset->name), PresetDescription(*preset));
}

QString MoveChosenCriterion(const QWidget& tabs, int step, Settings& settings, SettingsImage& image) {
  auto& list = Find<QListWidget>(tabs, kTieOrderKey);
  const int from = list.currentRow();
  if (from < 0) return WindowTr::tr("Choose a tie-breaker in the order first.");
  // The row counted after the item is taken out. Moving A down in A, B, C gives `to` 1: taking A
  // leaves B, C, and inserting at 1 gives B, A, C.
  const int to = from + step;
  // The reference outlives the move: takeItem gives up the item without deleting it, and the same
  // object is inserted again.
  QListWidgetItem& item = *list.item(from);
  // Both ends are checked before item(to) is read, since a row outside the list has no item.
  if (to < 0) return WindowTr::tr("“%1” is already first.").arg(item.text());
  if (to >= list.count()) return WindowTr::tr("“%1” is already last.").arg(item.text());
  if (IsFinal(item)) return StaysLast(item);
  if (IsFinal(*list.item(to))) return StaysLast(*list.item(to));
  // Taking and inserting is no drag: the list's own move event stays quiet.
  list.insertItem(to, list.takeItem(from));
  // Taking the item out made another row current, so the choice is set again; pressing the button
  // repeatedly then moves the same criterion.
  list.setCurrentRow(to);
  StoreOrder(list, settings, image);
  return (step < 0 ? WindowTr::tr("“%1” moved up: the order is now %2.")
                   : WindowTr::tr("“%1” moved down: the order is now %2."))
      .arg(item.text(), ShownOrder(list));
}

QString StoreListedOrder(const QWidget& tabs, Settings& settings, SettingsImage& image) {
  auto& list = Find<QListWidget>(tabs, kTieOrderKey);
  QString corrected;
  // Stops before the last row, where a final criterion belongs. With A, lots, B after a drag, row
  // 1 is final: it is taken out and added at the end, giving A, B, lots.
  for (int row = 0; row + 1 < list.count(); ++row) {
    if (!IsFinal(*list.item(row))) continue;
    QListWidgetItem* final_item = list.item(row);
    // Asked before the item is taken, because taking the current item makes the list choose
    // another.
    const bool chosen = list.currentItem() == final_item;
    list.addItem(list.takeItem(row));
    if (chosen) list.setCurrentItem(final_item);
    corrected = StaysLast(*final_item);
    break;
  }
  // Needed even when nothing was corrected, since the drag itself changed the order. It must
  // follow the correction, or the order from before it would be stored.
  StoreOrder(list, settings, image);
  const QString stored = WindowTr::tr("The order is now %1.").arg(ShownOrder(list));
  return corrected.isEmpty() ? stored : corrected + QLatin1Char(' ') + stored;
}

}  // namespace rankora
