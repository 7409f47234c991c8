/*
 * Holds the grade tables of both codes and looks grades up by case-folded name. From a table row
 * the helpers derive a label text written with the current decimal separator, or a characteristic
 * strength. That strength either comes from the table, or from the typed design strength times a
 * factor together with a warning line. The public label and list functions read the tables of
 * ActiveCode each time they are called.
 */
#include "materials/grades.h"

#include <cmath>

#include "materials/design_code.h"
#include "text/numtext.h"

namespace korvante {

// Each row holds the name, the design strength text with a comma, whether it appears in the
// drop-down, and the characteristic strength. B65 and B70 stay out of the list but are still found
// by name.
const std::vector<GradeStrength> ConcreteStrengthTable = {
    {"B15", "8,0", true, 12},   {"B20", "10,6", true, 16},  {"B25", "13,3", true, 20},  {"B30", "16,7", true, 25},
    {"B37", "20,0", true, 30},  {"B45", "23,3", true, 35},  {"B50", "26,7", true, 40},  {"B55", "30,0", true, 45},
    {"B60", "33,3", true, 50},  {"B65", "36,7", false, 55}, {"B70", "40,0", false, 60},
};

const std::vector<GradeStrength> SteelStrengthTable = {
    {"A-0", "190", true, 220},   {"A-I", "210", true, 240},       {"A-II", "310", true, 355},
    {"A-III", "350", true, 410}, {"A-IIIN", "420", true, 490},
};

// fcd = fck / 1.4 (alpha_cc = 1.0, gamma_c = 1.4), two decimals.
const std::vector<GradeStrength> EnConcreteStrengthTable = {
    {"C12/15", "8,57", true, 12},  {"C16/20", "11,43", true, 16}, {"C20/25", "14,29", true, 20},
    {"C25/30", "17,86", true, 25}, {"C30/37", "21,43", true, 30}, {"C35/45", "25,00", true, 35},
    {"C40/50", "28,57", true, 40}, {"C45/55", "32,14", true, 45}, {"C50/60", "35,71", true, 50},
};

// fyd = fyk / 1.15, two decimals.
const std::vector<GradeStrength> EnSteelStrengthTable = {
    {"B500SP", "434,78", true, 500}, {"B500A", "434,78", true, 500}, {"B500B", "434,78", true, 500},
    {"B500C", "434,78", true, 500},  {"B400A", "347,83", true, 400}, {"B400B", "347,83", true, 400},
    {"B400C", "347,83", true, 400},
};

namespace {

// This works on a copy, so the table keeps its comma and every call writes the separator that is
// current at that moment.
std::optional<std::string> StrengthText(const std::vector<GradeStrength>& table, const std::string& name) {
  const GradeStrength* row = FindGrade(table, name);
  if (!row) return std::nullopt;
  std::string text = row->strength;
  for (char& c : text)
    if (c == ',') c = DecimalSeparator;
  return text;
}

// Only rows flagged as listed appear in the lists; the others are still accepted as typed names.
std::vector<std::string> Listed(const std::vector<GradeStrength>& table) {
  std::vector<std::string> items;
  for (const GradeStrength& row : table)
    if (row.listed) items.emplace_back(row.name);
  return items;
}

}  // namespace

// Only ASCII bytes change, so UTF-8 multibyte characters pass through untouched.
std::string UpperAsciiLetters(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Only the typed name is upper-cased, so a row matches only if its stored name is all capitals;
// "b500sp" then matches "B500SP".
const GradeStrength* FindGrade(const std::vector<GradeStrength>& table, const std::string& name) {
  const std::string key = UpperAsciiLetters(name);
  for (const GradeStrength& row : table)
    if (key == row.name) return &row;
  return nullptr;
}

double CharacteristicStrength(const std::vector<GradeStrength>& table, const std::string& name, double designMPa,
                              double factor) {
  const GradeStrength* grade = FindGrade(table, name);
  // An unknown name gives designMPa * factor without any notice; CharacteristicOfDesign adds the
  // warning.
  return grade ? grade->characteristic : designMPa * factor;
}

CharacteristicValue CharacteristicOfDesign(const std::vector<GradeStrength>& table, const std::string& name,
                                           double designMPa, double factor, const char* symbol) {
  const GradeStrength* grade = FindGrade(table, name);
  const std::optional<std::string> text = StrengthText(table, name);
  // A grade that is missing leaves tabled at 0, and the grade test on the next line rules it out
  // anyway.
  const double tabled = text ? StrToFloat(*text, symbol) : 0;
  // The slack absorbs the two-decimal rounding of the label. B500SP typed as 434.78 returns 500.
  // Typed as 600, it returns 600 * factor with a warning quoting the table's 434.78.
  if (grade && std::fabs(designMPa - tabled) <= kTypedStrengthSlackMPa) return {grade->characteristic, std::nullopt};
  const std::string typed =
      std::string(symbol) + " = " + FormatFloat("0.00", designMPa) + " MPa wpisane r\u0119cznie (";
  const std::string source = grade ? "z tabeli " + FormatFloat("0.00", tabled) + " MPa)"
                                   : "\u201E" + name + "\u201D nie ma w tabeli)";
  return {designMPa * factor, typed + source};
}

// These functions follow ActiveCode, so after a code switch the same name may no longer be found.
std::optional<std::string> ConcreteStrengthText(const std::string& name) {
  return StrengthText(*ActiveCode->concrete, name);
}

std::optional<std::string> SteelStrengthText(const std::string& name) { return StrengthText(*ActiveCode->steel, name); }

std::vector<std::string> ConcreteComboItems() { return Listed(*ActiveCode->concrete); }

std::vector<std::string> SteelComboItems() { return Listed(*ActiveCode->steel); }

}  // namespace korvante
