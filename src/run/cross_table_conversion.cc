#include "run/cross_table_conversion.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "input/cross_table_text.h"
#include "input/read_error.h"
#include "run/table_run.h"

namespace rankora {

namespace {

// The encoding of a written cross-table whatever the list was read in: the
// layout a cross-table file has when the settings are left at their defaults.
constexpr char kCrossTableEncoding[] = "utf-8";

std::optional<ListCrossTable> LayOutFile(const Settings& settings, OutputPane& pane) {
  const CrossTableText league_text = LoadLeagueText(settings);
  const std::string_view text = league_text.text();
  std::optional<ListCrossTable> list = LayOutMatchListFile(settings, text);
  if (!list) {
    pane.Print("");
    pane.Print(Translate(OutputLanguageOf(settings),
                         RANKORA_TR("Output",
                                    "The file is read as a cross-table, so there is no list of matches to save as "
                                    "one.")));
  }
  return list;
}

}  // namespace

std::optional<ListCrossTable> ReadListToConvert(const Settings& settings, OutputPane& pane) {
  std::error_code ignored;
  if (settings.league_file.empty() || !std::filesystem::is_regular_file(settings.league_file, ignored)) {
    return std::nullopt;
  }
  std::optional<ListCrossTable> list;
  try {
    list = LayOutFile(settings, pane);
  } catch (const ReadError& error) {
    PrintReadError(settings, pane, error.location(), error.cause());
    return std::nullopt;
  } catch (const std::exception& error) {
    PrintReadError(settings, pane, "cell A1", std::string("The file could not be read: ") + error.what() + ".");
    return std::nullopt;
  }
  if (!list) return std::nullopt;
  PrintListSummary(*list, pane, OutputLanguageOf(settings));
  if (!list->repeated_pair.empty()) {
    pane.Print("");
    pane.Print(std::string(Translate(OutputLanguageOf(settings),
                                     RANKORA_TR("Output", "The list cannot be saved as a cross-table. "))) +
               list->repeated_pair);
    return std::nullopt;
  }
  return list;
}

bool WriteCrossTable(const ListCrossTable& list, const std::string& path, OutputFiles& files, std::string& error) {
  // The file is renamed over what stands at the path: only a regular file
  // may be replaced so, never a device or a pipe.
  std::error_code code;
  const std::filesystem::file_type type = std::filesystem::status(path, code).type();
  if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
    error = type == std::filesystem::file_type::directory ? "it is a folder, not a file"
                                                          : "it is not a regular file, and only one is replaced";
    return false;
  }
  files.StartRun();
  const std::unique_ptr<OutputFile> file = files.Create(path, kCrossTableEncoding, error);
  if (!file) return false;
  for (const std::string& line : list.lines) {
    if (!file->WriteLine(line, error)) {
      std::string ignored;
      file->Close(ignored);
      return false;
    }
  }
  return file->Close(error);
}

}  // namespace rankora
