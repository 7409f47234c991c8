#pragma once
// CSV as RFC 4180 writes it: fields separated by ',', quoted with '"' where they hold a ',', a '"'
// or a line break, a '"' inside a quoted field doubled, records ended by CRLF.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace korvante {

// Reads records one by one; accepts LF or CRLF line ends and skips a UTF-8 byte-order mark.
class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}
  // The next record; false at the end of the input.
  bool Next(std::vector<std::string>& fields);
  // The line on which the last record began, counted from 1.
  int Line() const { return recordLine_; }
  // The last record's quoted field ran to the end of the input.
  bool Unterminated() const { return unterminated_; }
  size_t BytesRead() const { return bytes_; }

 private:
  int Get();
  int Peek();
  std::istream& in_;
  int line_ = 1, recordLine_ = 0;
  size_t bytes_ = 0;
  std::string pending_;  // read ahead, last character first
  bool started_ = false, unterminated_ = false;
};

void AppendCsvField(std::string& out, std::string_view field);
// The fields joined by ',' and ended by CRLF.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields);

}  // namespace korvante
