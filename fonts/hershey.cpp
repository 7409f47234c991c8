/*
 * Reads Hershey .jhf stroke data into glyph maps keyed by character code, and builds accented
 * Windows-1250 letters by adding strokes to a base glyph. ReadJhf joins continuation lines into
 * one entry and hands each to ParseEntry. Compose strips the dot of i with Dotless, measures the
 * result with Bounds, and places a mark from AccentAbove, shifted to the glyph's centre and top,
 * or draws a hook, cedilla or stroke itself. Cp1250Letters supplies the code, base and accent
 * triples that a caller passes to Compose. All coordinates stay in Hershey units, with y growing
 * downwards.
 */
#include "hershey.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace fontgen {

namespace {

// With y downwards, the x-height and cap height are negative, above the baseline at 9. Hooks and
// cedillas hang from kBaseline, and accents sit on the heights.
constexpr double kBaseline = 9, kXHeight = -5, kCapHeight = -12;

// Each character holds one coordinate as its offset from 'R'. For example, 'F' gives -12 and 'X'
// gives 6. The first two characters are the left and right margins.
Glyph ParseEntry(const std::string& data) {
  // data: margins pair, then coordinate pairs; " R" lifts the pen.
  Glyph g;
  g.left = data[0] - 'R';
  g.right = data[1] - 'R';
  Polyline line;
  // The loop reads whole pairs only, so an odd trailing character is ignored. A pen-up never
  // stores an empty polyline, so two pen-ups in a row add nothing.
  for (size_t i = 2; i + 1 < data.size(); i += 2) {
    if (data[i] == ' ' && data[i + 1] == 'R') {
      if (!line.empty()) g.lines.push_back(line);
      line.clear();
      continue;
    }
    line.push_back({double(data[i] - 'R'), double(data[i + 1] - 'R')});
  }
  if (!line.empty()) g.lines.push_back(line);
  return g;
}

// The box starts inverted so that the first point sets every side. A glyph with no lines keeps the
// ±1e9 values, which Compose avoids by testing lines.empty(). Only the top (minY) is tracked,
// because accents need nothing lower.
struct Box {
  double minX = 1e9, maxX = -1e9, minY = 1e9;
};

Box Bounds(const Glyph& g) {
  Box box;
  for (const auto& l : g.lines) {
    for (const auto& p : l) {
      box.minX = std::min(box.minX, p.x);
      box.maxX = std::max(box.maxX, p.x);
      box.minY = std::min(box.minY, p.y);
    }
  }
  return box;
}

}  // namespace

Polyline Shifted(Polyline line, double dx, double dy) {
  for (auto& p : line) {
    p.x += dx;
    p.y += dy;
  }
  return line;
}

// Makes a closed diamond whose four corners are one unit from the centre; the last point repeats
// the first.
Polyline DotAt(double x, double y) {
  return {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}};
}

// Each shape rises from y = 0 up to about -3 around x = 0. Ogonek, Cedilla and Stroke fall to the
// default and get nothing, because Compose handles them before it calls this.
std::vector<Polyline> AccentAbove(Accent a) {
  switch (a) {
    case Accent::Acute: return {{{-1, 0}, {2, -3}}};
    case Accent::DoubleAcute: return {{{-2.5, 0}, {0, -3}}, {{0.5, 0}, {3, -3}}};
    case Accent::Caron: return {{{-3, -3}, {0, 0}, {3, -3}}};
    case Accent::Circumflex: return {{{-3, 0}, {0, -3}, {3, 0}}};
    case Accent::Breve: return {{{-3, -3}, {-2, -1}, {0, 0}, {2, -1}, {3, -3}}};
    case Accent::Diaeresis: return {DotAt(-2.5, -1.5), DotAt(2.5, -1.5)};
    case Accent::Ring:
      return {{{0, 0}, {-1.2, -0.5}, {-1.6, -1.6}, {-1.2, -2.7}, {0, -3.2}, {1.2, -2.7}, {1.6, -1.6},
               {1.2, -0.5}, {0, 0}}};
    case Accent::Dot: return {DotAt(0, -1.5)};
    default: return {};
  }
}

namespace {

// Hershey's i carries its dot; accents replace it.
Glyph Dotless(const Glyph& g) {
  Glyph out = g;
  out.lines.clear();
  for (const auto& l : g.lines) {
    // A polyline lying wholly above the x-height (every y < -5) is taken as the dot. The stem
    // reaches the baseline, so it stays.
    bool high = std::all_of(l.begin(), l.end(), [](const Point& p) { return p.y < kXHeight; });
    if (!high) out.lines.push_back(l);
  }
  return out;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::map<int, Glyph> ReadJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::map<int, Glyph> glyphs;
  std::string line, pending;
  // Codes follow file order from 32 (space), whatever number the entry itself carries.
  int code = 32;
  while (std::getline(in, line)) {
    pending += line;
    if (pending.size() < 8) continue;
    // Columns 5-7 hold the pair count, margin pair included, and the pairs start at column 8.
    // std::stoul throws if those columns are not a number.
    size_t pairs = std::stoul(pending.substr(5, 3));
    if (pending.size() < 8 + 2 * pairs) continue;  // the entry goes on in the next line
    glyphs[code++] = ParseEntry(pending.substr(8, 2 * pairs));
    pending.clear();
  }
  // Exactly 96 entries are required, one for each code 32..127.
  if (glyphs.size() != 96) throw std::runtime_error("expected 96 glyphs in " + path);
  return glyphs;
}

Glyph Compose(const Glyph& base, char baseChar, Accent accent) {
  Glyph g = (baseChar == 'i') ? Dotless(base) : base;
  const Box box = Bounds(g);
  // An empty glyph, such as space, is centred on 0 rather than on the inverted box.
  const double left = g.lines.empty() ? 0 : box.minX, right = g.lines.empty() ? 0 : box.maxX;
  const double cx = 0.5 * (left + right);
  const bool upper = IsUpper(baseChar) || baseChar == 'l' || baseChar == 'd' || baseChar == 't';
  // The accent sits above whichever is higher: the glyph's own top or the nominal height. Example:
  // 'e' with acute gives top = min(about -5, -5) = -5, so the foot is shifted to -6.5 and the
  // stroke reaches -9.5. For 't' the cap height is always used.
  const double top =
      (baseChar == 't') ? kCapHeight : std::min(box.minY, upper ? kCapHeight : kXHeight);
  switch (accent) {
    case Accent::Ogonek: {
      // A small hook under the right foot, curling back to the right (not a descender).
      double x = IsUpper(baseChar) ? right - 1.5 : right - 0.5;
      g.lines.push_back({{x, kBaseline}, {x - 1.5, kBaseline + 1.5}, {x - 2, kBaseline + 3},
                         {x - 1.2, kBaseline + 4}, {x + 0.8, kBaseline + 4}});
      return g;
    }
    case Accent::Cedilla:
      g.lines.push_back({{cx, kBaseline}, {cx, kBaseline + 1.5}, {cx + 1.5, kBaseline + 2.5},
                         {cx + 1.5, kBaseline + 4}, {cx - 1.5, kBaseline + 5}});
      return g;
    // Only L, l, D and d get a bar; any other base comes back unchanged.
    case Accent::Stroke:
      // Through the stem: oblique on L and l, level on D and across the ascender of d.
      if (baseChar == 'L') g.lines.push_back({{left - 2, -1}, {left + 4, -6}});
      if (baseChar == 'l') g.lines.push_back({{cx - 3, -1}, {cx + 3, -6}});
      if (baseChar == 'D') g.lines.push_back({{left - 2, -1.5}, {left + 4, -1.5}});
      if (baseChar == 'd') g.lines.push_back({{right - 3, -9}, {right + 2, -9}});
      return g;
    default: break;
  }
  // Carons on tall lower-case letters (ď ľ ť) sit beside the stem as an apostrophe.
  if (accent == Accent::Caron && (baseChar == 'd' || baseChar == 'l' || baseChar == 't')) {
    double x = right + 2.5;
    g.lines.push_back({{x, -12}, {x - 1, -9}});
    // The apostrophe stands 2.5 units right of the rightmost point, so the advance grows by 2 to
    // keep the next letter clear.
    g.right += 2;
    return g;
  }
  // Shifting by top - 1.5 leaves a 1.5-unit gap between the glyph and the accent's foot.
  for (const Polyline& p : AccentAbove(accent)) g.lines.push_back(Shifted(p, cx, top - 1.5));
  return g;
}

const std::vector<Decomposition>& Cp1250Letters() {
  // The table is built once, on the first call, through a static local.
  static const std::vector<Decomposition> table = [] {
    using A = Accent;
    std::vector<Decomposition> t = {
        {0x8A, 'S', A::Caron},  {0x8C, 'S', A::Acute},  {0x8D, 'T', A::Caron},
        {0x8E, 'Z', A::Caron},  {0x8F, 'Z', A::Acute},  {0x9A, 's', A::Caron},
        {0x9C, 's', A::Acute},  {0x9D, 't', A::Caron},  {0x9E, 'z', A::Caron},
        {0x9F, 'z', A::Acute},  {0xA3, 'L', A::Stroke}, {0xA5, 'A', A::Ogonek},
        {0xAA, 'S', A::Cedilla}, {0xAF, 'Z', A::Dot},   {0xB3, 'l', A::Stroke},
        {0xB9, 'a', A::Ogonek}, {0xBA, 's', A::Cedilla}, {0xBC, 'L', A::Caron},
        {0xBE, 'l', A::Caron},  {0xBF, 'z', A::Dot},
    };
    // 0xC0..0xDE capitals and 0xE0..0xFE the same letters in lower case.
    const std::vector<std::pair<char, A>> upper = {
        {'R', A::Acute},     {'A', A::Acute},  {'A', A::Circumflex}, {'A', A::Breve},
        {'A', A::Diaeresis}, {'L', A::Acute},  {'C', A::Acute},      {'C', A::Cedilla},
        {'C', A::Caron},     {'E', A::Acute},  {'E', A::Ogonek},     {'E', A::Diaeresis},
        {'E', A::Caron},     {'I', A::Acute},  {'I', A::Circumflex}, {'D', A::Caron},
        {'D', A::Stroke},    {'N', A::Acute},  {'N', A::Caron},      {'O', A::Acute},
        {'O', A::Circumflex}, {'O', A::DoubleAcute}, {'O', A::Diaeresis}, {0, A::Acute},
        {'R', A::Caron},     {'U', A::Ring},   {'U', A::Acute},      {'U', A::DoubleAcute},
        {'U', A::Diaeresis}, {'Y', A::Acute},  {'T', A::Cedilla},
    };
    // Position i maps to 0xC0 + i and to 0xE0 + i. For example, {'C', Caron} at i = 8 yields 0xC8
    // with 'C' and 0xE8 with 'c'. The lower-case base comes from shifting the letter from A..Z to
    // a..z, which is why the slot at i = 23, holding no letter, must be skipped.
    for (size_t i = 0; i < upper.size(); ++i) {
      if (upper[i].first == 0) continue;  // 0xD7 and 0xF7 are the signs x and :
      t.push_back({int(0xC0 + i), upper[i].first, upper[i].second});
      t.push_back({int(0xE0 + i), char(upper[i].first - 'A' + 'a'), upper[i].second});
    }
    return t;
  }();
  return table;
}

}  // namespace fontgen
