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
  return c ? std::max(kLowestCover, c->cminDurS4 + 5 * (structuralClass - kStartStructuralClass)) : -1;
}

EnCoverWorking ComputeEnCover(const EnCoverInput& in) {
  if (in.structuralClass < 1 || in.structuralClass > 6)
    throw std::invalid_argument("klasa konstrukcji poza S1-S6");
  EnCoverWorking w;
  w.cminDur = EnCminDur(in.exposureClass, in.structuralClass);
  if (w.cminDur < 0) throw std::invalid_argument("nieznana klasa ekspozycji " + in.exposureClass);
  w.cminBStirrup = in.stirrupMm;
  w.cminBBar = in.largestBarMm + (in.aggregateCm > kLargeAggregateCm ? kLargeAggregateAllowanceMm : 0);
  w.cminStirrup = std::max({w.cminBStirrup, double(w.cminDur), double(kLowestCover)});
  w.cminBar = std::max({w.cminBBar, double(w.cminDur), double(kLowestCover)});
  w.cnomStirrup = w.cminStirrup + in.deltaCdevMm;
  w.cnomBar = w.cminBar + in.deltaCdevMm;
  // Rounded up, but a value a rounding error above a whole mm stays that mm.
  w.cnom = int(std::ceil(std::max(w.cnomStirrup, w.cnomBar - in.stirrupMm) - 1e-9));
  return w;
}

}  // namespace korvante
