// The usage and help texts of korvante-calc.
#include <string>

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
                 dalej arkusz ścinania (scinanie=1) i arkusz SGU (sgu=1, PN-EN).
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
  Wysokosc           wysokość przekroju h [cm] (40; od 15 do 200)
  Szerokosc          szerokość przekroju b [cm] (20; od 12 do 200)
  E_cnom             otulina nominalna cnom [mm] (20; od 0 do 100, PN-EN od 10)
  MaxKruszywo        największe ziarno kruszywa [cm] (1; od 0.4 do 6.3)
  ComboBeton         klasa betonu, B15 ... B70 (B37)
  ComboStal          gatunek stali prętów: A-0, A-I, A-II, A-III, A-IIIN (A-III)
  ComboSrednicaG     średnica prętów ściskanych [mm] (20)
  ComboSrednicaD     średnica prętów rozciąganych [mm] (20)
  ComboStrzemiona    średnica strzemion [mm] (6)
  Moment_Msd         moment zginający Msd [kNm] (50; zadanie zbrojenie; |Msd| do 100000;
                     ujemny rozciąga górę: zbrojenie As1 górą, w JSON "hogging": true)
  E_IloscPretow      liczba prętów rozciąganych (2; zadanie nosnosc; od 2 do 100)
  ComboSkala         mianownik skali rysunku przekroju (5, czyli 1:5)
  wyt_bet            fcd [MPa] (z tabeli dla ComboBeton; nazwa spoza tabeli normy
                     tylko z podaną wartością)
  Wyt_stal           fyd [MPa] (z tabeli dla ComboStal; nazwa spoza tabeli normy
                     tylko z podaną wartością)
  L_PolePowierzchni  pole prętów rozciąganych As1 [cm2] dla zadania nosnosc
                     (z ComboSrednicaD i E_IloscPretow)
  zadanie            zbrojenie (obliczenie As1 i As2, domyślne) albo nosnosc (obliczenie MRd)
  CB_Kratki          true: siatka na arkuszach --png i --pdf (false)
  norma              PN-B (PN-B-03264, domyślna) albo PN-EN (PN-EN 1992-1-1 z załącznikiem
                     krajowym: beton C12/15 ... C50/60 (C30/37), stal B500SP, B500A, B500B,
                     B500C, B400A, B400B, B400C (B500SP))
  ComboStalStrzemiona  gatunek stali strzemion (A-0; PN-EN: B500SP)
  Wyt_StalStrzemiona   fywd [MPa] (z tabeli dla ComboStalStrzemiona)
  scinanie           1: sprawdzenie ścinania ze strzemionami (0)
  sgu                1: naprężenia i szerokość rys, tylko PN-EN (0)
  VEd                siła poprzeczna VEd [kN] (60; od 0 do 100000)
  ramiona            liczba ramion strzemion: 2, 3, 4 albo 6 (2)
  ctg_theta_max      największy dopuszczony ctg θ (2.0; PN-EN 1 do 2.5, PN-B 1 do 2)
  MEk                moment charakterystyczny [kNm] (36; od 0 do 100000)
  MEqp               moment quasi-stały [kNm] (28; od 0 do MEk)
  phi_pelzania       współczynnik pełzania φ(∞,t0) (2.0; od 0 do 6)
  ekspozycja         klasa ekspozycji: X0, XC1-XC4, XD1-XD3, XS1-XS3 (XC1)
  projekt            tekst pola „Projekt” tabliczki u dołu każdego arkusza --png
                     i --pdf (pusty)
  element            tekst pola „Element” tabliczki (pusty)
  projektant         tekst pola „Projektant” tabliczki (pusty)
  data               tekst pola „Data” tabliczki (dzisiejsza data, dd.mm.rrrr)

Wiersz JSON: {"simplified": {...}, "general": {...}, "shortfall": true|false}, przy
zadaniu zbrojenie także "MRd" i "MRd_general" (nośność prętów jak ułożone wg metody
uproszczonej i ogólnej, kNcm) oraz "utilisation" (Msd/MRd), a przy norma=PN-EN także
"checks": {"As_min", "As_max", "As1_prov", "As2_prov", "min_ok", "max_ok"} (zbrojenie
minimalne i maksymalne, cm2; dla płyty, b ≥ 5·h, także "bar_spacing", "bar_spacing_max",
"spacing_ok"); na końcu "warnings": [...], gdy fcd, fyd lub fywd wpisano ręcznie; pola
przekroju w jednostkach wewnętrznych: długości w cm, pola w cm2, momenty w kNcm,
wytrzymałości w kN/cm2, odkształcenia jako ułamki.
Przy scinanie=1 także "shear": {"VEd", "VRd_c", "cot_theta", "VRd_max", "Asw", "s_req",
"s_max", "s", "rho_w", "rho_w_min", "VRd_s", "legs_ok", "ok", "reason"} i "delta_Ftd"
(siły w kN, s_req, s_max i s w cm, Asw w cm2; przy PN-B VRd_c, VRd_max i VRd_s to VRd1,
VRd2 i VRd3), a przy sgu=1 i norma=PN-EN "sls": {"alpha_e", "alpha_e_eff", "x_qp", "I_qp",
"sigma_c_qp", "sigma_s_qp", "sigma_c_k", "sigma_s_k", "Mcr", "cracked", "hc_eff",
"rho_p_eff", "eps_diff", "sr_max", "wk", "wmax", "stress_ok", "crack_ok"} (naprężenia
w MPa, Mcr w kNm, x_qp, hc_eff i sr_max w cm, I_qp w cm4, wk i wmax w mm); null tam,
gdzie wartości nie ma. Kolumny CSV shear.*, delta_Ftd i sls.* są dodawane, gdy nagłówek
zawiera scinanie lub sgu.

Kod wyjścia: 0 wszystko policzone; 1 część przypadków --batch lub --csv z błędem;
2 jeden przypadek z błędem; 64 błędne użycie; 65 zły nagłówek CSV; 66 pliku CSV nie można
odczytać albo plik --case jest błędny.

)";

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
                 then the shear sheet (scinanie=1) and the SLS sheet (sgu=1, PN-EN).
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
  Wysokosc           section height h [cm] (40; from 15 to 200)
  Szerokosc          section width b [cm] (20; from 12 to 200)
  E_cnom             nominal cover cnom [mm] (20; from 0 to 100, PN-EN from 10)
  MaxKruszywo        maximum aggregate size [cm] (1; from 0.4 to 6.3)
  ComboBeton         concrete class, B15 ... B70 (B37)
  ComboStal          bar steel grade: A-0, A-I, A-II, A-III, A-IIIN (A-III)
  ComboSrednicaG     diameter of the compression bars [mm] (20)
  ComboSrednicaD     diameter of the tension bars [mm] (20)
  ComboStrzemiona    stirrup diameter [mm] (6)
  Moment_Msd         design bending moment Msd [kNm] (50; task zbrojenie; |Msd| up to
                     100000; a negative one stretches the top: As1 at the top, JSON "hogging": true)
  E_IloscPretow      number of tension bars (2; task nosnosc; from 2 to 100)
  ComboSkala         denominator of the section drawing's scale (5, that is 1:5)
  wyt_bet            fcd [MPa] (from the table for ComboBeton; a name outside the code's
                     table only with this value given)
  Wyt_stal           fyd [MPa] (from the table for ComboStal; a name outside the code's
                     table only with this value given)
  L_PolePowierzchni  area of the tension bars As1 [cm2] for the task nosnosc
                     (from ComboSrednicaD and E_IloscPretow)
  zadanie            zbrojenie (design As1 and As2, the default) or nosnosc (capacity MRd)
  CB_Kratki          true: the grid on the sheets of --png and --pdf (false)
  norma              PN-B (PN-B-03264, the default) or PN-EN (PN-EN 1992-1-1 with the Polish
                     annex: concrete C12/15 ... C50/60 (C30/37), steel B500SP, B500A, B500B,
                     B500C, B400A, B400B, B400C (B500SP))
  ComboStalStrzemiona  stirrup steel grade (A-0; PN-EN: B500SP)
  Wyt_StalStrzemiona   fywd [MPa] (from the table for ComboStalStrzemiona)
  scinanie           1: the shear check with stirrups (0)
  sgu                1: the service stresses and crack width, PN-EN only (0)
  VEd                design shear force VEd [kN] (60; from 0 to 100000)
  ramiona            number of stirrup legs: 2, 3, 4 or 6 (2)
  ctg_theta_max      the largest cot θ allowed (2.0; PN-EN 1 to 2.5, PN-B 1 to 2)
  MEk                characteristic moment [kNm] (36; from 0 to 100000)
  MEqp               quasi-permanent moment [kNm] (28; from 0 to MEk)
  phi_pelzania       creep coefficient φ(∞,t0) (2.0; from 0 to 6)
  ekspozycja         exposure class: X0, XC1-XC4, XD1-XD3, XS1-XS3 (XC1)
  projekt            the text of the field "Projekt" (project) of the title block at the
                     foot of every sheet of --png and --pdf (empty)
  element            the text of the title block's field "Element" (empty)
  projektant         the text of the title block's field "Projektant" (designer) (empty)
  data               the text of the title block's field "Data" (date) (today's date,
                     dd.mm.yyyy)

JSON line: {"simplified": {...}, "general": {...}, "shortfall": true|false}, in the
design task also "MRd" and "MRd_general" (the capacity of the bars as laid out by the
simplified and the general method, kNcm) and "utilisation" (Msd/MRd), with norma=PN-EN
also "checks": {"As_min", "As_max", "As1_prov", "As2_prov", "min_ok", "max_ok"} (minimum
and maximum reinforcement, cm2; for a slab, b >= 5 h, also "bar_spacing",
"bar_spacing_max", "spacing_ok"); last "warnings": [...] where fcd, fyd or fywd was
typed; the section's
fields in internal units: lengths in cm, areas in cm2, moments in kNcm, strengths in
kN/cm2, strains as fractions.
With scinanie=1 also "shear": {"VEd", "VRd_c", "cot_theta", "VRd_max", "Asw", "s_req",
"s_max", "s", "rho_w", "rho_w_min", "VRd_s", "legs_ok", "ok", "reason"} and "delta_Ftd"
(forces in kN, s_req, s_max and s in cm, Asw in cm2; under PN-B VRd_c, VRd_max and VRd_s
hold VRd1, VRd2 and VRd3), and with sgu=1 and norma=PN-EN "sls": {"alpha_e",
"alpha_e_eff", "x_qp", "I_qp", "sigma_c_qp", "sigma_s_qp", "sigma_c_k", "sigma_s_k", "Mcr",
"cracked", "hc_eff", "rho_p_eff", "eps_diff", "sr_max", "wk", "wmax", "stress_ok",
"crack_ok"} (stresses in MPa, Mcr in kNm, x_qp, hc_eff and sr_max in cm, I_qp in cm4, wk
and wmax in mm); null where a value does not exist. The CSV columns shear.*, delta_Ftd
and sls.* are added when the header names scinanie or sgu.

Exit status: 0 all solved; 1 some --batch or --csv cases failed; 2 a single case failed;
64 misuse; 65 a bad CSV header; 66 the CSV file cannot be read or the --case file is bad.
)";

std::string WithFilesNote(const char* text, const char* note) {
  std::string out = text;
  const size_t at = out.find("%s");
  out.replace(at, 2, note);
  return out;
}

}  // namespace

std::string HelpText(bool withFiles) {
  return WithFilesNote(kHelpPolish, withFiles ? "" : "\n                 Ta wersja jest zbudowana bez Qt: --png i --pdf są niedostępne.") +
         WithFilesNote(kHelpEnglish, withFiles ? "" : "\n                 This build has no Qt: --png and --pdf are not available.");
}

std::string VersionText() { return "korvante-calc (KORVANTE) " KORVANTE_VERSION "\n"; }

std::string UsageText() {
  return "U\u017Cycie: korvante-calc [--case PLIK] [NAZWA=WARTO\u015A\u0106 ...] [--png PLIK] [--pdf PLIK]\n"
         "        korvante-calc --batch | --csv PLIK|-\n"
         "Opis opcji i nazw: korvante-calc --help\n";
}

}  // namespace korvante
