/*
 * Derives a concrete's properties from its class name and formats them for display. A table row
 * supplies the cube strength, the design strengths and Ecm, and fck, fctm, fctk and fcm are
 * derived from the cube strength. The shared ConcreteProperties record keeps whatever a caller
 * last assigned until ResetConcreteProperties zeroes it.
 */
#include "materials/concrete_properties.h"

#include <cmath>

#include "materials/grades.h"
#include "text/numtext.h"

namespace korvante {

TConcreteProperties ConcreteProperties;

void ResetConcreteProperties() { ConcreteProperties = TConcreteProperties{}; }

namespace {

struct PropertiesRow {
  const char* name;
  float Fccube, Fcd, Fctd, Fcd_Bet, Ecm;
};

constexpr PropertiesRow kConcretePropertiesTable[] = {
    {"B15", 15, 8.0f, 0.73f, 6.7f, 27000},   {"B20", 20, 10.6f, 0.87f, 8.9f, 29000},
    {"B25", 25, 13.3f, 1.0f, 11.1f, 30000},  {"B30", 30, 16.7f, 1.2f, 13.9f, 31000},
    {"B37", 37, 20.0f, 1.33f, 16.7f, 32000}, {"B45", 45, 23.3f, 1.47f, 19.4f, 34000},
    {"B50", 50, 26.7f, 1.67f, 22.2f, 35000}, {"B55", 55, 30.0f, 1.8f, 25.0f, 36000},
    {"B60", 60, 33.3f, 1.93f, 27.8f, 37000},
};

}  // namespace

TConcreteProperties ComputeConcreteProperties(const std::string& className) {
  const std::string key = UpperAsciiLetters(className);
  TConcreteProperties p;
  // The loop walks the whole table. The names are distinct, so at most one row is copied.
  for (const PropertiesRow& row : kConcretePropertiesTable) {
    if (key != row.name) continue;
    p.Fcd = row.Fcd;
    p.Ecm = row.Ecm;
    p.Fccube = row.Fccube;
    p.Fcd_Bet = row.Fcd_Bet;
    p.Fctd = row.Fctd;
  }
  if (p.Fccube == 0) return p;  // unknown class: no power of zero
  p.Fck = float(0.8 * p.Fccube);
  // fctm = 0.3 fck^(2/3), computed through long double exp and log. For B30, fck = 24 gives fctm
  // of about 2.50, fctk of about 1.75 and fcm = 32.
  p.Fctm = float(0.3L * std::exp(std::log(static_cast<long double>(p.Fck)) * 0.6666666667L));
  p.Fctk = float(0.7 * p.Fctm);
  p.Fcm = float(p.Fck + 8.0);
  return p;
}

std::array<std::string, 8> ConcretePropertyTexts(const TConcreteProperties& p) {
  return {FormatFloat("######0", p.Fccube),   FormatFloat("######0", p.Fck),    FormatFloat("######0.0", p.Fctk),
          FormatFloat("######0.0", p.Fctm),   FormatFloat("######0.0", p.Fcd),  FormatFloat("######0.00", p.Fctd),
          FormatFloat("######0.0", p.Fcd_Bet), FormatFloat("########0", p.Ecm)};
}

}  // namespace korvante
