#include "ui/user_manual.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace rankora {

QString FindUserManual(const QString& program_dir) {
  // The build puts the manual beside the program; an installation puts it in
  // the documentation folder, found from the program's own folder so that an
  // installed tree can be moved as a whole.
  const QDir dir(program_dir);
  const QStringList folders = {QStringLiteral("."), QStringLiteral(RANKORA_MANUAL_FROM_PROGRAM)};
  for (const QString& name : {QStringLiteral("manual.html"), QStringLiteral("manual.md")}) {
    for (const QString& folder : folders) {
      const QFileInfo candidate(dir.filePath(folder + QLatin1Char('/') + name));
      if (candidate.isFile()) return candidate.canonicalFilePath();
    }
  }
  return {};
}

}  // namespace rankora
