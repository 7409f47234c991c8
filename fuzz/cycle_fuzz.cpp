// The whole preview cycle on arbitrary texts in every control.
// Input: byte 0 holds the check boxes and the task, byte 1 the zoom, bytes 2-3 the preview size;
// the rest are the controls' texts in the order of the Control enumeration, separated by '\n'.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/text_window.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "cycle/ZoomAll.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "fuzz/fuzz_check.h"
#include "text/errors.h"
#include "text/numtext.h"

using namespace korvante;

namespace {

constexpr Control kTexts[] = {
    Control::Wysokosc,       Control::Szerokosc,         Control::E_cnom,
    Control::MaxKruszywo,    Control::ComboBeton,        Control::wyt_bet,
    Control::ComboStal,      Control::Wyt_stal,          Control::ComboStalStrzemiona,
    Control::Wyt_StalStrzemiona, Control::ComboSrednicaG, Control::ComboSrednicaD,
    Control::ComboStrzemiona, Control::Moment_Msd,       Control::MsdMin,
    Control::MsdMax,         Control::E_IloscPretow,     Control::L_PolePowierzchni,
    Control::L_Fi_Sciskane,  Control::L_Fi_rozciagane,   Control::ComboSkala,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadStrokeFonts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  ResetSectionState();
  ResetDrawingState();
  DecimalSeparator = ',';
  TextWindow window;
  window.SetChecked(Control::CB_Kratki, data[0] & 1);
  window.SetChecked((data[0] & 2) ? Control::RB_ObliczNosnosc : Control::RB_ObliczZbrojenie, true);
  window.SetPreviewSize(1 + data[2] * 8, 1 + data[3] * 8);
  // Keeps the start texts for the controls the input does not reach.
  size_t at = 4;
  for (Control c : kTexts) {
    if (at > size) break;
    size_t end = at;
    while (end < size && data[end] != '\n') ++end;
    window.SetText(c, std::string(reinterpret_cast<const char*>(data + at), end - at));
    at = end + 1;
  }
  RecordingCanvas preview;
  Window = &window;
  Bufor = &preview;
  Printer = nullptr;
  FitZoomAllBox(window.PreviewWidth() - 5, window.PreviewHeight() - 5);
  // Up to a window zoom of 2^15 onto the first sheet's section.
  const int zoomSteps = data[1] & 15;
  if (zoomSteps > 0) {
    ViewZoom /= double(1 << zoomSteps);
    ViewCenterX = 8;
    ViewCenterY = -12;
  }
  try {
    Recalculate(true, false);
    // A finished cycle printed numbers, not infinities or NaN.
    for (float v : {S.h, S.b, S.d, S.a1, S.a2, S.xeff, S.xeff_lim, S.ksi_eff, S.Msd, S.Mc, S.MrdC,
                    S.MrdY, S.As1, S.As2, S.gap1, S.gap2, S.wx, S.zx, S.mx, Placement.Skala})
      FUZZ_CHECK(std::isfinite(v));
  } catch (const Error&) {
    // Conversion, layout and calculation errors are the user's messages, not faults.
  }
  Window = nullptr;
  Bufor = nullptr;
  return 0;
}
