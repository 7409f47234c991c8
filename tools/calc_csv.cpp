#include "tools/calc_csv.h"

namespace korvante {

int CsvReader::Get() {
  if (!pending_.empty()) {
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
    if (c == '\r' && (Peek() == '\n' || Peek() == kEof)) continue;
    if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else {
      field += char(c);
    }
  }
  fields.push_back(std::move(field));
  return true;
}

void AppendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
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

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    AppendCsvField(out, fields[i]);
  }
  out += "\r\n";
}

}  // namespace korvante
