/*
 * Holds the exposure-class table and derives from it the nominal cover and a recommended
 * structural class. ComputeEnCover validates its input, takes cmin,dur from EnCminDur, adds the
 * bond and aggregate terms for the stirrup and the largest bar, and keeps the larger nominal cover
 * measured to the stirrup. RecommendStructuralClass adds signed steps to S4.
 */
#include "materials/cover_en.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvante {

namespace {

constexpr int kLowestCover = 10;
constexpr double kLargeAggregateCm = 3.2;
constexpr double kLargeAggregateAllowanceMm = 5;

}  // namespace

const std::vector<EnExposureClass>& EnExposureClasses() {
  // This function-local static is built once, on the first call, so the pointers that
  // FindExposureClass returns stay valid afterwards.
  static const std::vector<EnExposureClass> classes = {
      {"X0", "brak zagro\u017Cenia korozj\u0105", 10, 0.4, false},
      {"XC1", "suche lub stale mokre", 15, 0.4, false},
      {"XC2", "mokre, rzadko suche", 25, 0.3, false},
      {"XC3", "umiarkowana wilgotno\u015B\u0107", 25, 0.3, false},
      {"XC4", "cyklicznie mokre i suche", 30, 0.3, false},
      {"XD1", "umiarkowana wilgotno\u015B\u0107, chlorki nie z wody morskiej", 35, 0.3, true},
      {"XD2", "mokre, rzadko suche, chlorki nie z wody morskiej", 40, 0.3, true},
      {"XD3", "cyklicznie mokre i suche, chlorki nie z wody morskiej", 45, 0.3, true},
      {"XS1", "s\u00F3l w powietrzu, bez kontaktu z wod\u0105 morsk\u0105", 35, 0.3, true},
      {"XS2", "sta\u0142e zanurzenie w wodzie morskiej", 40, 0.3, true},
      {"XS3", "strefy p\u0142yw\u00F3w, rozbryzg\u00F3w i aerozoli", 45, 0.3, true},
  };
  return classes;
}

const EnExposureClass* FindExposureClass(const std::string& name) {
  for (const EnExposureClass& c : EnExposureClasses())
    if (name == c.name) return &c;
  return nullptr;
}

int EnCminDur(const std::string& exposureClass, int structuralClass) {
  const EnExposureClass* c = FindExposureClass(exposureClass);
  // Each structural class moves cmin,dur by 5 mm from S4, with a floor of 10. XC1 at S1 gives 15 -
  // 15 = 0, which is raised to 10; XD3 at S6 gives 55.
  return c ? std::max(kLowestCover, c->cminDurS4 + 5 * (structuralClass - kStartStructuralClass)) : -1;
}

EnCoverWorking ComputeEnCover(const EnCoverInput& in) {
  if (in.structuralClass < 1 || in.structuralClass > 6)
    throw std::invalid_argument("klasa konstrukcji poza S1-S6");
  EnCoverWorking w;
  w.cminDur = EnCminDur(in.exposureClass, in.structuralClass);
  if (w.cminDur < 0) throw std::invalid_argument("nieznana klasa ekspozycji " + in.exposureClass);
  // Large aggregate needs room around every bar, the stirrups included.
  const double aggregate = in.aggregateCm > kLargeAggregateCm ? kLargeAggregateAllowanceMm : 0;
  w.cminBStirrup = in.stirrupMm + aggregate;
  w.cminBBar = in.largestBarMm + aggregate;
  w.cminStirrup = std::max({w.cminBStirrup, double(w.cminDur), double(kLowestCover)});
  w.cminBar = std::max({w.cminBBar, double(w.cminDur), double(kLowestCover)});
  w.cnomStirrup = w.cminStirrup + in.deltaCdevMm;
  w.cnomBar = w.cminBar + in.deltaCdevMm;
  // Rounded up, but a value a rounding error above a whole mm stays that mm.
  w.cnom = int(std::ceil(std::max(w.cnomStirrup, w.cnomBar - in.stirrupMm) - 1e-9));
  return w;
}

double StrengthClassLimitFck(const std::string& exposureClass) {
  const struct {
    const char* names[4];
    double fck;
  } limits[] = {{{"X0", "XC1"}, 30}, {{"XC2", "XC3"}, 35}, {{"XC4", "XD1", "XD2", "XS1"}, 40}, {{"XD3", "XS2", "XS3"}, 45}};
  for (const auto& limit : limits)
    for (const char* name : limit.names)
      if (name != nullptr && exposureClass == name) return limit.fck;
  return 0;
}

StructuralClassWorking RecommendStructuralClass(const StructuralClassInput& in) {
  StructuralClassWorking w;
  w.limitFck = StrengthClassLimitFck(in.exposureClass);
  w.life = in.life100Years ? 2 : 0;
  // A name without a limit (0) never earns the reduction.
  w.strength = w.limitFck > 0 && in.fck >= w.limitFck ? -1 : 0;
  w.slab = in.slab ? -1 : 0;
  w.quality = in.qualityControl ? -1 : 0;
  // For example, a 100-year life, fck at the limit and a slab give 4 + 2 - 1 - 1 = 4.
  w.result = std::max(1, kStartStructuralClass + w.life + w.strength + w.slab + w.quality);
  return w;
}

}  // namespace korvante
