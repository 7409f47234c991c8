#pragma once
// The quadratic solver of the compression-block depth.

namespace korvante {

struct TQuadraticRoots {
  bool NoRoot = false;
  bool OneRoot = false;
  bool TwoRoots = false;
  double x1 = 0;  // (-b - sqrt(disc)) / 2a, or the double root
  double x2 = 0;  // (-b + sqrt(disc)) / 2a; written only with two roots
};

// Roots of a*x^2 + b*x + c = 0; fields not written keep their zero start.
TQuadraticRoots SolveQuadratic(double a, double b, double c);

}  // namespace korvante
