/*
 * Reads and writes case files: UTF-8 JSON with a format tag, a version and an "inputs" object of
 * named texts. Reading runs ParseJson's size, encoding and syntax checks, then CheckHeader, then
 * per-name value checks, then a trial CalcCase; any failure throws CaseFileError naming the path.
 * Numbers use the caller's decimal separator in memory and '.' in the file, converted both ways by
 * SwapSeparator. Writing builds the whole text first, then replaces the file through a renamed
 * temporary.
 */
#include "tools/case_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/scoped_value.h"
#include "text/numtext.h"

namespace korvante {

namespace {

using Json = nlohmann::ordered_json;  // keeps the order of the file

std::string Quoted(std::string_view text) { return "\u201E" + std::string(text) + "\u201D"; }

[[noreturn]] void FailRead(const std::string& path, const std::string& problem) {
  throw CaseFileError("Nie mo\u017Cna otworzy\u0107 pliku " + Quoted(path) + ": " + problem);
}

[[noreturn]] void FailWrite(const std::string& path, const std::string& problem) {
  throw CaseFileError("Nie mo\u017Cna zapisa\u0107 pliku " + Quoted(path) + ": " + problem);
}

std::string SystemReason(int error) {
  switch (error) {
    case ENOENT: return "nie ma takiego pliku ani folderu";
    case EACCES:
    case EPERM: return "brak uprawnie\u0144";
    case EROFS: return "system plik\u00F3w jest tylko do odczytu";
    case ENOSPC:
    case EDQUOT: return "brak miejsca na dysku";
    case EISDIR: return "to jest folder";
    case ENOTDIR: return "cz\u0119\u015B\u0107 \u015Bcie\u017Cki nie jest folderem";
    case ENAMETOOLONG: return "za d\u0142uga nazwa";
    case EIO: return "b\u0142\u0105d urz\u0105dzenia";
    default: return "b\u0142\u0105d systemu nr " + std::to_string(error);
  }
}

// Valid UTF-8 without NUL bytes: what a person's text editor writes.
bool IsUtf8Text(std::string_view s) {
  // Checks one encoded character per step; a NUL, stray continuation byte, lead byte F8 or above,
  // cut-off sequence, overlong form, surrogate or value above U+10FFFF fails the whole text.
  for (size_t i = 0; i < s.size();) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    if (lead == 0) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t more;
    uint32_t least;
    if ((lead & 0xE0) == 0xC0)
      more = 1, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
      more = 2, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
      more = 3, least = 0x10000;
    else
      return false;
    // Keeps the lead byte's payload bits, masked by 0x1F, 0x0F or 0x07: for C3 A9, 0xC3 & 0x1F =
    // 3, and 3 << 6 | 0x29 = 0xE9, which is at least 0x80, so it passes.
    uint32_t code = lead & (0x3Fu >> more);
    for (size_t k = 1; k <= more; ++k) {
      if (i + k >= s.size()) return false;
      const unsigned char next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the least value 0x80, so overlong forms fail here.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

// "wierszu L, kolumnie C" of a byte offset, the column counted in characters.
std::string Place(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  // Only bytes not starting with bits 10 are counted, so a multi-byte letter moves the column by
  // one: the offset just after "ża" gives column 3.
  const auto column = 1 + std::count_if(before.begin() + lineStart, before.end(),
                                        [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; });
  return "wierszu " + std::to_string(line) + ", kolumnie " + std::to_string(column);
}

// The text with its decimal separator swapped when, and only when, it is a number with the first.
std::string SwapSeparator(const std::string& text, char from, char to) {
  if (from == to || text.find(from) == std::string::npos) return text;
  {
    // StrToFloat runs while a ScopedValue holds DecimalSeparator at from; text it rejects keeps
    // its characters, so with '.' to ',' "2.5" becomes "2,5" but a non-number containing '.'
    // stays.
    const ScopedValue<char> scope(DecimalSeparator, from);
    try {
      StrToFloat(text);
    } catch (const ConversionError&) {
      return text;
    }
  }
  std::string out = text;
  std::replace(out.begin(), out.end(), from, to);
  return out;
}

Json ParseJson(std::string_view bytes, const std::string& path) {
  // The cheap checks come first, so the parser only sees readable text of at most
  // kCaseFileMaxBytes.
  if (bytes.empty()) FailRead(path, "plik jest pusty");
  if (bytes.size() > kCaseFileMaxBytes) FailRead(path, "plik jest wi\u0119kszy ni\u017C 1 MB");
  if (!IsUtf8Text(bytes)) FailRead(path, "to nie jest tekst UTF-8 (plik binarny?)");
  try {
    return Json::parse(bytes);
  } catch (const Json::parse_error& e) {
    // A parser position past the last byte means the text ended early, so the end is reported;
    // otherwise the position is stepped back by one for Place.
    if (e.byte > bytes.size()) FailRead(path, "plik urywa si\u0119 w " + Place(bytes, bytes.size()));
    FailRead(path, "b\u0142\u0105d sk\u0142adni JSON w " + Place(bytes, e.byte - 1));
  }
}

void CheckHeader(const Json& root, const std::string& path) {
  const char* const notCase = "to nie jest plik przekroju KORVANTE";
  if (!root.is_object()) FailRead(path, notCase);
  const auto format = root.find("format");
  if (format == root.end() || !format->is_string()) FailRead(path, std::string(notCase) + " (brak pola \u201Eformat\u201D)");
  if (*format != kCaseFormat)
    FailRead(path, std::string(notCase) + " (format " + Quoted(format->get<std::string>()) + ")");
  const auto version = root.find("version");
  // Versions must be integers from 1 to kCaseVersion; a later one is refused whole rather than
  // read in part.
  if (version == root.end() || !version->is_number_integer() || *version < 1)
    FailRead(path, "brak poprawnego numeru wersji");
  if (*version > kCaseVersion)
    FailRead(path, "plik jest w wersji " + version->dump() + ", a ten program czyta wersj\u0119 " +
                       std::to_string(kCaseVersion) + "; potrzebna jest nowsza wersja programu KORVANTE");
}

}  // namespace

const std::vector<std::string_view>& WindowSettingNames() {
  static const std::vector<std::string_view> names = {"OtulinaKlasaKonstrukcji", "OtulinaZywotnosc", "OtulinaPlyta",
                                                      "OtulinaKontrola", "OtulinaDeltaCdev"};
  return names;
}

CaseInputs ParseCaseFile(std::string_view bytes, const std::string& path, char separator, CaseInputs* settings) {
  const Json root = ParseJson(bytes, path);
  CheckHeader(root, path);
  const auto inputs = root.find("inputs");
  if (inputs == root.end() || !inputs->is_object()) FailRead(path, "brak obiektu \u201Einputs\u201D");
  CaseInputs out, window;
  // Window setting names are tested before IsInputName, so they pass though the calculation does
  // not know them; they go to window, unchecked apart from being strings.
  for (const auto& [name, value] : inputs->items()) {
    const auto& own = WindowSettingNames();
    if (std::find(own.begin(), own.end(), name) != own.end()) {
      if (!value.is_string()) FailRead(path, "warto\u015B\u0107 " + Quoted(name) + " nie jest tekstem w cudzys\u0142owie");
      window.emplace_back(name, SwapSeparator(value.get<std::string>(), '.', separator));
      continue;
    }
    if (!IsInputName(name)) FailRead(path, "nieznana nazwa " + Quoted(name));
    // The grid input alone is a JSON boolean, stored as "true" or "false"; title texts stay
    // verbatim and every other value gets the caller's separator.
    if (name == kGridName) {
      if (!value.is_boolean()) FailRead(path, "warto\u015B\u0107 CB_Kratki musi by\u0107 true albo false");
      out.emplace_back(name, value.get<bool>() ? "true" : "false");
    } else {
      if (!value.is_string()) FailRead(path, "warto\u015B\u0107 " + Quoted(name) + " nie jest tekstem w cudzys\u0142owie");
      const std::string text = value.get<std::string>();
      out.emplace_back(name, IsTitleName(name) ? text : SwapSeparator(text, '.', separator));
    }
  }
  // A file from before the serviceability box had its own name: its one box asked for both sheets.
  const auto named = [&out](std::string_view name) {
    return std::find_if(out.begin(), out.end(), [name](const auto& input) { return input.first == name; });
  };
  // A file with "scinanie" but no "sgu" gets "sgu" with the same text; a file that has both keeps
  // its own.
  if (const auto shear = named("scinanie"); shear != out.end() && named("sgu") == out.end()) {
    std::string both = shear->second;
    out.emplace_back("sgu", std::move(both));
  }
  // A throwaway CalcCase takes every input, so a bad value surfaces now as a read error, not at
  // calculation time.
  try {
    CalcCase check;
    AddInputs(check, out);
  } catch (const CalcUsageError& e) {
    std::string problem = e.what();
    // The message follows "path: ", so an initial ASCII capital is lowered.
    if (!problem.empty() && problem[0] >= 'A' && problem[0] <= 'Z') problem[0] = char(problem[0] - 'A' + 'a');
    FailRead(path, problem);
  }
  // Settings are handed over only after every check, so a failed read leaves the caller's settings
  // untouched.
  if (settings != nullptr) *settings = std::move(window);
  return out;
}

CaseInputs ReadCaseFile(const std::string& path, char separator, CaseInputs* settings) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FailRead(path, SystemReason(errno));
  std::string bytes;
  struct stat st {};
  // A folder can be opened for reading, so fstat turns it into EISDIR before any read.
  int error = fstat(fd, &st) == 0 ? 0 : errno;
  if (error == 0 && S_ISDIR(st.st_mode)) error = EISDIR;
  // One byte past the limit is enough to know a file is too large.
  for (char buf[65536]; error == 0 && bytes.size() <= kCaseFileMaxBytes;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    // A read interrupted by a signal is retried; end of file or an error ends the loop.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes.append(buf, size_t(n));
  }
  close(fd);
  if (error != 0) FailRead(path, SystemReason(error));
  return ParseCaseFile(bytes, path, separator, settings);
}

std::string CaseFileText(const CaseInputs& inputs, char separator) {
  Json values = Json::object();
  for (const auto& [name, text] : inputs) {
    // Any grid text other than "true" is written as false.
    if (name == kGridName)
      values[name] = text == "true";
    else
      values[name] = IsTitleName(name) ? text : SwapSeparator(text, separator, '.');
  }
  Json root;
  root["format"] = kCaseFormat;
  root["version"] = kCaseVersion;
  root["inputs"] = std::move(values);
  // The replace handler substitutes invalid UTF-8 instead of throwing.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void WriteCaseFile(const std::string& path, const CaseInputs& inputs, char separator) {
  namespace fs = std::filesystem;
  const std::string text = CaseFileText(inputs, separator);
  fs::path target = path;
  std::error_code ec;
  // A link stays a link: the file it points to is replaced.
  if (fs::is_symlink(target, ec)) {
    const fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // The temporary sits beside the target, so rename stays on one file system and swaps the file in
  // one step.
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) FailWrite(path, SystemReason(errno));
  struct stat old {};
  mode_t mode;
  // An existing file's permission bits carry over; otherwise 0666 less the umask, which is read by
  // setting and at once restoring it: a mask of 022 gives 0644.
  if (stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  int error = 0;
  for (size_t done = 0; error == 0 && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    else done += size_t(n);
  }
  // The mode is set and the data flushed before rename, so the target name never points at a
  // partial file.
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temp.c_str(), target.c_str()) != 0) error = errno;
  // On failure the temporary is removed and the target keeps its old contents; the message names
  // the path as given.
  if (error != 0) {
    unlink(temp.c_str());
    FailWrite(path, SystemReason(error));
  }
}

void AddTitleInputs(CaseInputs& inputs, const TitleBlock& title) {
  const std::string* const texts[] = {&title.projekt, &title.element, &title.projektant, &title.data};
  // The four texts pair with TitleNames() by position.
  for (size_t i = 0; i < std::size(texts); ++i) inputs.emplace_back(TitleNames().at(i), *texts[i]);
}

void AddInputs(CalcCase& c, const CaseInputs& inputs) {
  for (const auto& [name, text] : inputs) AddItem(c, name, text);
}

}  // namespace korvante
