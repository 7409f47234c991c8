// Drives the real window on a real X server (scripts/on-virtual-x.sh) and saves screenshots of the whole screen,
// for looking at the layout and the sheets by eye: ui_shots <folder>. With --readme <file> (or
// --readme-pn-en <file>, --readme-arkusz3 <file>) it saves only a README picture: the sheets after
// "Oblicz" at 250 kNm. With --checks <folder> it saves the third sheet of each corner case.
// With --laptop <folder> the window keeps the size it opens with (run it on a 1366 x 768 screen):
// the first drawing after a change of the moment, then the panel scrolled to its end. With
// --typing <folder> the same window, typed into.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "drawing/drawing_engine.h"
#include "text/numtext.h"
#include "ui/main_window.h"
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
// under PN-EN 1992-1-1 when asked, and with the checks' sheet too.
void ReadmeShot(TForm1& form, const QString& path, bool pnEn, bool checksSheet) {
  if (pnEn) form.ComboNorma->setCurrentIndex(1);
  if (checksSheet) {
    form.CB_Arkusz3->click();
    form.CB_Sgu->click();
  }
  form.Button1->click();
  form.SB_Msd->setValue(80);
  if (!SaveScreen(path)) {
    qWarning("cannot write %s", qPrintable(path));
    QApplication::exit(1);
    return;
  }
  QApplication::quit();
}

// The third sheet of each corner case, the view on that sheet alone: ui_shots --checks <folder>.
void ChecksShots(TForm1& form, const QString& out) {
  struct Case {
    const char* name;
    int norma;
    std::vector<std::pair<QLineEdit*, const char*>> edits;
    std::vector<std::pair<QComboBox*, const char*>> combos;
  };
  const std::vector<Case> cases = {
      {"start-pn-en", 1, {}, {}},
      {"start-pn-b", 0, {}, {}},
      {"slab-b100", 1, {{form.Szerokosc, "100"}, {form.Wysokosc, "20"}, {form.Moment_Msd, "40"}, {form.E_VEd, "40"}}, {{form.ComboSkala, "10"}}},
      {"beam-h100", 1, {{form.Wysokosc, "100"}, {form.Szerokosc, "30"}, {form.Moment_Msd, "400"}, {form.E_VEd, "300"}},
       {{form.ComboSkala, "10"}}},
      {"six-legs", 1, {{form.Szerokosc, "50"}, {form.E_VEd, "250"}}, {{form.ComboRamiona, "6"}}},
      {"too-small", 1, {{form.E_VEd, "900"}}, {}},
      {"uncracked", 1, {{form.E_MEk, "5"}, {form.E_MEqp, "3"}}, {}},
      {"crack-fails", 1, {{form.Moment_Msd, "150"}, {form.E_MEk, "140"}, {form.E_MEqp, "130"}, {form.E_Phi, "3"}},
       {{form.ComboEkspozycja, "XD1"}, {form.ComboSrednicaD, "32"}}},
      {"pn-b-too-small", 0, {{form.E_VEd, "900"}}, {}},
      {"pn-b-b100", 0, {{form.Szerokosc, "100"}, {form.Wysokosc, "20"}, {form.Moment_Msd, "40"}, {form.E_VEd, "40"}}, {{form.ComboSkala, "10"}}},
  };
  const std::vector<std::pair<QLineEdit*, QString>> startEdits = {
      {form.Szerokosc, "20"}, {form.Wysokosc, "40"}, {form.Moment_Msd, "50"}, {form.E_VEd, "60"},
      {form.E_MEk, "36"},     {form.E_MEqp, "28"},   {form.E_Phi, "2,0"}};
  const std::vector<std::pair<QComboBox*, QString>> startCombos = {
      {form.ComboRamiona, "2"}, {form.ComboEkspozycja, "XC1"}, {form.ComboSrednicaD, "20"}, {form.ComboSkala, "5"}};
  form.CB_Arkusz3->setChecked(true);
  for (const Case& c : cases) {
    for (const auto& [edit, text] : startEdits) edit->setText(text);
    for (const auto& [combo, text] : startCombos) combo->setCurrentText(text);
    form.ComboNorma->setCurrentIndex(c.norma);
    for (const auto& [edit, text] : c.edits) edit->setText(text);
    for (const auto& [combo, text] : c.combos) combo->setCurrentText(text);
    ViewCenterX = Sheets[2].x + SheetW / 2;
    ViewCenterY = -SheetH / 2;
    ViewZoom = std::max(SheetH * 1000 / (form.PreviewHeight() - 10), SheetW * 1000 / (form.PreviewWidth() - 10));
    form.Button1->click();
    form.BuforImage().copy(0, 0, form.PreviewWidth(), form.PreviewHeight()).save(out + "/" + c.name + ".png");
  }
  form.Wszystko1->trigger();
  form.BuforImage().copy(0, 0, form.PreviewWidth(), form.PreviewHeight()).save(out + "/all.png");
  form.grab().save(out + "/window.png");
  form.Panel1->grab().save(out + "/panel.png");
}

// Types as a user does, key by key on the real controls, at the size the window opens with (run
// it on a 1366 x 768 screen): ui_shots --typing <folder>.
void TypingShots(TForm1& form) {
  const auto type = [](QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  };
  type(form.Wysokosc, "55");
  Shot("typing-1-wysokosc-55");
  type(form.E_cnom, "2x");
  Shot("typing-2-pasek-bledu");
  type(form.E_cnom, "25");
  form.ComboNorma->setCurrentIndex(1);
  type(form.ComboBeton->lineEdit(), "C32/40");
  Shot("typing-3-klasa-spoza-tabeli");
  type(form.E_wyt_bet, "22");
  Shot("typing-4-podane-fcd");
}

}  // namespace

int main(int argc, char** argv) {
  GuardedApplication app(argc, argv);
  PrepareApplication(app);
  const QStringList args = QApplication::arguments();
  const bool readme =
      args.size() > 2 && (args[1] == "--readme" || args[1] == "--readme-pn-en" || args[1] == "--readme-arkusz3");
  const bool typing = args.size() > 2 && args[1] == "--typing";
  const bool laptop = typing || (args.size() > 2 && args[1] == "--laptop");
  folder = laptop ? args[2] : args.size() > 1 ? args[1] : QDir::currentPath();
  DecimalSeparator = ',';
  SetMessageSink([](const std::string& m) { qWarning("message: %s", m.c_str()); });
  TForm1 form;
  TOtulenie otulenie(&form);
  form.Otulenie = &otulenie;
  if (laptop) {
    form.show();
    QTimer::singleShot(500, &form, [&] {
      if (typing) {
        TypingShots(form);
        QApplication::exit(0);
        return;
      }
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
  if (args.size() > 2 && args[1] == "--checks") {
    form.setGeometry(0, 0, 1600, 1200);
    QTimer::singleShot(500, &form, [&] {
      ChecksShots(form, args[2]);
      QApplication::quit();
    });
    return app.exec();
  }
  if (readme) {
    QTimer::singleShot(500, &form, [&] {
      ReadmeShot(form, args[2], args[1] != "--readme", args[1] == "--readme-arkusz3");
    });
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
