#pragma once
// The window tests' screen: the offscreen platform with one fixed screen of 1280 x 1024 pixels.
#include <QByteArray>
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
    config_.write(R"({"windowFrameMargins": false, "screens": [{"name": "ekran", "x": 0, "y": 0,
                   "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": )" +
                  dpr + "}]}");
    config_.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config_.fileName()).toLocal8Bit());
    return true;
  }

 private:
  QTemporaryFile config_{QDir::tempPath() + "/korvante-screen-XXXXXX.json"};
};

}  // namespace korvante
