#pragma once
// Number <-> text with the one global decimal separator, and the Windows-1250 table.
#include <string>

namespace korvante {

// ',' in tests, the system locale's in the program, '.' in korvante-calc.
extern char DecimalSeparator;

// Strict conversion, with ',' or '.' as the decimal point of a real number; throws ConversionError
// naming the text (and the field when given).
double StrToFloat(const std::string& text, const std::string& field = {});
int StrToInt(const std::string& text, const std::string& field = {});

// Pattern of '0', '#' and '.', e.g. "###.##", "0.00", "##############0.00".
std::string FormatFloat(const std::string& pattern, double value);
// The general form with up to 15 significant digits ("142,5").
std::string FloatToStr(double value);
// The fixed form with the given number of decimals.
std::string FloatToStrFixed(double value, int decimals);

// Windows-1250 <-> UTF-8; characters with no Windows-1250 code become '?'.
std::string Utf8ToCp1250(const std::string& utf8);
std::string Cp1250ToUtf8(const std::string& cp1250);

}  // namespace korvante
