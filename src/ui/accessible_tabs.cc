/*
 * Gives one marked tab bar accessibility objects of its own, whose tabs tell whether they are the
 * current one. A dynamic property marks the bar, and the factory answers for marked bars alone, so
 * Qt goes on to its own objects for the others. The bar's object makes tab objects on demand,
 * hands them to Qt's registry and keeps their ids. A tab object holds just the bar and an index
 * and reads the rest from the bar when asked. When the current tab changes, a signal handler
 * reports it to assistive tools.
 */
#include "ui/accessible_tabs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <vector>

#include "ui/qt_text.h"

namespace rankora {

namespace {

// Qt offers the factory other tab bars too, so the class name alone would not single out the
// marked one.
constexpr char kChosenTabProperty[] = "rankoraChosenTab";

// A tab is no QObject, so its position stands for it: after tabs are moved or removed, this object
// describes whichever tab now stands at index_.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_->window()->windowHandle(); }
  // The bar may be gone, or have lost tabs since this object was made: with 3 tabs left, index 3
  // is invalid.
  bool isValid() const override { return !bar_.isNull() && index_ < bar_->count(); }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const bool chosen = index_ == bar_->currentIndex();
    state.selectable = true;
    state.selected = chosen;
    state.focusable = true;
    // Keyboard focus belongs to the bar as a whole, so only its current tab can report it.
    state.focused = chosen && bar_->hasFocus();
    state.invisible = !bar_->isVisible();
    state.disabled = !bar_->isTabEnabled(index_);
    return state;
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = bar_->tabRect(index_);
    return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
  }
  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    if (kind == QAccessible::Name) return WithoutMnemonic(bar_->tabText(index_));
    if (kind == QAccessible::Description) return bar_->tabToolTip(index_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // Changing the index emits currentChanged, which also leads to AnnounceChosenTab.
    if (name == pressAction() && isValid()) bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

class TabBarAccessible final : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabBarAccessible() override {
    // The registry owns the tab objects, so they are released by id and not deleted directly.
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return bar().count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= bar().count()) return nullptr;
    // Fills every gap up to `index`, so that ids_[i] stands for tab i: asking for tab 2 first
    // registers 0, 1 and 2.
    while (static_cast<int>(ids_.size()) <= index) {
      auto* tab = new TabAccessible(&bar(), static_cast<int>(ids_.size()));
      ids_.push_back(QAccessible::registerAccessibleInterface(tab));
    }
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < ids_.size(); ++i) {
      if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
    }
    return -1;
  }
  QString text(QAccessible::Text kind) const override {
    // Without a name of its own the bar takes the current tab's, which is why a change of tab is
    // also announced as a change of the bar's name.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return WithoutMnemonic(bar().tabText(bar().currentIndex()));
    }
    return QAccessibleWidget::text(kind);
  }

 private:
  QTabBar& bar() const { return *static_cast<QTabBar*>(widget()); }
  mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* ChosenTabFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QTabBar") || object == nullptr) return nullptr;
  if (!object->property(kChosenTabProperty).toBool()) return nullptr;
  return new TabBarAccessible(static_cast<QTabBar*>(object));
}

void AnnounceChosenTab(QTabBar& bar, int index) {
  if (!QAccessible::isActive() || index < 0) return;
  QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(&bar);
  QAccessibleInterface* tab = tabs == nullptr ? nullptr : tabs->child(index);
  if (tab == nullptr) return;
  // The event carries which states changed, not their new values; those are read from the tab's
  // state().
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent selected(tab, changed);
  QAccessible::updateAccessibility(&selected);
  QAccessibleEvent name(&bar, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
}

}  // namespace

void MakeChosenTabAccessible(QTabWidget& tabs) {
  QAccessible::installFactory(ChosenTabFactory);  // installed once however often asked
  QTabBar* bar = tabs.tabBar();
  // Must be set before Qt is first asked for this bar's accessible object, which it then caches.
  bar->setProperty(kChosenTabProperty, true);
  QObject::connect(bar, &QTabBar::currentChanged, bar, [bar](int index) { AnnounceChosenTab(*bar, index); });
}

}  // namespace rankora
