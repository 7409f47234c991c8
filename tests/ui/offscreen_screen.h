#pragma once
// The window tests' screen: the offscreen platform with one fixed screen of 1280 x 1024 pixels
// (KORVANTE_TEST_SCREEN=WIDTHxHEIGHT gives it another size, for the small-screen tests).
#include <QByteArray>
#include <QList>
#include <QDir>
#include <QTemporaryFile>

namespace korvante {

// Points QT_QPA_PLATFORM at the screen; call before the application is made, keep it alive.
class OffscreenScreen {
 public:
  bool Prepare() {
    if (!config_.open()) return false;
    // KORVANTE_TEST_DPR=2 runs the same screen at double resolution (the HiDPI tests).
    const QByteArray dpr = qEnvironmentVariable("KORVANTE_TEST_DPR", "1").toLatin1();
    const QList<QByteArray> size = qEnvironmentVariable("KORVANTE_TEST_SCREEN", "1280x1024").toLatin1().split('x');
    if (size.size() != 2) return false;
    config_.write(R"({"windowFrameMargins": false, "screens": [{"name": "ekran", "x": 0, "y": 0,
                   "width": )" + size[0] + R"(, "height": )" + size[1] +
                  R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": )" + dpr + "}]}");
    config_.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config_.fileName()).toLocal8Bit());
    return true;
  }

 private:
  QTemporaryFile config_{QDir::tempPath() + "/korvante-screen-XXXXXX.json"};
};

}  // namespace korvante
