// The program start: the main window, the cover dialog created hidden, the file of the command
// line, the message loop.
#include <QTimer>
#include <iostream>

#include "ui/CommandLine.h"
#include "ui/main_window.h"
#include "ui/Guard.h"
#include "ui/Otulenie.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  if (const auto status = korvante::AnswerInfoOption(argc, argv, std::cout)) return *status;
  korvante::GuardedApplication app(argc, argv);
  korvante::PrepareApplication(app);
  korvante::TForm1 form;
  korvante::TOtulenie otulenie(&form);
  form.Otulenie = &otulenie;
  form.show();
  // "korvante FILE.korvante": opened once the window has its size.
  QTimer::singleShot(0, &form, [&form] { form.OpenStartArguments(QApplication::arguments()); });
  return app.exec();
}
