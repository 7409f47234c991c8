// The program start: the main window, the cover dialog created hidden, the message loop.
#include <QLocale>
#include <QStyleFactory>

#include "core/numtext.h"
#include "ui/Druk_glowny.h"
#include "ui/Guard.h"
#include "ui/Otulenie.h"

namespace {

// The system's decimal separator when it is one byte; '.' otherwise.
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80) return char(point[0].unicode());
  return '.';
}

}  // namespace

int main(int argc, char** argv) {
  korvante::GuardedApplication app(argc, argv);
  app.setStyle(QStyleFactory::create("Fusion"));
  korvante::DecimalSeparator = SystemDecimalSeparator();
  korvante::TForm1 form;
  korvante::TOtulenie otulenie(&form);
  form.Otulenie = &otulenie;
  form.show();
  return app.exec();
}
