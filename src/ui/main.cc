// Rankora's window program: make sure of the output folder, load the
// settings, build the window and run it. Closing the window saves the
// settings.

#include <QApplication>
#include <QIcon>
#include <string>

#include "core/league_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "run/create_tables.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/user_manual.h"
#include "ui/work_folder.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rankora"));
  QApplication::setDesktopFileName(QStringLiteral("rankora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/rankora.png")));

  rankora::Settings settings;
  rankora::SettingsImage image;
  rankora::LeagueState state;
  rankora::ColumnWidths widths;
  rankora::DiskOutputFiles files;
  rankora::SystemDesktop desktop;

  QString folder_error;
  if (!rankora::EnterWorkFolder(QApplication::arguments(), folder_error)) desktop.ShowError(nullptr, folder_error);
  std::string error;
  if (!rankora::EnsureOutputFolder(settings, error)) {
    desktop.ShowError(
        nullptr, QStringLiteral("The folder for the tables could not be created.\n") + QString::fromStdString(error));
  }
  const rankora::SettingsLoadReport report = rankora::LoadSettings(settings, image);
  const rankora::WindowLinks links{rankora::FindUserManual(QApplication::applicationDirPath()),
                                   QStringLiteral(RANKORA_HOME_PAGE)};
  const auto window = rankora::BuildWindow({settings, image, state, widths, files, desktop}, links);
  window->PrintNotes(rankora::DescribeLoadReport(report, rankora::kSettingsFileName));
  window->show();
  return QApplication::exec();
}
