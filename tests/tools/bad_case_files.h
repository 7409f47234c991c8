/*
 * Supplies file contents that must fail to load as a case, each paired with the Polish text its
 * error message must contain. The list runs from empty, non-UTF-8 and syntactically broken JSON to
 * a wrong format, version or structure, bad input names or values, and an oversized file.
 */
#pragma once
// Files that are no case: each with the problem its message must name. Shared by the tool's and
// the window's tests.
#include <string>
#include <vector>

namespace korvante {

// Each entry has a label for test output, the file's exact bytes and the problem text expected in
// the message.
struct BadCaseFile {
  const char* name;
  std::string bytes;
  std::string problem;
};

// A new vector is built on every call, so one test can change an entry without affecting another.
inline std::vector<BadCaseFile> BadCaseFiles() {
  // The head is a well-formed start up to the inputs object, so each entry that uses it fails only
  // in what it appends.
  const std::string head = "{\"format\": \"korvante-case\", \"version\": 1, \"inputs\": ";
  return {
      {"empty", "", "plik jest pusty"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\x80", 20), "to nie jest tekst UTF-8"},
      {"Latin-2 text", head + "{\"ComboBeton\": \"B\xB3\"}}", "to nie jest tekst UTF-8"},
      {"NUL byte", head + std::string("{\"Wysokosc\": \"4\0\"}}", 20), "to nie jest tekst UTF-8"},
      {"missing comma", "{\n  \"format\": \"korvante-case\",\n  \"version\": 1\n  \"inputs\": {}\n}\n",
       "b\u0142\u0105d sk\u0142adni JSON w wierszu 4, kolumnie 10"},
      // The column counts characters: "ż" is two bytes.
      {"column after a Polish letter", head + "{\"ComboBeton\": \"B\u017C\" \"x\"}}",
       "b\u0142\u0105d sk\u0142adni JSON w wierszu 1, kolumnie 75"},
      {"truncated", "{\n  \"format\": \"korvante-case\",\n  \"version\": 1,\n  \"inputs\": {\n    \"Wysokosc\": \"4",
       "plik urywa si\u0119 w wierszu 5, kolumnie 19"},
      {"blank", "  \n", "plik urywa si\u0119 w wierszu 2, kolumnie 1"},
      {"other format", "{\"format\": \"korvante-przekroje\", \"version\": 1, \"inputs\": {}}",
       "to nie jest plik przekroju KORVANTE (format \u201Ekorvante-przekroje\u201D)"},
      {"array", "[\"korvante-case\", 1]", "to nie jest plik przekroju KORVANTE"},
      {"newer version", "{\"format\": \"korvante-case\", \"version\": 2, \"inputs\": {\"Wysokosc\": \"40\"}}",
       "plik jest w wersji 2, a ten program czyta wersj\u0119 1"},
      {"version as text", "{\"format\": \"korvante-case\", \"version\": \"1\", \"inputs\": {}}",
       "brak poprawnego numeru wersji"},
      {"no inputs", "{\"format\": \"korvante-case\", \"version\": 1}", "brak obiektu \u201Einputs\u201D"},
      {"unknown name", head + "{\"Wysokosc\": \"40\", \"Wysoko\u015B\u0107\": \"50\"}}",
       "nieznana nazwa \u201EWysoko\u015B\u0107\u201D"},
      {"number value", head + "{\"Wysokosc\": 40}}", "warto\u015B\u0107 \u201EWysokosc\u201D nie jest tekstem"},
      {"null value", head + "{\"ComboBeton\": null}}", "warto\u015B\u0107 \u201EComboBeton\u201D nie jest tekstem"},
      {"grid as text", head + "{\"CB_Kratki\": \"true\"}}", "warto\u015B\u0107 CB_Kratki musi by\u0107 true albo false"},
      {"unknown task", head + "{\"zadanie\": \"ugi\u0119cie\"}}", "nieznane zadanie \u201Eugi\u0119cie\u201D"},
      {"2 MB", head + "{\"Wysokosc\": \"40\"}, \"uwagi\": \"" + std::string(2 << 20, 'x') + "\"}",
       "plik jest wi\u0119kszy ni\u017C 1 MB"},
  };
}

}  // namespace korvante
