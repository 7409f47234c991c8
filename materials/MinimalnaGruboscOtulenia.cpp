/*
 * Holds the table of concrete exposure classes, built on the first call and then served unchanged.
 * Each entry carries a name, a minimum cover value, a fixed 5, the recommended minimum concrete
 * class, and the Polish description lines shown to the user. Described lays out the shared text:
 * corrosion line, blank line, environment heading and lines, blank line, examples heading and
 * lines, blank line, recommended class. NoRisk spells out X0 in full because its environment text
 * has two blocks. ExposureClasses builds the vector once and returns the same one on every call.
 */
#include "materials/MinimalnaGruboscOtulenia.h"

namespace korvante {

namespace {

// These corrosion headings are shared by several classes and end in a space. XC1 passes its own
// heading, which has no trailing space.
const char* const kCarbonation = "Rodzaj korozji : korozja wywo\u0142ana karbonatyzacj\u0105 ";
const char* const kChlorides =
    "Rodzaj korozji : korozja wywo\u0142ana chlorkami nie pochodz\u0105cymi z wody morskiej ";
const char* const kSeaWater = "Rodzaj korozji : korozja wywo\u0142ana chlorkami z wody morskiej ";

// The common pattern of every class but X0.
ExposureClass Described(const char* name, int cmin, const char* minClass, const std::string& corrosion,
                        const std::vector<std::string>& environment, const std::vector<std::string>& examples) {
  // The third field is 5 for every class built here, and the same holds in NoRisk. The description
  // lines start empty and are appended below.
  ExposureClass c{name, cmin, 5, minClass, {}};
  c.lines.push_back(corrosion);
  c.lines.push_back("");
  c.lines.push_back("Opis \u015Brodowiska : ");
  // The environment and example lines are copied in the order given, one entry per display line.
  c.lines.insert(c.lines.end(), environment.begin(), environment.end());
  c.lines.push_back("");
  c.lines.push_back("Przyk\u0142ad wyst\u0119powania klas ekspozycji :");
  c.lines.insert(c.lines.end(), examples.begin(), examples.end());
  c.lines.push_back("");
  // The recommended class appears both in its field and in the last line, from the same minClass,
  // so the two always match.
  c.lines.push_back(std::string("Zalecana minimalna klasa betonu : ") + minClass);
  return c;
}

// X0 keeps the same headings as Described but separates unreinforced and reinforced concrete in
// its environment text. It therefore cannot use the single environment list that Described takes.
ExposureClass NoRisk() {
  return {"X0", 10, 5, "B15",
          {"Rodzaj korozji : Brak ryzyka korozji lub agresji \u015Brodowiska.",
           "",
           "Opis \u015Brodowiska : ",
           "",
           "Dla beton\u00F3w niezbrojonych i nie zawieraj\u0105cych innych element\u00F3w metalowych.",
           "- wszystkie \u015Brodowiska z wyj\u0105tkiem przypadk\u00F3w zamra\u017Cania i odmra\u017Cania,",
           "\u015Bcierania lub agresji chemicznej.",
           "",
           "Dla beton\u00F3w zbrojonych lub zawieraj\u0105cych inne elementy metalowe",
           "\u015Brodowiska bardzo suche.",
           "",
           "Przyk\u0142ad wyst\u0119powania klas ekspozycji :",
           "beton wewn\u0105trz budynk\u00F3w o bardzo niskiej wilgotno\u015Bci powietrza.",
           "",
           "Zalecana minimalna klasa betonu : B15"}};
}

// The vector holds 11 classes in this order: X0, XC1-XC4, XD1-XD3, XS1-XS3. Index 0 is X0.
std::vector<ExposureClass> BuildClasses() {
  return {
      NoRisk(),
      Described("XC1", 15, "B20", "Rodzaj korozji : korozja wywo\u0142ana karbonatyzacj\u0105",
                {"Suche lub stale mokre."},
                {"Beton wewn\u0105trz budynk\u00F3w o niskiej wilgotno\u015Bci powietrza.",
                 "Beton stale zanurzony w wodzie."}),
      Described("XC2", 20, "B20", kCarbonation, {"Mokre, sporadycznie suche"},
                {"Powierzchnie betonu nara\u017Cone na d\u0142ugotrwa\u0142y kontakt z wod\u0105.",
                 "Niekt\u00F3re fundamenty"}),
      Described("XC3", 20, "B25", kCarbonation, {"Umiarkowana wilgotno\u015B\u0107."},
                {"Beton wewn\u0105trz budynk\u00F3w o umiarkowanej lub wysokiej wilgotno\u015Bci powietrza.",
                 "Betony na zewn\u0105trz os\u0142oni\u0119te przed deszczem"}),
      Described("XC4", 25, "B30", kCarbonation, {"Cyklicznie mokre i suche"},
                {"Powierzchnie betonu nara\u017Cone na d\u0142ugotrwa\u0142y kontakt z wod\u0105.",
                 "ale nie jak w klasie ekspozycji XC2"}),
      Described("XD1", 40, "B37", kChlorides, {"Umiarkowana wilgotno\u015B\u0107"},
                {"Powierzchnie betonu nara\u017Cone na dzia\u0142anie chlork\u00F3w z powietrza",
                 "P\u0142yty parking\u00F3w - sp\u00F3d"}),
      Described("XD2", 40, "B37", kChlorides, {"Mokre, sporadycznie suche"},
                {"Baseny", "Baseny nara\u017Cone na dzia\u0142anie wody przemys\u0142owej zawieraj\u0105cej chlorki "}),
      Described("XD3", 40, "B45", kChlorides, {"Cyklicznie mokre i suche"},
                {"Elementy most\u00F3w nara\u017Cone na dzia\u0142anie rozpylonych cieczy zawieraj\u0105cych chlorki",
                 "Nawierzchnie dr\u00F3g ", "P\u0142yty parking\u00F3w - wierzch "}),
      Described("XS1", 40, "B37", kSeaWater,
                {"Nara\u017Cenie na dzia\u0142anie soli zawartych w powietrzu, ale nie na bezpo\u015Bredni",
                 "kontakt z wod\u0105 morsk\u0105"},
                {"Konstrukcje zlokalizowane na wybrze\u017Cu lub w jego pobli\u017Cu"}),
      Described("XS2", 40, "B45", kSeaWater, {"Sta\u0142e zanu\u017Cenie"}, {"Elementy budowli morskich"}),
      Described("XS3", 40, "B45", kSeaWater, {"Strefy p\u0142yw\u00F3w, rozbryzg\u00F3w i aerozoli"},
                {"Elementy budowli morskich"}),
  };
}

}  // namespace

const std::vector<ExposureClass>& ExposureClasses() {
  // The static local is initialised once, and the returned reference stays valid for the rest of
  // the program.
  static const std::vector<ExposureClass> classes = BuildClasses();
  return classes;
}

}  // namespace korvante
