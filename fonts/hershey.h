#pragma once
// Hershey glyphs as read from the .jhf files, in their own coordinates (y downwards,
// the baseline at 9, capitals from -12), and the composing of accented letters.
#include <map>
#include <string>
#include <vector>

namespace fontgen {

struct Point {
  double x, y;
};
using Polyline = std::vector<Point>;

struct Glyph {
  double left = 0, right = 0;  // margins: the advance is right - left
  std::vector<Polyline> lines;
};

// Glyphs by ASCII code 32..127, in file order; throws std::runtime_error on a bad file.
std::map<int, Glyph> ReadJhf(const std::string& path);

enum class Accent {
  Acute, DoubleAcute, Caron, Circumflex, Breve, Diaeresis, Ring, Dot, Ogonek, Cedilla, Stroke
};

Polyline Shifted(Polyline line, double dx, double dy);
// A small dot like Hershey's own full stop.
Polyline DotAt(double x, double y);
// An accent drawn above x = 0 with its foot at y = 0 (none for ogonek, cedilla, stroke).
std::vector<Polyline> AccentAbove(Accent a);

// The base letter with the accent placed on (or through) it.
Glyph Compose(const Glyph& base, char baseChar, Accent accent);

// The Windows-1250 codes that are accented Latin letters, with their parts.
struct Decomposition {
  int code;
  char base;
  Accent accent;
};
const std::vector<Decomposition>& Cp1250Letters();

}  // namespace fontgen
