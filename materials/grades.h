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

// The strength text of the grade named `name` in the active code's table; nothing when no grade
// matches, so the label keeps its old caption.
std::optional<std::string> ConcreteStrengthText(const std::string& name);
std::optional<std::string> SteelStrengthText(const std::string& name);

// The active code's drop-down lists (main bars and stirrups share the steel list).
std::vector<std::string> ConcreteComboItems();
std::vector<std::string> SteelComboItems();

}  // namespace korvante
