// The two glyph tables and their loading from the stroke-font files.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "drawing/drawing_engine.h"
#include "text/errors.h"

namespace korvante {

GlyphRecord RomansGlyphs[256];
GlyphRecord GreeksGlyphs[256];

void ResetGlyphTables() {
  std::memset(RomansGlyphs, 0, sizeof RomansGlyphs);
  std::memset(GreeksGlyphs, 0, sizeof GreeksGlyphs);
}

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

void LoadGlyphFile(const std::string& path, GlyphRecord (&table)[256]) {
  // The closer shuts the file on every throw below.
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    throw IoError((errno == ENOENT ? "Nie znaleziono pliku " : "Nie można otworzyć pliku ") + path);
  }
  for (GlyphRecord& entry : table) {
    unsigned char buffer[sizeof(GlyphRecord)];
    // A short read is either a read error or the end of the file; the records copied before it
    // stay in the table.
    if (std::fread(buffer, 1, sizeof buffer, file.get()) != sizeof buffer) {
      if (std::ferror(file.get())) throw IoError("Błąd odczytu pliku " + path);
      throw IoError("Odczyt poza końcem pliku " + path);
    }
    // The file holds the packed 608-byte records byte for byte.
    std::memcpy(&entry, buffer, sizeof buffer);
  }
  // Releasing first keeps the closer from closing the file a second time, so a failed close can be
  // reported.
  if (std::fclose(file.release()) != 0) throw IoError("Błąd zamknięcia pliku " + path);
}

std::string ProgramFolder() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // On failure the folder is empty and the fonts are looked for under "Dane/" relative to the
  // working directory.
  if (n <= 0) return {};
  std::string path(buffer, size_t(n));
  // With no '/' at all, npos + 1 wraps to 0 and the result is empty.
  return path.substr(0, path.rfind('/') + 1);
}

void LoadStrokeFonts() {
  // Both files are tried, so one bad file still leaves the other font usable.
  const std::string folder = ProgramFolder() + "Dane/";
  std::string messages;
  for (auto [name, table] : {std::pair{"Romans100.Lzs", &RomansGlyphs},
                             std::pair{"Greeks100.Lzs", &GreeksGlyphs}}) {
    try {
      LoadGlyphFile(folder + name, *table);
    } catch (const IoError& e) {
      // Each file's message goes on its own line, and the combined error is thrown only after both
      // files have been tried.
      messages += (messages.empty() ? "" : "\n") + std::string(e.what());
    }
  }
  if (!messages.empty()) throw IoError(messages);
}

}  // namespace korvante
