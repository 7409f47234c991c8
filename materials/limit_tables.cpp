/*
 * Gives the compression-zone xi limits, either from a fixed table keyed by PN-B steel grade name
 * or from the balanced-section strain formula using fyd. The block limit is 0.8 of the balanced
 * value.
 */
#include "materials/limit_tables.h"

namespace korvante {

namespace {

struct LimitRow {
  const char* steel;
  float simplified;
  float general;
};

constexpr LimitRow kLimits[] = {
    {"A-0", 0.63f, 0.787f},   {"A-I", 0.62f, 0.769f},    {"A-II", 0.55f, 0.693f},
    {"A-III", 0.53f, 0.667f}, {"A-IIIN", 0.50f, 0.625f},
};

// The comparison is exact, with no case folding, unlike FindGrade.
const LimitRow* FindRow(const std::string& steel) {
  for (const LimitRow& row : kLimits)
    if (steel == row.steel) return &row;
  return nullptr;
}

constexpr double kUltimateStrainPermille = 3.5;
constexpr double kSteelModulusGPa = 200;
constexpr double kBlockDepthFactor = 0.8;

double BalancedKsi(float fydKNcm2) {
  // The factor 10 turns kN/cm2 into MPa, and MPa divided by GPa gives per mille. For fyd = 43.478
  // the yield strain is 2.174, xi = 3.5 / 5.674 = 0.617, and the block limit is 0.493.
  const double yieldStrainPermille = 10.0 * fydKNcm2 / kSteelModulusGPa;
  return kUltimateStrainPermille / (kUltimateStrainPermille + yieldStrainPermille);
}

}  // namespace

float SimplifiedKsiLimit(const std::string& steel) {
  const LimitRow* row = FindRow(steel);
  return row ? row->simplified : 0.50f;
}

float GeneralKsiLimit(const std::string& steel) {
  const LimitRow* row = FindRow(steel);
  return row ? row->general : 0.625f;
}

float YieldKsiLimit(float fydKNcm2) { return float(BalancedKsi(fydKNcm2)); }

float YieldBlockKsiLimit(float fydKNcm2) { return float(kBlockDepthFactor * BalancedKsi(fydKNcm2)); }

}  // namespace korvante
