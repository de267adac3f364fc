#include "ui/window_layout.h"

// Sizes given in characters are converted with the width of "0" in the
// control's own font, so the layout follows the desktop's font size. Each
// tab scrolls on its own, so the window fits a small screen at a large
// scale: there the tabs scroll and the pane takes what room is left.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "ui/accessible_tabs.h"
#include "ui/adjustments_frame.h"
#include "ui/find_control.h"
#include "ui/qt_text.h"
#include "ui/rules_order_frame.h"
#include "ui/season_tab.h"
#include "ui/text_pane.h"
#include "ui/until_selector.h"
#include "ui/window_controls.h"
#include "ui/zones_frame.h"

namespace rankora {

namespace {

constexpr char kAuthor[] = "The Rankora team";
constexpr char kReleaseDate[] = RANKORA_RELEASE_DATE;

int CharsWidth(const QWidget& widget, int chars) {
  return QFontMetrics(widget.font()).horizontalAdvance(QString(chars, QLatin1Char('0')));
}

// A tab page that asks for the whole of its content, so that the window
// starts at its natural size where the screen allows; QScrollArea alone
// would ask for a fixed share of the font size. It asks for the width of a
// vertical scroll bar as well: on a screen too low for the content, the tab
// then scrolls up and down only.
class ScrollPage final : public QScrollArea {
 public:
  QSize sizeHint() const override {
    if (widget() == nullptr) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
  }
};

// The frames above the pane on the Tables tab: they ask for their whole
// height and make do with the first frame's, which holds the file. They
// ask for the width of a vertical scroll bar beside their content, so that
// where they are cut they scroll up and down only.
class FramesArea final : public QScrollArea {
 public:
  FramesArea(QWidget* content, const QWidget* first_frame) : first_frame_(first_frame) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
  }
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
  }
  QSize minimumSizeHint() const override {
    return {QScrollArea::minimumSizeHint().width(), first_frame_->sizeHint().height() + 2 * frameWidth()};
  }
  /// Lets the frames be at most `room` high, but never lower than the
  /// first frame nor higher than all of them.
  void FitTo(int room) { setMaximumHeight(std::clamp(room, minimumSizeHint().height(), sizeHint().height())); }

 private:
  const QWidget* first_frame_;
};

// The Tables tab gives the pane the height it asks for first (a table of a
// whole league) and the frames what is left; only once the frames are
// whole does the pane grow past that. So the pane takes the room a larger
// window gains, where before the frames took half of it.
class TablesPage final : public QWidget {
 public:
  TablesPage(FramesArea* frames, QLayout* buttons, QWidget* pane) : frames_(frames), buttons_(buttons), pane_(pane) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const QMargins margins = layout()->contentsMargins();
    const int fixed = margins.top() + margins.bottom() + 2 * layout()->spacing() + buttons_->sizeHint().height();
    frames_->FitTo(height() - fixed - pane_->sizeHint().height());
  }

 private:
  FramesArea* frames_;
  QLayout* buttons_;
  QWidget* pane_;
};

QGroupBox* NewFrame(const QString& title) {
  auto* frame = new QGroupBox(title);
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

// An input is named for assistive technology by its label when it has one
// (the label's buddy), else by `name`; either way never by its frame.
QLineEdit* NewInput(std::string_view key, int chars, const QString& name, Width width = Width::kFixed) {
  auto* input = new QLineEdit;
  input->setObjectName(Text(key));
  input->setAccessibleName(name);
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

QRadioButton* NewRadio(std::string_view key, const QString& label, int chars, QButtonGroup* group) {
  auto* radio = new QRadioButton(label);
  radio->setObjectName(Text(key));
  const QStyle& style = *radio->style();
  // Never narrower than its text: where the tab is too narrow, it scrolls.
  if (chars > 0) {
    radio->setMinimumWidth(
        std::max(radio->sizeHint().width(), style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                                style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
                                                CharsWidth(*radio, chars)));
  }
  group->addButton(radio);
  return radio;
}

QButtonGroup* NewRadioGroup(QWidget* owner, const char* name) {
  auto* group = new QButtonGroup(owner);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

QPushButton* NewButton(const char* key, const QString& label) {
  auto* button = new QPushButton(label);
  button->setObjectName(QString::fromLatin1(key));
  return button;
}

void AddCheckBoxes(QBoxLayout* column, BoxFrame frame) {
  for (const CheckBoxControl& control : kCheckBoxes) {
    if (control.frame != frame) continue;
    auto* box = new QCheckBox(TranslatedLabel(control.label));
    box->setObjectName(Text(control.key));
    column->addWidget(box);
  }
}

QGroupBox* CheckBoxFrame(const QString& title, BoxFrame frame) {
  QGroupBox* group = NewFrame(title);
  AddCheckBoxes(Column(group), frame);
  return group;
}

// The ranking across groups: its box, then the place it ranks and how many
// of that ranking qualify.
QGroupBox* PlaceRankingFrame() {
  QGroupBox* frame = CheckBoxFrame(WindowTr::tr("Groups of a tournament"), BoxFrame::kPlaceRanking);
  QHBoxLayout* row = NewRow(Column(frame));
  for (const NumberInput& input : kPlaceRankingInputs) {
    const QString name = TranslatedLabel(input.label);
    QLineEdit* edit = NewInput(input.key, 3, name);
    QLabel* label = NewLabel(name);
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit);
  }
  EndRow(row);
  return frame;
}

QGroupBox* PointSystemFrame() {
  QGroupBox* frame = NewFrame(WindowTr::tr("Point system"));
  QButtonGroup* group = NewRadioGroup(frame, "point-system");
  QHBoxLayout* rows[3] = {NewRow(Column(frame)), NewRow(Column(frame)), NewRow(Column(frame))};
  for (const PointSystemRadio& radio : kPointSystemRadios) {
    const int chars = radio.key == "-PUNKTACJA_RADZIECKA-" ? 11 : 10;
    rows[radio.row]->addWidget(NewRadio(radio.key, TranslatedLabel(radio.label), chars, group));
  }
  QLineEdit* limit = NewInput(kDrawLimitKey, 2, WindowTr::tr("draw limit"));
  limit->setAccessibleDescription(
      WindowTr::tr("Under Soviet points, the draws a team may have that still earn a point."));
  rows[2]->addWidget(limit);
  for (QHBoxLayout* row : rows) EndRow(row);
  return frame;
}

QGroupBox* BasicRuleFrame() {
  QGroupBox* frame = NewFrame(WindowTr::tr("Basic ranking rule"));
  QButtonGroup* group = NewRadioGroup(frame, "basic-rule");
  QHBoxLayout* row = NewRow(Column(frame));
  for (const BasicRuleRadio& radio : kBasicRuleRadios) {
    row->addWidget(NewRadio(radio.key, TranslatedLabel(radio.label), 12, group));
  }
  EndRow(row);
  return frame;
}

// A page of the tab group: its content scrolls where the window is too small
// to show it whole.
QWidget* NewTab(const char* key, QWidget* content) {
  auto* page = new ScrollPage;
  page->setObjectName(QString::fromLatin1(key));
  page->setFrameShape(QFrame::NoFrame);
  page->setWidgetResizable(true);
  page->setWidget(content);
  return page;
}

QWidget* NewContent() {
  auto* content = new QWidget;
  new QVBoxLayout(content);
  return content;
}

QHBoxLayout* RulesFileRow() {
  auto* row = new QHBoxLayout;
  QPushButton* save = NewButton(kSaveRulesName, WindowTr::tr("Sa&ve rules as…"));
  save->setToolTip(WindowTr::tr("Keep every setting of this competition in a file of its own, to use again or share."));
  QPushButton* load = NewButton(kLoadRulesName, WindowTr::tr("&Load rules…"));
  load->setToolTip(WindowTr::tr("Take every setting from a rules file saved before."));
  row->addWidget(save);
  row->addWidget(load);
  EndRow(row);
  return row;
}

QWidget* CriteriaTab() {
  QWidget* content = NewContent();
  Column(content)->addWidget(RulePresetFrame());
  Column(content)->addWidget(PointSystemFrame());
  Column(content)->addWidget(BasicRuleFrame());
  // The switches beside the order they switch.
  QHBoxLayout* tiebreakers = NewRow(Column(content));
  tiebreakers->addWidget(CheckBoxFrame(WindowTr::tr("Tiebreakers"), BoxFrame::kTiebreakers));
  tiebreakers->addWidget(TieOrderFrame(), 1);
  QHBoxLayout* minis = NewRow(Column(content));
  minis->addWidget(CheckBoxFrame(WindowTr::tr("Mini-table for 2 teams"), BoxFrame::kMini2));
  minis->addWidget(CheckBoxFrame(WindowTr::tr("Mini-table for 3+ teams"), BoxFrame::kMini3));
  Column(content)->addLayout(RulesFileRow());
  Column(content)->addStretch(1);
  return NewTab("-TAB1-", content);
}

QToolButton* RecentFilesButton() {
  auto* button = new QToolButton;
  button->setObjectName(QString::fromLatin1(kRecentFilesName));
  button->setArrowType(Qt::DownArrow);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setMenu(new QMenu(button));
  button->setAccessibleName(WindowTr::tr("Recent files"));
  button->setToolTip(WindowTr::tr("Recent files"));
  return button;
}

QGroupBox* CrossTableFrame() {
  QGroupBox* frame = NewFrame(WindowTr::tr("Cross-table"));
  QHBoxLayout* row = NewRow(Column(frame));
  QLabel* label = NewLabel(WindowTr::tr("choose &file"), 15);
  QLineEdit* path = NewInput(kCsvPathKey, 60, WindowTr::tr("cross-table file"), Width::kAtLeast);
  path->setAccessibleDescription(WindowTr::tr("The path of the CSV file; Enter creates the tables."));
  label->setBuddy(path);
  row->addWidget(label);
  row->addWidget(path, 1);
  row->addWidget(RecentFilesButton());
  row->addWidget(NewButton(kSearchButtonName, WindowTr::tr("S&earch")));
  QHBoxLayout* stage_row = NewRow(Column(frame));
  QLabel* stage_label = NewLabel(WindowTr::tr("sta&ge"), 15);
  auto* stage = new QComboBox;
  stage->setObjectName(QString::fromLatin1(kStageKey));
  stage->setAccessibleName(WindowTr::tr("stage"));
  stage->setAccessibleDescription(
      WindowTr::tr("Of a list of matches with stages or groups, the one whose matches count; or all of them."));
  stage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  stage->addItem(WindowTr::tr("all stages"), QString());
  stage->setEnabled(false);
  stage_label->setBuddy(stage);
  stage_row->addWidget(stage_label);
  stage_row->addWidget(stage);
  EndRow(stage_row);
  QHBoxLayout* until_row = NewRow(Column(frame));
  QLabel* until_label = NewLabel(WindowTr::tr("&up to"), 15);
  QComboBox* until = NewUntilSelector();
  until_label->setBuddy(until);
  until_row->addWidget(until_label);
  until_row->addWidget(until);
  EndRow(until_row);
  return frame;
}

// "Create table" stands centred over the pane, "Save as cross-table…" and
// "Print…" on its right. An empty column on its left, kept as wide as the
// two, holds it in the middle.
QGridLayout* TableButtons() {
  QPushButton* create = NewButton(kCreateTableKey, WindowTr::tr("&Create table"));
  create->setToolTip(WindowTr::tr("Ctrl+Return"));
  QPushButton* save = NewButton(kSaveCrossTableKey, WindowTr::tr("Save as cross-table…"));
  save->setToolTip(WindowTr::tr("Save the chosen list of matches as a cross-table file"));
  QPushButton* print = NewButton(kPrintKey, WindowTr::tr("Print…"));
  print->setToolTip(WindowTr::tr("Print the tables of the last run (Ctrl+P)"));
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

// The frames scroll where the window is low; the button and the pane stay in
// view below them, so that a run's tables are seen without scrolling.
QWidget* TablesTab() {
  QWidget* content = NewContent();
  QGroupBox* file_frame = CrossTableFrame();
  Column(content)->addWidget(file_frame);
  Column(content)->addWidget(CheckBoxFrame(WindowTr::tr("Preferred table"), BoxFrame::kPreferredTable));
  Column(content)->addWidget(PlaceRankingFrame());
  Column(content)->addWidget(
      CheckBoxFrame(WindowTr::tr("Export the result to the Tables subfolder"), BoxFrame::kExport));
  Column(content)->addWidget(TitleAndZonesFrame());
  Column(content)->setContentsMargins(0, 0, 0, 0);
  auto* frames = new FramesArea(content, file_frame);
  QGridLayout* buttons = TableButtons();
  auto* pane = new PaneWidget;
  pane->setObjectName(QString::fromLatin1(kPaneKey));
  pane->setAccessibleName(WindowTr::tr("Tables and messages"));
  pane->setAccessibleDescription(
      WindowTr::tr("Every run prints its tables, or the reason it failed, at the end of this text."));

  auto* page = new TablesPage(frames, buttons, pane);
  page->setObjectName(QStringLiteral("-TAB2-"));
  auto* column = new QVBoxLayout(page);
  column->addWidget(frames);
  column->addLayout(buttons);
  column->addWidget(pane, 1);
  return page;
}

QGroupBox* ExcludedTeamsFrame() {
  QGroupBox* frame = NewFrame(WindowTr::tr("Teams moved to the bottom of the table"));
  QHBoxLayout* row = NewRow(Column(frame));
  QLabel* example = NewLabel(WindowTr::tr("(e.g. 5,18)"));
  QLineEdit* teams = NewInput(kExcludedTeamsKey, 10, WindowTr::tr("teams moved to the bottom"));
  teams->setAccessibleDescription(
      WindowTr::tr("Row numbers of the teams in the file, separated by commas, e.g. 5,18."));
  row->addWidget(example);
  row->addWidget(teams);
  EndRow(row);
  return frame;
}

void AddSeparatorInputs(QBoxLayout* column) {
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (const TextSettingInput& input : kTextSettingInputs) {
    QLabel* label = NewLabel(TranslatedLabel(input.label));
    QLineEdit* field = NewInput(input.key, 4, WithoutMnemonic(label->text()));
    label->setBuddy(field);
    form->addRow(label, field);
  }
  column->addLayout(form);
}

constexpr int kEncodingRows = 4;

// The four rows of encoding radios behind a column 12 characters wide whose
// first row reads "popular"; a grid keeps the radios of the rows in columns.
void AddEncodingRows(QGroupBox* frame) {
  QButtonGroup* group = NewRadioGroup(frame, "encoding");
  auto* grid = new QGridLayout;
  Column(frame)->addLayout(grid);
  QLabel* popular = NewLabel(WindowTr::tr("popular"), 12);
  grid->addWidget(popular, 0, 0);
  grid->setColumnMinimumWidth(0, popular->width());
  int column = 1;
  int previous_row = 0;
  for (const EncodingRadio& radio : kEncodingRadios) {
    if (radio.row != previous_row) column = 1;
    previous_row = radio.row;
    const std::string key = std::string(kEncodingKeyPrefix) + std::string(radio.name);
    grid->addWidget(NewRadio(key, Text(radio.label), 12, group), radio.row, column++);
  }
  grid->addWidget(NewRadio(kOtherEncodingKey, WindowTr::tr("other"), 0, group), 2, column++);
  grid->addWidget(NewInput(kOtherEncodingNameKey, 16, WindowTr::tr("name of the other encoding")), 2, column, 1, 2,
                  Qt::AlignLeft);
  for (const CheckBoxControl& control : kCheckBoxes) {
    if (control.frame != BoxFrame::kEncoding) continue;
    auto* box = new QCheckBox(TranslatedLabel(control.label));
    box->setObjectName(Text(control.key));
    grid->addWidget(box, kEncodingRows - 1, 1, 1, 4);
  }
  grid->setColumnStretch(5, 1);
}

QGroupBox* FileLayoutFrame() {
  QGroupBox* frame = NewFrame(WindowTr::tr("Cross-table file"));
  AddSeparatorInputs(Column(frame));
  AddCheckBoxes(Column(frame), BoxFrame::kFileLayout);
  QHBoxLayout* heading = NewRow(Column(frame));
  heading->addWidget(NewLabel(WindowTr::tr("Character encoding ")));
  EndRow(heading);
  AddEncodingRows(frame);
  return frame;
}

// The TXT and CSV files stay English whatever is chosen: other programs read them.
QGroupBox* OutputLanguageFrame() {
  QGroupBox* frame = NewFrame(WindowTr::tr("Output"));
  QHBoxLayout* row = NewRow(Column(frame));
  QLabel* label = NewLabel(WindowTr::tr("&language of the pane, page, print and workbook"));
  auto* language = new QComboBox;
  language->setObjectName(QString::fromLatin1(kOutputLanguageKey));
  language->setAccessibleName(WindowTr::tr("output language"));
  language->setAccessibleDescription(
      WindowTr::tr("The language of what the tables are shown and published in; TXT and CSV files stay English."));
  language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Each language under its own name, as a reader of it looks for it.
  language->addItem(QStringLiteral("English"), QStringLiteral("en"));
  language->addItem(QStringLiteral("polski"), QStringLiteral("pl"));
  label->setBuddy(language);
  row->addWidget(label);
  row->addWidget(language);
  EndRow(row);
  return frame;
}

QGroupBox* InformationFrame(const QString& contact) {
  QGroupBox* frame = NewFrame(WindowTr::tr("Information"));
  QStringList lines{WindowTr::tr("author: %1").arg(QString::fromUtf8(kAuthor))};
  if (!contact.isEmpty()) lines << WindowTr::tr("contact: %1").arg(contact);
  lines << WindowTr::tr("version: %1").arg(QStringLiteral(RANKORA_VERSION))
        << WindowTr::tr("date: %1").arg(QString::fromLatin1(kReleaseDate));
  for (const QString& line : lines) {
    QHBoxLayout* row = NewRow(Column(frame));
    row->addWidget(NewLabel(line));
    EndRow(row);
  }
  for (const auto& [key, label] :
       {std::pair{kHelpKey, WindowTr::tr("&help")}, {kWebsiteKey, WindowTr::tr("&website")}}) {
    QHBoxLayout* row = NewRow(Column(frame));
    row->addWidget(NewButton(key, label));
    EndRow(row);
  }
  return frame;
}

QWidget* SettingsTab(const QString& contact) {
  QWidget* content = NewContent();
  Column(content)->addWidget(ExcludedTeamsFrame());
  Column(content)->addWidget(AdjustmentsFrame());
  Column(content)->addWidget(FileLayoutFrame());
  Column(content)->addWidget(OutputLanguageFrame());
  Column(content)->addWidget(InformationFrame(contact));
  Column(content)->addStretch(1);
  return NewTab("-TAB3-", content);
}

void ShowText(QLineEdit& input, const QString& text) {
  const QSignalBlocker quiet(input);
  input.setText(text);
}

// An exclusive group cannot be left with no radio chosen one radio at a
// time; the basic rule needs that when all three of its flags are 0.
void ShowRadio(QRadioButton& radio, bool chosen) {
  const QSignalBlocker quiet(radio);
  QButtonGroup* group = radio.group();
  if (!chosen && radio.isChecked() && group != nullptr) {
    group->setExclusive(false);
    radio.setChecked(false);
    group->setExclusive(true);
    return;
  }
  radio.setChecked(chosen);
}

void ShowRadios(const QWidget& tabs, const Settings& settings) {
  const PointSystem system = ShownPointSystem(settings);
  for (const PointSystemRadio& radio : kPointSystemRadios) {
    ShowRadio(Find<QRadioButton>(tabs, radio.key), radio.system == system);
  }
  const std::optional<BasicRule> rule = ShownBasicRule(settings);  // none when all three flags are 0
  for (const BasicRuleRadio& radio : kBasicRuleRadios)
    ShowRadio(Find<QRadioButton>(tabs, radio.key), rule == radio.rule);
  const auto& radios = kEncodingRadios;
  const bool known = std::any_of(radios.begin(), radios.end(),
                                 [&](const EncodingRadio& radio) { return radio.name == settings.input_encoding; });
  for (const EncodingRadio& radio : radios) {
    const std::string key = std::string(kEncodingKeyPrefix) + std::string(radio.name);
    ShowRadio(Find<QRadioButton>(tabs, key), radio.name == settings.input_encoding);
  }
  ShowRadio(Find<QRadioButton>(tabs, kOtherEncodingKey), !known);
  ShowText(Find<QLineEdit>(tabs, kOtherEncodingNameKey), known ? QString() : Text(settings.input_encoding));
}

void NameTabPages(QTabWidget& tabs) {
  for (int i = 0; i < tabs.count(); ++i) tabs.widget(i)->setAccessibleName(WithoutMnemonic(tabs.tabText(i)));
}

}  // namespace

QTabWidget* BuildTabs(const Settings& settings, const QString& contact) {
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QString::fromLatin1(kTabGroupKey));
  tabs->addTab(CriteriaTab(), WindowTr::tr("C&riteria"));
  tabs->addTab(TablesTab(), WindowTr::tr("&Tables"));
  tabs->addTab(SettingsTab(contact), WindowTr::tr("&Settings"));
  tabs->addTab(SeasonTab(), WindowTr::tr("Se&ason"));
  NameTabPages(*tabs);
  MakeChosenTabAccessible(*tabs);
  ShowSettings(*tabs, settings);
  return tabs;
}

void ShowSettings(const QWidget& tabs, const Settings& settings) {
  for (const CheckBoxControl& control : kCheckBoxes) {
    auto& box = Find<QCheckBox>(tabs, control.key);
    const QSignalBlocker quiet(box);
    box.setChecked(FlagValue(settings, control.setting) != 0);
  }
  ShowRadios(tabs, settings);
  ShowText(Find<QLineEdit>(tabs, kDrawLimitKey), QString::number(settings.draw_limit));
  for (const NumberInput& input : kPlaceRankingInputs) {
    ShowText(Find<QLineEdit>(tabs, input.key), QString::number(FlagValue(settings, input.setting)));
  }
  for (const TextSettingInput& input : kTextSettingInputs) {
    ShowText(Find<QLineEdit>(tabs, input.key), Text(*TextField(settings, Setting(input.setting))));
  }
  ShowAdjustments(tabs, settings.adjustments);
  ShowTieOrder(tabs, settings);
  ShowTitleAndZones(tabs, settings);
  auto& language = Find<QComboBox>(tabs, kOutputLanguageKey);
  const QSignalBlocker quiet(language);
  language.setCurrentIndex(std::max(0, language.findData(Text(settings.output_language))));
}

}  // namespace rankora
