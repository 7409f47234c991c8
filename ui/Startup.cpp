#include "ui/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "core/numtext.h"

namespace korvante {
namespace {

// The system's decimal separator when it is one byte; '.' otherwise.
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80) return char(point[0].unicode());
  return '.';
}

}  // namespace

void PrepareApplication(QApplication& app) {
  app.setStyle(QStyleFactory::create("Fusion"));
  DecimalSeparator = SystemDecimalSeparator();
  // Qt's own dialogs in Polish where the Qt translations are installed.
  static QTranslator qtPolish;
  if (qtPolish.load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qtPolish);
  }
}

}  // namespace korvante
