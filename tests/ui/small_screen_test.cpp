// On a 1366 x 768 laptop screen: the window fits, its panel scrolls with the controls in their
// places, and the first drawing shows the sheets whole.
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "child_run.h"
#include "cycle/ZoomAll.h"
#include "form_fixture.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

class SmallScreenTest : public FormTest {
 protected:
  void SetUp() override {
    if (QApplication::primaryScreen()->size() != QSize(1366, 768))
      GTEST_SKIP() << "runs under KORVANTE_TEST_SCREEN=1366x768";
    FormTest::SetUp();
  }

  // The window as a window manager leaves it when it is not maximised.
  void ShowNormal() {
    form->setWindowState(Qt::WindowNoState);
    Settle();
  }

  // The resize, the scroll area's queued call that shows or hides its bar, and the layout that
  // follows the bar each take a pass of the event loop.
  static void Settle() {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  }

  // "Wszystko" on the preview as it is now (the view it sets, then the one before restored).
  void ExpectTheViewOfWszystko() {
    const double zoom = ViewZoom, x = ViewCenterX, y = ViewCenterY;
    FitAllSheets(form->PreviewWidth() - 5, form->PreviewHeight() - 5);
    EXPECT_DOUBLE_EQ(zoom, ViewZoom);
    EXPECT_DOUBLE_EQ(x, ViewCenterX);
    EXPECT_DOUBLE_EQ(y, ViewCenterY);
    ViewZoom = zoom, ViewCenterX = x, ViewCenterY = y;
  }

  // Both sheets lie inside the preview (their first and last drawn lines among them).
  void ExpectBothSheetsShown() {
    const int w = form->PreviewWidth(), h = form->PreviewHeight();
    EXPECT_GT(InkPixels(0, 0, SheetToScreenX(Sheets[0].x) + 2, h), 0) << "left edge of the first sheet";
    EXPECT_GT(SheetToScreenX(Sheets[0].x), 0);
    EXPECT_GT(SheetToScreenY(Sheets[0].y), 0);
    // The last sheet whole, with its shadow.
    EXPECT_LT(SheetToScreenY(Sheets[0].y - SheetH - 0.3), h);
    EXPECT_LT(SheetToScreenX(Sheets[LastSheet].x + SheetW + 0.3), w);
    EXPECT_GT(InkPixels(SheetToScreenX(Sheets[LastSheet].x), 0, w, h), 10000) << "second sheet";
  }
};

TEST_F(SmallScreenTest, TheWindowFitsMaximisedOrNot) {
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(form->frameGeometry(), screen);  // opened maximised
  ShowNormal();
  EXPECT_TRUE(screen.contains(form->frameGeometry())) << form->frameGeometry().height();
  EXPECT_TRUE(form->rect().contains(form->statusBar()->geometry()));
  EXPECT_LE(form->minimumSizeHint().height(), screen.height() / 2);
}

// The panel is taller than the window: it scrolls, and nothing in it moves or narrows.
TEST_F(SmallScreenTest, ThePanelScrollsWithItsControlsInPlace) {
  ShowNormal();
  QScrollBar* bar = form->PanelScroll->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(form->Panel1->width(), 328);
  EXPECT_EQ(form->PanelScroll->viewport()->width(), 328);
  EXPECT_EQ(form->PreviewWidth(), form->width() - 328 - bar->width());
  EXPECT_EQ(form->Button1->geometry(), QRect(40, 431, 233, 29));
  const QRect view = form->PanelScroll->viewport()->rect();
  auto shown = [&](QWidget* w) {
    return view.contains(QRect(w->mapTo(form->PanelScroll->viewport(), QPoint()), w->size()));
  };
  EXPECT_FALSE(shown(form->CB_Kratki));
  form->ComboSkala->setFocus();
  QTest::keyClick(form->ComboSkala, Qt::Key_Tab);
  ASSERT_EQ(FocusWidget(), form->CB_Kratki);
  EXPECT_TRUE(shown(form->CB_Kratki));
  EXPECT_GT(bar->value(), 0);
  // Tall enough again, the panel no longer scrolls and has its width back.
  form->resize(form->width(), 900);
  Settle();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(form->PanelScroll->width(), 328);
}

// The first drawing, and the first one for another task or code, is "Wszystko"; in between,
// the user's zoom stays.
TEST_F(SmallScreenTest, TheFirstDrawingShowsTheWholeSheets) {
  ShowNormal();
  form->ScrollWysokosc->setValue(45);
  ExpectTheViewOfWszystko();
  ExpectBothSheetsShown();
  form->Powiksz1->trigger();
  const double zoomed = ViewZoom;
  form->ScrollWysokosc->setValue(50);
  EXPECT_EQ(ViewZoom, zoomed);
  form->RB_ObliczNosnosc->click();
  ExpectTheViewOfWszystko();
  form->Powiksz1->trigger();
  form->ComboNorma->setCurrentIndex(1);
  ExpectTheViewOfWszystko();
  ExpectBothSheetsShown();
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// "Druk" redraws the preview after printing: that too can be the first drawing.
TEST_F(SmallScreenTest, AFirstPrintShowsTheWholeSheetsAsWell) {
  ShowNormal();
  form->Druk->click();  // no printer: a message, then the preview
  ASSERT_EQ(messages.size(), 1u);
  ExpectTheViewOfWszystko();
  ExpectBothSheetsShown();
}

TEST(SmallScreenRun, TheSmallScreenTestsPassOnA1366x768Screen) {
  ExpectChildTestsPass("SmallScreenTest.*", "KORVANTE_TEST_SCREEN", "1366x768", 4);
}

}  // namespace
}  // namespace korvante
