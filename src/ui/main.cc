// Rankora's window program: make sure of the output folder, load the
// settings, build the window and run it. Closing the window saves the
// settings. `rankora FILE` starts with FILE chosen, so that a file manager
// can open a cross-table with it.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <memory>
#include <string>

#include "core/league_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "run/create_tables.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/user_manual.h"
#include "ui/work_folder.h"
#include "ui/window_language.h"
#include "ui/window_memory.h"

namespace {

// The file to start with, made absolute against the folder the program was
// started in, before anything else can change that folder.
QString FileToOpen(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(rankora::WindowTr::tr("Builds league tables from a cross-table of results."));
  parser.addHelpOption();
  parser.addVersionOption();
  // The desktop entry passes it; EnterWorkFolder acts on it.
  parser.addOption(QCommandLineOption(QString::fromLatin1(rankora::kDocumentsSwitch + 2),
                                      rankora::WindowTr::tr("Work in the folder Rankora of your documents.")));
  parser.addPositionalArgument(QStringLiteral("file"), rankora::WindowTr::tr("The cross-table (CSV) to start with."),
                               QStringLiteral("[file]"));
  parser.process(app);
  const QStringList files = parser.positionalArguments();
  return files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rankora"));
  QApplication::setApplicationVersion(QStringLiteral(RANKORA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("rankora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/rankora.png")));
  const rankora::WindowLanguage language(QLocale::system(),
                                         rankora::TranslationFolders(QApplication::applicationDirPath()));
  const QString file = FileToOpen(app);

  rankora::Settings settings;
  rankora::SettingsImage image;
  rankora::RunTables state;
  rankora::ColumnWidths widths;
  rankora::DiskOutputFiles files;
  rankora::SystemDesktop desktop;
  const std::unique_ptr<QSettings> memory = rankora::OpenWindowMemoryStore();

  QString folder_error;
  if (!rankora::EnterWorkFolder(QApplication::arguments(), folder_error)) desktop.ShowError(nullptr, folder_error);
  std::string error;
  if (!rankora::EnsureOutputFolder(settings, error)) {
    desktop.ShowError(nullptr, rankora::WindowTr::tr("The folder for the tables could not be created.\n%1")
                                   .arg(QString::fromStdString(error)));
  }
  const rankora::SettingsLoadReport report = rankora::LoadSettings(settings, image);
  const rankora::WindowLinks links{rankora::FindUserManual(QApplication::applicationDirPath()),
                                   QStringLiteral(RANKORA_HOME_PAGE), QStringLiteral(RANKORA_CONTACT)};
  const auto window = rankora::BuildWindow({settings, image, state, widths, files, desktop, *memory}, links);
  if (!file.isEmpty()) window->OpenFile(file);
  // After the file: a warning about the settings must not be replaced.
  window->ReportSettingsLoad(report);
  window->RestoreGeometryOrFit();
  window->show();
  return QApplication::exec();
}
