#pragma once
// Concrete classes and steel grades with their design strengths (texts in MPa, as the labels show them).
// The lookups and lists are those of the active design code.
#include <optional>
#include <string>
#include <vector>

namespace korvante {

struct GradeStrength {
  const char* name;
  const char* strength;        // design strength with a decimal comma; the lookups write the current separator
  bool listed;                 // in the combo box's drop-down list
  float characteristic = 0;    // fck or fyk in MPa, where the code's checks need it
};

extern const std::vector<GradeStrength> ConcreteStrengthTable;
extern const std::vector<GradeStrength> SteelStrengthTable;
extern const std::vector<GradeStrength> EnConcreteStrengthTable;
extern const std::vector<GradeStrength> EnSteelStrengthTable;

// Letters a to z turned into capitals; nothing else changes, no blanks are trimmed.
std::string UpperAsciiLetters(const std::string& text);

// The row of `table` named `name` (compared whole after UpperAsciiLetters), or none.
const GradeStrength* FindGrade(const std::vector<GradeStrength>& table, const std::string& name);

// fck or fyk of the grade named `name` in `table`, else design * factor (both MPa).
double CharacteristicStrength(const std::vector<GradeStrength>& table, const std::string& name, double designMPa,
                              double factor);

// A characteristic strength and, where it comes back from a typed design strength, the line saying so.
struct CharacteristicValue {
  double value = 0;
  std::optional<std::string> warning;  // e.g. "fywd = 600,00 MPa wpisane ręcznie (z tabeli 434,78 MPa)"
};

// Design strengths that differ by no more than this [MPa] are the table's (the labels round them).
inline constexpr double kTypedStrengthSlackMPa = 0.005;

// The table's fck or fyk where the grade named `name` is in `table` with a design strength within
// kTypedStrengthSlackMPa of `designMPa`; else designMPa * factor with a warning naming `symbol`.
CharacteristicValue CharacteristicOfDesign(const std::vector<GradeStrength>& table, const std::string& name,
                                           double designMPa, double factor, const char* symbol);

// The strength text of the grade named `name` in the active code's table; nothing when no grade
// matches, so the label keeps its old caption.
std::optional<std::string> ConcreteStrengthText(const std::string& name);
std::optional<std::string> SteelStrengthText(const std::string& name);

// The active code's drop-down lists (main bars and stirrups share the steel list).
std::vector<std::string> ConcreteComboItems();
std::vector<std::string> SteelComboItems();

}  // namespace korvante
