#pragma once
// The number and string forms that korvante-calc writes, in JSON and in CSV alike.
#include <string>

namespace korvante {

// Room that WriteGeneral9 may take.
constexpr int kGeneral9Chars = 24;

// v as printf's "%.9g" writes it (nine significant digits, enough to read the float back);
// a value that is not finite is the caller's concern. Returns the end of the text.
char* WriteGeneral9(char* p, float v);
void AppendGeneral9(std::string& out, float v);
// The same nine digits of a double (0.4 stays 0.4).
char* WriteGeneral9(char* p, double v);
void AppendGeneral9(std::string& out, double v);

// s as a JSON string with its quotes; UTF-8 passes through, control characters become \u00XX.
void AppendJsonString(std::string& out, const std::string& s);

}  // namespace korvante
