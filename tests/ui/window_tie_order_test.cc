// The Criteria tab's competition rules: the preset drop-down sets every
// control it governs, and the order list, reordered with its buttons or by
// dragging, stores the order and turns the drop-down to "custom".

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/rule_presets.h"
#include "core/tie_criteria.h"
#include "ui/rules_order_frame.h"
#include "ui/window_controls.h"
#include "ui_test_support.h"

using rankora::testing::WindowHarness;

namespace {

QComboBox* Presets(const WindowHarness& harness) { return harness.Find<QComboBox>(rankora::kRulePresetKey); }
QListWidget* OrderList(const WindowHarness& harness) { return harness.Find<QListWidget>(rankora::kTieOrderKey); }

// The drop-down as the user chooses in it.
void ChoosePreset(const WindowHarness& harness, const char* name) {
  QComboBox* presets = Presets(harness);
  const int index = presets->findData(QString::fromLatin1(name));
  QVERIFY2(index > 0, name);
  presets->setCurrentIndex(index);
  emit presets->activated(index);
}

QString ShownPreset(const WindowHarness& harness) { return Presets(harness)->currentText(); }

// The criteria the list shows, by their stored names.
QString ListedOrder(const WindowHarness& harness) {
  QStringList names;
  const QListWidget* list = OrderList(harness);
  for (int row = 0; row < list->count(); ++row) {
    const auto id = static_cast<rankora::OrderCriterion>(list->item(row)->data(Qt::UserRole).toInt());
    names << QString::fromUtf8(rankora::CriterionRow(id).name.data());
  }
  return names.join(',');
}

QString Stored(const WindowHarness& harness) { return QString::fromStdString(harness.settings.tie_order); }

void ChooseRow(const WindowHarness& harness, int row) {
  OrderList(harness)->setCurrentRow(row);
  QVERIFY(OrderList(harness)->item(row)->isSelected());
}

}  // namespace

class WindowTieOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheStoredOrderAndCustom();
  void presetSetsEveryControl_data();
  void presetSetsEveryControl();
  void presetsWithTheSameRulesShowTheOneChosen();
  void keyboardMoveStoresOrderAndKeepsItemChosen();
  void otherControlMakesRulesCustom();
  void nothingFollowsAFinalCriterion_data();
  void nothingFollowsAFinalCriterion();
  void draggedFinalCriterionGoesBackToTheEnd();
  void loadedRulesShowTheirOrderAndPreset();
  void untickedCriterionIsMarkedInTheList();
};

void WindowTieOrderTest::startsWithTheStoredOrderAndCustom() {
  WindowHarness harness;
  QVERIFY(harness.Start("[Kryteria]\nkolejnosc_kryteriow = wins,goal-difference,head-to-head,lots\n"));
  QCOMPARE(ListedOrder(harness), QStringLiteral("wins,goal-difference,head-to-head,lots"));
  QCOMPARE(OrderList(harness)->item(0)->text(), QStringLiteral("wins"));
  QCOMPARE(ShownPreset(harness), QStringLiteral("custom"));
  QCOMPARE(Presets(harness)->count(), static_cast<int>(rankora::kRulePresets.size()) + 1);
  QCOMPARE(Presets(harness)->itemData(2, Qt::ToolTipRole).toString(),
           QString::fromUtf8(rankora::kRulePresets[1].description.data(),
                             static_cast<qsizetype>(rankora::kRulePresets[1].description.size())));
}

void WindowTieOrderTest::presetSetsEveryControl_data() {
  QTest::addColumn<QString>("preset");
  QTest::addColumn<QString>("order");
  QTest::addColumn<bool>("goal_difference");  // its check box
  QTest::addColumn<bool>("head_to_head");
  QTest::newRow("bundesliga") << "bundesliga"
                              << "goal-difference,goals-scored,head-to-head,away-goals" << true << true;
  QTest::newRow("premier-league") << "premier-league"
                                  << "goal-difference,goals-scored" << true << false;
  QTest::newRow("serie-a") << "serie-a"
                           << "head-to-head,goal-difference,goals-scored,lots" << true << true;
}

// A preset changes the settings, the saved file and every control at once.
void WindowTieOrderTest::presetSetsEveryControl() {
  QFETCH(QString, preset);
  QFETCH(QString, order);
  QFETCH(bool, goal_difference);
  QFETCH(bool, head_to_head);
  WindowHarness harness;
  QVERIFY(harness.Start("[Kryteria]\nkryterium_roznicy_bramek = 0\nkryterium_meczow_bezposrednich = 1\n"));
  ChoosePreset(harness, preset.toLatin1().constData());
  QCOMPARE(Stored(harness), order);
  QCOMPARE(ListedOrder(harness), order);
  QCOMPARE(ShownPreset(harness), preset);
  QCOMPARE(harness.Find<QCheckBox>("-ROZNICA_BRAMEK-")->isChecked(), goal_difference);
  QCOMPARE(harness.Find<QCheckBox>("-MECZE_BEZPOSREDNIE-")->isChecked(), head_to_head);
  QVERIFY2(harness.Status().contains(preset), qPrintable(harness.Status()));
  const rankora::Settings saved = harness.CloseAndReload();
  QCOMPARE(QString::fromStdString(saved.tie_order), order);
  const rankora::RulePreset* in_force = rankora::PresetInForce(saved);
  QVERIFY(in_force != nullptr);
  QCOMPARE(QString::fromUtf8(in_force->name.data(), static_cast<qsizetype>(in_force->name.size())), preset);
}

// La Liga and the Süper Lig hold the same rules: the drop-down keeps the one
// the user chose rather than the first with those settings.
void WindowTieOrderTest::presetsWithTheSameRulesShowTheOneChosen() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  for (const char* preset : {"super-lig", "la-liga", "super-lig"}) {
    ChoosePreset(harness, preset);
    QCOMPARE(ShownPreset(harness), QString::fromLatin1(preset));
    QCOMPARE(Stored(harness), QStringLiteral("head-to-head,goal-difference,goals-scored"));
  }
  // A change elsewhere that keeps the rules keeps the choice.
  harness.Click("-ZAPIS_DO_PLIKU_TXT-");
  QCOMPARE(ShownPreset(harness), QStringLiteral("super-lig"));
}

// Alt+U and Alt+D move the chosen criterion, which stays chosen; moving it
// back brings the preset back.
void WindowTieOrderTest::keyboardMoveStoresOrderAndKeepsItemChosen() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  ChoosePreset(harness, "bundesliga");
  QVERIFY(harness.ShowActive());
  ChooseRow(harness, 2);  // head-to-head
  OrderList(harness)->setFocus();
  // A mnemonic clicks its button a moment later, as if pressed.
  QTest::keyClick(&harness.window(), Qt::Key_U, Qt::AltModifier);
  QTRY_COMPARE(Stored(harness), QStringLiteral("goal-difference,head-to-head,goals-scored,away-goals"));
  QCOMPARE(ListedOrder(harness), Stored(harness));
  QCOMPARE(OrderList(harness)->currentRow(), 1);
  QVERIFY(OrderList(harness)->item(1)->isSelected());
  QCOMPARE(ShownPreset(harness), QStringLiteral("custom"));
  QVERIFY2(harness.Status().contains("moved up"), qPrintable(harness.Status()));

  QTest::keyClick(&harness.window(), Qt::Key_D, Qt::AltModifier);
  QTRY_COMPARE(Stored(harness), QStringLiteral("goal-difference,goals-scored,head-to-head,away-goals"));
  QCOMPARE(OrderList(harness)->currentRow(), 2);
  QCOMPARE(ShownPreset(harness), QStringLiteral("bundesliga"));
  QCOMPARE(QString::fromStdString(harness.CloseAndReload().tie_order),
           QStringLiteral("goal-difference,goals-scored,head-to-head,away-goals"));
}

void WindowTieOrderTest::otherControlMakesRulesCustom() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  ChoosePreset(harness, "serie-a");
  harness.Click("-ILORAZ_BRAMEK-");
  QCOMPARE(ShownPreset(harness), QStringLiteral("custom"));
  harness.Click("-ILORAZ_BRAMEK-");
  QCOMPARE(ShownPreset(harness), QStringLiteral("serie-a"));
  harness.Click("-PUNKTACJA_2-");
  QCOMPARE(ShownPreset(harness), QStringLiteral("custom"));
}

void WindowTieOrderTest::nothingFollowsAFinalCriterion_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("status");
  QTest::newRow("lots up") << 3 << rankora::kCriterionUpKey << "“drawing lots” leaves no tie behind";
  QTest::newRow("past lots") << 2 << rankora::kCriterionDownKey << "“drawing lots” leaves no tie behind";
  QTest::newRow("first up") << 0 << rankora::kCriterionUpKey << "“wins” is already first.";
}

// A refused move changes nothing, keeps the item chosen and says why.
void WindowTieOrderTest::nothingFollowsAFinalCriterion() {
  QFETCH(int, row);
  QFETCH(QString, button);
  QFETCH(QString, status);
  WindowHarness harness;
  const QString order = QStringLiteral("wins,goal-difference,head-to-head,lots");
  QVERIFY(harness.Start("[Kryteria]\nkolejnosc_kryteriow = wins,goal-difference,head-to-head,lots\n"));
  ChooseRow(harness, row);
  harness.Click(button.toLatin1().constData());
  QCOMPARE(Stored(harness), order);
  QCOMPARE(ListedOrder(harness), order);
  QCOMPARE(OrderList(harness)->currentRow(), row);
  QVERIFY2(harness.Status().startsWith(status), qPrintable(harness.Status()));
}

// A drag that leaves lots anywhere but last is corrected, and the corrected
// order is what is stored.
void WindowTieOrderTest::draggedFinalCriterionGoesBackToTheEnd() {
  WindowHarness harness;
  QVERIFY(harness.Start("[Kryteria]\nkolejnosc_kryteriow = wins,goal-difference,head-to-head,lots\n"));
  QAbstractItemModel* model = OrderList(harness)->model();
  QVERIFY(model->moveRow(QModelIndex(), 0, QModelIndex(), 3));  // as a drop does
  QTRY_COMPARE(Stored(harness), QStringLiteral("goal-difference,head-to-head,wins,lots"));
  OrderList(harness)->setCurrentRow(3);
  QVERIFY(model->moveRow(QModelIndex(), 3, QModelIndex(), 0));
  QCOMPARE(ListedOrder(harness), QStringLiteral("lots,goal-difference,head-to-head,wins"));
  QTRY_COMPARE(ListedOrder(harness), QStringLiteral("goal-difference,head-to-head,wins,lots"));
  QCOMPARE(Stored(harness), ListedOrder(harness));
  QCOMPARE(OrderList(harness)->currentRow(), 3);
  QVERIFY2(harness.Status().startsWith("“drawing lots” leaves no tie behind"), qPrintable(harness.Status()));
}

// Loading a rules file shows its order and, where the file holds a preset's
// settings, that preset.
void WindowTieOrderTest::loadedRulesShowTheirOrderAndPreset() {
  WindowHarness source;
  QVERIFY(source.Start());
  ChoosePreset(source, "bundesliga");
  source.desktop.next_rules_file = source.Path(QStringLiteral("bundesliga.ini"));
  source.Click(rankora::kSaveRulesName);

  WindowHarness target;
  QVERIFY(target.Start("[Kryteria]\nkolejnosc_kryteriow = wins,lots\n"));
  QCOMPARE(ListedOrder(target), QStringLiteral("wins,lots"));
  target.desktop.next_rules_file = source.desktop.next_rules_file;
  target.Click(rankora::kLoadRulesName);
  QCOMPARE(ListedOrder(target), QStringLiteral("goal-difference,goals-scored,head-to-head,away-goals"));
  QCOMPARE(ShownPreset(target), QStringLiteral("bundesliga"));
}

// The list follows the boxes: an unticked criterion is described as
// skipped, a ticked one is not, and the chosen item stays chosen.
void WindowTieOrderTest::untickedCriterionIsMarkedInTheList() {
  WindowHarness harness;
  QVERIFY(harness.Start("[Kryteria]\nkolejnosc_kryteriow = wins,goal-average,lots\nkryterium_ilorazu_bramek = 0\n"));
  ChooseRow(harness, 1);
  const auto described = [&](int row) {
    return OrderList(harness)->item(row)->data(Qt::AccessibleDescriptionRole).toString();
  };
  QVERIFY(described(0).isEmpty());
  QVERIFY(!described(1).isEmpty());
  harness.Click("-ILORAZ_BRAMEK-");
  QVERIFY(described(1).isEmpty());
  QCOMPARE(OrderList(harness)->currentRow(), 1);
  harness.Click("-ILORAZ_BRAMEK-");
  QVERIFY(!described(1).isEmpty());
}

QTEST_MAIN(WindowTieOrderTest)
#include "window_tie_order_test.moc"
