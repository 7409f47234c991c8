// The UI tests run on the offscreen platform with one fixed screen of 1280 x 1024 pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTemporaryFile>

int main(int argc, char** argv) {
  QTemporaryFile config(QDir::tempPath() + "/korvante-screen-XXXXXX.json");
  if (!config.open()) return 2;
  config.write(R"({"windowFrameMargins": false, "screens": [{"name": "ekran", "x": 0, "y": 0, "width": 1280, "height": 1024,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  config.flush();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
