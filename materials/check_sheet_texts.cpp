#include "materials/check_sheet_texts.h"

namespace korvante {

const CheckSheetTexts kEnCheckSheetTexts = {
    "SGU wg PN-EN 1992-1-1",
    "",
    {"6.2.3(1)", "6.2.2(1)", "6.2.2(6)", "6.2.3(2)", "6.2.3(3)", "6.2.3(3)", "9.2.2(5)", "9.2.2(6)", "9.2.2(8)",
     "9.2.1.3(2)", "6.2.3(7)", "3.1.2", "7.4.3(5)", "7.2(3)", "7.2(2)", "7.2(5)", "7.3.2(3)", "7.3.4(2)", "7.3.4(2)",
     "7.3.4(3)", "7.3.4(1)", "7.3.1(5)"}};

// No verified text of this code is at hand to cite, so its lines carry no clause.
const CheckSheetTexts kPnBCheckSheetTexts = {
    "",
    "k przy co najmniej po\u0142owie pr\u0119t\u00F3w rozci\u0105ganych doprowadzonych do podpory",
    {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}};

}  // namespace korvante
