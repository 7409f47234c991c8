#pragma once
// One JSON object of korvante-calc's output, written through a small buffer.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "tools/json_text.h"

namespace korvante {

// Writes "name": value pairs of one record through a small buffer; names are plain identifiers.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) {}
  // A number that is not finite as null.
  template <size_t N, typename Real, typename = std::enable_if_t<std::is_floating_point_v<Real>>>
  void Add(const char (&name)[N], Real v) {
    Name(name);
    if (std::isfinite(v))
      p_ = WriteGeneral9(p_, v);
    else
      Put("null");
  }
  // None as null.
  template <size_t N>
  void Add(const char (&name)[N], const std::optional<double>& v) {
    Add(name, v ? *v : std::numeric_limits<double>::quiet_NaN());
  }
  template <size_t N>
  void Add(const char (&name)[N], int32_t v) {
    Name(name);
    p_ = std::to_chars(p_, p_ + 16, v).ptr;
  }
  template <size_t N>
  void Add(const char (&name)[N], bool v) {
    Name(name);
    if (v)
      Put("true");
    else
      Put("false");
  }
  template <size_t N>
  void Add(const char (&name)[N], const std::string& v) {
    Name(name);
    Flush();
    AppendJsonString(out_, v);
  }
  void Close() {
    if (first_) Put("{");
    Put("}");
    Flush();
  }

 private:
  static constexpr size_t kRoom = 64;  // a name and a value
  template <size_t N>
  void Name(const char (&name)[N]) {
    static_assert(N + 8 < kRoom / 2);
    if (size_t(buf_ + sizeof buf_ - p_) < kRoom) Flush();
    if (first_)
      Put("{\"");
    else
      Put(", \"");
    first_ = false;
    std::memcpy(p_, name, N - 1);
    p_ += N - 1;
    Put("\": ");
  }
  template <size_t N>
  void Put(const char (&text)[N]) {
    std::memcpy(p_, text, N - 1);
    p_ += N - 1;
  }
  void Flush() {
    out_.append(buf_, p_);
    p_ = buf_;
  }
  std::string& out_;
  char buf_[1024];
  char* p_ = buf_;
  bool first_ = true;
};

}  // namespace korvante
