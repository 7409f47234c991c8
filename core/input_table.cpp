/*
 * Holds the one table of the program's inputs and answers every lookup from it. Each row gives a
 * control or case name with its start text, range function, Polish and English help, tooltip and
 * check-text member. The table and its two indexes, a vector by control number and a hash map by
 * name, are each built once on first use and all point into the same static rows. Starts and
 * ranges can depend on a DesignCode, so both take the code, and Filled puts them into the
 * placeholders of help and tooltip texts. HelpLine fills under PN-B with a point as separator;
 * ToolTip fills under the code it is given, with the current separator.
 */
#include "core/input_table.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/bar_area.h"
#include "core/scoped_value.h"
#include "materials/grades.h"
#include "text/numtext.h"

namespace korvante {

namespace {

// Turns a named range constant into a function of the same shape as the code-dependent range
// functions, so a row's range can point at either. The code argument is ignored. The constant is
// taken by reference as a template argument, which is why it must be a named object such as
// kMomentRangeKNm.
template <const InputRange& kRange>
InputRange Fixed(const DesignCode&) {
  return kRange;
}

// The moment's range is symmetric because a negative moment is accepted as hogging. ReadSection
// reads the moment within these same two bounds.
constexpr InputRange kMomentRangeKNm{-kLargestMomentKNm, kLargestMomentKNm};

// This is the same lower bound that ReadCover enforces: the larger of the general cover low and
// the code's floor. The help and tooltip therefore print the bound the reader applies.
InputRange CoverRange(const DesignCode& code) {
  return {std::max(kCoverRangeMm.low, CoverFloorOf(code).leastMm), kCoverRangeMm.high};
}

// This reads code.shear. Filled calls a row's range for every code in DesignCodes(), so each code
// must have shear rules whenever the ctg row's text is filled.
InputRange StrutRange(const DesignCode& code) { return {1, code.shear->ctgThetaMax}; }

// A strength label follows its grade in the code's own table, whichever code is active.
std::string ConcreteStrengthOf(const DesignCode& code) {
  // The ScopedValue sets ActiveCode to `code` for this lookup, so the strength text comes from
  // this code's table even when the window shows another code. A grade without a strength gives an
  // empty start text.
  const ScopedValue<const DesignCode*> scope(ActiveCode, &code);
  return ConcreteStrengthText(code.startConcrete).value_or("");
}

std::string SteelStrengthOf(const DesignCode& code) {
  // This works like ConcreteStrengthOf, for the code's start steel of the bars.
  const ScopedValue<const DesignCode*> scope(ActiveCode, &code);
  return SteelStrengthText(code.startSteel).value_or("");
}

std::string StirrupStrengthOf(const DesignCode& code) {
  // This works like ConcreteStrengthOf, for the code's start stirrup steel.
  const ScopedValue<const DesignCode*> scope(ActiveCode, &code);
  return SteelStrengthText(code.startStirrupSteel).value_or("");
}

std::string BarAreaOf(const DesignCode& code) {
  // The start area is built from the start texts of the tension bars' diameter row and count row,
  // taken through StartText. Any code-dependent start or separator in those rows therefore carries
  // into this row.
  return TensionBarAreaText(StartText(Control::ComboSrednicaD, code), StartText(Control::E_IloscPretow, code));
}

// Every row in the help's order; made on first use, so that no start-up order can meet it unmade.
const std::vector<InputRow>& Table() {
  // Rows set their fields by designated initializers, so the fields follow InputRow's member order
  // and any left out keep their defaults. A named row is reachable by its case name through
  // FindInput, RowsOf and HelpLine. A row with a control is reachable by number through
  // RowsByControl. A row with a check member is read by CaptureCheckTexts: through its control, or
  // by name as an unheld text when it has none. The closing rows have a control but no name, so
  // they reach no help or case lookup.
  static const std::vector<InputRow> table = {
    {.control = Control::Wysokosc, .name = "Wysokosc", .start = "40",
     .range = Fixed<kHeightRangeCm>, .bar = "ScrollWysokosc",
     .helpPl = "wysokość przekroju h [cm] ({start}; od {low} do {high})",
     .helpEn = "section height h [cm] ({start}; from {low} to {high})",
     .tip = "Wysokość przekroju h [cm], {low}–{high}"},
    {.control = Control::Szerokosc, .name = "Szerokosc", .start = "20",
     .range = Fixed<kWidthRangeCm>, .bar = "ScrollSzerokosc",
     .helpPl = "szerokość przekroju b [cm] ({start}; od {low} do {high})",
     .helpEn = "section width b [cm] ({start}; from {low} to {high})",
     .tip = "Szerokość przekroju b [cm], {low}–{high}"},
    {.control = Control::E_cnom, .name = "E_cnom", .start = "20", .range = CoverRange,
     .helpPl = "otulina nominalna cnom [mm] ({start}; od {low} do {high}, PN-EN od {low:PN-EN})",
     .helpEn = "nominal cover cnom [mm] ({start}; from {low} to {high}, PN-EN from {low:PN-EN})",
     .tip = "Otulina nominalna cnom [mm]"},
    {.control = Control::MaxKruszywo, .name = "MaxKruszywo", .start = "1", .range = Fixed<kAggregateRangeCm>,
     .helpPl = "największe ziarno kruszywa [cm] ({start}; od {low} do {high})",
     .helpEn = "maximum aggregate size [cm] ({start}; from {low} to {high})",
     .tip = "Największy wymiar kruszywa dg [cm]"},
    {.control = Control::ComboBeton, .name = "ComboBeton",
     .startOf = [](const DesignCode& code) { return std::string(code.startConcrete); }, .bar = "SB_beton",
     .helpPl = "klasa betonu, B15 ... B70 ({start})", .helpEn = "concrete class, B15 ... B70 ({start})"},
    {.control = Control::ComboStal, .name = "ComboStal",
     .startOf = [](const DesignCode& code) { return std::string(code.startSteel); }, .bar = "SB_Stal",
     .helpPl = "gatunek stali prętów: A-0, A-I, A-II, A-III, A-IIIN ({start})",
     .helpEn = "bar steel grade: A-0, A-I, A-II, A-III, A-IIIN ({start})"},
    {.control = Control::ComboSrednicaG, .name = "ComboSrednicaG", .start = "20", .bar = "SB_Sciskane",
     .helpPl = "średnica prętów ściskanych [mm] ({start})",
     .helpEn = "diameter of the compression bars [mm] ({start})", .tip = "Średnica prętów ściskanych [mm]"},
    {.control = Control::ComboSrednicaD, .name = "ComboSrednicaD", .start = "20", .bar = "SB_Rozciagane",
     .helpPl = "średnica prętów rozciąganych [mm] ({start})",
     .helpEn = "diameter of the tension bars [mm] ({start})", .tip = "Średnica prętów rozciąganych [mm]"},
    {.control = Control::ComboStrzemiona, .name = "ComboStrzemiona", .start = "6",
     .helpPl = "średnica strzemion [mm] ({start})", .helpEn = "stirrup diameter [mm] ({start})",
     .tip = "Średnica strzemion [mm]"},
    {.control = Control::Moment_Msd, .name = "Moment_Msd", .start = "50", .range = Fixed<kMomentRangeKNm>,
     .helpPl = "moment zginający Msd [kNm] ({start}; zadanie zbrojenie; |Msd| do {high};\n"
               "ujemny rozciąga górę: zbrojenie As1 górą, w JSON \"hogging\": true)",
     .helpEn = "design bending moment Msd [kNm] ({start}; task zbrojenie; |Msd| up to\n"
               "{high}; a negative one stretches the top: As1 at the top, JSON \"hogging\": true)",
     .tip = "Moment zginający MSd [kNm]"},
    {.control = Control::E_IloscPretow, .name = "E_IloscPretow", .start = "2", .range = Fixed<kBarCountRange>,
     .bar = "SB_IloscPretow",
     .helpPl = "liczba prętów rozciąganych ({start}; zadanie nosnosc; od {low} do {high})",
     .helpEn = "number of tension bars ({start}; task nosnosc; from {low} to {high})",
     .tip = "Liczba prętów rozciąganych [szt.], {low}–{high}"},
    {.control = Control::ComboSkala, .name = "ComboSkala", .start = "5",
     .helpPl = "mianownik skali rysunku przekroju ({start}, czyli 1:{start})",
     .helpEn = "denominator of the section drawing's scale ({start}, that is 1:{start})",
     .tip = "Skala rysunku przekroju 1:n"},
    {.control = Control::wyt_bet, .name = "wyt_bet", .kind = InputKind::Follower, .startOf = ConcreteStrengthOf,
     .helpPl = "fcd [MPa] (z tabeli dla ComboBeton; nazwa spoza tabeli normy\ntylko z podaną wartością)",
     .helpEn = "fcd [MPa] (from the table for ComboBeton; a name outside the code's\n"
               "table only with this value given)"},
    {.control = Control::Wyt_stal, .name = "Wyt_stal", .kind = InputKind::Follower, .startOf = SteelStrengthOf,
     .helpPl = "fyd [MPa] (z tabeli dla ComboStal; nazwa spoza tabeli normy\ntylko z podaną wartością)",
     .helpEn = "fyd [MPa] (from the table for ComboStal; a name outside the code's\ntable only with this value given)"},
    {.control = Control::L_PolePowierzchni, .name = "L_PolePowierzchni", .kind = InputKind::Follower,
     .startOf = BarAreaOf,
     .helpPl = "pole prętów rozciąganych As1 [cm2] dla zadania nosnosc\n(z ComboSrednicaD i E_IloscPretow)",
     .helpEn = "area of the tension bars As1 [cm2] for the task nosnosc\n(from ComboSrednicaD and E_IloscPretow)"},
    {.control = std::nullopt, .name = "zadanie", .kind = InputKind::Choice,
     .helpPl = "zbrojenie (obliczenie As1 i As2, domyślne) albo nosnosc (obliczenie MRd)",
     .helpEn = "zbrojenie (design As1 and As2, the default) or nosnosc (capacity MRd)"},
    {.control = Control::CB_Kratki, .name = "CB_Kratki", .kind = InputKind::Switch,
     .helpPl = "true: siatka na arkuszach --png i --pdf (false)",
     .helpEn = "true: the grid on the sheets of --png and --pdf (false)", .tip = "Siatka na arkuszach"},
    {.control = Control::ComboNorma, .name = "norma", .object = "ComboNorma", .kind = InputKind::Choice,
     .startOf = [](const DesignCode& code) { return std::string(code.listName); },
     .helpPl = "PN-B (PN-B-03264, domyślna) albo PN-EN (PN-EN 1992-1-1 z załącznikiem\n"
               "krajowym: beton C12/15 ... C50/60 (C30/37), stal B500SP, B500A, B500B,\n"
               "B500C, B400A, B400B, B400C (B500SP))",
     .helpEn = "PN-B (PN-B-03264, the default) or PN-EN (PN-EN 1992-1-1 with the Polish\n"
               "annex: concrete C12/15 ... C50/60 (C30/37), steel B500SP, B500A, B500B,\n"
               "B500C, B400A, B400B, B400C (B500SP))",
     .tip = "Norma projektowania; zmiana wybiera klasy startowe betonu i stali tej normy"},
    // The T-section: its flange is read only under przekroj=teowy.
    {.control = Control::ComboPrzekroj, .name = "przekroj", .object = "ComboPrzekroj", .start = "prostokatny",
     .helpPl = "kształt przekroju: prostokatny albo teowy ({start}; teowy: półka\nściskana beff × hf nad środnikiem b, tylko Msd ≥ 0)",
     .helpEn = "section shape: prostokatny (rectangle) or teowy (T: a flange beff × hf\nin compression over the web b, Msd ≥ 0 only) ({start})",
     .tip = "Przekrój prostokątny albo teowy (półka ściskana)"},
    {.control = Control::E_beff, .name = "beff", .object = "E_beff", .start = "60",
     .range = Fixed<kFlangeWidthRangeCm>,
     .helpPl = "szerokość współpracująca półki beff [cm] ({start}; przekrój teowy;\nwiększa niż Szerokosc, do {high})",
     .helpEn = "effective flange width beff [cm] ({start}; T-section; more than\nSzerokosc, up to {high})",
     .tip = "Szerokość współpracująca półki beff [cm], b < beff ≤ {high}"},
    {.control = Control::E_hf, .name = "hf", .object = "E_hf", .start = "10", .range = Fixed<kFlangeDepthRangeCm>,
     .helpPl = "grubość półki hf [cm] ({start}; przekrój teowy; od {low}, pręty rozciągane\npod półką: hf ≤ h − (cnom + φs + φ1 + rozstaw w świetle))",
     .helpEn = "flange depth hf [cm] ({start}; T-section; from {low}, the tension bars\nbelow the flange: hf ≤ h − (cnom + φs + φ1 + clear spacing))",
     .tip = "Grubość półki hf [cm], ≥ {low}; pręty rozciągane pod półką"},
    {.control = Control::ComboStalStrzemiona, .name = "ComboStalStrzemiona", .part = InputPart::Stirrups,
     .startOf = [](const DesignCode& code) { return std::string(code.startStirrupSteel); },
     .bar = "SB_StalStrzemiona", .helpPl = "gatunek stali strzemion ({start}; PN-EN: B500SP)",
     .helpEn = "stirrup steel grade ({start}; PN-EN: B500SP)"},
    {.control = Control::Wyt_StalStrzemiona, .name = "Wyt_StalStrzemiona", .kind = InputKind::Follower,
     .part = InputPart::Stirrups, .startOf = StirrupStrengthOf,
     .helpPl = "fywd [MPa] (z tabeli dla ComboStalStrzemiona)",
     .helpEn = "fywd [MPa] (from the table for ComboStalStrzemiona)"},
    {.control = Control::CB_Arkusz3, .name = "scinanie", .object = "CB_Arkusz3", .kind = InputKind::Switch,
     .part = InputPart::Checks,
     .helpPl = "1: sprawdzenie ścinania ze strzemionami (0)", .helpEn = "1: the shear check with stirrups (0)",
     .tip = "Arkusz ścinania: nośność na ścinanie ze strzemionami"},
    {.control = Control::CB_Sgu, .name = "sgu", .object = "CB_Sgu", .kind = InputKind::Switch,
     .part = InputPart::Checks,
     .helpPl = "1: naprężenia i szerokość rys, tylko PN-EN (0)",
     .helpEn = "1: the service stresses and crack width, PN-EN only (0)",
     .tip = "Arkusz SGU: naprężenia i szerokość rys", .service = true},
    {.control = Control::E_VEd, .name = "VEd", .object = "E_VEd", .part = InputPart::Checks, .start = "60",
     .range = Fixed<kLoadRange>, .helpPl = "siła poprzeczna VEd [kN] ({start}; od {low} do {high})",
     .helpEn = "design shear force VEd [kN] ({start}; from {low} to {high})",
     .tip = "Obliczeniowa siła poprzeczna VEd [kN], ≥ {low}", .check = &CheckTexts::VEd},
    {.control = Control::ComboRamiona, .name = "ramiona", .object = "ComboRamiona", .part = InputPart::Checks,
     .start = "2",
     .helpPl = "liczba ramion strzemion: 2, 3, 4 albo 6 ({start})",
     .helpEn = "number of stirrup legs: 2, 3, 4 or 6 ({start})", .tip = "Liczba ramion strzemion: 2, 3, 4 lub 6",
     .check = &CheckTexts::ramiona},
    {.control = Control::E_CtgThetaMax, .name = "ctg_theta_max", .object = "E_CtgThetaMax",
     .part = InputPart::Checks, .start = "2.0", .range = StrutRange,
     .helpPl = "największy dopuszczony ctg θ ({start}; PN-EN {low:PN-EN} do {high:PN-EN}, "
               "PN-B {low:PN-B} do {high:PN-B})",
     .helpEn = "the largest cot θ allowed ({start}; PN-EN {low:PN-EN} to {high:PN-EN}, "
               "PN-B {low:PN-B} to {high:PN-B})",
     .tip = "Największe dopuszczone ctg θ krzyżulców betonowych, {low}–{high}",
     .check = &CheckTexts::ctgThetaMax},
    {.control = Control::E_MEk, .name = "MEk", .object = "E_MEk", .part = InputPart::Checks, .start = "36",
     .range = Fixed<kLoadRange>,
     .helpPl = "moment charakterystyczny [kNm] ({start}; od {low} do {high})",
     .helpEn = "characteristic moment [kNm] ({start}; from {low} to {high})",
     .tip = "Moment charakterystyczny MEk [kNm], ≥ {low}", .check = &CheckTexts::MEk, .service = true},
    {.control = Control::E_MEqp, .name = "MEqp", .object = "E_MEqp", .part = InputPart::Checks, .start = "28",
     .range = Fixed<kLoadRange>,
     .helpPl = "moment quasi-stały [kNm] ({start}; od {low} do MEk)",
     .helpEn = "quasi-permanent moment [kNm] ({start}; from {low} to MEk)",
     .tip = "Moment quasi-stały MEqp [kNm], {low} ≤ MEqp ≤ MEk", .check = &CheckTexts::MEqp, .service = true},
    {.control = Control::E_Phi, .name = "phi_pelzania", .object = "E_Phi", .part = InputPart::Checks, .start = "2.0",
     .range = Fixed<kCreepRange>, .helpPl = "współczynnik pełzania φ(∞,t0) ({start}; od {low} do {high})",
     .helpEn = "creep coefficient φ(∞,t0) ({start}; from {low} to {high})",
     .tip = "Współczynnik pełzania φ(∞,t0), {low}–{high}", .check = &CheckTexts::phiPelzania, .service = true},
    {.control = Control::ComboEkspozycja, .name = "ekspozycja", .object = "ComboEkspozycja",
     .part = InputPart::Checks, .start = "XC1",
     .helpPl = "klasa ekspozycji: X0, XC1-XC4, XD1-XD3, XS1-XS3 ({start})",
     .helpEn = "exposure class: X0, XC1-XC4, XD1-XD3, XS1-XS3 ({start})",
     .tip = "Klasa ekspozycji (dopuszczalna szerokość rys wmax); ta sama co otuliny",
     .check = &CheckTexts::ekspozycja, .service = true},
    {.control = Control::CB_Ugiecie, .name = "ugiecie", .object = "CB_Ugiecie", .kind = InputKind::Switch,
     .part = InputPart::Checks,
     .helpPl = "1: ugięcie – l/d i ugięcie obliczone (7.4), tylko PN-EN; czyta MEk,\n"
               "MEqp i phi_pelzania także przy sgu=0 (0)",
     .helpEn = "1: the deflection – l/d and the calculated deflection (7.4), PN-EN only;\n"
               "reads MEk, MEqp and phi_pelzania even with sgu=0 (0)",
     .tip = "Arkusz ugięcia wg PN-EN 1992-1-1: l/d i ugięcie obliczone", .service = true},
    {.control = Control::E_Leff, .name = "leff", .object = "E_Leff", .part = InputPart::Checks, .start = "6.0",
     .range = Fixed<kSpanRangeM>,
     .helpPl = "rozpiętość efektywna leff [m] ({start}; od {low} do {high}; wspornik:\njego długość)",
     .helpEn = "effective span leff [m] ({start}; from {low} to {high}; a cantilever:\nits length)",
     .tip = "Rozpiętość efektywna leff [m], {low}–{high}; wspornika jego długość", .check = &CheckTexts::leff,
     .service = true},
    {.control = Control::ComboSchemat, .name = "schemat", .object = "ComboSchemat", .part = InputPart::Checks,
     .start = "swobodnie",
     .helpPl = "schemat: swobodnie (K = 1.0), skrajne (1.3), wewnetrzne (1.5),\nwspornik (0.4) ({start})",
     .helpEn = "scheme: swobodnie (simply supported, K = 1.0), skrajne (end span, 1.3),\n"
               "wewnetrzne (interior span, 1.5), wspornik (cantilever, 0.4) ({start})",
     .tip = "Schemat statyczny (współczynnik K smukłości l/d)", .check = &CheckTexts::schemat, .service = true},
    {.control = Control::ComboAlfaK, .name = "alfa_k", .object = "ComboAlfaK", .part = InputPart::Checks,
     .start = "0.104", .range = Fixed<kDeflectionFactorRange>,
     .helpPl = "współczynnik αk ugięcia a = αk·leff²/r ({start}; od {low} do {high};\n"
               "0.083 siła w środku, 0.250 wspornik, 0.333 siła na końcu wspornika)",
     .helpEn = "coefficient αk of a = αk·leff²/r ({start}; from {low} to {high}; 0.083 a\n"
               "point load at midspan, 0.250 a cantilever, 0.333 a load at its end)",
     .tip = "Współczynnik αk ugięcia a = αk·leff²·(1/r), {low}–{high}", .check = &CheckTexts::alfaK,
     .service = true},
    {.control = Control::E_EpsCs, .name = "eps_cs", .object = "E_EpsCs", .part = InputPart::Checks,
     .start = "0.40", .range = Fixed<kShrinkageRangePerMille>,
     .helpPl = "całkowity skurcz εcs(∞) [‰] ({start}; od {low} do {high})",
     .helpEn = "total shrinkage strain εcs(∞) [‰] ({start}; from {low} to {high})",
     .tip = "Całkowite odkształcenie skurczowe εcs(∞) [‰], {low}–{high}", .check = &CheckTexts::epsCs,
     .service = true},
    {.control = Control::ComboGranica, .name = "granica_ugiecia", .object = "ComboGranica",
     .part = InputPart::Checks, .start = "250",
     .helpPl = "ugięcie graniczne leff/250 albo leff/500 (uszkodzenie przyległych\nczęści): 250 albo 500 ({start})",
     .helpEn = "the limit leff/250, or leff/500 where the deflection can damage adjacent\nparts: 250 or 500 ({start})",
     .tip = "Ugięcie graniczne: leff/250 (7.4.1(4)) albo leff/500 (7.4.1(5))",
     .check = &CheckTexts::granicaUgiecia, .service = true},
    {.control = Control::CB_Scianki, .name = "scianki", .object = "CB_Scianki", .kind = InputKind::Switch,
     .part = InputPart::Checks, .startChecked = true,
     .helpPl = "1: ścianki działowe, które ugięcie może uszkodzić – czynnik 7/leff\nprzy leff > 7 m (1)",
     .helpEn = "1: partitions the deflection may damage – the factor 7/leff for\nleff > 7 m (1)",
     .tip = "Ścianki działowe wrażliwe na ugięcie (7/leff przy leff > 7 m)", .check = &CheckTexts::scianki,
     .service = true},
    {.control = std::nullopt, .name = "phi_z_warunkow", .part = InputPart::Checks, .start = "0",
     .helpPl = "1: φ(∞,t0) i εcs z warunków (RH, t0, cement, h0), zaokrąglone do 0.01\n"
               "i 0.001 ‰, w miejsce phi_pelzania i eps_cs (0)",
     .helpEn = "1: φ(∞,t0) and εcs from the conditions (RH, t0, cement, h0), rounded to\n"
               "0.01 and 0.001 ‰, in place of phi_pelzania and eps_cs (0)",
     .check = &CheckTexts::phiZWarunkow, .service = true},
    {.control = std::nullopt, .name = "RH", .part = InputPart::Checks, .start = "50",
     .helpPl = "wilgotność względna RH [%] ({start}; od 0 do 100)",
     .helpEn = "relative humidity RH [%] ({start}; from 0 to 100)", .check = &CheckTexts::RH, .service = true},
    {.control = std::nullopt, .name = "t0", .part = InputPart::Checks, .start = "28",
     .helpPl = "wiek betonu w chwili obciążenia t0 [dni] ({start}; od 1)",
     .helpEn = "age of the concrete at loading t0 [days] ({start}; from 1)", .check = &CheckTexts::t0,
     .service = true},
    {.control = std::nullopt, .name = "cement", .part = InputPart::Checks, .start = "N",
     .helpPl = "klasa cementu: S, N albo R ({start})", .helpEn = "cement class: S, N or R ({start})",
     .check = &CheckTexts::cement, .service = true},
    {.control = std::nullopt, .name = "h0", .part = InputPart::Checks,
     .helpPl = "miarodajny wymiar h0 = 2·Ac/u [mm] (pusty: z przekroju, u cały obwód)",
     .helpEn = "notional size h0 = 2·Ac/u [mm] (empty: from the section, u its whole\nperimeter)",
     .check = &CheckTexts::h0, .service = true},
    {.control = std::nullopt, .name = "projekt", .kind = InputKind::Title, .part = InputPart::Title,
     .helpPl = "tekst pola „Projekt” tabliczki u dołu każdego arkusza --png\ni --pdf (pusty)",
     .helpEn = "the text of the field \"Projekt\" (project) of the title block at the\n"
               "foot of every sheet of --png and --pdf (empty)"},
    {.control = std::nullopt, .name = "element", .kind = InputKind::Title, .part = InputPart::Title,
     .helpPl = "tekst pola „Element” tabliczki (pusty)",
     .helpEn = "the text of the title block's field \"Element\" (empty)"},
    {.control = std::nullopt, .name = "projektant", .kind = InputKind::Title, .part = InputPart::Title,
     .helpPl = "tekst pola „Projektant” tabliczki (pusty)",
     .helpEn = "the text of the title block's field \"Projektant\" (designer) (empty)"},
    {.control = std::nullopt, .name = "data", .kind = InputKind::Title, .part = InputPart::Title,
     .helpPl = "tekst pola „Data” tabliczki (dzisiejsza data, dd.mm.rrrr)",
     .helpEn = "the text of the title block's field \"Data\" (date) (today's date,\ndd.mm.yyyy)"},
    // The window's own controls, which no case names.
    {.control = Control::MsdMin, .object = "MsdMin", .start = "50", .tip = "Moment MSd [kNm] na lewym końcu suwaka"},
    {.control = Control::MsdMax, .object = "MsdMax", .start = "300", .tip = "Moment MSd [kNm] na prawym końcu suwaka"},
    {.control = Control::L_Fi_Sciskane, .object = "L_Fi_Sciskane", .kind = InputKind::Follower, .start = "20"},
    {.control = Control::L_Fi_rozciagane, .object = "L_Fi_rozciagane", .kind = InputKind::Follower, .start = "20"},
    {.control = Control::RB_ObliczZbrojenie, .object = "RB_ObliczZbrojenie", .kind = InputKind::Switch,
     .startChecked = true,
     .tip = "Zbrojenie As1 i As2 [cm2] dla momentu MSd"},
    {.control = Control::RB_ObliczNosnosc, .object = "RB_ObliczNosnosc", .kind = InputKind::Switch,
     .tip = "Nośność MRd [kNm] przekroju z podaną liczbą prętów rozciąganych"},
  };
  // The static is initialized once, on the first call, and never changed afterwards. The pointers
  // kept by RowsByControl and FindInput therefore stay valid for the program's life.
  return table;
}

// The row of each control, by the control's number.
const std::vector<const InputRow*>& RowsByControl() {
  // The vector is indexed by the control's number and sized one past the largest number that has a
  // row. Numbers without a row hold nullptr.
  static const std::vector<const InputRow*> rows = [] {
    std::vector<const InputRow*> byControl;
    for (const InputRow& row : Table()) {
      // Rows without a control, such as zadanie and the climate rows, get no slot.
      if (!row.control) continue;
      const size_t i = size_t(*row.control);
      // The vector grows only when a larger number appears. If two rows shared a control, the
      // later row in table order would be the one kept.
      if (byControl.size() <= i) byControl.resize(i + 1, nullptr);
      byControl[i] = &row;
    }
    return byControl;
  }();
  return rows;
}

std::string Replaced(std::string text, std::string_view placeholder, const std::string& value) {
  // The search resumes after the value just written, so a value that itself contains the
  // placeholder is not replaced again and the loop ends. Example: {low}–{high} with 10 for {low}
  // becomes 10–{high}, and the next search starts after the 10.
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

// The row's text with its start and range put in, numbers written with the current separator;
// "{low:PN-EN}" names the range under the code of that korvante-calc name.
std::string Filled(const char* text, const InputRow& row, const DesignCode& code) {
  // {start} is filled first. Rows without a range return here, so any {low} or {high} in their
  // text stays as written.
  std::string out = Replaced(text, "{start}", StartText(row, code));
  if (!row.range) return out;
  // Code-specific placeholders are filled before the plain ones, one code at a time. For the code
  // whose calcName reads PN-EN, the placeholders {low:PN-EN} and {high:PN-EN} take that code's
  // bounds. This lets one help line show the ranges of both codes.
  for (const DesignCode* other : DesignCodes()) {
    const InputRange range = row.range(*other);
    const std::string of = std::string(":") + other->calcName + "}";
    out = Replaced(Replaced(std::move(out), "{low" + of, FloatToStr(range.low)), "{high" + of, FloatToStr(range.high));
  }
  // The plain {low} and {high} take the bounds under `code` itself: PN-B from HelpLine, or the
  // code that ToolTip is given.
  const InputRange range = row.range(code);
  return Replaced(Replaced(std::move(out), "{low}", FloatToStr(range.low)), "{high}", FloatToStr(range.high));
}

}  // namespace

const std::vector<InputRow>& InputTable() { return Table(); }

// This is one past the largest control number that has a row, not the number of rows.
size_t ControlCount() { return RowsByControl().size(); }

// A number beyond the vector makes .at throw std::out_of_range.
const InputRow& RowOf(Control c) { return *RowsByControl().at(size_t(c)); }

const InputRow* FindInput(std::string_view name) {
  // The batch looks up every name of every case: an index, not a walk of the table.
  static const std::unordered_map<std::string_view, const InputRow*> index = [] {
    // The keys are views of the rows' name literals, which live as long as the program, so they
    // outlast the map. Nameless rows are left out, and for a repeated name emplace keeps the first
    // row.
    std::unordered_map<std::string_view, const InputRow*> rows;
    for (const InputRow& row : Table())
      if (row.name != nullptr) rows.emplace(row.name, &row);
    return rows;
  }();
  const auto found = index.find(name);
  return found == index.end() ? nullptr : found->second;
}

// Rows come grouped in the order of `parts`, each group in table order. Nameless rows are skipped,
// and a part listed twice yields its rows twice.
std::vector<const InputRow*> RowsOf(std::initializer_list<InputPart> parts) {
  std::vector<const InputRow*> rows;
  for (InputPart part : parts)
    for (const InputRow& row : Table())
      if (row.name != nullptr && row.part == part) rows.push_back(&row);
  return rows;
}

// This gives the row's object name where one is set (ComboNorma for the row named norma), and the
// case name otherwise.
const char* ObjectName(const InputRow& row) { return row.object != nullptr ? row.object : row.name; }

std::string StartText(const InputRow& row, const DesignCode& code) {
  // A code-dependent start is returned as startOf gives it, with no separator change.
  if (row.startOf != nullptr) return row.startOf(code);
  std::string text = row.start;
  // A fixed start is written with a point in the table, and each point becomes the current
  // DecimalSeparator. For example, 2.0 reads 2,0 when the separator is a comma.
  std::replace(text.begin(), text.end(), '.', DecimalSeparator);
  return text;
}

// This goes through RowOf, so the control needs a row.
std::string StartText(Control c, const DesignCode& code) { return StartText(RowOf(c), code); }

std::string HelpLine(const InputRow& row, bool english) {
  // kIndent is the column where a name of the standard width puts its text: two spaces, 17 for the
  // name and two more, 21 in all. Every continuation line starts at this column.
  constexpr size_t kNameWidth = 17, kIndent = 2 + kNameWidth + 2;
  // The help writes every number with a point, both in the filled ranges and in the start texts,
  // whatever the window's separator is.
  const ScopedValue<char> point(DecimalSeparator, '.');
  // The plain {low} and {high} are filled under PN-B; PN-EN bounds appear only through their named
  // placeholders.
  const std::string text = Filled(english ? row.helpEn : row.helpPl, row, PnB03264);
  const std::string name = row.name;
  // Names too long for the column line up their texts in one column of their own.
  size_t width = kNameWidth;
  // A name longer than 17 widens its column to the table's longest name. With ComboStalStrzemiona
  // at 19 characters, Wyt_StalStrzemiona (18) is padded with 3 spaces and its text starts at
  // column 23. Names of 17 or fewer still start their text at 21.
  if (name.size() > kNameWidth)
    for (const InputRow& other : Table())
      if (other.name != nullptr) width = std::max(width, std::string_view(other.name).size());
  // The padding is the column width less the name's length, plus the two separating spaces.
  std::string line = "  " + name + std::string(width - name.size() + 2, ' ');
  // Each newline in the help text is followed by kIndent spaces, so wrapped help continues under
  // its first line.
  for (char ch : text) line += ch == '\n' ? "\n" + std::string(kIndent, ' ') : std::string(1, ch);
  return line + "\n";
}

// Rows without a tip give an empty text. Otherwise the tip is filled under the given code with the
// current separator, unlike HelpLine's fixed point.
std::string ToolTip(const InputRow& row, const DesignCode& code) {
  return row.tip == nullptr ? std::string() : Filled(row.tip, row, code);
}

}  // namespace korvante
