#include "ui/desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace rankora {

QString SystemDesktop::ChooseCsvFile(QWidget* parent, const QString& start_path) {
  const QFileInfo start(start_path);
  const QString start_dir = start_path.isEmpty() ? QString() : start.absolutePath();
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Search"), start_dir, QStringLiteral("CSV files (*.csv)"));
}

QString SystemDesktop::ChooseCrossTableSavePath(QWidget* parent, const QString& suggested_path) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as cross-table"), suggested_path,
                                      QStringLiteral("CSV files (*.csv)"));
}

void SystemDesktop::OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void SystemDesktop::ShowError(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, QStringLiteral("Rankora"), text);
}

bool SystemDesktop::SetUpPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace rankora
