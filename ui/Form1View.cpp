// Preview navigation: wheel and menu zoom, pan, window zoom, zoom to all, pointer position.
#include <QCursor>
#include <QLabel>
#include <cmath>

#include "cycle/ZoomAll.h"
#include "drawing/drawing_engine.h"
#include "text/numtext.h"
#include "ui/main_window.h"
#include "ui/Podglad.h"

namespace korvante {
namespace {

constexpr double kMinZoom = 0.5, kMaxZoom = 5000;  // sheet cm per 1000 pixels
constexpr long double kZoomIn = 0.9L, kZoomOut = 1.1L;
constexpr int kMinWindowSide = 50, kClickWindowSide = 25;

}  // namespace

// Every zoom stops at the bounds; a zoom that is not a number becomes the closest view.
void TForm1::SetZoom(double zoom) {
  if (!(zoom >= kMinZoom)) zoom = kMinZoom;
  if (zoom > kMaxZoom) zoom = kMaxZoom;
  ViewZoom = zoom;
}

void TForm1::Przesu1Click() {
  PanMode = true;
  PodgladBox->setCursor(Qt::PointingHandCursor);
}

void TForm1::Okno1Click() {
  ZoomWindowMode = true;
  PodgladBox->setCursor(Qt::DragCopyCursor);
}

void TForm1::Wszystko1Click() {
  fitWholeSheets_ = true;
  RecalculatePreview();
}

// A view the user sets is kept, also when the sheets have not been drawn yet.
void TForm1::Powiksz1Click() {
  fitWholeSheets_ = false;
  SetZoom(double(ViewZoom * kZoomIn));
  RecalculatePreview();
}

void TForm1::Pomniejsz1Click() {
  fitWholeSheets_ = false;
  SetZoom(double(ViewZoom * kZoomOut));
  RecalculatePreview();
}

void TForm1::FormMouseWheelUp() { Powiksz1Click(); }

void TForm1::FormMouseWheelDown() { Pomniejsz1Click(); }

void TForm1::PodgladMouseDown(Qt::MouseButton button, int x, int y) {
  const int h = PreviewHeight();
  auto startPan = [&] {
    PressX = x;
    PressY = h - y;
    Panning = true;
    PressCenterX = ViewCenterX;
    PressCenterY = ViewCenterY;
    fitWholeSheets_ = false;
  };
  // The middle button, and the left one unless a window zoom is armed, pan (a touchpad has no middle).
  const bool leftPans = button == Qt::LeftButton && !ZoomWindowMode;
  if (button == Qt::MiddleButton || leftPans) {
    PanMode = true;
    PodgladBox->setCursor(Qt::PointingHandCursor);
    startPan();
  }
  if (button != Qt::LeftButton) return;
  if (ZoomWindowMode) {
    PressX = x;
    PressY = h - y;
    RubberX = x;
    RubberY = y;
    RubberBand = true;
  }
}

void TForm1::PodgladMouseMove(int x, int y) {
  StatusPanel0->setText(QString::fromStdString("X=" + FloatToStrFixed(ScreenToSheetX(x), 3) +
                                               " Y=" + FloatToStrFixed(ScreenToSheetY(y), 3)));
  if (Panning) {
    const int h = PreviewHeight();
    ViewCenterX = PressCenterX + (PressX - x) * ViewZoom / 1000;
    ViewCenterY = PressCenterY + (PressY - (h - y)) * ViewZoom / 1000;
    RecalculatePreview();
  } else if (RubberBand) {
    RubberX = x;
    RubberY = y;
    PodgladBox->update();
  }
}

void TForm1::PodgladMouseUp(Qt::MouseButton, int x, int y) {
  const int w = PreviewWidth(), h = PreviewHeight();
  if (PanMode) {
    ViewCenterX = PressCenterX + (PressX - x) * ViewZoom / 1000;
    ViewCenterY = PressCenterY + (PressY - (h - y)) * ViewZoom / 1000;
    PodgladBox->setCursor(Qt::CrossCursor);
    PanMode = false;
    Panning = false;
    RecalculatePreview();
  }
  if (!ZoomWindowMode) return;
  int yu = h - y;
  if (yu < PressY) std::swap(yu, PressY);
  if (x < PressX) std::swap(x, PressX);
  // A click or a short drag zooms onto the 25 pixels that end at the lower bound.
  if (x - PressX < kMinWindowSide) {
    x = PressX;
    PressX -= kClickWindowSide;
  }
  if (yu - PressY < kMinWindowSide) {
    yu = PressY;
    PressY -= kClickWindowSide;
  }
  const double left = ScreenToSheetX(PressX), right = ScreenToSheetX(x);
  const double bottom = ScreenToSheetY(h - PressY), top = ScreenToSheetY(h - yu);
  ViewCenterX = (right - left) * 0.5 + left;
  ViewCenterY = (top - bottom) * 0.5 + bottom;
  const float zx = float((x - PressX) * ViewZoom / 1000);
  const float zy = float((yu - PressY) * ViewZoom / 1000);
  SetZoom(zx > zy ? double(zx) : zy * (double(w) / h));
  fitWholeSheets_ = false;
  ZoomWindowMode = false;
  RubberBand = false;
  PodgladBox->setCursor(Qt::CrossCursor);
  RecalculatePreview();
}

}  // namespace korvante
