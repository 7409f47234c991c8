#pragma once
// The one record of section variables the sheets draw, and the sheets' corners.
#include <cstdint>
#include <string>
#include <vector>

namespace korvante {

// A string of at most N characters, cut by characters (UTF-8 inside the program).
template <int N>
struct ShortString {
  std::string text;
  void Assign(const std::string& utf8, int maxChars = N);  // keeps the first min(N, maxChars) characters
  const std::string& str() const { return text; }
};

// What a method computes of a section: its geometry as laid out, the compression zone, the areas,
// the bars in rows and the resisting moments.
struct SectionResult {
  float h = 0, b = 0, d = 0;
  float xeff = 0, xeff_lim = 0, ksi_eff_lim = 0, ksi_eff = 0;
  float cnom = 0, a1 = 0, a2 = 0, dg = 0, fiS = 0;
  float Msd = 0, Mc = 0, dM = 0, MrdC = 0, MrdY = 0;
  float As1c = 0, fcd = 0, fyd = 0;
  bool SingleReinforced = false;
  float As1 = 0, fi1 = 0, sMin1 = 0, gap1 = 0;
  int32_t rows1 = 0, n1 = 0, perRow1 = 0, rest1 = 0;
  float As2 = 0, fi2 = 0, sMin2 = 0, gap2 = 0;
  int32_t rows2 = 0, n2 = 0, perRow2 = 0, rest2 = 0;
  ShortString<6> ConcreteClass;  // five characters of a PN-B class name, six of a PN-EN one
  ShortString<6> SteelClass;
  bool SimplifiedPass = false;
  bool Hogging = false;  // the moment was negative: the tension face is the top
  bool Capacity = false;  // the capacity task: the bars were given, the moments shown are resisting
  float eps_c = 0, eps_s1 = 0, y_eps2 = 0;
  float wx = 0, zx = 0, mx = 0;
  float beff = 0, hf = 0;  // a T's flange; hf 0 for a rectangle
};

// The record the sheets draw and the JSON prints.
using TSectionState = SectionResult;

struct TSheetOrigin {
  float x = 0, y = 0;
};

extern TSectionState S;
extern std::vector<TSheetOrigin> Sheets;
extern int32_t LastSheet;

// Program-start state: every field zero, Sheets with two zero entries, LastSheet 0, PN-B-03264 active.
void ResetSectionState();

}  // namespace korvante
