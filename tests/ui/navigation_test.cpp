// Preview navigation through real mouse and wheel events on the paint box.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include "core/scoped_value.h"
#include "form_fixture.h"
#include "tests/cycle/fake_printer.h"
#include "ui/Podglad.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

// Sends real events to the preview box; ViewZoom is read here as centimetres per 1000 pixels, as
// the pan tests show.
class NavigationTest : public FormTest {
 protected:
  QWidget* Box() const { return form->PodgladBox; }

  // Always at (100, 100) in the box, with only a vertical angle delta and no pixel delta.
  void Wheel(int angle) {
    const QPointF at(100, 100);
    QWheelEvent event(at, Box()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Box(), &event);
  }

  // A single move between press and release, so each drag takes one step.
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(Box(), button, {}, from);
    QTest::mouseMove(Box(), to);
    QTest::mouseRelease(Box(), button, {}, to);
  }

  // The view after "Wszystko" (then each test knows where it starts).
  void ZoomAll() { form->Wszystko1->trigger(); }
};

TEST_F(NavigationTest, FirstViewFitsBothSheetsOnTheScreen) {
  // 42.5 cm spread over 1080 pixels gives about 39.35; it is compared after rounding through
  // float, as the window stores it.
  EXPECT_DOUBLE_EQ(ViewZoom, double(float(42.5 * 1000 / 1080)));
  EXPECT_DOUBLE_EQ(ViewCenterX, 21.25);
  EXPECT_DOUBLE_EQ(ViewCenterY, -14.25);
  // The image buffer matches the fixed 1280 x 1024 screen.
  EXPECT_EQ(form->BuforImage().size(), QSize(1280, 1024));
}

TEST_F(NavigationTest, PointerPositionInSheetCentimetres) {
  EXPECT_EQ(form->StatusPanel0->text(), "");
  // (640, 512) is the centre of that screen, so it maps to the view centre (21.25, -14.25), shown
  // with a decimal comma and three places.
  form->PodgladMouseMove(640, 512);  // the centre of the view before any recalculation
  EXPECT_EQ(form->StatusPanel0->text(), "X=21,250 Y=-14,250");
}

TEST_F(NavigationTest, WheelAwayAndBackGivesNinetyNinePercent) {
  const double start = ViewZoom;
  Wheel(120);
  // One notch away (+120) multiplies the zoom by 0.9 in long double, and one notch back by 1.1, so
  // 0.9 x 1.1 = 0.99.
  EXPECT_DOUBLE_EQ(ViewZoom, double(start * 0.9L));
  Wheel(-120);
  EXPECT_DOUBLE_EQ(ViewZoom, double(double(start * 0.9L) * 1.1L));
  EXPECT_NEAR(ViewZoom / start, 0.99, 1e-12);
}

// On a laptop the panel is taller than the window: the wheel anywhere over it scrolls it, and
// neither zooms the preview nor turns the list or bar under the pointer.
TEST_F(NavigationTest, TheWheelOverThePanelScrollsThePanel) {
  form->setWindowState(Qt::WindowNoState);
  // Leaving the maximized state and shrinking the window makes the panel taller than its area.
  form->resize(1000, 600);
  // Several passes let the layout settle before the scroll bar's maximum is read.
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  QScrollBar* panelBar = form->PanelScroll->verticalScrollBar();
  ASSERT_GT(panelBar->maximum(), 0);
  const double zoom = ViewZoom;
  for (QWidget* under : std::initializer_list<QWidget*>{form->ComboBeton, form->SB_beton, form->Wysokosc, form->Panel1}) {
    // Reset before each widget, so every wheel event must move the bar off the top by itself.
    panelBar->setValue(0);
    const QString grade = form->ComboBeton->currentText();
    const int barAt = form->SB_beton->value();
    const QPointF at(5, 5);
    // -120 is one notch towards the user, which scrolls the panel down.
    QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
    EXPECT_GT(panelBar->value(), 0) << under->objectName().toStdString();
    EXPECT_EQ(form->ComboBeton->currentText(), grade);
    EXPECT_EQ(form->SB_beton->value(), barAt);
  }
  EXPECT_EQ(ViewZoom, zoom);
}

TEST_F(NavigationTest, HalfNotchesAddUpToOneNotch) {
  const double start = ViewZoom;
  Wheel(60);
  // A lone half notch changes nothing; the second one completes 120.
  EXPECT_EQ(ViewZoom, start);
  Wheel(60);
  EXPECT_DOUBLE_EQ(ViewZoom, double(start * 0.9L));
}

TEST_F(NavigationTest, ZoomStopsAtItsBounds) {
  ViewZoom = 0.52;
  form->Powiksz1->trigger();
  // The expected results show the zoom held at 0.5 going in and 5000 going out.
  EXPECT_EQ(ViewZoom, 0.5);
  ViewZoom = 4800;
  form->Pomniejsz1->trigger();
  EXPECT_EQ(ViewZoom, 5000);
}

TEST_F(NavigationTest, MiddleDragPansWithThePointer) {
  // At 40 cm per 1000 pixels, the 100-pixel drag is 4 cm, and the centre moves against the
  // pointer.
  ViewZoom = 40;
  const double cx = ViewCenterX, cy = ViewCenterY;
  Drag(Qt::MiddleButton, {300, 300}, {400, 300});
  EXPECT_NEAR(ViewCenterX, cx - 4.0, 1e-12);
  EXPECT_NEAR(ViewCenterY, cy, 1e-12);
  EXPECT_FALSE(form->PanMode);
  EXPECT_FALSE(form->Panning);
  EXPECT_EQ(Box()->cursor().shape(), Qt::CrossCursor);
  Drag(Qt::MiddleButton, {300, 300}, {300, 350});
  // Dragging 50 pixels down raises the centre's Y by 2 cm, since sheet Y grows upwards.
  EXPECT_NEAR(ViewCenterY, cy + 2.0, 1e-12);
}

TEST_F(NavigationTest, ArmedLeftDragPans) {
  // "Przesuń" arms pan mode, shown by the pointing-hand cursor.
  form->Przesu1->trigger();
  EXPECT_EQ(Box()->cursor().shape(), Qt::PointingHandCursor);
  ViewZoom = 40;
  const double cx = ViewCenterX;
  Drag(Qt::LeftButton, {300, 300}, {250, 300});
  EXPECT_NEAR(ViewCenterX, cx + 2.0, 1e-12);
  // Unarmed, a left drag pans as well: a touchpad has no middle button.
  Drag(Qt::LeftButton, {300, 300}, {200, 300});
  // A further 100 pixels left adds 4 cm, 6 cm in all since the first drag.
  EXPECT_NEAR(ViewCenterX, cx + 6.0, 1e-12);
  Drag(Qt::LeftButton, {300, 300}, {300, 250});
  // The Y check starts from -14.25, the first view's centre, which no earlier drag here changed.
  EXPECT_NEAR(ViewCenterY, -14.25 - 2.0, 1e-12);
  EXPECT_FALSE(form->Panning);
  EXPECT_EQ(Box()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(NavigationTest, WindowZoomGivesTheSameFromEitherCorner) {
  ZoomAll();
  const double zoom = ViewZoom;
  // Each call starts from "Wszystko", so both corner orders begin from the same view.
  const auto expectWindow = [&](QPoint from, QPoint to) {
    ZoomAll();
    form->Okno1->trigger();
    EXPECT_EQ(Box()->cursor().shape(), Qt::DragCopyCursor);
    Drag(Qt::LeftButton, from, to);
    return std::tuple(ViewZoom, ViewCenterX, ViewCenterY);
  };
  const auto a = expectWindow({100, 200}, {400, 300});
  const auto b = expectWindow({400, 300}, {100, 200});
  EXPECT_EQ(a, b);
  // 300 x 100 pixels: the width is the larger side.
  EXPECT_DOUBLE_EQ(std::get<0>(a), double(float(300 * zoom / 1000)));
  // "Wszystko" again, so ScreenToSheet maps with the view the window was drawn on; both spans are
  // centred on pixel 250.
  ZoomAll();
  EXPECT_NEAR(std::get<1>(a), ScreenToSheetX(250), 1e-9);
  EXPECT_NEAR(std::get<2>(a), ScreenToSheetY(250), 1e-9);
  EXPECT_FALSE(form->ZoomWindowMode);
  EXPECT_FALSE(form->RubberBand);
}

TEST_F(NavigationTest, AClickInWindowModeZoomsOntoTheSquareLeftAndBelow) {
  ZoomAll();
  const double zoom = ViewZoom;
  const double w = form->PreviewWidth(), h = form->PreviewHeight();
  // A click without a drag takes the 25-pixel square from x 475 to 500 and y 400 to 425, centred
  // halfway across each.
  const double cx = ScreenToSheetX(500 - 25) + (ScreenToSheetX(500) - ScreenToSheetX(500 - 25)) / 2;
  const double cy = ScreenToSheetY(400 + 25) + (ScreenToSheetY(400) - ScreenToSheetY(400 + 25)) / 2;
  form->Okno1->trigger();
  QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(500, 400));
  // The square's side at the old zoom, scaled by the preview's width over its height.
  EXPECT_DOUBLE_EQ(ViewZoom, double(float(25 * zoom / 1000)) * (w / h));
  EXPECT_NEAR(ViewCenterX, cx, 1e-9);
  EXPECT_NEAR(ViewCenterY, cy, 1e-9);
}

TEST_F(NavigationTest, RubberBandFollowsThePointerWithoutRedrawing) {
  ZoomAll();
  form->Okno1->trigger();
  QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(100, 100));
  const double zoom = ViewZoom;
  QTest::mouseMove(Box(), QPoint(300, 250));
  EXPECT_TRUE(form->RubberBand);
  EXPECT_EQ(form->RubberX, 300);
  EXPECT_EQ(form->RubberY, 250);
  // Moving only updates the rubber band's corner; the zoom waits for the release.
  EXPECT_EQ(ViewZoom, zoom);
  QTest::mouseRelease(Box(), Qt::LeftButton, {}, QPoint(300, 250));
  EXPECT_FALSE(form->RubberBand);
}

TEST_F(NavigationTest, ZoomAllFitsTheBoxWhateverTheZoomBefore) {
  form->setWindowState(Qt::WindowNoState);
  // The window is sized so the preview comes out at exactly 828 x 817, which the asserts check.
  form->resize(828 + 328, 817 + form->statusBar()->height());
  QApplication::processEvents();
  ASSERT_EQ(form->PreviewWidth(), 828);
  ASSERT_EQ(form->PreviewHeight(), 817);
  // The off-centre start (zoom 3, centre X 100) must not affect the fit.
  ViewZoom = 3.0;
  ViewCenterX = 100;
  form->Wszystko1->trigger();
  // From the box's centre to the second sheet's shadow and a margin: 2 x (43.8 - 21.25) cm.
  EXPECT_DOUBLE_EQ(ViewZoom, double(float(2 * (20.5 + 2 + 20.5 + 0.3 + 0.5 - 21.25) * 1000 / 823)));
  EXPECT_DOUBLE_EQ(ViewCenterX, 21.25);
  EXPECT_DOUBLE_EQ(ViewCenterY, -14.25);
}

// Every sheet laid out, its shadow included, lies inside the preview after "Wszystko", whatever
// the printer's sheet size and the number of sheets.
TEST_F(NavigationTest, ZoomAllShowsEverySheetWhole) {
  testing::FakePrinter printer;
  // The fake printer sets the sheet size in pixels at 300 dpi for each case.
  const ScopedValue<PrinterDevice*> swap(Printer, &printer);
  const struct {
    int widthPx, heightPx;  // at 300 dpi
    bool third;
  } cases[] = {{2421, 3366, false}, {2421, 3366, true}, {2480, 3508, false}, {2244, 3272, true}};
  for (const auto& c : cases) {
    printer.widthPx = c.widthPx, printer.heightPx = c.heightPx;
    // The third-sheet box is clicked only when it differs from the case.
    if (form->CB_Arkusz3->isChecked() != c.third) form->CB_Arkusz3->click();
    ZoomAll();
    // The right edge of the last sheet plus its 0.3 cm shadow; the bottom is negative because
    // sheet Y runs upwards.
    const double right = Sheets[LastSheet].x + SheetW + 0.3, bottom = -SheetH - 0.3;
    EXPECT_GE(SheetToScreenX(0), 0) << c.widthPx << " " << c.third;
    EXPECT_LT(SheetToScreenX(right), form->PreviewWidth()) << c.widthPx << " " << c.third;
    EXPECT_GE(SheetToScreenY(0), 0) << c.heightPx;
    EXPECT_LT(SheetToScreenY(bottom), form->PreviewHeight()) << c.heightPx;
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(NavigationTest, BuforGrowsToALargerPreview) {
  form->setWindowState(Qt::WindowNoState);
  // 1600 x 1200 is larger than the fixed screen, so the preview outgrows the first buffer.
  form->resize(1600, 1200);
  QApplication::processEvents();
  // "Oblicz" redraws, which must grow the buffer to cover the preview.
  form->Button1->click();
  EXPECT_GE(form->BuforImage().width(), form->PreviewWidth());
  EXPECT_GE(form->BuforImage().height(), form->PreviewHeight());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace korvante
