#pragma once
// The input space of the sweep: the values of each dimension, a sampler that visits every value,
// and a case written into the window's controls.
#include <cstdint>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/section_checks.h"
#include "core/text_window.h"
#include "materials/design_code.h"

namespace korvante::testing {

// One point of the input space, as the controls' texts.
struct SweepCase {
  Task task = Task::Design;
  const DesignCode* code = &PnB03264;
  std::string h, b, cnom, fiS, fi1, fi2, concrete, steel, moment, count, scale;
  // The checks of the laid-out section; MEqp as a share of MEk.
  std::string stirrupSteel, VEd, legs, ctgThetaMax, MEk, MEqpShare, phi, exposure;
  // A T's flange: beff as the web's width and more, its depth where the tension bars stay below it.
  std::string shape, beffOverB, hf;
  std::string Describe() const;
  // The check inputs as the window would hold them, both checks asked for.
  CheckTexts Checks() const;
};

// Every dimension's listed values (design moments 0-1000 kNm, capacity counts 2-15, ...), the
// grades those of the given code.
struct SweepSpace {
  const DesignCode* code = &PnB03264;
  std::vector<std::string> heights, widths, covers, stirrups, bars, concretes, steels, moments,
      counts, scales;
  std::vector<std::string> shearForces, legs, cotMaxima, serviceMoments, shares, creep, exposures;
  std::vector<std::string> shapes, flangeOverhangs, flangeDepths;
  static SweepSpace Listed(const DesignCode& code = PnB03264);
};

// Each dimension visits all of its n values once in every block of n cases, in an order shuffled
// afresh for every block, so that a run of at least n cases covers the dimension and the
// combinations vary from block to block. Deterministic for a given seed.
class Sampler {
 public:
  explicit Sampler(uint64_t seed) : seed_(seed) {}
  SweepCase Case(Task task, const SweepSpace& space, uint64_t index);
  // The largest number of values of any dimension used so far.
  uint64_t LongestDimension() const { return longest_; }

 private:
  const std::string& Pick(int dimension, const std::vector<std::string>& values, uint64_t index);
  uint64_t seed_;
  uint64_t longest_ = 0;
};

// The case's texts into the controls, with the strength labels, the diameter labels and the
// bar area kept in step as the window's handlers keep them.
void ApplyCase(const SweepCase& c, TextWindow& window);

}  // namespace korvante::testing
