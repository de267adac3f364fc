#include "input/csv_splitter.h"

// Two steps over the same scanner: finding the records only skips over the
// cells, and each record is split when it is needed. Neither keeps every cell
// of the file at once, and only a quoted cell with a doubled quote or text
// after its closing quote needs a copy.

namespace rankora {

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

class Scanner {
 public:
  Scanner(std::string_view text, std::string_view separator) : text_(text), separator_(separator) {}

  std::size_t pos() const { return pos_; }
  bool AtEnd() const { return pos_ == text_.size(); }
  bool AtLineBreak() const { return !AtEnd() && IsLineBreak(text_[pos_]); }

  // A line break ends the record even where the separator would match it.
  bool AtSeparator() const {
    if (separator_.empty() || AtEnd() || text_[pos_] != separator_.front() || IsLineBreak(text_[pos_])) return false;
    return separator_.size() == 1 || text_.substr(pos_, separator_.size()) == separator_;
  }

  void SkipSeparator() { pos_ += separator_.size(); }

  void SkipLineBreak() {
    const bool crlf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
  }

  // Reads one cell. Its text is a view into the scanned text, or, where it is
  // not one slice of it, into a copy kept in `unquoted`. Without `unquoted`
  // the cell is only passed over and the text returned means nothing.
  std::string_view ReadCell(std::deque<std::string>* unquoted) {
    if (!AtEnd() && text_[pos_] == '"' && !AtSeparator()) return ReadQuoted(unquoted);
    return ReadPlain();
  }

 private:
  // Up to the next separator, line break or the end of the text.
  std::string_view ReadPlain() {
    const std::size_t begin = pos_;
    const char first = separator_.empty() ? '\n' : separator_.front();
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (IsLineBreak(c) || (c == first && AtSeparator())) break;
      ++pos_;
    }
    return text_.substr(begin, pos_ - begin);
  }

  std::string_view ReadQuoted(std::deque<std::string>* unquoted) {
    ++pos_;  // the opening quote
    Piecer cell{unquoted};
    for (;;) {
      const std::size_t quote = text_.find('"', pos_);
      const bool closed = quote != std::string_view::npos;
      const bool doubled = closed && quote + 1 < text_.size() && text_[quote + 1] == '"';
      const std::size_t stop = closed ? quote + (doubled ? 1 : 0) : text_.size();
      cell.Append(text_.substr(pos_, stop - pos_));
      pos_ = closed ? quote + (doubled ? 2 : 1) : text_.size();
      if (!doubled) break;
    }
    cell.Append(ReadPlain());
    return cell.text();
  }

  // A cell's text built from pieces, copied only once it stops being one slice.
  class Piecer {
   public:
    explicit Piecer(std::deque<std::string>* unquoted) : unquoted_(unquoted) {}
    void Append(std::string_view piece) {
      if (piece.empty() || unquoted_ == nullptr) return;
      if (own_ == nullptr && slice_.empty()) {
        slice_ = piece;
        return;
      }
      if (own_ == nullptr) own_ = &unquoted_->emplace_back(slice_);
      own_->append(piece);
    }
    std::string_view text() const { return own_ != nullptr ? std::string_view(*own_) : slice_; }

   private:
    std::deque<std::string>* unquoted_;
    std::string_view slice_;
    std::string* own_ = nullptr;
  };

  std::string_view text_;
  std::string_view separator_;
  std::size_t pos_ = 0;
};

// Reads the cells of the record at the scanner, up to its line break or the
// end; calls `take` with each. Returns the number of cells.
template <typename Take>
std::size_t ScanRecord(Scanner& scanner, std::deque<std::string>* unquoted, Take take) {
  if (scanner.AtEnd() || scanner.AtLineBreak()) return 0;
  std::size_t count = 0;
  for (;;) {
    take(scanner.ReadCell(unquoted));
    ++count;
    if (!scanner.AtSeparator()) return count;
    scanner.SkipSeparator();
  }
}

}  // namespace

std::vector<CsvRecord> FindCsvRecords(std::string_view text, std::string_view separator) {
  std::vector<CsvRecord> records;
  Scanner scanner(text, separator);
  while (!scanner.AtEnd()) {
    const std::size_t begin = scanner.pos();
    const std::size_t cells = ScanRecord(scanner, nullptr, [](std::string_view) {});
    records.push_back({text.substr(begin, scanner.pos() - begin), cells});
    if (!scanner.AtEnd()) scanner.SkipLineBreak();
  }
  return records;
}

void SplitCsvRecord(std::string_view record, std::string_view separator, CsvCells& out) {
  out.cells.clear();
  out.unquoted.clear();
  Scanner scanner(record, separator);
  ScanRecord(scanner, &out.unquoted, [&out](std::string_view cell) { out.cells.push_back(cell); });
}

}  // namespace rankora
