#include "input/csv_splitter.h"

// One cursor walks the text once, cell after cell; nothing is kept per
// record. Counting the records of a text without double quotes needs no
// cells at all: its records are its lines.

#include <cstring>

namespace rankora {

namespace {

// The length of the line break at `pos`: CR LF counts as one.
std::size_t LineBreakLength(std::string_view text, std::size_t pos) {
  return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
}

// The next CR or LF from `pos` on, or the end of the text. Each kind is
// searched for with memchr and remembered until it is passed, so a text
// without any CR costs one search for it; an empty line costs none.
class LineBreakFinder {
 public:
  explicit LineBreakFinder(std::string_view text) : text_(text), next_lf_(Find('\n', 0)), next_cr_(Find('\r', 0)) {}
  std::size_t Next(std::size_t pos) {
    if (pos < text_.size() && (text_[pos] == '\n' || text_[pos] == '\r')) return pos;
    if (next_lf_ < pos) next_lf_ = Find('\n', pos);
    if (next_cr_ < pos) next_cr_ = Find('\r', pos);
    return next_lf_ < next_cr_ ? next_lf_ : next_cr_;
  }

 private:
  std::size_t Find(char c, std::size_t pos) const {
    const void* found = std::memchr(text_.data() + pos, c, text_.size() - pos);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
  }
  std::string_view text_;
  std::size_t next_lf_;
  std::size_t next_cr_;
};

CsvRecordCount CountLines(std::string_view text, std::size_t empty_from) {
  CsvRecordCount count;
  LineBreakFinder breaks(text);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = breaks.Next(pos);
    if (end == pos && count.records >= empty_from && count.first_empty == std::string_view::npos) {
      count.first_empty = count.records;
    }
    ++count.records;
    pos = end == text.size() ? end : end + LineBreakLength(text, end);
  }
  return count;
}

}  // namespace

CsvRecordCount CountCsvRecords(std::string_view text, std::string_view separator, std::size_t empty_from) {
  // Without a double quote no cell can hold a line break.
  if (text.find('"') == std::string_view::npos) return CountLines(text, empty_from);
  CsvRecordCount count;
  CsvCursor cursor(text, separator);
  while (cursor.StartRecord()) {
    if (!cursor.HasCell() && count.records >= empty_from && count.first_empty == std::string_view::npos) {
      count.first_empty = count.records;
    }
    ++count.records;
  }
  return count;
}

bool CsvCursor::StartRecord() {
  if (in_record_) {
    while (has_cell_) SkipCell();
    if (!AtEnd()) pos_ += LineBreakLength(text_, pos_);
  }
  in_record_ = !AtEnd();
  has_cell_ = in_record_ && !IsLineBreak(text_[pos_]);
  return in_record_;
}

void CsvCursor::ReadRestOfRecord(CsvCells& out) {
  out.cells.clear();
  out.unquoted.clear();
  std::string copy;
  while (has_cell_) {
    copy.clear();
    const std::string_view cell = NextCell(copy);
    if (cell.data() == copy.data() && !copy.empty()) {
      out.cells.push_back(out.unquoted.emplace_back(std::move(copy)));
    } else {
      out.cells.push_back(cell);
    }
  }
}

std::string_view CsvCursor::ReadCell(std::string* copy) {
  if (!AtEnd() && text_[pos_] == '"' && !AtSeparator()) return ReadQuoted(copy);
  return ReadPlain();
}

// Up to the next separator, line break or the end of the text.
std::string_view CsvCursor::ReadPlain() {
  const std::size_t begin = pos_;
  const char first = separator_.empty() ? '\n' : separator_.front();
  while (!AtEnd()) {
    const char c = text_[pos_];
    if (IsLineBreak(c) || (c == first && AtSeparator())) break;
    ++pos_;
  }
  return text_.substr(begin, pos_ - begin);
}

// A quoted cell stays a view into the text while it is one slice of it; a
// doubled quote or text after the closing quote makes it a copy. Without
// `copy` the cell is only passed over and the text returned means nothing.
std::string_view CsvCursor::ReadQuoted(std::string* copy) {
  ++pos_;  // the opening quote
  std::string_view slice;
  bool copied = false;
  const auto append = [&](std::string_view piece) {
    if (piece.empty() || copy == nullptr) return;
    if (!copied && slice.empty()) {
      slice = piece;
      return;
    }
    if (!copied) copy->assign(slice);
    copied = true;
    copy->append(piece);
  };
  for (;;) {
    const std::size_t quote = text_.find('"', pos_);
    const bool closed = quote != std::string_view::npos;
    const bool doubled = closed && quote + 1 < text_.size() && text_[quote + 1] == '"';
    const std::size_t stop = closed ? quote + (doubled ? 1 : 0) : text_.size();
    append(text_.substr(pos_, stop - pos_));
    pos_ = closed ? quote + (doubled ? 2 : 1) : text_.size();
    if (!doubled) break;
  }
  append(ReadPlain());
  return copied ? std::string_view(*copy) : slice;
}

void SplitCsvRecord(std::string_view text, std::string_view separator, CsvCells& out) {
  out.cells.clear();
  out.unquoted.clear();
  CsvCursor cursor(text, separator);
  if (cursor.StartRecord()) cursor.ReadRestOfRecord(out);
}

}  // namespace rankora
