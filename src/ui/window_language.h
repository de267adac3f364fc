#pragma once

// The language of the window's own texts: the system's, where Rankora has
// a translation for it, else English. The tables, the CSV heads and the
// error report are file formats and stay as they are in every language.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace rankora {

/// The folders that may hold the window's translations (rankora_*.qm) for a
/// program in `program_dir`: beside it (a build tree), then where an
/// installation puts them, found from the program's own folder.
QStringList TranslationFolders(const QString& program_dir);

/// Installs, for the life of the object, the window's translation for
/// `locale` (English, for its plural forms, when there is none) and Qt's own
/// texts of standard dialogs in that language.
class WindowLanguage {
 public:
  WindowLanguage(const QLocale& locale, const QStringList& folders);
  ~WindowLanguage();
  WindowLanguage(const WindowLanguage&) = delete;
  WindowLanguage& operator=(const WindowLanguage&) = delete;

  /// The language the window's texts are in, e.g. "pl"; empty when no
  /// translation was found at all.
  QString language() const { return language_; }

 private:
  QTranslator window_;
  QTranslator qt_;
  QString language_;
};

}  // namespace rankora
