/*
 * Answers the geometry questions of a rectangular or T section whose flange lies at the
 * compression face: the forces and moments of a rectangular stress block, the block depths that
 * give a force or a moment, the parabola-rectangle zone over the widths, and the gross and cracked
 * section properties. Each T formula splits at the flange depth hf, and once the zone passes hf
 * the overhangs beyond the web count as a constant strip. The struct holds nothing but its four
 * dimensions, so its methods may be called in any order.
 */
#include "core/section_shape.h"

#include <algorithm>
#include <cmath>

#include "core/section_state.h"
#include "materials/coefficient_laws.h"

namespace korvante {

namespace {

// The cracked rectangle `width` wide.
CrackedSection CrackedRectangle(double width, double alpha, double As1, double d, double As2, double a2) {
  const double a = width / 2, b = alpha * (As1 + As2), c = alpha * (As2 * a2 + As1 * d);
  // The positive root of (width/2)x² + b x − c = 0, which is the balance of first moments about
  // the axis. For width 20, alpha 10, As1 5, d 40 and As2 0, it is 4000 / (50 + 287.2) ≈ 11.86.
  const double x = 2 * c / (b + std::sqrt(b * b + 4 * a * c));  // the positive root, without cancellation
  const double I = width * x * x * x / 3 + alpha * As2 * (x - a2) * (x - a2) + alpha * As1 * (d - x) * (d - x);
  return {x, I};
}

}  // namespace

double SectionShape::WidthAt(double depth) const { return depth < hf ? beff : bw; }

double SectionShape::BlockForce(double fcd, double x) const {
  if (!IsTee()) return fcd * bw * x;
  // For beff 100, bw 30, hf 10, x 15 and fcd 1, the force is 100·10 + 30·5 = 1150.
  return fcd * (beff * std::min(x, hf) + bw * std::max(x - hf, 0.0));
}

double SectionShape::BlockLever(double x, double d) const {
  if (!IsTee() || x <= hf) return d - 0.5 * x;
  // With fcd 1, the moment divided by the force is the lever of the whole zone's resultant.
  return BlockMoment(1, x, d) / BlockForce(1, x);
}

double SectionShape::BlockMoment(double fcd, double x, double d) const {
  if (!IsTee() || x <= hf) return BlockForce(fcd, x) * (d - 0.5 * x);
  return OverhangMoment(fcd, d) + fcd * bw * x * (d - 0.5 * x);
}

double SectionShape::BlockDepthOfForce(double force, double fcd) const {
  if (!IsTee()) return force / (fcd * bw);
  const double flange = fcd * beff * hf;
  return force <= flange ? force / (fcd * beff) : hf + (force - flange) / (fcd * bw);
}

TQuadraticRoots SectionShape::BlockDepthsOfMoment(double fcd, double d, double M) const {
  // Within the flange the zone is a rectangle beff wide, so the depth solves 0.5 fcd beff x² − fcd
  // beff d x + M = 0.
  if (IsTee() && M <= FlangeMoment(fcd, d)) return SolveQuadratic(0.5 * fcd * beff, -fcd * beff * d, M);
  // Beyond the flange the overhangs hold their moment and the web carries the rest as a rectangle.
  if (IsTee()) M -= OverhangMoment(fcd, d);
  return SolveQuadratic(0.5 * fcd * bw, -fcd * bw * d, M);
}

double SectionShape::FlangeMoment(double fcd, double d) const { return fcd * beff * hf * (d - 0.5 * hf); }

double SectionShape::OverhangMoment(double fcd, double d) const { return fcd * (beff - bw) * hf * (d - 0.5 * hf); }

ZoneForces SectionShape::LawZone(double faceStrain, double x, double d, double fcd) const {
  const StressSlice web = ParabolaRectangleSlice(faceStrain, x, x);
  const StressSlice flange = ParabolaRectangleSlice(faceStrain, x, std::min(x, hf));
  const double force = bw * web.force + (beff - bw) * flange.force;
  const double firstMoment = bw * web.firstMoment + (beff - bw) * flange.firstMoment;
  return {fcd * force, fcd * (force * d - firstMoment)};
}

double SectionShape::LawForce(double omega, double d, double fcd) const { return omega * bw * d * fcd; }

double SectionShape::LawMoment(double mu, double d, double fcd) const { return mu * bw * d * d * fcd; }

double SectionShape::RelativeForce(double force, double d, double fcd) const { return force / (bw * d * fcd); }

double SectionShape::RelativeMoment(double moment, double d, double fcd) const {
  return moment / (bw * d * d * fcd);
}

double SectionShape::GrossArea() const { return bw * h + (IsTee() ? (beff - bw) * hf : 0); }

double SectionShape::Centroid() const {
  if (!IsTee()) return 0.5 * h;
  // For bw 30, h 60, beff 100 and hf 10, the centroid is (1800·30 + 700·5) / 2500 = 23 cm below
  // the compression face.
  return (bw * h * 0.5 * h + (beff - bw) * hf * 0.5 * hf) / GrossArea();
}

double SectionShape::SecondMoment() const {
  if (!IsTee()) return bw * h * h * h / 12;
  const double y = Centroid(), web = 0.5 * h - y, flange = 0.5 * hf - y, overhangs = beff - bw;
  // The own second moments of the web and the overhangs, plus their parallel-axis terms about the
  // common centroid.
  return bw * h * h * h / 12 + bw * h * web * web + overhangs * hf * hf * hf / 12 + overhangs * hf * flange * flange;
}

double SectionShape::SectionModulus() const {
  if (!IsTee()) return bw * h * h / 6;
  // The tension face lies h − Centroid() below the centroid.
  return SecondMoment() / (h - Centroid());
}

CrackedSection SectionShape::Cracked(double alpha, double As1, double d, double As2, double a2) const {
  if (!IsTee()) return CrackedRectangle(bw, alpha, As1, d, As2, a2);
  const CrackedSection inFlange = CrackedRectangle(beff, alpha, As1, d, As2, a2);
  // The rectangle beff wide holds only when its neutral axis falls within hf.
  if (inFlange.x <= hf) return inFlange;
  // The axis in the web: the overhangs add a constant area at their own centroid.
  const double overhangs = (beff - bw) * hf;
  const double a = bw / 2, b = overhangs + alpha * (As1 + As2),
               c = overhangs * 0.5 * hf + alpha * (As2 * a2 + As1 * d);
  const double x = 2 * c / (b + std::sqrt(b * b + 4 * a * c));
  const double arm = x - 0.5 * hf;
  const double I = bw * x * x * x / 3 + (beff - bw) * hf * hf * hf / 12 + overhangs * arm * arm +
                   alpha * As2 * (x - a2) * (x - a2) + alpha * As1 * (d - x) * (d - x);
  return {x, I};
}

SectionShape ShapeOf(const SectionResult& s) { return SectionShape::Of(s.b, s.h, s.beff, s.hf); }

}  // namespace korvante
