#pragma once

// Splitting decoded cross-table text into records of cells.
//
// The rules: a record ends at CR LF, LF or CR; an empty line is a record with
// no cells, a line of blanks a record with one cell, and one line break at
// the end of the text adds no record. Cells are split at the separator and
// keep the blanks around them. A cell that begins with a double quote runs to
// the closing quote: separators and line breaks inside belong to it, and two
// quotes inside stand for one. Text after the closing quote, up to the next
// separator or line end, is kept after the quoted part; a quote that is never
// closed takes the rest of the text. A quote anywhere else is an ordinary
// character.
//
// The separator is one character, which the caller has checked; it may take
// several bytes.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace rankora {

struct CsvRecordCount {
  std::size_t records = 0;
  /// The first record from the one asked for on that has no cells, or npos.
  std::size_t first_empty = std::string_view::npos;
};

/// Counts the records of `text` without keeping any of them, and finds the
/// first record with no cells among those numbered `empty_from` (0-based)
/// and later.
CsvRecordCount CountCsvRecords(std::string_view text, std::string_view separator, std::size_t empty_from);

/// The cells of one record, for a reader that needs them all at once.
struct CsvCells {
  std::vector<std::string_view> cells;  // views into the text, or into `unquoted`
  std::deque<std::string> unquoted;     // quoted cells that are no plain slice of the text
};

/// Reads a text record by record and cell by cell, in one pass. Cells are
/// views into the text; only a quoted cell with a doubled quote or text after
/// its closing quote is copied.
class CsvCursor {
 public:
  CsvCursor(std::string_view text, std::string_view separator) : text_(text), separator_(separator) {}

  /// Moves to the next record, past whatever is left of the current one.
  /// Returns false when no record is left.
  bool StartRecord();

  /// Whether the current record has a cell left to read.
  bool HasCell() const { return has_cell_; }

  /// Reads the next cell of the current record (HasCell() must be true).
  /// The view points into the text, or into `copy`, which it then replaces.
  std::string_view NextCell(std::string& copy) { return TakeCell(ReadCell(&copy)); }

  /// Passes over the next cell of the current record (HasCell() must be true).
  void SkipCell() { TakeCell(ReadCell(nullptr)); }

  /// Reads the cells left in the current record into `out`, replacing what
  /// it held. They stay valid while the text and `out` are unchanged.
  void ReadRestOfRecord(CsvCells& out);

  /// The text from the next cell on, for a caller that reads a plain cell
  /// in place.
  std::string_view Rest() const { return std::string_view(text_.data() + pos_, text_.size() - pos_); }

  /// Moves past a cell of `length` bytes read from Rest(), which the caller
  /// has seen to end at a separator, a line break or the end of the text,
  /// and not to begin with a double quote.
  void SkipPlainCell(std::size_t length) {
    pos_ += length;
    TakeCell({});
  }

  /// Where the cursor stands, in bytes from the start of the text.
  std::size_t offset() const { return pos_; }

 private:
  static bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
  bool AtEnd() const { return pos_ == text_.size(); }

  // A line break ends the record even where the separator would match it.
  bool AtSeparator() const {
    if (AtEnd() || separator_.empty() || text_[pos_] != separator_.front() || IsLineBreak(text_[pos_])) return false;
    return separator_.size() == 1 || text_.substr(pos_, separator_.size()) == separator_;
  }

  // Moves past the separator after a cell, if there is one.
  std::string_view TakeCell(std::string_view cell) {
    has_cell_ = AtSeparator();
    if (has_cell_) pos_ += separator_.size();
    return cell;
  }

  std::string_view ReadCell(std::string* copy);
  std::string_view ReadPlain();
  std::string_view ReadQuoted(std::string* copy);

  std::string_view text_;
  std::string_view separator_;
  std::size_t pos_ = 0;
  bool in_record_ = false;
  bool has_cell_ = false;
};

/// The cells of the first record of `text` into `out`, replacing what it
/// held: for a caller that holds one line.
void SplitCsvRecord(std::string_view text, std::string_view separator, CsvCells& out);

}  // namespace rankora
