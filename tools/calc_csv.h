#pragma once
// CSV as RFC 4180 writes it: fields separated by ',', quoted with '"' where they hold a ',', a '"'
// or a line break, a '"' inside a quoted field doubled, records ended by CRLF; or, as a Polish
// spreadsheet saves it, the same with ';' between fields and decimal commas.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace korvante {

// Reads records one by one; accepts LF or CRLF line ends and skips a UTF-8 byte-order mark. The
// first ',' or ';' outside quotes in the first record is the separator of the whole input.
class CsvReader {
 public:
  // A separator of 0 is found in the first record; any other is fixed.
  explicit CsvReader(std::istream& in, char separator = 0) : in_(in), separator_(separator) {}
  // The next record; false at the end of the input.
  bool Next(std::vector<std::string>& fields);
  // The line on which the last record began, counted from 1.
  int Line() const { return recordLine_; }
  // The last record's quoted field ran to the end of the input.
  bool Unterminated() const { return unterminated_; }
  size_t BytesRead() const { return bytes_; }
  // The separator found in the first record; ',' when it held neither.
  char Separator() const { return separator_ ? separator_ : ','; }
  // Whether the first record held a separator at all.
  bool SeparatorSeen() const { return separator_ != 0; }

 private:
  int Get();
  int Peek();
  std::istream& in_;
  int line_ = 1, recordLine_ = 0;
  size_t bytes_ = 0;
  std::string pending_;  // read ahead, last character first
  bool started_ = false, unterminated_ = false;
  char separator_;
  bool firstRecord_ = true;
};

void AppendCsvField(std::string& out, std::string_view field, char separator = ',');
// The fields joined by the separator and ended by CRLF.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields, char separator = ',');
// Fields written each after a ',' (",1.5,true,\"a,b\"") appended each after `separator`; with ';' a
// number's decimal point becomes a comma.
void AppendReseparated(std::string& out, std::string_view commaFields, char separator);

}  // namespace korvante
