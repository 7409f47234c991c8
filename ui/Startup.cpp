#include "ui/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "text/numtext.h"

// The resource lives in a static library: nothing would pull it into the program otherwise.
static void InitIconResource() { Q_INIT_RESOURCE(korvante); }

namespace korvante {
namespace {

// The system's decimal separator when it is one byte; '.' otherwise.
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80) return char(point[0].unicode());
  return '.';
}

}  // namespace

QIcon ProgramIcon() {
  static const bool loaded = (InitIconResource(), true);
  (void)loaded;
  return QIcon(":/korvante.png");
}

void PrepareApplication(QApplication& app) {
  app.setWindowIcon(ProgramIcon());
  // Ties the windows to the installed desktop entry (its name and icon under Wayland).
  app.setDesktopFileName("korvante");
  app.setStyle(QStyleFactory::create("Fusion"));
  DecimalSeparator = SystemDecimalSeparator();
  // Qt's own dialogs in Polish where the Qt translations are installed.
  static QTranslator qtPolish;
  if (qtPolish.load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qtPolish);
  }
}

}  // namespace korvante
