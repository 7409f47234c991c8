/*
 * Fills each code's rule records for the shear and serviceability checks. Each ShearRule points at
 * its code's concrete-alone resistance function, which returns VRd,c together with the k, rho and
 * either vmin or fctd it used, so the sheet can show the working. PnBConcreteShear takes fctd from
 * PnBFctd, which matches the class name against a table before it falls back to a formula.
 */
#include "materials/check_rules.h"

#include <algorithm>
#include <cmath>

#include "materials/grades.h"

namespace korvante {

namespace {

struct ClassValue {
  const char* name;
  double value;
};

constexpr ClassValue kPnBFctd[] = {
    {"B15", 0.73}, {"B20", 0.87}, {"B25", 1.00}, {"B30", 1.20}, {"B37", 1.33},
    {"B45", 1.47}, {"B50", 1.67}, {"B55", 1.80}, {"B60", 1.93},
};

constexpr double kEnCRdc = 0.18 / 1.4;

}  // namespace

ConcreteShear EnConcreteShear(double b, double d, double As1, double fck, const std::string&) {
  ConcreteShear c;
  // For d = 20 cm, sqrt(20 / 20) = 1 gives k = 2, which is the cap, and a deeper section gives
  // less.
  c.k = std::min(1 + std::sqrt(20 / d), 2.0);
  c.rho = std::min(As1 / (b * d), 0.02);
  c.vmin = 0.035 * std::pow(c.k, 1.5) * std::sqrt(fck);
  // The stress term is in MPa and b d is in cm2, so dividing by 10 gives kN.
  c.VRd_c = std::max(kEnCRdc * c.k * std::cbrt(100 * c.rho * fck), *c.vmin) * b * d / 10;
  return c;
}

double PnBFctd(const std::string& concreteClass, double fck) {
  const std::string name = UpperAsciiLetters(concreteClass);
  for (const ClassValue& row : kPnBFctd)
    if (name == row.name) return row.value;
  // Only a class the table lacks reaches this formula. For fck 40, 2.1 * cbrt(1600) is about
  // 24.56, which rounds to 25; 25 / 10 = 2.5 and 2.5 / 1.5 is about 1.67.
  return std::round(2.1 * std::cbrt(fck * fck)) / 10 / 1.5;
}

ConcreteShear PnBConcreteShear(double b, double d, double As1, double fck, const std::string& concreteClass) {
  ConcreteShear c;
  c.k = std::max(1.6 - d / 100, 1.0);
  c.rho = std::min(As1 / (b * d), 0.01);
  c.fctd = PnBFctd(concreteClass, fck);
  c.VRd_c = 0.35 * c.k * *c.fctd * (1.2 + 40 * c.rho) * b * d / 10;
  return c;
}

const ShearRule kEnShearRule = {
    2.5, EnConcreteShear, 0, 60, 1.15,
    {"\u015ACINANIE wg PN-EN 1992-1-1", "VEd", "VRd,c", "VRd,max", "VRd,s", "\u03C1l"}};
const ShearRule kPnBShearRule = {
    2.0, PnBConcreteShear, 40, 0, 1.0, {"\u015ACINANIE wg PN-B-03264", "VSd", "VRd1", "VRd2", "VRd3", "\u03C1L"}};
const ServiceRule kEnServiceRule = {200, 0.45, 0.6, 0.8};
const SlabRule kEnSlabRule = {5, 1.5, 20, 2, 25};

}  // namespace korvante
