// Turns the Hershey simplex Roman and Greek data into the two stroke-font files
// (256 records of 608 bytes) and writes the Hershey acknowledgement beside them.
// Usage: korvante_fontgen <hershey folder> <output folder> <acknowledgement file>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "hershey.h"

namespace fontgen {
namespace {

#pragma pack(push, 1)
struct Record {
  int32_t StrokeCount = 0;
  float Advance = 0;
  uint8_t X1[150] = {}, Y1[150] = {}, X2[150] = {}, Y2[150] = {};
};
#pragma pack(pop)
static_assert(sizeof(Record) == 608);
using Font = std::array<Record, 256>;

// The whole glyph cell, from the lowest descender (7 units under the baseline) to the top of
// an accented capital (32 Hershey units), becomes 100 font units: the sheets' text rows and
// columns are laid out for that height. The lowest descender stands on the reference point.
constexpr double kScale = 100.0 / 32.0;
constexpr double kBottom = 16;

uint8_t ToByte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

Record ToRecord(const Glyph& g) {
  Record r;
  r.Advance = float((g.right - g.left) * kScale);
  for (const Polyline& line : g.lines) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      uint8_t x1 = ToByte((line[i].x - g.left) * kScale), y1 = ToByte((kBottom - line[i].y) * kScale);
      uint8_t x2 = ToByte((line[i + 1].x - g.left) * kScale),
              y2 = ToByte((kBottom - line[i + 1].y) * kScale);
      if ((x1 == x2 && y1 == y2) || r.StrokeCount == 150) continue;
      int k = r.StrokeCount++;
      r.X1[k] = x1, r.Y1[k] = y1, r.X2[k] = x2, r.Y2[k] = y2;
    }
  }
  return r;
}

// a with b drawn dx further right.
Glyph Join(Glyph a, const Glyph& b, double dx) {
  for (const Polyline& l : b.lines) a.lines.push_back(Shifted(l, dx, 0));
  a.right = std::max(a.right, b.right + dx);
  return a;
}

Glyph Lines(double left, double right, std::vector<Polyline> lines) {
  return Glyph{left, right, std::move(lines)};
}

// Signs of the upper half of Windows-1250 that are not accented letters.
void AddSigns(std::map<int, Glyph>& g, const std::map<int, Glyph>& greek) {
  g[0xA0] = g[' '];
  g[0xAD] = g['-'];
  g[0x96] = g['-'];
  g[0x97] = Lines(-12, 12, {{{-10, 0}, {10, 0}}});
  g[0x91] = g['`'];
  g[0x92] = g['\''];
  g[0x93] = Join(g['`'], g['`'], 3);
  g[0x94] = Join(g['\''], g['\''], 3);
  g[0x82] = g[','];
  g[0x84] = Join(g[','], g[','], 3);
  g[0x85] = Join(Join(g['.'], g['.'], 5), g['.'], 10);
  g[0x8B] = Lines(-4, 4, {{{2, -4}, {-2, -1}, {2, 2}}});
  g[0x9B] = Lines(-4, 4, {{{-2, -4}, {2, -1}, {-2, 2}}});
  g[0xAB] = Lines(-6, 6, {{{0, -4}, {-4, -1}, {0, 2}}, {{4, -4}, {0, -1}, {4, 2}}});
  g[0xBB] = Lines(-6, 6, {{{-4, -4}, {0, -1}, {-4, 2}}, {{0, -4}, {4, -1}, {0, 2}}});
  g[0xB7] = Lines(-5, 5, {DotAt(0, -1.5)});
  g[0x95] = Lines(-6, 6, {{{0, -4}, {-2.5, -1.5}, {0, 1}, {2.5, -1.5}, {0, -4}}, {{0, -2.5}, {-1, -1.5}, {0, -0.5}, {1, -1.5}, {0, -2.5}}});
  g[0xB0] = Lines(-5, 5, {{{0, -12}, {-2, -11}, {-2.5, -9.5}, {-2, -8}, {0, -7}, {2, -8}, {2.5, -9.5}, {2, -11}, {0, -12}}});
  g[0xB1] = Lines(-13, 13, {{{0, -9}, {0, 5}}, {{-9, -2}, {9, -2}}, {{-9, 9}, {9, 9}}});
  g[0xD7] = Lines(-11, 11, {{{-6, -7}, {6, 5}}, {{6, -7}, {-6, 5}}});
  g[0xF7] = Lines(-13, 13, {{{-9, 0}, {9, 0}}, DotAt(0, -5), DotAt(0, 5)});
  g[0xA6] = Lines(-4, 4, {{{0, -16}, {0, -2}}, {{0, 2}, {0, 16}}});
  g[0xAC] = Lines(-13, 13, {{{-9, -2}, {9, -2}, {9, 3}}});
  g[0x80] = Join(g['C'], Lines(0, 0, {{{-11, -5}, {0, -5}}, {{-11, -1}, {0, -1}}}), 0);
  g[0xB5] = greek.at('l');  // mu
  g[0xDF] = greek.at('b');  // beta stands in for sharp s
  const std::pair<int, Accent> spacing[] = {{0xA8, Accent::Diaeresis}, {0xB4, Accent::Acute},
                                            {0xA1, Accent::Caron},     {0xA2, Accent::Breve},
                                            {0xFF, Accent::Dot},       {0xBD, Accent::DoubleAcute}};
  for (auto [code, accent] : spacing) {
    Glyph a{-5, 5, {}};
    for (const Polyline& p : AccentAbove(accent)) a.lines.push_back(Shifted(p, 0, -13.5));
    g[code] = a;
  }
  g[0xB2] = Compose(Glyph{-5, 5, {}}, ' ', Accent::Ogonek);
  g[0xB8] = Compose(Glyph{-5, 5, {}}, ' ', Accent::Cedilla);
}

std::map<int, Glyph> Latin(const std::map<int, Glyph>& roman, const std::map<int, Glyph>& greek) {
  std::map<int, Glyph> g = roman;
  for (const Decomposition& d : Cp1250Letters()) g[d.code] = Compose(roman.at(d.base), d.base, d.accent);
  AddSigns(g, greek);
  // Signs with no glyph (dagger, per mille, ...) still move the pen like a space.
  for (int code = 33; code < 256; ++code) {
    if (!g.count(code)) g[code] = roman.at(' ');
  }
  return g;
}

// The symbol-font layout: the Greek letter that each Latin letter stands for,
// as an index into Hershey's order Alpha ... Omega.
std::map<int, Glyph> GreekLayout(const std::map<int, Glyph>& latin, const std::map<int, Glyph>& greek) {
  //                      A  B  C   D  E  F   G  H  I  J  K  L   M   N   O   P   Q  R   S   T   U   V   W   X   Y   Z
  const int index[26] = {0, 1, 21, 3, 4, 20, 2, 6, 8, 7, 9, 10, 11, 12, 14, 15, 7, 16, 17, 18, 19, 17, 23, 13, 22, 5};
  std::map<int, Glyph> g = latin;
  for (int i = 0; i < 26; ++i) {
    g['A' + i] = greek.at('A' + index[i]);
    g['a' + i] = greek.at('a' + index[i]);
  }
  return g;
}

Font ToFont(const std::map<int, Glyph>& glyphs) {
  Font f{};
  for (const auto& [code, glyph] : glyphs) {
    if (code >= 0 && code < 256) f[code] = ToRecord(glyph);
  }
  return f;
}

void Write(const Font& f, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(f.data()), sizeof(Record) * f.size());
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace fontgen

int main(int argc, char** argv) {
  using namespace fontgen;
  if (argc != 4) {
    std::cerr << "usage: korvante_fontgen <hershey folder> <output folder> <acknowledgement>\n";
    return 2;
  }
  try {
    const std::filesystem::path src = argv[1], out = argv[2];
    std::map<int, Glyph> roman = ReadJhf((src / "rowmans.jhf").string());
    std::map<int, Glyph> greek = ReadJhf((src / "greeks.jhf").string());
    std::map<int, Glyph> latin = Latin(roman, greek);
    std::filesystem::create_directories(out);
    Write(ToFont(latin), out / "Romans100.Lzs");
    Write(ToFont(GreekLayout(latin, greek)), out / "Greeks100.Lzs");
    std::filesystem::copy_file(argv[3], out / "HERSHEY.txt",
                               std::filesystem::copy_options::overwrite_existing);
  } catch (const std::exception& e) {
    std::cerr << "korvante_fontgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
