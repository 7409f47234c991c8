/*
 * Turns each dimension of the input space into a list of control texts and picks one value per
 * dimension for every case index. The picks come from a shuffle rebuilt for each block of cases.
 * Each case can be described as text, turned into the inputs of the section checks, and written
 * into a window's controls. Sampler::Case takes its values from a SweepSpace built by Listed.
 * ApplyCase first sets the global ActiveCode and then fills the controls, the derived labels and
 * the flange, which is clamped so that the tension bars stay below it.
 */
#include "tests/invariants/sweep_space.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/bar_area.h"
#include "text/numtext.h"
#include "materials/cover_en.h"
#include "materials/grades.h"

namespace korvante::testing {

namespace {

// Mixes the bits of x so that neighbouring inputs give unrelated outputs; it seeds each block's
// shuffle and draws each of its swaps.
uint64_t SplitMix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Counts up from `from` while the value stays within `to`, so Steps(15, 100, 5) gives 18 texts
// from 15 to 100, and from > to gives none.
std::vector<std::string> Steps(int from, int to, int step) {
  std::vector<std::string> v;
  for (int i = from; i <= to; i += step) v.push_back(std::to_string(i));
  return v;
}

std::vector<std::string> Names(const std::vector<GradeStrength>& table) {
  std::vector<std::string> v;
  for (const GradeStrength& g : table) v.emplace_back(g.name);
  return v;
}

}  // namespace

// The text a finding carries as its place: the moment for the design task, the bar count for the
// capacity task, and the flange only for a T.
std::string SweepCase::Describe() const {
  return std::string(code->calcName) + " " + (task == Task::Design ? "zbrojenie" : "nosnosc") + " h=" + h + " b=" + b +
         " cnom=" + cnom + " fiS=" + fiS + " fi1=" + fi1 + " fi2=" + fi2 + " " + concrete + " " +
         steel + (task == Task::Design ? " M=" + moment : " n=" + count) + " skala=1/" + scale + " strzemiona=" +
         stirrupSteel + " VEd=" + VEd + " ramiona=" + legs + " ctg=" + ctgThetaMax + " MEk=" + MEk +
         " MEqp=" + MEqpShare + "*MEk phi=" + phi + " " + exposure +
         (shape == "teowy" ? " teowy beff=b+" + beffOverB + " hf=" + hf : "");
}

CheckTexts SweepCase::Checks() const {
  CheckTexts t;
  t.scinanie = t.sgu = true;
  t.VEd = VEd, t.ramiona = legs, t.ctgThetaMax = ctgThetaMax;
  // MEqp is stored as a value, not as a share: MEk 300 with share 0.3 gives 90, written back
  // through FloatToStr.
  t.MEk = MEk, t.MEqp = FloatToStr(StrToFloat(MEk) * StrToFloat(MEqpShare)), t.phiPelzania = phi;
  t.ekspozycja = exposure;
  return t;
}

SweepSpace SweepSpace::Listed(const DesignCode& code) {
  SweepSpace s;
  s.code = &code;
  s.heights = Steps(15, 100, 5);
  s.widths = Steps(12, 50, 2);
  s.covers = Steps(10, 50, 5);
  s.stirrups = {"6", "8", "10", "12"};
  s.bars = {"10", "12", "14", "16", "18", "20", "25", "32", "40"};
  s.concretes = Names(*code.concrete);
  s.steels = Names(*code.steel);
  s.moments = Steps(0, 1000, 25);
  s.counts = Steps(2, 15, 1);
  s.scales = Steps(1, 10, 1);
  // The scales 1 to 10, then 15 and 20, for twelve values.
  s.scales.insert(s.scales.end(), {"15", "20"});
  s.shearForces = Steps(0, 1000, 20);
  s.legs = {"2", "3", "4", "6"};
  // Quarter steps from 1 up to the code's maximum; the 1e-9 keeps the maximum itself, so a maximum
  // of 2.5 gives seven values from 1 to 2.5.
  for (double cot = 1; cot <= code.shear->ctgThetaMax + 1e-9; cot += 0.25) s.cotMaxima.push_back(FloatToStr(cot));
  s.serviceMoments = Steps(0, 600, 15);
  for (double share : {0.0, 0.3, 0.6, 0.85, 1.0}) s.shares.push_back(FloatToStr(share));
  s.creep = {"0", FloatToStr(0.5), "1", "2", FloatToStr(3.5), "6"};
  for (const EnExposureClass& e : EnExposureClasses()) s.exposures.emplace_back(e.name);
  s.shapes = {"prostokatny", "teowy"};
  s.flangeOverhangs = {"1", "10", "40", "100", "250", "450"};
  s.flangeDepths = {"4", "6", "8", "10", "15", "20", "30"};
  return s;
}

// index / n numbers the block and index % n the position within it, so with n = 4, index 9 takes
// position 1 of block 2's order; longest_ feeds the coverage check against the case count.
const std::string& Sampler::Pick(int dimension, const std::vector<std::string>& values,
                                  uint64_t index) {
  const uint64_t n = values.size();
  if (n > longest_) longest_ = n;
  // The block's order is a Fisher-Yates shuffle drawn from (seed, dimension, block).
  std::vector<uint64_t> order(n);
  for (uint64_t i = 0; i < n; ++i) order[i] = i;
  // The seed depends on the dimension and the block but not on the position, so all n cases of one
  // block share one permutation and each value comes up once.
  uint64_t state = SplitMix(seed_ ^ SplitMix(uint64_t(dimension) * 7919 + index / n));
  // Walks down from the last slot, swapping each slot with a drawn slot at or below it.
  for (uint64_t i = n; i > 1; --i) {
    state = SplitMix(state);
    std::swap(order[i - 1], order[state % i]);
  }
  return values[order[index % n]];
}

// Each field has its own dimension number, so fi1 and fi2 draw in different orders from the same
// bar list, and so do steel and stirrupSteel.
SweepCase Sampler::Case(Task task, const SweepSpace& s, uint64_t index) {
  SweepCase c;
  c.task = task;
  c.code = s.code;
  c.h = Pick(0, s.heights, index);
  c.b = Pick(1, s.widths, index);
  c.cnom = Pick(2, s.covers, index);
  c.fiS = Pick(3, s.stirrups, index);
  c.fi1 = Pick(4, s.bars, index);
  c.fi2 = Pick(5, s.bars, index);
  c.concrete = Pick(6, s.concretes, index);
  c.steel = Pick(7, s.steels, index);
  c.moment = Pick(8, s.moments, index);
  c.count = Pick(9, s.counts, index);
  c.scale = Pick(10, s.scales, index);
  c.stirrupSteel = Pick(11, s.steels, index);
  c.VEd = Pick(12, s.shearForces, index);
  c.legs = Pick(13, s.legs, index);
  c.ctgThetaMax = Pick(14, s.cotMaxima, index);
  c.MEk = Pick(15, s.serviceMoments, index);
  c.MEqpShare = Pick(16, s.shares, index);
  c.phi = Pick(17, s.creep, index);
  c.exposure = Pick(18, s.exposures, index);
  c.shape = Pick(19, s.shapes, index);
  c.beffOverB = Pick(20, s.flangeOverhangs, index);
  c.hf = Pick(21, s.flangeDepths, index);
  return c;
}

namespace {

// A T within the flange's ranges: beff up to 500, hf down to where the tension bars fit below it;
// a section too low for the least flange stays a rectangle.
void ApplyFlange(const SweepCase& c, TextWindow& w) {
  // Diameters and cover are divided by 10 against h; the spacing term is the largest of fi1, 2 and
  // the aggregate text plus 0.5. For h 40, cnom 25, fiS 8 and fi1 20, with 2 as that term, deepest
  // is 40 - 2.5 - 0.8 - 2 - 2 = 32.7.
  const double fi1 = StrToFloat(c.fi1) / 10, dg = StrToFloat(w.Text(Control::MaxKruszywo));
  const double deepest = StrToFloat(c.h) - StrToFloat(c.cnom) / 10 - StrToFloat(c.fiS) / 10 - fi1 -
                         std::max({fi1, 2.0, dg + 0.5});
  // 4 is the smallest listed flange depth, so a section with less room stays a rectangle.
  const bool tee = c.shape == "teowy" && deepest >= 4;
  w.SetText(Control::ComboPrzekroj, tee ? "teowy" : "prostokatny");
  // beff is capped at 500, so b 50 with an overhang of 450 sits exactly at the cap.
  w.SetText(Control::E_beff, FloatToStr(std::min(StrToFloat(c.b) + StrToFloat(c.beffOverB), 500.0)));
  // hf is cut to deepest rounded down to a tenth, so hf 30 stays 30 when deepest is 32.7, but hf 8
  // becomes 3.9 when deepest is 3.95.
  w.SetText(Control::E_hf, FloatToStr(std::min(StrToFloat(c.hf), std::floor(deepest * 10) / 10)));
}

}  // namespace

void ApplyCase(const SweepCase& c, TextWindow& w) {
  // Sets the global code before any control is written, so the strength lookups below use this
  // case's code.
  ActiveCode = c.code;
  w.SetText(Control::ComboNorma, c.code->listName);
  w.SetText(Control::Wysokosc, c.h);
  w.SetText(Control::Szerokosc, c.b);
  w.SetText(Control::E_cnom, c.cnom);
  w.SetText(Control::ComboStrzemiona, c.fiS);
  w.SetText(Control::ComboSrednicaD, c.fi1);
  w.SetText(Control::L_Fi_rozciagane, c.fi1);
  w.SetText(Control::ComboSrednicaG, c.fi2);
  w.SetText(Control::L_Fi_Sciskane, c.fi2);
  w.SetText(Control::ComboBeton, c.concrete);
  w.SetText(Control::wyt_bet, ConcreteStrengthText(c.concrete).value());
  w.SetText(Control::ComboStal, c.steel);
  w.SetText(Control::Wyt_stal, SteelStrengthText(c.steel).value());
  w.SetText(Control::Moment_Msd, c.moment);
  w.SetText(Control::E_IloscPretow, c.count);
  // The area label is derived from fi1 and the count as a window handler would derive it, not
  // picked on its own.
  w.SetText(Control::L_PolePowierzchni, TensionBarAreaText(c.fi1, c.count));
  w.SetText(Control::ComboSkala, c.scale);
  w.SetText(Control::ComboStalStrzemiona, c.stirrupSteel);
  w.SetText(Control::Wyt_StalStrzemiona, SteelStrengthText(c.stirrupSteel).value());
  w.SetChecked(c.task == Task::Design ? Control::RB_ObliczZbrojenie : Control::RB_ObliczNosnosc,
               true);
  // Runs last; it reads the aggregate size from the window, which ApplyCase does not set.
  ApplyFlange(c, w);
}

}  // namespace korvante::testing
