#pragma once

// The settings file "rankora.ini": its in-memory image, the load at start,
// the change of one setting and the save at the end.
//
// How the load reads a file, hand-edited ones included (UTF-8; a leading
// byte-order mark is skipped; lines end in "\n", "\r\n" or "\r"):
// - Blank lines and lines starting with "#" or ";" are comments and dropped.
// - "[name]" opens a section; the name is taken exactly as it stands.
// - "key = value" or "key : value": split at the first "=" or ":", blanks
//   around key and value dropped, the key lower-cased (ASCII letters).
// - Any other line, a key line with an empty key, and key lines before the
//   first section header are skipped; the next save drops them.
// - A section that appears again continues the first one; a key that appears
//   again in a section keeps the first one's place and takes the later value.
// - In the values of the stored keys "%%" reads as "%" and "%(key)s" as
//   the value of that key in the same section (itself resolved the same way),
//   and blanks at the ends of the result are dropped. Any other "%", a key
//   that is not there, a chain of references deeper than ten (a loop is one),
//   a result longer than kMaxSettingValueBytes, a value that is not valid
//   UTF-8, or an integer key whose text is not a whole number that fits 64
//   bits: the value is unreadable and its default takes its place.
// - Everything else (foreign sections and keys, stored keys standing in a
//   section not their own) is kept in the image exactly as it stood in the
//   file, undecodable bytes included, and written back unchanged, so no
//   reading of a file loses what the program does not understand.
// The point adjustments are numbered entries of a section of their own,
// taken as they stand (see core/adjustment_entries.h).
// The image holds the stored keys' values as typed; the save writes each "%"
// in them as "%%" so that they read back the same. A line break in a name or
// value cannot be written on one line and is saved as a blank. Whatever a
// load read, saving it and loading the saved file gives the same settings
// and the same image.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/settings_registry.h"

namespace rankora {

/// File name of the settings file, in the working directory.
inline constexpr std::string_view kSettingsFileName = "rankora.ini";

/// Longest value a stored key may read as, "%" references resolved. No
/// setting needs more, and a few lines of references could otherwise ask for
/// gigabytes.
inline constexpr std::size_t kMaxSettingValueBytes = 64 * 1024;

/// The in-memory image of the settings file: sections in file order, each
/// with its keys (lower case) and values as text, foreign ones included.
struct SettingsImage {
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  std::vector<Section> sections;
  /// The settings file the load found but could not read (unreadable, or
  /// too large): SaveSettings leaves it as it is. Empty when none.
  std::string unread_file;
};

/// A stored key that stood in its own section with a value the load could
/// not use; it took its default.
struct UnreadableSetting {
  std::string section;
  std::string key;
  std::string value;   // as it stands in the file
  std::string reason;  // a clause: "it is not a whole number"
};

/// What a load could not use. A missing key is not in it: taking the
/// default then is the ordinary case.
struct SettingsLoadReport {
  std::vector<UnreadableSetting> unreadable;
  /// Values of the point adjustments the load could not use; each reason
  /// also says what became of the adjustment.
  std::vector<UnreadableSetting> unreadable_adjustments;
  /// Why the whole file was set aside and every setting took its default;
  /// empty when it was not.
  std::string failure;
};

/// Loads the settings file at `path` into `image` and `settings`, creating
/// the skeleton file first when nothing of that name exists and
/// `create_when_missing` is set. Something of that name that is not a regular
/// file counts as an empty file; so does a file that cannot be read or is
/// over 1 MB, which the report's failure names and the image marks unread,
/// so that no save replaces it. Every problem ends in a
/// default, and no exception leaves it: should the load itself fail (out of
/// memory, say), every setting takes its default. Derives the output
/// encoding at the end.
SettingsLoadReport LoadSettings(Settings& settings, SettingsImage& image, const std::string& path = "rankora.ini",
                                bool create_when_missing = true);

/// The same from the text of a settings file; creates no file.
SettingsLoadReport LoadSettingsText(std::string_view text, Settings& settings, SettingsImage& image);

/// The report for the user, one line each, naming the file at `path`;
/// empty when there is nothing to say.
std::vector<std::string> DescribeLoadReport(const SettingsLoadReport& report, std::string_view path);

/// Whether `value` is one a text setting can take; false with a clause in
/// `reason` (only the order of the tie-breakers and the zones have a form
/// to keep).
bool CheckSettingText(SettingId id, std::string_view value, std::string& reason);

/// Sets a stored setting and writes its text into the image (in place, or
/// appended to its section; the section is appended when missing). Changes
/// nothing when a flag or number is given a text that is not a whole number,
/// or a text setting a value CheckSettingText refuses.
/// Derives the output encoding again when one of its two sources changes.
void ChangeSetting(Settings& settings, SettingsImage& image, SettingId id, std::int64_t value);
void ChangeSetting(Settings& settings, SettingsImage& image, SettingId id, std::string_view value);

/// The same for a key given as text; changes nothing when `key` is not a
/// stored key of `section`.
void ChangeSetting(Settings& settings, SettingsImage& image, std::string_view section, std::string_view key,
                   std::int64_t value);
void ChangeSetting(Settings& settings, SettingsImage& image, std::string_view section, std::string_view key,
                   std::string_view value);

/// Replaces the point adjustments in `settings` and in the image (their
/// section is appended when missing, and dropped when it is left empty).
void ChangeAdjustments(Settings& settings, SettingsImage& image, std::vector<PointAdjustment> adjustments);

/// Writes the image to `path`, replacing the file whole (through a temporary
/// file in the same folder renamed over it; through a symbolic link, the file
/// it points to is replaced). Returns false and says why in `error` when the
/// file could not be written; the old file is then left as it was.
bool SaveSettings(const SettingsImage& image, std::string& error, const std::string& path = "rankora.ini");

/// The text SaveSettings writes for `image`.
std::string SettingsText(const SettingsImage& image);

}  // namespace rankora
