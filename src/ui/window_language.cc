#include "ui/window_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace rankora {

namespace {

constexpr char kFileName[] = "rankora";

bool LoadWindowTexts(QTranslator& translator, const QLocale& locale, const QStringList& folders) {
  for (const QString& folder : folders) {
    if (translator.load(locale, QString::fromLatin1(kFileName), QStringLiteral("_"), folder)) return true;
  }
  // English is the source language; its file holds only the plural forms.
  for (const QString& folder : folders) {
    if (translator.load(QStringLiteral("rankora_en"), folder)) return true;
  }
  return false;
}

}  // namespace

QStringList TranslationFolders(const QString& program_dir) {
  const QDir dir(program_dir);
  return {dir.filePath(QStringLiteral("translations")),
          QDir::cleanPath(dir.filePath(QStringLiteral(RANKORA_TRANSLATIONS_FROM_PROGRAM)))};
}

WindowLanguage::WindowLanguage(const QLocale& locale, const QStringList& folders) {
  if (LoadWindowTexts(window_, locale, folders)) {
    QCoreApplication::installTranslator(&window_);
    language_ = window_.language().section(QLatin1Char('_'), 0, 0);
  }
  // Qt's own texts (the buttons of a message box, the file dialog) follow
  // the window's language, so that no dialog is half English.
  if (language_ != QLatin1String("en") && !language_.isEmpty() &&
      qt_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
}

WindowLanguage::~WindowLanguage() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&window_);
}

}  // namespace rankora
