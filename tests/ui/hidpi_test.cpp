// At a device-pixel ratio of 2 the preview works in device pixels: bitmap, view, mouse.
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include "child_run.h"
#include "form_fixture.h"
#include "ui/Podglad.h"

namespace korvante {
namespace {

class HiDpiTest : public FormTest {
 protected:
  void SetUp() override {
    if (qApp->devicePixelRatio() != 2) GTEST_SKIP() << "runs under KORVANTE_TEST_DPR=2";
    FormTest::SetUp();
  }
};

TEST_F(HiDpiTest, PreviewBitmapViewAndMouseAreInDevicePixels) {
  EXPECT_EQ(form->BuforImage().size(), QSize(2560, 2048));
  EXPECT_EQ(form->PreviewWidth(), 2 * (1280 - 328));
  EXPECT_DOUBLE_EQ(ViewZoom, double(float(42.5 * 1000 / 2360)));

  QTest::mouseMove(form->PodgladBox, QPoint(640, 512));  // device (1280, 1024): the centre
  EXPECT_EQ(form->StatusPanel0->text(), "X=21,250 Y=-14,250");

  ViewZoom = 40;
  const double cx = ViewCenterX;
  QTest::mousePress(form->PodgladBox, Qt::MiddleButton, {}, QPoint(300, 300));
  QTest::mouseMove(form->PodgladBox, QPoint(350, 300));
  QTest::mouseRelease(form->PodgladBox, Qt::MiddleButton, {}, QPoint(350, 300));
  EXPECT_NEAR(ViewCenterX, cx - 4.0, 1e-12);  // 50 points are 100 device pixels
  EXPECT_TRUE(messages.empty());
}

// Runs the test above in a child process whose screen has a device-pixel ratio of 2.
TEST(HiDpiRun, TheHiDpiTestsPassAtDoubleResolution) {
  ExpectChildTestsPass("HiDpiTest.*", "KORVANTE_TEST_DPR", "2", 1);
}

}  // namespace
}  // namespace korvante
