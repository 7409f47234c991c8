// The preview cycle into a real image through QtCanvas, and its floor: clearing the same
// rectangle and copying it once to the screen, the memory traffic no cycle can avoid.
#include <QImage>
#include <QPainter>
#include <map>
#include <string>

#include "bench/preview/bench_support.h"
#include "core/calculation.h"
#include "core/text_window.h"
#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "cycle/ZoomAll.h"
#include "drawing/drawing_engine.h"
#include "materials/design_code.h"
#include "platform/QtCanvas.h"
#include "text/numtext.h"

namespace korvante::bench {
namespace {

constexpr QRgb kPreviewGrey = 0xDCDCDC;

// The window port of a preview of a given size whose "show" copies the bitmap to a screen image,
// as the paint box does.
class ScreenWindow : public TextWindow {
 public:
  ScreenWindow(const QImage& bitmap, int width, int height)
      : bitmap_(bitmap), screen_(width, height, QImage::Format_RGB32) {
    SetPreviewSize(width, height);
  }
  void ShowBitmap() override {
    QPainter painter(&screen_);
    painter.drawImage(0, 0, bitmap_, 0, 0, PreviewWidth(), PreviewHeight());
  }

 private:
  const QImage& bitmap_;
  QImage screen_;
};

std::map<int, double>& FloorMedians() {  // by preview width
  static std::map<int, double> medians;
  return medians;
}

void Floor(benchmark::State& state, int width, int height) {
  QtCanvas canvas(width, height);
  ScreenWindow window(canvas.Image(), width, height);
  IterationTimes times;
  for (auto _ : state) {
    times.Start();
    canvas.Painter().fillRect(QRect(0, 0, width, height), QColor::fromRgb(kPreviewGrey));
    window.ShowBitmap();
    times.Stop();
  }
  FloorMedians()[width] = times.Report(state);
}

enum class View { All, Zoom4 };
enum class Code { PnB, PnEn };
// The third: the checks' sheet; every: shear, serviceability and deflection after the two.
enum class Sheets { Two, Three, Every };

// A preview of one case, set up for repeated cycles.
struct Preview {
  Preview(int width, int height, View view, Task task, Code code = Code::PnB, Sheets sheets = Sheets::Two);
  ~Preview() {
    Bufor = nullptr;
    Window = nullptr;
  }
  QtCanvas canvas;
  ScreenWindow window;
};

Preview::Preview(int width, int height, View view, Task task, Code code, Sheets sheets)
    : canvas(width, height), window(canvas.Image(), width, height) {
  ResetSectionState();
  ResetDrawingState();
  LoadStrokeFonts();
  if (code == Code::PnEn) {  // the code's start grades, as choosing it in the window sets them
    ActiveCode = &PnEn1992;
    window.SetText(Control::ComboNorma, PnEn1992.listName);
    window.SetText(Control::ComboBeton, PnEn1992.startConcrete);
    window.SetText(Control::wyt_bet, ConcreteStrengthText(PnEn1992.startConcrete).value());
    window.SetText(Control::ComboStal, PnEn1992.startSteel);
    window.SetText(Control::Wyt_stal, SteelStrengthText(PnEn1992.startSteel).value());
    window.SetText(Control::ComboStalStrzemiona, PnEn1992.startStirrupSteel);
    window.SetText(Control::Wyt_StalStrzemiona, SteelStrengthText(PnEn1992.startStirrupSteel).value());
  }
  window.SetChecked(Control::CB_Arkusz3, sheets != Sheets::Two);
  window.SetChecked(Control::CB_Sgu, sheets == Sheets::Every);
  window.SetChecked(Control::CB_Ugiecie, sheets == Sheets::Every);
  if (task == Task::Capacity) {
    window.SetChecked(Control::RB_ObliczNosnosc, true);
    window.SetText(Control::E_IloscPretow, "8");
    window.SetText(Control::L_PolePowierzchni, "25,13");
  } else {
    window.SetText(Control::Moment_Msd, "150");
  }
  Window = &window;
  Bufor = &canvas;
  Printer = nullptr;
  FitZoomAllBox(width - 5, height - 5);
  if (view == View::Zoom4) {  // a window zoom onto the section of the first sheet
    ViewZoom /= 4;
    ViewCenterX = 6.0;
    ViewCenterY = -9.0;
  }
}

void Cycle(benchmark::State& state, int width, int height, View view, Task task, Code code, Sheets sheets) {
  Preview preview(width, height, view, task, code, sheets);
  IterationTimes times;
  for (auto _ : state) {
    times.Start();
    Recalculate(true, false);
    times.Stop();
  }
  const double median = times.Report(state);
  const auto floor = FloorMedians().find(width);
  if (floor != FloorMedians().end() && floor->second > 0) {
    state.counters["x_floor"] = median / floor->second;
  }
}

// Warm cycles only, for an instruction profile (valgrind --toggle-collect=*ProfiledCycles*).
[[gnu::noinline]] void ProfiledCycles(int count) {
  for (int i = 0; i < count; ++i) Recalculate(true, false);
}

}  // namespace

int ProfileCycles(int width, int height, bool zoom4, int count) {
  Preview preview(width, height, zoom4 ? View::Zoom4 : View::All, Task::Design);
  Recalculate(true, false);
  ProfiledCycles(count);
  return 0;
}

void RegisterCycleBenchmarks() {
  const std::pair<int, int> sizes[] = {{1920, 1080}, {3840, 2160}};
  for (auto [w, h] : sizes) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    benchmark::RegisterBenchmark(("floor/" + size).c_str(), Floor, w, h)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
    for (View view : {View::All, View::Zoom4}) {
      for (Task task : {Task::Design, Task::Capacity}) {
        const std::string name = "preview/" + size + (view == View::All ? "/all" : "/zoom4") +
                                 (task == Task::Design ? "/design" : "/capacity");
        benchmark::RegisterBenchmark(name.c_str(), Cycle, w, h, view, task, Code::PnB, Sheets::Two)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
      }
    }
    benchmark::RegisterBenchmark(("preview/" + size + "/all/design/pn-en").c_str(), Cycle, w, h, View::All,
                                 Task::Design, Code::PnEn, Sheets::Two)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    // The checks' sheet beside them: under PN-EN, where it holds both checks.
    for (View view : {View::All, View::Zoom4}) {
      const std::string name = "preview/" + size + (view == View::All ? "/all" : "/zoom4") + "/design/pn-en";
      if (view == View::Zoom4)
        benchmark::RegisterBenchmark(name.c_str(), Cycle, w, h, view, Task::Design, Code::PnEn, Sheets::Two)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
      benchmark::RegisterBenchmark((name + "/arkusz3").c_str(), Cycle, w, h, view, Task::Design, Code::PnEn,
                                   Sheets::Three)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(1.0);
    }
    // Every sheet on, to hold against the three sheets' cycle above.
    benchmark::RegisterBenchmark(("preview/" + size + "/all/design/pn-en/every").c_str(), Cycle, w, h, View::All,
                                 Task::Design, Code::PnEn, Sheets::Every)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  }
}

}  // namespace korvante::bench
