// Drives the real window on a real X server (scripts/on-virtual-x.sh) and saves screenshots of the whole screen,
// for looking at the layout and the sheets by eye: ui_shots <folder>. With --readme <file> (or
// --readme-pn-en <file>) it saves only a README picture: both sheets after "Oblicz" at 250 kNm.
// With --laptop <folder> the window keeps the size it opens with (run it on a 1366 x 768 screen):
// the first drawing after a change of the moment, then the panel scrolled to its end.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "drawing/Rysowanie.h"
#include "text/numtext.h"
#include "ui/Druk_glowny.h"
#include "ui/Guard.h"
#include "ui/Otulenie.h"
#include "ui/OtulenieEn.h"
#include "ui/Podglad.h"
#include "ui/Startup.h"
#include "ui/Widgets.h"

using namespace korvante;

namespace {

QString folder;

bool SaveScreen(const QString& path) {
  QTest::qWait(300);
  return QApplication::primaryScreen()->grabWindow(0).save(path);
}

void Shot(const QString& name) { SaveScreen(folder + "/" + name + ".png"); }

// The design task at 250 kNm (the moment bar at 80 between 50 and 300) needs As2 as well;
// under PN-EN 1992-1-1 when asked.
void ReadmeShot(TForm1& form, const QString& path, bool pnEn) {
  if (pnEn) form.ComboNorma->setCurrentIndex(1);
  form.Button1->click();
  form.SB_Msd->setValue(80);
  if (!SaveScreen(path)) {
    qWarning("cannot write %s", qPrintable(path));
    QApplication::exit(1);
    return;
  }
  QApplication::quit();
}

}  // namespace

int main(int argc, char** argv) {
  GuardedApplication app(argc, argv);
  PrepareApplication(app);
  const QStringList args = QApplication::arguments();
  const bool readme = args.size() > 2 && (args[1] == "--readme" || args[1] == "--readme-pn-en");
  const bool laptop = args.size() > 2 && args[1] == "--laptop";
  folder = laptop ? args[2] : args.size() > 1 ? args[1] : QDir::currentPath();
  DecimalSeparator = ',';
  SetMessageSink([](const std::string& m) { qWarning("message: %s", m.c_str()); });
  TForm1 form;
  TOtulenie otulenie(&form);
  form.Otulenie = &otulenie;
  if (laptop) {
    form.show();
    QTimer::singleShot(500, &form, [&] {
      form.SB_Msd->setValue(80);
      Shot("laptop-first");
      form.PanelScroll->verticalScrollBar()->setValue(form.PanelScroll->verticalScrollBar()->maximum());
      Shot("laptop-panel-end");
      qWarning("window %dx%d", form.width(), form.height());
      QApplication::exit(0);  // quit() would ask about the changed inputs
    });
    return app.exec();
  }
  form.setGeometry(QApplication::primaryScreen()->availableGeometry());
  form.show();
  if (readme) {
    QTimer::singleShot(500, &form, [&] { ReadmeShot(form, args[2], args[1] == "--readme-pn-en"); });
    return app.exec();
  }
  QTimer::singleShot(500, &form, [&] {
    Shot("1-start");
    form.Panel1->grab().save(folder + "/1-panel.png");
    form.Button1->click();
    Shot("2-oblicz");
    form.SB_Msd->setValue(80);
    Shot("3-msd250");
    form.RB_ObliczNosnosc->click();
    Shot("4-nosnosc");
    form.Panel1->grab().save(folder + "/4-panel.png");
    form.RB_ObliczZbrojenie->click();
    // Window zoom onto the results block of the first sheet.
    form.Okno1->trigger();
    QWidget* box = form.PodgladBox;
    const int x = SheetToScreenX(1.0), y = SheetToScreenY(-1.0);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(box, QPoint(x + 300, y + 250));
    Shot("5-band");
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(x + 300, y + 250));
    Shot("5-zoom");
    form.Wszystko1->trigger();
    QTimer::singleShot(300, &otulenie, [&] {
      otulenie.ClassButtons[9]->click();
      Shot("6-otulenie");
      otulenie.Button12->click();
    });
    form.Button3->click();
    Shot("7-after-dialog");
    QTimer::singleShot(300, &form, [] {
      Shot("8-pdf-dialog");
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    form.PDF->click();
    form.Druk->click();
    Shot("9-after-print");
    form.E_cnom->setText("20");  // the cover of the class above leaves no room at 250 kNm
    form.ComboNorma->setCurrentIndex(1);
    Shot("10-pnen");
    form.Panel1->grab().save(folder + "/10-panel.png");
    QTimer::singleShot(300, form.OtulenieEn, [&] {
      form.OtulenieEn->ComboKlasa->setCurrentIndex(6);
      Shot("11-otulina-en");
      form.OtulenieEn->E_deltacdev->setText("abc");
      Shot("12-otulina-en-blad");
      form.OtulenieEn->Anuluj->click();
    });
    form.Button3->click();
    form.ComboNorma->setCurrentIndex(0);
    Shot("13-pnb");
    // Case files: the unsaved-changes prompt, then the open dialog.
    form.Wysokosc->setText("55");
    QTimer::singleShot(300, &form, [] {
      Shot("14-prompt");
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*>())
        if (b->text() == "Nie zapisuj") b->click();
    });
    QTimer::singleShot(900, &form, [] {
      Shot("15-open-dialog");
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    form.Otworz->click();
    // The example case as "korvante examples/belka-B1.korvante" opens it.
    form.OpenStartArguments({"korvante", QString(KORVANTE_SOURCE_DIR) + "/examples/belka-B1.korvante"});
    Shot("16-opened");
    qWarning("title: %s", qPrintable(form.windowTitle()));
    app.quit();
  });
  return app.exec();
}
