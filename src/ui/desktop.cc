/*
 * Answers the window's requests with Qt's file, message and print dialogs and the system's opener,
 * keeping no state between calls. A cancelled chooser comes back as an empty string, which callers
 * test before going on. The print dialog works on the caller's own printer object, so the caller
 * can paint on it straight afterwards.
 */
#include "ui/desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/qt_text.h"

namespace rankora {

QString SystemDesktop::ChooseCsvFile(QWidget* parent, const QString& start_path) {
  const QFileInfo start(start_path);
  // For "/data/liga/a.csv" the dialog starts in "/data/liga"; an empty path is passed on as no
  // directory, leaving the starting place to Qt.
  const QString start_dir = start_path.isEmpty() ? QString() : start.absolutePath();
  return QFileDialog::getOpenFileName(parent, WithoutMnemonic(WindowTr::tr("S&earch")), start_dir,
                                      WindowTr::tr("Results (*.csv *.txt *.json);;All files (*)"));
}

QString SystemDesktop::ChooseCrossTableSavePath(QWidget* parent, const QString& suggested_path) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as cross-table"), suggested_path,
                                      QStringLiteral("CSV files (*.csv)"));
}

QString SystemDesktop::ChooseRulesFile(QWidget* parent, RulesFileAction action, const QString& start_dir) {
  const QString filter = WindowTr::tr("Rules files (*.ini);;All files (*)");
  if (action == RulesFileAction::kLoad) {
    return QFileDialog::getOpenFileName(parent, WithoutMnemonic(WindowTr::tr("&Load rules…")), start_dir, filter);
  }
  // Saving needs a dialog object because the static functions take no default suffix: with it, a
  // typed "league" becomes "league.ini".
  QFileDialog dialog(parent, WithoutMnemonic(WindowTr::tr("Sa&ve rules as…")), start_dir, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("ini"));
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                 : QString();
}

bool SystemDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void SystemDesktop::ShowError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Rankora"), text, QMessageBox::Ok, parent);
  // Otherwise Qt guesses the format, and a message containing tags would be rendered as markup.
  box.setTextFormat(Qt::PlainText);
  // A path or an address in the message is there to be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

bool SystemDesktop::SetUpPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace rankora
