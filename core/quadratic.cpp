/*
 * Sorts a quadratic by the sign of its discriminant and sets exactly one of the three flags.
 */
#include "core/quadratic.h"

#include <cmath>

namespace korvante {

TQuadraticRoots SolveQuadratic(double a, double b, double c) {
  TQuadraticRoots r;
  const double disc = b * b - 4 * a * c;
  if (disc > 0) {
    r.TwoRoots = true;
    // For a=1, b=-3, c=2: disc is 1, x1 is 1 and x2 is 2.
    r.x1 = (-b - std::sqrt(disc)) / (2 * a);
    r.x2 = (std::sqrt(disc) - b) / (2 * a);
  } else if (disc == 0) {
    r.OneRoot = true;
    r.x1 = -b / (2 * a);
  } else {
    r.NoRoot = true;
  }
  return r;
}

}  // namespace korvante
