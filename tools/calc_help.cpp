// The usage and help texts of korvante-calc.
#include <string>

#include "core/input_table.h"
#include "korvante_version.h"
#include "tools/calc_cli.h"

namespace korvante {

namespace {

// The usage lines in the GNU form, which help2man turns into the manual page's synopsis.
const char* const kHelpPolish = R"(korvante-calc )" KORVANTE_VERSION R"(: zginany przekrój prostokątny z żelbetu wg PN-B-03264
albo PN-EN 1992-1-1, bez okna.
Każdy przypadek zaczyna od wartości startowych programu, przyjmuje podane dane
i liczy metodą uproszczoną i metodą ogólną, tak jak program przy jednym przeliczeniu.

Użycie: korvante-calc [NAZWA=WARTOŚĆ ...] [--png PLIK] [--pdf PLIK]
   lub: korvante-calc --case PRZYPADEK.korvante [NAZWA=WARTOŚĆ ...] [--png PLIK] [--pdf PLIK]
   lub: korvante-calc --batch [--png PLIK] [--pdf PLIK]  < przypadki.txt
   lub: korvante-calc --csv PLIK|- [--png PLIK] [--pdf PLIK]  > wyniki.csv

Opcje:
  NAZWA=WARTOŚĆ  jeden przypadek; wynik to jeden wiersz JSON na standardowym wyjściu.
  --case PLIK    dane z pliku przekroju (*.korvante, zapisanego w programie); NAZWA=WARTOŚĆ
                 po --case zastępują dane z pliku.
  --batch        przypadki ze standardowego wejścia, jeden w wierszu (NAZWA=WARTOŚĆ
                 rozdzielone odstępami, puste wiersze pomijane); jeden wiersz JSON na
                 przypadek, {"error": "..."} dla przypadku z błędem.
  --csv PLIK     przypadki z pliku CSV (RFC 4180, przecinek, UTF-8; '-' to standardowe
                 wejście; plik z średnikiem w nagłówku, jak z polskiego arkusza
                 kalkulacyjnego, ma średnik między polami i przecinek dziesiętny, a wynik
                 dostaje te same znaki). Pierwszy wiersz to nagłówek z NAZWAMI; puste pole zostawia
                 wartość startową. Na standardowym wyjściu CSV: dane jak podane, potem
                 dla metody uproszczonej i ogólnej (simplified.*, general.*) xeff [cm],
                 As1 [cm2], As2 [cm2], n1, n2 (liczby prętów), MrdC [kNcm], MrdY [kNcm],
                 ksi_eff, następnie shortfall (true, gdy nośność MRd prętów jak ułożone
                 jest poniżej Msd − 0,5 kNcm), przy kolumnie norma
                 w nagłówku As_min, As_max, As1_prov, As2_prov, min_ok, max_ok
                 (puste dla PN-B) i error (treść błędu, gdy przypadek się nie udał).
  --png PLIK     podgląd obu arkuszy jak po „Wszystko” w oknie 1920 x 1080 pikseli.
  --pdf PLIK     wydruk do PDF: strona 1 arkusz metody uproszczonej, strona 2 ogólnej,
                 dalej arkusz ścinania (scinanie=1), arkusz SGU (sgu=1, PN-EN) i arkusz
                 ugięcia (ugiecie=1, PN-EN).
                 W PLIK przy --png i --pdf „{n}” zastępuje numer wiersza przypadku
                 (--batch: wiersz wejścia, --csv: wiersz, w którym zaczyna się rekord,
                 jeden przypadek: 1). --pdf bez „{n}” przy --batch i --csv zapisuje jeden
                 raport: strony kolejnych przypadków, każda z numerem przypadku w nagłówku;
                 --png bez „{n}” przy --batch i --csv to błędne użycie.%s
  --help, -h     ten opis.
  --version      numer wersji.
Przy ponad 1000 przypadków postęp jest pokazywany na standardowym wyjściu błędów,
gdy jest ono terminalem.

NAZWY (wartości startowe w nawiasach; separator dziesiętny to kropka albo przecinek;
wartość spoza zakresu to błąd):
)";

// The Polish text that follows the list of names: the JSON fields of a case, the extra fields of
// each check and the exit statuses. Help appends it unchanged, so it holds no "%s"; its exit
// statuses are the values that RunCalc, RunOne, RunBatch and RunCsv return.
const char* const kHelpPolishEnd = R"(
Wiersz JSON: {"simplified": {...}, "general": {...}, "shortfall": true|false}, przy
zadaniu zbrojenie także "MRd" i "MRd_general" (nośność prętów jak ułożone wg metody
uproszczonej i ogólnej, kNcm) oraz "utilisation" (Msd/MRd), a przy norma=PN-EN także
"checks": {"As_min", "As_max", "As1_prov", "As2_prov", "min_ok", "max_ok"} (zbrojenie
minimalne i maksymalne, cm2; dla płyty, b ≥ 5·h, także "bar_spacing", "bar_spacing_max",
"spacing_ok"); na końcu "warnings": [...], gdy fcd, fyd lub fywd wpisano ręcznie; pola
przekroju w jednostkach wewnętrznych: długości w cm, pola w cm2, momenty w kNcm,
wytrzymałości w kN/cm2, odkształcenia jako ułamki. Przy przekroj=teowy obie metody
mają też "przekroj": "teowy", "beff" i "hf"; "b" to szerokość środnika, "xeff" metody
ogólnej to głębokość osi obojętnej x, a jej "wx", "zx" i "mx" odnoszą się do bw·d.
Przy scinanie=1 także "shear": {"VEd", "VRd_c", "cot_theta", "VRd_max", "Asw", "s_req",
"s_max", "s", "rho_w", "rho_w_min", "VRd_s", "legs_ok", "ok", "reason"} i "delta_Ftd"
(siły w kN, s_req, s_max i s w cm, Asw w cm2; przy PN-B VRd_c, VRd_max i VRd_s to VRd1,
VRd2 i VRd3), a przy sgu=1 i norma=PN-EN "sls": {"alpha_e", "alpha_e_eff", "x_qp", "I_qp",
"sigma_c_qp", "sigma_s_qp", "sigma_c_k", "sigma_s_k", "Mcr", "cracked", "hc_eff",
"rho_p_eff", "eps_diff", "sr_max", "wk", "wmax", "stress_ok", "crack_ok"} (naprężenia
w MPa, Mcr w kNm, x_qp, hc_eff i sr_max w cm, I_qp w cm4, wk i wmax w mm), a przy
ugiecie=1 i norma=PN-EN "deflection": {"phi", "eps_cs", "rho", "rho_0", "ld_limit", "ld",
"ld_ok", "Ec_eff", "x_I", "I_I", "x_II", "I_II", "Mcr", "zeta", "curvature",
"curvature_cs", "a_load", "a_cs", "a", "a_limit", "ok"} (φ i εcs [‰] jak użyte, także
z warunków przy phi_z_warunkow=1; Ec_eff w MPa, x w cm, I w cm4, Mcr w kNm, krzywizny
w 1/m, ugięcia w mm; ld = 100·leff/d); null tam, gdzie wartości nie ma. Kolumny CSV
shear.*, delta_Ftd, sls.* i deflection.* są dodawane, gdy nagłówek zawiera scinanie, sgu
lub ugiecie.

Kod wyjścia: 0 wszystko policzone; 1 część przypadków --batch lub --csv z błędem;
2 jeden przypadek z błędem; 64 błędne użycie; 65 zły nagłówek CSV; 66 pliku CSV nie można
odczytać albo plik --case jest błędny.

)";

// KORVANTE_VERSION is a string literal that literal concatenation splices between the raw strings,
// so the version in the first line is fixed at compile time. The "%s" at the end of the --png and
// --pdf description is where Help inserts the note for a build without Qt, and only its first
// occurrence is replaced. The text ends with the line that introduces the names, after which Help
// appends one line per input.
const char* const kHelpEnglish = R"(korvante-calc )" KORVANTE_VERSION R"(: rectangular reinforced-concrete section in bending
(PN-B-03264 or PN-EN 1992-1-1), no window.
Every case starts from the program's start values, takes the given inputs and is solved
by the simplified and the general method, as the program does in one recalculation.

Usage: korvante-calc [NAME=VALUE ...] [--png FILE] [--pdf FILE]
  or:  korvante-calc --case CASE.korvante [NAME=VALUE ...] [--png FILE] [--pdf FILE]
  or:  korvante-calc --batch [--png FILE] [--pdf FILE]  < cases.txt
  or:  korvante-calc --csv FILE|- [--png FILE] [--pdf FILE]  > results.csv

Options:
  NAME=VALUE     one case; the result is one JSON line on standard output.
  --case FILE    the inputs of a case file (*.korvante, as the program saves it);
                 NAME=VALUE items after --case override the file's inputs.
  --batch        cases from standard input, one per line (NAME=VALUE items separated by
                 blanks, empty lines skipped); one JSON line per case, {"error": "..."}
                 for a case that failed.
  --csv FILE     cases from a CSV file (RFC 4180, comma, UTF-8; '-' is standard input;
                 a file with a semicolon in its header, as a Polish spreadsheet saves it,
                 has semicolons between fields and decimal commas, and so has the output).
                 The first row is a header of NAMEs; an empty field keeps the start value.
                 Writes CSV to standard output: the inputs as given, then for the
                 simplified and the general method (simplified.*, general.*) xeff [cm],
                 As1 [cm2], As2 [cm2], n1, n2 (numbers of bars), MrdC [kNcm], MrdY [kNcm],
                 ksi_eff, then shortfall (true when the capacity MRd of the bars as laid
                 out is below Msd - 0.5 kNcm), with a norma column in the
                 header As_min, As_max, As1_prov, As2_prov, min_ok, max_ok (empty for
                 PN-B), and error (the message when the case failed).
  --png FILE     the preview of both sheets as after "Wszystko" in a 1920 x 1080 window.
  --pdf FILE     the print into a PDF: page 1 the simplified sheet, page 2 the general one,
                 then the shear sheet (scinanie=1), the SLS sheet (sgu=1, PN-EN) and the
                 deflection sheet (ugiecie=1, PN-EN).
                 In FILE of --png and --pdf "{n}" stands for the case's line number
                 (--batch: the input line, --csv: the line where the record begins,
                 a single case: 1). --pdf without "{n}" for --batch and --csv writes one
                 report: the pages of the cases in order, each headed with its case number;
                 --png without "{n}" for --batch and --csv is a misuse.%s
  --help, -h     this text.
  --version      the version number.
A batch of over 1,000 cases shows its progress on standard error when that is a terminal.

NAMEs (start values in brackets; the decimal separator is a point or a comma; a value
outside its range is an error):
)";

// The English counterpart of kHelpPolishEnd, appended after the English name lines. The extra CSV
// column sets it describes are the ones CsvColumns adds when the header names norma, scinanie, sgu
// or ugiecie, and the units it gives are those of the JSON fields.
const char* const kHelpEnglishEnd = R"(
JSON line: {"simplified": {...}, "general": {...}, "shortfall": true|false}, in the
design task also "MRd" and "MRd_general" (the capacity of the bars as laid out by the
simplified and the general method, kNcm) and "utilisation" (Msd/MRd), with norma=PN-EN
also "checks": {"As_min", "As_max", "As1_prov", "As2_prov", "min_ok", "max_ok"} (minimum
and maximum reinforcement, cm2; for a slab, b >= 5 h, also "bar_spacing",
"bar_spacing_max", "spacing_ok"); last "warnings": [...] where fcd, fyd or fywd was
typed; the section's
fields in internal units: lengths in cm, areas in cm2, moments in kNcm, strengths in
kN/cm2, strains as fractions. With przekroj=teowy both methods also hold "przekroj":
"teowy", "beff" and "hf"; "b" is the web's width, the general method's "xeff" is the
neutral axis depth x, and its "wx", "zx" and "mx" are relative to bw·d.
With scinanie=1 also "shear": {"VEd", "VRd_c", "cot_theta", "VRd_max", "Asw", "s_req",
"s_max", "s", "rho_w", "rho_w_min", "VRd_s", "legs_ok", "ok", "reason"} and "delta_Ftd"
(forces in kN, s_req, s_max and s in cm, Asw in cm2; under PN-B VRd_c, VRd_max and VRd_s
hold VRd1, VRd2 and VRd3), and with sgu=1 and norma=PN-EN "sls": {"alpha_e",
"alpha_e_eff", "x_qp", "I_qp", "sigma_c_qp", "sigma_s_qp", "sigma_c_k", "sigma_s_k", "Mcr",
"cracked", "hc_eff", "rho_p_eff", "eps_diff", "sr_max", "wk", "wmax", "stress_ok",
"crack_ok"} (stresses in MPa, Mcr in kNm, x_qp, hc_eff and sr_max in cm, I_qp in cm4, wk
and wmax in mm), and with ugiecie=1 and norma=PN-EN "deflection": {"phi", "eps_cs",
"rho", "rho_0", "ld_limit", "ld", "ld_ok", "Ec_eff", "x_I", "I_I", "x_II", "I_II", "Mcr",
"zeta", "curvature", "curvature_cs", "a_load", "a_cs", "a", "a_limit", "ok"} (φ and εcs
[‰] as used, from the conditions too with phi_z_warunkow=1; Ec_eff in MPa, x in cm, I
in cm4, Mcr in kNm, curvatures in 1/m, deflections in mm; ld = 100 leff / d); null where
a value does not exist. The CSV columns shear.*, delta_Ftd, sls.* and deflection.* are
added when the header names scinanie, sgu or ugiecie.

Exit status: 0 all solved; 1 some --batch or --csv cases failed; 2 a single case failed;
64 misuse; 65 a bad CSV header; 66 the CSV file cannot be read or the --case file is bad.
)";

// The help of one language: its options, the lines of the inputs' names, and the output.
std::string Help(const char* text, const char* note, bool english, const char* end) {
  // Builds one language's help in three parts: the option text with the note in place of "%s", one
  // HelpLine for each row of InputTable that has a name, and the closing text.
  std::string out = text;
  const size_t at = out.find("%s");
  out.replace(at, 2, note);
  // Rows with a null name are skipped and never appear in the help; english chooses the language
  // HelpLine writes in, so the names list matches the surrounding text.
  for (const InputRow& row : InputTable())
    if (row.name != nullptr) out += HelpLine(row, english);
  return out + end;
}

}  // namespace

// Polish first, then English, as one text. With withFiles false each language gets a note that
// --png and --pdf are not available; the note begins with a newline and 17 spaces, so it starts
// its own line, aligned with the option descriptions.
std::string HelpText(bool withFiles) {
  return Help(kHelpPolish, withFiles ? "" : "\n                 Ta wersja jest zbudowana bez Qt: --png i --pdf są niedostępne.",
              false, kHelpPolishEnd) +
         Help(kHelpEnglish, withFiles ? "" : "\n                 This build has no Qt: --png and --pdf are not available.",
              true, kHelpEnglishEnd);
}

// Adjacent literals join at compile time into one line ending in a newline, in the "korvante-calc
// (KORVANTE) VERSION" form.
std::string VersionText() { return "korvante-calc (KORVANTE) " KORVANTE_VERSION "\n"; }

// RunCalc and RunOne print this after the misuse message. It carries no build note and so reads
// the same in every build; the full option text is left to --help, which it names on its last
// line.
std::string UsageText() {
  return "U\u017Cycie: korvante-calc [--case PLIK] [NAZWA=WARTO\u015A\u0106 ...] [--png PLIK] [--pdf PLIK]\n"
         "        korvante-calc --batch | --csv PLIK|-\n"
         "Opis opcji i nazw: korvante-calc --help\n";
}

}  // namespace korvante
