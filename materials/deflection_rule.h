#pragma once
// The values of a code's deflection rules: the span-to-depth limit and the calculated deflection.
// Stresses MPa, spans m; the factors plain.
namespace korvante {

// The basic span-to-depth ratio K [base + low (rho0 / rho) sqrt(fck) + lowPower sqrt(fck) (rho0 / rho - 1)^1.5]
// for rho <= rho0, K [base + low sqrt(fck) rho0 / (rho - rho') + sqrt(fck) sqrt(rho' / rho0) * compression] above.
struct SpanDepthRule {
  double base, low, lowPower, compression;
  double referenceRatio;      // rho0 = referenceRatio sqrt(fck)
  double steelStress;         // the factor steelStress / fyk * As,prov / As,req ...
  double steelFactorCap;      // ... at most this (the program's cap)
  double flangeRatio;         // beyond beff / bw of this ...
  double flangeFactor;        // ... the limit is times this
  double longSpanM;           // beyond this span, with partitions, the limit is times longSpanM / leff
};

// The clause each working line of the deflection sheet cites.
struct DeflectionClauses {
  const char* limits;     // leff / 250 and leff / 500
  const char* spanDepth;  // the expressions of the basic ratio
  const char* factors;    // the factors of the basic ratio
  const char* notNeeded;  // the ratio that holds needs no calculation
  const char* creep;      // the effective modulus
  const char* zeta;       // the distribution coefficient
  const char* curvature;  // the curvatures from load and shrinkage
  const char* deflection;
  const char* climate;    // the creep coefficient and the shrinkage strain from the climate
};

struct DeflectionRule {
  const char* title;        // the sheet's title
  double K[4];              // by scheme: simply supported, end span, interior span, cantilever
  double shrinkageSpan;     // kcs of a span ...
  double shrinkageCantilever;  // ... and of a cantilever
  double beta;              // the duration of the load: sustained
  SpanDepthRule spanDepth;
  DeflectionClauses clauses;
};

extern const DeflectionRule kEnDeflectionRule;

}  // namespace korvante
