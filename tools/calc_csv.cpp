/*
 * Reads and writes korvante-calc's CSV. CsvReader splits a stream into records, one per Next call,
 * and reads ahead through pending_ so that it can skip a byte-order mark. It takes the separator
 * from the first record and keeps it for the rest of the input. AppendCsvField and AppendCsvRecord
 * write fields back, quoted where needed, and AppendReseparated converts comma-joined result
 * fields to the input's separator.
 */
#include "tools/calc_csv.h"

#include <algorithm>
#include <sstream>

namespace korvante {

int CsvReader::Get() {
  if (!pending_.empty()) {
    // Returned as unsigned char, so a byte of 0x80 or above is never taken for EOF; bytes_ counts
    // only stream reads, since pending bytes were counted when first read.
    const int c = static_cast<unsigned char>(pending_.back());
    pending_.pop_back();
    return c;
  }
  const int c = in_.get();
  if (c != std::char_traits<char>::eof()) ++bytes_;
  return c;
}

int CsvReader::Peek() {
  return pending_.empty() ? in_.peek() : static_cast<unsigned char>(pending_.back());
}

bool CsvReader::Next(std::vector<std::string>& fields) {
  constexpr int kEof = std::char_traits<char>::eof();
  fields.clear();
  if (!started_) {
    started_ = true;
    std::string head;
    for (int i = 0; i < 3 && in_.peek() != kEof; ++i) head += char(Get());
    // Anything other than the mark goes back reversed, so Get returns it in order: head "a,b"
    // becomes pending "b,a" and 'a' pops first.
    if (head != "\xEF\xBB\xBF") pending_.assign(head.rbegin(), head.rend());
  }
  int c = Get();
  if (c == kEof) return false;
  recordLine_ = line_;
  unterminated_ = false;
  std::string field;
  bool quoted = false;  // inside a quoted field
  for (;; c = Get()) {
    if (quoted) {
      if (c == kEof) {
        unterminated_ = true;
        break;
      }
      if (c == '"') {
        // A doubled quote is one literal quote; a single quote closes the quoting, and characters
        // after it are still appended to the field.
        if (Peek() == '"') {
          Get();
          field += '"';
        } else {
          quoted = false;
        }
        continue;
      }
      if (c == '\n') ++line_;
      field += char(c);
      continue;
    }
    if (c == kEof || c == '\n') {
      if (c == '\n') ++line_;
      break;
    }
    // A CR right before LF or at EOF is dropped; a lone CR stays in the field.
    if (c == '\r' && (Peek() == '\n' || Peek() == kEof)) continue;
    // Only the first record may set the separator, and only while none is known; a separator given
    // to the constructor never changes.
    if ((c == ',' || c == ';') && separator_ == 0 && firstRecord_) separator_ = char(c);
    if (c == Separator()) {
      fields.push_back(std::move(field));
      field.clear();
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else {
      field += char(c);
    }
  }
  fields.push_back(std::move(field));
  firstRecord_ = false;
  return true;
}

void AppendCsvField(std::string& out, std::string_view field, char separator) {
  // The '\0' ends the array as a C string for find_first_of, so the special characters are the
  // separator, the quote, CR and LF.
  const char special[] = {separator, '"', '\r', '\n', '\0'};
  if (field.find_first_of(special) == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char ch : field) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields, char separator) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    AppendCsvField(out, fields[i], separator);
  }
  out += "\r\n";
}

namespace {

// A number as the results write it: digits, a sign, a point and an exponent only.
bool IsNumber(std::string_view field) {
  return !field.empty() && field.find_first_not_of("0123456789+-.eE") == std::string_view::npos &&
         field.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

void AppendReseparated(std::string& out, std::string_view commaFields, char separator) {
  if (separator == ',') {
    out += commaFields;
    return;
  }
  if (commaFields.empty()) return;
  // Drops the leading ',' and reads the rest with ',' fixed as the separator: ",1.5,true" with ';'
  // becomes ";1,5;true", and "," becomes ";".
  std::istringstream in{std::string(commaFields.substr(1))};
  CsvReader reader(in, ',');
  std::vector<std::string> fields;
  if (!reader.Next(fields)) fields.assign(1, std::string());
  for (std::string& field : fields) {
    if (IsNumber(field)) std::replace(field.begin(), field.end(), '.', ',');
    out += separator;
    AppendCsvField(out, field, separator);
  }
}

}  // namespace korvante
