#include "core/section_shape.h"

#include <cmath>

#include "core/section_state.h"

namespace korvante {

double SectionShape::WidthAt(double depth) const { return depth < hf ? beff : bw; }

double SectionShape::BlockForce(double fcd, double x) const { return fcd * bw * x; }

double SectionShape::BlockLever(double x, double d) const { return d - 0.5 * x; }

double SectionShape::BlockMoment(double fcd, double x, double d) const {
  return BlockForce(fcd, x) * BlockLever(x, d);
}

double SectionShape::BlockDepthOfForce(double force, double fcd) const { return force / (fcd * bw); }

TQuadraticRoots SectionShape::BlockDepthsOfMoment(double fcd, double d, double M) const {
  return SolveQuadratic(0.5 * fcd * bw, -fcd * bw * d, M);
}

double SectionShape::LawForce(double omega, double d, double fcd) const { return omega * bw * d * fcd; }

double SectionShape::LawMoment(double mu, double d, double fcd) const { return mu * bw * d * d * fcd; }

double SectionShape::RelativeForce(double force, double d, double fcd) const { return force / (bw * d * fcd); }

double SectionShape::RelativeMoment(double moment, double d, double fcd) const {
  return moment / (bw * d * d * fcd);
}

double SectionShape::GrossArea() const { return bw * h; }

double SectionShape::Centroid() const { return 0.5 * h; }

double SectionShape::SecondMoment() const { return bw * h * h * h / 12; }

double SectionShape::SectionModulus() const { return bw * h * h / 6; }

CrackedSection SectionShape::Cracked(double alpha, double As1, double d, double As2, double a2) const {
  const double a = bw / 2, b = alpha * (As1 + As2), c = alpha * (As2 * a2 + As1 * d);
  const double x = 2 * c / (b + std::sqrt(b * b + 4 * a * c));  // the positive root, without cancellation
  const double I = bw * x * x * x / 3 + alpha * As2 * (x - a2) * (x - a2) + alpha * As1 * (d - x) * (d - x);
  return {x, I};
}

SectionShape ShapeOf(const SectionResult& s) { return SectionShape::Rectangle(s.b, s.h); }

}  // namespace korvante
