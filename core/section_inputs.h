#pragma once
// The inputs of one calculation as a value: what the methods compute from.
#include <cstdint>

#include "core/section_state.h"

namespace korvante {

struct DesignCode;

enum class Task { Design, Capacity };

// The inputs of one calculation, read once from the window, in internal units (cm, kNcm, kN/cm2).
struct SectionInputs {
  const DesignCode* code = nullptr;
  Task task = Task::Design;
  float scale = 0;                            // 1 / the number in ComboSkala
  float area = 0;                             // the capacity task's tension bars [cm2]
  int32_t barCount = 0;                       // and their count
  float h = 0, b = 0, cnom = 0, dg = 0;
  float fiS = 0, fi1 = 0, fi2 = 0;
  float Msd = 0;                              // |M|
  bool hogging = false;                       // the moment was negative
  float fcd = 0, fyd = 0;
  float simplifiedKsiLimit = 0, generalKsiLimit = 0;  // by the code for the steel
  ShortString<6> concreteClass, steelClass;
  float beff = 0, hf = 0;                     // a T's flange; hf 0 for a rectangle
};

}  // namespace korvante
