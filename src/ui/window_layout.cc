#include "ui/window_layout.h"

// Sizes given in characters are converted with the width of "0" in the
// control's own font, so the layout follows the desktop's font size.

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "ui/qt_text.h"
#include "ui/window_controls.h"

namespace rankora {

namespace {

constexpr char kAuthor[] = "The Rankora team";
constexpr char kContact[] = "rankora@example.org";
constexpr char kReleaseDate[] = "2026-12-15";  // the date of this release

int CharsWidth(const QWidget& widget, int chars) {
  return QFontMetrics(widget.font()).horizontalAdvance(QString(chars, QLatin1Char('0')));
}

QGroupBox* NewFrame(const char* title) {
  auto* frame = new QGroupBox(QString::fromUtf8(title));
  new QVBoxLayout(frame);
  return frame;
}

QBoxLayout* Column(QWidget* frame) { return static_cast<QBoxLayout*>(frame->layout()); }

// A row of controls packed to the left of its frame.
QHBoxLayout* NewRow(QBoxLayout* column) {
  auto* row = new QHBoxLayout;
  column->addLayout(row);
  return row;
}

void EndRow(QHBoxLayout* row) { row->addStretch(1); }

QLabel* NewLabel(const QString& text, int chars = 0) {
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (chars > 0) label->setFixedWidth(CharsWidth(*label, chars));
  return label;
}

// The width QLineEdit would ask for to show `chars` characters.
int InputWidth(const QLineEdit& input, int chars) {
  QStyleOptionFrame option;
  option.initFrom(&input);
  option.lineWidth = input.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &input);
  const QMargins margins = input.textMargins();
  const QSize text(CharsWidth(input, chars) + 4 + margins.left() + margins.right(),
                   QFontMetrics(input.font()).height());
  return input.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &input).width();
}

enum class Width { kFixed, kAtLeast };

QLineEdit* NewInput(std::string_view key, const QString& text, int chars, Width width = Width::kFixed) {
  auto* input = new QLineEdit(text);
  input->setObjectName(Text(key));
  // A file dropped on the window must not land as text in whatever input is
  // under the pointer; the window takes it.
  input->setAcceptDrops(false);
  if (width == Width::kFixed) {
    input->setFixedWidth(InputWidth(*input, chars));
  } else {
    input->setMinimumWidth(InputWidth(*input, chars));
  }
  return input;
}

QRadioButton* NewRadio(std::string_view key, std::string_view label, int chars, bool chosen, QButtonGroup* group) {
  auto* radio = new QRadioButton(Text(label));
  radio->setObjectName(Text(key));
  const QStyle& style = *radio->style();
  if (chars > 0) {
    radio->setMinimumWidth(style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                           style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + CharsWidth(*radio, chars));
  }
  radio->setChecked(chosen);
  group->addButton(radio);
  return radio;
}

QButtonGroup* NewRadioGroup(QWidget* owner, const char* name) {
  auto* group = new QButtonGroup(owner);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

QPushButton* NewButton(const char* key, const char* label) {
  auto* button = new QPushButton(QString::fromUtf8(label));
  button->setObjectName(QString::fromLatin1(key));
  return button;
}

QCheckBox* NewCheckBox(const CheckBoxControl& control, const Settings& settings) {
  auto* box = new QCheckBox(Text(control.label));
  box->setObjectName(Text(control.key));
  box->setChecked(FlagValue(settings, control.setting) != 0);
  return box;
}

void AddCheckBoxes(QBoxLayout* column, BoxFrame frame, const Settings& settings) {
  for (const CheckBoxControl& control : kCheckBoxes) {
    if (control.frame == frame) column->addWidget(NewCheckBox(control, settings));
  }
}

QGroupBox* CheckBoxFrame(const char* title, BoxFrame frame, const Settings& settings) {
  QGroupBox* group = NewFrame(title);
  AddCheckBoxes(Column(group), frame, settings);
  return group;
}

QGroupBox* PointSystemFrame(const Settings& settings) {
  QGroupBox* frame = NewFrame("Point system");
  QButtonGroup* group = NewRadioGroup(frame, "point-system");
  const PointSystem chosen = ShownPointSystem(settings);
  QHBoxLayout* rows[3] = {NewRow(Column(frame)), NewRow(Column(frame)), NewRow(Column(frame))};
  for (const PointSystemRadio& radio : kPointSystemRadios) {
    const int chars = radio.key == "-PUNKTACJA_RADZIECKA-" ? 11 : 10;
    rows[radio.row]->addWidget(NewRadio(radio.key, radio.label, chars, radio.system == chosen, group));
  }
  rows[2]->addWidget(NewInput(kDrawLimitKey, QString::number(settings.draw_limit), 2));
  for (QHBoxLayout* row : rows) EndRow(row);
  return frame;
}

QGroupBox* BasicRuleFrame(const Settings& settings) {
  QGroupBox* frame = NewFrame("Basic ranking rule");
  QButtonGroup* group = NewRadioGroup(frame, "basic-rule");
  const std::optional<BasicRule> chosen = ShownBasicRule(settings);  // none when all three flags are 0
  QHBoxLayout* row = NewRow(Column(frame));
  for (const BasicRuleRadio& radio : kBasicRuleRadios) {
    row->addWidget(NewRadio(radio.key, radio.label, 12, chosen == radio.rule, group));
  }
  EndRow(row);
  return frame;
}

QWidget* NewTab(const char* key) {
  auto* tab = new QWidget;
  tab->setObjectName(QString::fromLatin1(key));
  new QVBoxLayout(tab);
  return tab;
}

QWidget* CriteriaTab(const Settings& settings) {
  QWidget* tab = NewTab("-TAB1-");
  Column(tab)->addWidget(PointSystemFrame(settings));
  Column(tab)->addWidget(BasicRuleFrame(settings));
  Column(tab)->addWidget(CheckBoxFrame("Tiebreakers", BoxFrame::kTiebreakers, settings));
  QHBoxLayout* minis = NewRow(Column(tab));
  minis->addWidget(CheckBoxFrame("Mini-table for 2 teams", BoxFrame::kMini2, settings));
  minis->addWidget(CheckBoxFrame("Mini-table for 3+ teams", BoxFrame::kMini3, settings));
  Column(tab)->addStretch(1);
  return tab;
}

QGroupBox* CrossTableFrame() {
  QGroupBox* frame = NewFrame("Cross-table");
  QHBoxLayout* row = NewRow(Column(frame));
  row->addWidget(NewLabel(QStringLiteral("choose file"), 15));
  row->addWidget(NewInput(kCsvPathKey, QString(), 60, Width::kAtLeast), 1);
  row->addWidget(NewButton(kSearchButtonName, "Search"));
  return frame;
}

// "Create table" stands centred over the pane, "Save as cross-table…" and
// "Print…" on its right. An empty column on its left, kept as wide as the
// two, holds it in the middle.
QGridLayout* TableButtons() {
  QPushButton* create = NewButton(kCreateTableKey, "Create table");
  create->setToolTip(QStringLiteral("Ctrl+Return"));
  QPushButton* save = NewButton(kSaveCrossTableKey, "Save as cross-table\u2026");
  QPushButton* print = NewButton(kPrintKey, "Print\u2026");
  print->setToolTip(QStringLiteral("Print the tables of the last run (Ctrl+P)"));
  // Nothing to print before a run has made tables.
  print->setEnabled(false);
  auto* right = new QHBoxLayout;
  right->addWidget(save);
  right->addWidget(print);
  right->addStretch(1);
  auto* row = new QGridLayout;
  // A column of nothing (or of a spacer) would lose its spacing.
  row->addWidget(new QWidget, 0, 0);
  row->addWidget(create, 0, 1);
  row->addLayout(right, 0, 2);
  row->setColumnStretch(0, 1);
  row->setColumnStretch(2, 1);
  row->setColumnMinimumWidth(0, right->sizeHint().width());
  return row;
}

QWidget* TablesTab(const Settings& settings) {
  QWidget* tab = NewTab("-TAB2-");
  Column(tab)->addWidget(CrossTableFrame());
  Column(tab)->addWidget(CheckBoxFrame("Preferred table", BoxFrame::kPreferredTable, settings));
  Column(tab)->addWidget(CheckBoxFrame("Export the result to the Tables subfolder", BoxFrame::kExport, settings));
  Column(tab)->addLayout(TableButtons());
  auto* pane = new QPlainTextEdit;
  pane->setObjectName(QString::fromLatin1(kPaneKey));
  Column(tab)->addWidget(pane, 1);
  return tab;
}

QGroupBox* ExcludedTeamsFrame() {
  QGroupBox* frame = NewFrame("Teams moved to the bottom of the table");
  QHBoxLayout* row = NewRow(Column(frame));
  row->addWidget(NewLabel(QStringLiteral("(e.g. 5,18)")));
  row->addWidget(NewInput(kExcludedTeamsKey, QString(), 10));
  EndRow(row);
  return frame;
}

void AddSeparatorInputs(QBoxLayout* column, const Settings& settings) {
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (const TextSettingInput& input : kTextSettingInputs) {
    const QString text = Text(*TextField(settings, Setting(input.setting)));
    form->addRow(NewLabel(Text(input.label)), NewInput(input.key, text, 4));
  }
  column->addLayout(form);
}

// The four rows of encoding radios, each led by a label 12 characters wide;
// a grid keeps the radios of the rows in columns.
void AddEncodingRows(QGroupBox* frame, const Settings& settings) {
  QButtonGroup* group = NewRadioGroup(frame, "encoding");
  const auto& radios = kEncodingRadios;
  const bool known = std::any_of(radios.begin(), radios.end(),
                                 [&](const EncodingRadio& radio) { return radio.name == settings.input_encoding; });
  auto* grid = new QGridLayout;
  Column(frame)->addLayout(grid);
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(NewLabel(row == 0 ? QStringLiteral("popular") : QString(), 12), row, 0);
  }
  int column = 1;
  int previous_row = 0;
  for (const EncodingRadio& radio : radios) {
    if (radio.row != previous_row) column = 1;
    previous_row = radio.row;
    const std::string key = std::string(kEncodingKeyPrefix) + std::string(radio.name);
    grid->addWidget(NewRadio(key, radio.label, 12, radio.name == settings.input_encoding, group), radio.row, column++);
  }
  grid->addWidget(NewRadio(kOtherEncodingKey, "other", 0, !known, group), 2, column++);
  grid->addWidget(NewInput(kOtherEncodingNameKey, known ? QString() : Text(settings.input_encoding), 16), 2, column, 1,
                  2, Qt::AlignLeft);
  for (const CheckBoxControl& control : kCheckBoxes) {
    if (control.frame == BoxFrame::kEncoding) grid->addWidget(NewCheckBox(control, settings), 3, 1, 1, 4);
  }
  grid->setColumnStretch(5, 1);
}

QGroupBox* FileLayoutFrame(const Settings& settings) {
  QGroupBox* frame = NewFrame("Cross-table file");
  AddSeparatorInputs(Column(frame), settings);
  AddCheckBoxes(Column(frame), BoxFrame::kFileLayout, settings);
  QHBoxLayout* heading = NewRow(Column(frame));
  heading->addWidget(NewLabel(QStringLiteral("Character encoding ")));
  EndRow(heading);
  AddEncodingRows(frame, settings);
  return frame;
}

QGroupBox* InformationFrame() {
  QGroupBox* frame = NewFrame("Information");
  const QString lines[] = {
      QStringLiteral("author: ") + QString::fromUtf8(kAuthor),
      QStringLiteral("contact: ") + QString::fromUtf8(kContact),
      QStringLiteral("version: ") + QStringLiteral(RANKORA_VERSION),
      QStringLiteral("date: ") + QString::fromLatin1(kReleaseDate),
  };
  for (const QString& line : lines) {
    QHBoxLayout* row = NewRow(Column(frame));
    row->addWidget(NewLabel(line));
    EndRow(row);
  }
  for (const auto& [key, label] : {std::pair{kHelpKey, "help"}, std::pair{kWebsiteKey, "website"}}) {
    QHBoxLayout* row = NewRow(Column(frame));
    row->addWidget(NewButton(key, label));
    EndRow(row);
  }
  return frame;
}

QWidget* SettingsTab(const Settings& settings) {
  QWidget* tab = NewTab("-TAB3-");
  Column(tab)->addWidget(ExcludedTeamsFrame());
  Column(tab)->addWidget(FileLayoutFrame(settings));
  Column(tab)->addWidget(InformationFrame());
  Column(tab)->addStretch(1);
  return tab;
}

}  // namespace

QTabWidget* BuildTabs(const Settings& settings) {
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QString::fromLatin1(kTabGroupKey));
  tabs->addTab(CriteriaTab(settings), QStringLiteral("Criteria"));
  tabs->addTab(TablesTab(settings), QStringLiteral("Tables"));
  tabs->addTab(SettingsTab(settings), QStringLiteral("Settings"));
  return tabs;
}

}  // namespace rankora
