#pragma once
// The shape of the section: what the methods and checks ask of its geometry. A rectangle has
// beff = bw and hf = 0; a T has its flange, beff wide and hf deep, at the compression face.
#include "core/quadratic.h"

namespace korvante {

struct SectionResult;

// The cracked section for a modular ratio: the neutral axis x [cm] and the second moment I [cm4].
struct CrackedSection {
  double x = 0, I = 0;
};

// The compression zone's force [kN] and its moment about the tension bars [kNcm].
struct ZoneForces {
  double force = 0, moment = 0;
};

struct SectionShape {
  double h = 0, bw = 0;  // height and web width [cm]
  double beff = 0, hf = 0;  // flange width and depth [cm]

  static SectionShape Rectangle(double b, double h) { return {h, b, b, 0}; }
  static SectionShape Tee(double bw, double h, double beff, double hf) { return {h, bw, beff, hf}; }
  // A T where there is a flange, else the rectangle of the web.
  static SectionShape Of(double bw, double h, double beff, double hf) {
    return hf > 0 ? Tee(bw, h, beff, hf) : Rectangle(bw, h);
  }
  bool IsTee() const { return hf > 0; }

  // The width at `depth` below the compression face.
  double WidthAt(double depth) const;

  // The rectangular block of depth x at fcd: its force, its lever about tension bars at depth d, and
  // its moment about them.
  double BlockForce(double fcd, double x) const;
  double BlockLever(double x, double d) const;
  double BlockMoment(double fcd, double x, double d) const;
  // The depth of the block whose force is `force` at fcd.
  double BlockDepthOfForce(double force, double fcd) const;
  // The depths of the block whose moment about bars at depth d is M.
  TQuadraticRoots BlockDepthsOfMoment(double fcd, double d, double M) const;
  // The block filling the flange, and the flange's overhangs beyond the web, about bars at depth d.
  double FlangeMoment(double fcd, double d) const;
  double OverhangMoment(double fcd, double d) const;

  // The code's parabola-rectangle over the shape's widths, for a zone x deep whose face is at
  // `faceStrain`, about bars at depth d.
  ZoneForces LawZone(double faceStrain, double x, double d, double fcd) const;

  // The coefficient law's zone from the face down to xi d: its force from omega(xi) and its moment
  // about the bars from mu(xi); and back, the relative force and moment of a force and moment.
  // All are relative to the web, bw d fcd.
  double LawForce(double omega, double d, double fcd) const;
  double LawMoment(double mu, double d, double fcd) const;
  double RelativeForce(double force, double d, double fcd) const;
  double RelativeMoment(double moment, double d, double fcd) const;

  // The gross concrete section: area [cm2], centroid's depth [cm], second moment about it [cm4],
  // and the elastic section modulus of the tension face [cm3].
  double GrossArea() const;
  double Centroid() const;
  double SecondMoment() const;
  double SectionModulus() const;

  // Cracked under bending, bars As1 at depth d and As2 at depth a2 taken alpha times.
  CrackedSection Cracked(double alpha, double As1, double d, double As2, double a2) const;
};

// The shape of the section the record holds.
SectionShape ShapeOf(const SectionResult& s);

}  // namespace korvante
