// The UI tests run on the offscreen platform with one fixed screen of 1280 x 1024 pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTemporaryFile>

int main(int argc, char** argv) {
  QTemporaryFile config(QDir::tempPath() + "/korvante-screen-XXXXXX.json");
  if (!config.open()) return 2;
  // KORVANTE_TEST_DPR=2 runs the same screen at double resolution (the HiDPI tests).
  const QByteArray dpr = qEnvironmentVariable("KORVANTE_TEST_DPR", "1").toLatin1();
  config.write(R"({"windowFrameMargins": false, "screens": [{"name": "ekran", "x": 0, "y": 0,
                   "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": )" +
               dpr + "}]}");
  config.flush();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
