/*
 * Turns a list of matches into a cross-table file in two steps that the caller runs in order.
 * ReadListToConvert lays the list out and prints an account of it, or gives nothing when it cannot
 * be converted. WriteCrossTable then writes the lines already laid out, so it needs no settings
 * and reports failures through `error` rather than a pane.
 */
#include "run/cross_table_conversion.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "input/league_file.h"
#include "input/read_error.h"
#include "run/table_run.h"

namespace rankora {

namespace {

// The encoding of a written cross-table whatever the list was read in: the
// layout a cross-table file has when the settings are left at their defaults.
constexpr char kCrossTableEncoding[] = "utf-8";

}  // namespace

std::optional<ListCrossTable> ReadListToConvert(const Settings& settings, const RunRequest& request, OutputPane& pane,
                                                const LeagueFile* loaded) {
  // Holds the file when it is loaded here, because `loaded` then points into it until the layout
  // is done.
  std::optional<LeagueFile> own;
  if (loaded == nullptr) {
    std::optional<RunFailure> failure;
    own = LoadLeagueFile(settings, pane, failure);
    if (!own) return std::nullopt;
    loaded = &*own;
  }
  const LeagueFile* file = loaded;
  std::optional<ListCrossTable> list;
  try {
    list = LayOutLeagueFile(settings, request, *file, false);
  } catch (const ReadError& error) {
    // A ReadError knows where in the file it arose; any other exception does not, so the handler
    // below names cell A1.
    ReportFailure(settings, pane, {error.location(), error.cause()});
    return std::nullopt;
  } catch (const std::exception& error) {
    ReportFailure(settings, pane, {"cell A1", std::string("The file could not be read: ") + error.what() + "."});
    return std::nullopt;
  }
  if (!list) {
    pane.Print("");
    pane.Print(Translate(OutputLanguageOf(settings),
                         RANKORA_TR("Output",
                                    "The file is read as a cross-table, so there is no list of matches to save as "
                                    "one.")));
    return std::nullopt;
  }
  PrintListSummary(*list, pane, OutputLanguageOf(settings));
  // The summary is printed even for a list refused here. The text in repeated_pair completes the
  // sentence.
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
  // This form does not throw: a failed query gives neither of the two accepted types, so the path
  // is refused. Links are followed, so one to a regular file passes.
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
      // The reason for the failed write is already in `error`; closing gets a string of its own so
      // that it cannot overwrite it.
      std::string ignored;
      file->Close(ignored);
      return false;
    }
  }
  // Closing can fail after every line was accepted, so its result decides the answer.
  return file->Close(error);
}

}  // namespace rankora
