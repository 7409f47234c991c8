#pragma once
// Nominal cover by exposure class and structural class, measured to the stirrups (mm).
#include <string>
#include <vector>

namespace korvante {

struct EnExposureClass {
  const char* name;         // "X0", "XC1", ...
  const char* description;  // a short Polish description of the environment
  int cminDurS4;            // cmin,dur of reinforcing steel at structural class S4
  double wmaxMm;            // the crack width allowed under the quasi-permanent moment
  bool chlorides;           // XD and XS: the concrete's stress under the characteristic moment is limited
};

// The class named `name`, or none.
const EnExposureClass* FindExposureClass(const std::string& name);

// The eleven classes in list order: X0, XC1-XC4, XD1-XD3, XS1-XS3.
const std::vector<EnExposureClass>& EnExposureClasses();

constexpr int kStartStructuralClass = 4;
constexpr double kStartDeltaCdevMm = 10;

struct EnCoverInput {
  std::string exposureClass = "X0";
  int structuralClass = kStartStructuralClass;  // 1 to 6
  double deltaCdevMm = kStartDeltaCdevMm;
  double stirrupMm = 0;     // stirrup diameter
  double largestBarMm = 0;  // largest longitudinal bar
  double aggregateCm = 0;   // maximum aggregate size dg
};

// Every step of the rule, for the dialog to show the working.
struct EnCoverWorking {
  int cminDur = 0;            // by exposure and structural class
  double cminBStirrup = 0;    // bond: the stirrup diameter
  double cminBBar = 0;        // bond: the largest bar, +5 mm for aggregate over 32 mm
  double cminStirrup = 0;     // max(cmin,b, cmin,dur, 10) for the stirrups
  double cminBar = 0;         // the same for the largest bar
  double cnomStirrup = 0;     // cmin + delta c_dev
  double cnomBar = 0;
  int cnom = 0;               // max(cnomStirrup, cnomBar - stirrup), rounded up to a whole mm
};

// cmin,dur of a class at structural class 1..6; -1 for a name that is not a class.
int EnCminDur(const std::string& exposureClass, int structuralClass);
// Throws std::invalid_argument for an unknown class or a structural class outside 1..6.
EnCoverWorking ComputeEnCover(const EnCoverInput& in);

// The structural class from S4: +2 for a design working life of 100 years; -1 each for a
// concrete class at the exposure class's limit, slab geometry and special quality control;
// never below S1.
struct StructuralClassInput {
  std::string exposureClass = "X0";
  double fck = 0;  // of the concrete in use, MPa
  bool life100Years = false, slab = false, qualityControl = false;
};

struct StructuralClassWorking {
  double limitFck = 0;  // the concrete class that earns the reduction: fck 30 for X0 and XC1, ...
  int life = 0, strength = 0, slab = 0, quality = 0;  // the steps, signed
  int result = kStartStructuralClass;
};

// fck of the lowest concrete class that earns the reduction under an exposure class; 0 for a
// name that is not a class.
double StrengthClassLimitFck(const std::string& exposureClass);
StructuralClassWorking RecommendStructuralClass(const StructuralClassInput& in);

}  // namespace korvante
