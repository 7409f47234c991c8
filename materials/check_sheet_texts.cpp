#include "materials/check_sheet_texts.h"

namespace korvante {
namespace {

// Both codes lay a slab's bars out as a beam's: d is that of the chosen stirrups even where none are.
constexpr const char* kSlabBars =
    "pr\u0119ty p\u0142yty w obrysie strzemion o wybranej \u015Brednicy (d mniejsze \u2013 po stronie bezpiecznej).";

}  // namespace

const CheckSheetTexts kEnCheckSheetTexts = {
    "SGU wg PN-EN 1992-1-1",
    "",
    "fcd = fck/\u03B3c, \u03B3c = 1,4 (\u03B1cc = 1,0); fyd = fyk/\u03B3s i fywd = fywk/\u03B3s, \u03B3s = 1,15.",
    kSlabBars,
    {"6.2.3(1)", "6.2.2(1)", "6.2.2(6)", "6.2.3(2)", "6.2.3(3)", "6.2.3(3)", "9.2.2(5)", "9.2.2(6)", "9.2.2(8)",
     "9.2.1.3(2)", "6.2.3(7)", "3.1.2", "7.4.3(5)", "7.2(3)", "7.2(2)", "7.2(5)", "7.3.2(3)", "7.3.4(2)", "7.3.4(2)",
     "7.3.4(3)", "7.3.4(1)", "7.3.1(5)"},
    "Nie sprawdzono: \u015Bcinania mi\u0119dzy \u015Brodnikiem a p\u00F3\u0142k\u0105 (6.2.4) ani zbrojenia "
    "poprzecznego p\u00F3\u0142ki."};

// No verified text of this code is at hand to cite, so its lines carry no clause.
const CheckSheetTexts kPnBCheckSheetTexts = {
    "",
    "k przy co najmniej po\u0142owie pr\u0119t\u00F3w rozci\u0105ganych doprowadzonych do podpory",
    "fcd, fyd i fywd z tablic normy: \u03B3c = 1,5; \u03B3s = fyk/fyd = 1,14\u20131,17 wg gatunku stali.",
    kSlabBars,
    {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
    "Nie sprawdzono: \u015Bcinania mi\u0119dzy \u015Brodnikiem a p\u00F3\u0142k\u0105 ani zbrojenia poprzecznego "
    "p\u00F3\u0142ki."};

}  // namespace korvante
