/*
 * Chooses the process's working directory from the start arguments; relative names resolve against
 * it, so EnterWorkFolder belongs before their first use.
 */
#include "ui/work_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace rankora {

QString DocumentsWorkFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Rankora"));
}

bool EnterWorkFolder(const QStringList& arguments, QString& error) {
  if (!arguments.mid(1).contains(QLatin1String(kDocumentsSwitch))) return true;
  const QString folder = DocumentsWorkFolder();
  if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
    // WorkFolder() is asked after the failure, so %2 names the directory still in force.
    error = QStringLiteral("Rankora could not work in the folder %1, so it works in %2.")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(WorkFolder()));
    return false;
  }
  return true;
}

QString WorkFolder() { return QDir::currentPath(); }

}  // namespace rankora
