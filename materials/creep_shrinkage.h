#pragma once
// The final creep coefficient and shrinkage strain of a concrete from its climate, its member's
// notional size and the age at loading, at 20 °C and t = infinity.
namespace korvante {

enum class CementClass { S, N, R };

struct ClimateInput {
  double fck = 30;            // MPa
  double RH = 50;             // relative humidity [%]
  double t0Days = 28;         // age at loading
  CementClass cement = CementClass::N;
  double h0Mm = 150;          // notional size 2 Ac / u
};

// Every value the helper shows; strains are plain ratios.
struct CreepShrinkage {
  double fcm = 0;                          // fck + 8
  double alpha1 = 1, alpha2 = 1;           // (35 / fcm)^0.7 and ^0.2 above 35 MPa, else 1
  double phiRH = 0, betaFcm = 0;
  double t0 = 0;                           // the age adjusted for the cement, at least 0.5
  double betaT0 = 0;
  double phi = 0;                          // phiRH beta(fcm) beta(t0)
  double epsCd0 = 0, kh = 0, epsCd = 0;    // drying: basic, the size factor, kh epsCd0
  double epsCa = 0;                        // autogenous
  double epsCs = 0;                        // epsCd + epsCa
};

CreepShrinkage CreepAndShrinkage(const ClimateInput& in);

// kh of the notional size [mm]: straight between 100, 200, 300 and 500 mm, 1.0 below, 0.70 beyond.
double ShrinkageSizeFactor(double h0Mm);

// The letter of a cement class ("S", "N", "R") and back; false for any other text.
const char* CementName(CementClass c);
bool FindCementClass(const char* text, CementClass& out);

}  // namespace korvante
