// The window as a desktop program: its icon, window-wide keys and tooltips with units.
#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <vector>

#include "form_fixture.h"

namespace korvante {
namespace {

// Fixture for keyboard tests. Qt routes window shortcuts only to the active window, so SetUp
// activates the form and waits for it. If activation never comes, the ASSERT stops the test before
// any key is sent.
class DesktopTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Sends the key to the form itself with Ctrl by default, so Press(Qt::Key_S) is Ctrl+S. Keys
  // such as F5 must pass Qt::NoModifier explicitly.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(form.get(), Qt::Key(key), modifiers);
  }
};

// QIcon::pixmap never returns more than the size asked for. Getting exactly 256×256 therefore
// shows the icon holds an image at least that large, without any installed theme or file.
TEST_F(DesktopTest, TheWindowHasTheProgramIconWithoutInstallation) {
  const QIcon icon = form->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(256).size(), QSize(256, 256));
}

TEST_F(DesktopTest, ZoomKeysRunTheViewMenu) {
  // Each case is a key, the factor it applies to ViewZoom, and its modifiers. Ctrl++ and Ctrl+=
  // must both give 0.9, Ctrl+- gives 1.1, and the keypad variants carry KeypadModifier as well as
  // Ctrl.
  const struct {
    int key;
    double factor;
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
  } cases[] = {{Qt::Key_Plus, 0.9},
               {Qt::Key_Equal, 0.9},
               {Qt::Key_Minus, 1.1},
               {Qt::Key_Plus, 0.9, Qt::ControlModifier | Qt::KeypadModifier},
               {Qt::Key_Minus, 1.1, Qt::ControlModifier | Qt::KeypadModifier}};
  for (const auto& c : cases) {
    const double before = ViewZoom;
    Press(c.key, c.modifiers);
    // The tolerance scales with the zoom: from 20, Ctrl++ must give 18 within 2e-8.
    EXPECT_NEAR(ViewZoom, before * c.factor, 1e-9 * before) << c.key;
  }
  // Powiksz1 changes the zoom before Wszystko1 runs. Equality with the Ctrl+0 value therefore
  // shows Wszystko1 restored that view, not that the zoom was merely left alone.
  Press(Qt::Key_0);
  const double keyed = ViewZoom;
  form->Powiksz1->trigger();
  form->Wszystko1->trigger();
  EXPECT_EQ(ViewZoom, keyed);
  EXPECT_EQ(ViewCenterX, 21.25);
  // gtest evaluates the streamed message only on failure, that is, only when messages is
  // non-empty, so messages[0] is never read out of range.
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// "Oblicz" leaves the focus on "z tabeli ...", and an edit box may hold it too.
TEST_F(DesktopTest, KeysWorkWhereverTheFocusIs) {
  // F5 runs the calculation like "Oblicz", which afterwards leaves the focus on Button3.
  Press(Qt::Key_F5, Qt::NoModifier);
  EXPECT_EQ(FocusWidget(), form->Button3);
  // These are the screen bounds of the first sheet, inset by 2 pixels to skip its border. Sheet y
  // runs negative downwards, so SheetToScreenY(-SheetH) is the bottom edge. More than 1000 ink
  // pixels means the sheet was drawn.
  const int x0 = SheetToScreenX(0), x1 = SheetToScreenX(SheetW);
  EXPECT_GT(InkPixels(x0 + 2, SheetToScreenY(0) + 2, x1 - 2, SheetToScreenY(-SheetH) - 2), 1000);
  // With an edit box focused, Ctrl+- must still zoom and must not type a minus into the height,
  // which stays "40".
  form->Wysokosc->setFocus();
  const double before = ViewZoom;
  Press(Qt::Key_Minus);
  EXPECT_NE(ViewZoom, before);
  EXPECT_EQ(form->Wysokosc->text(), "40");
}

// The fixture leaves Printer null, so Ctrl+P ends in exactly one "Brak drukarki" message through
// the sink. rfind(…, 0) == 0 is a starts-with test. The focus must come back to the edit box
// afterwards.
TEST_F(DesktopTest, PrintKeyRunsDrukInsideTheGuard) {
  form->Moment_Msd->setFocus();
  Press(Qt::Key_P);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Brak drukarki", 0), 0u) << messages[0];
  EXPECT_EQ(FocusWidget(), form->Moment_Msd);
}

// Each file callback counts its call and returns an empty name, so no file is written or read.
TEST_F(DesktopTest, FileKeysAskForTheirFiles) {
  int pdf = 0, open = 0, save = 0;
  form->AskPdfFileName = [&] { return ++pdf, std::string(); };
  form->AskOpenFileName = [&] { return ++open, std::string(); };
  form->AskSaveFileName = [&] { return ++save, std::string(); };
  Press(Qt::Key_E);
  EXPECT_EQ(pdf, 1);
  Press(Qt::Key_O);
  EXPECT_EQ(open, 1);
  // A new document has no file name, so plain Ctrl+S asks for one just as Ctrl+Shift+S does,
  // giving save == 2.
  Press(Qt::Key_S);  // a new document has no file yet
  Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(save, 2);
  // Checks that the save keys triggered neither the PDF nor the open dialog.
  EXPECT_EQ(pdf + open, 2);
  EXPECT_TRUE(messages.empty());
}

// Claims Ctrl+E for the box, as an edit box does under the X11 key bindings (end of line); the
// test screen's bindings leave it free.
class EndOfLineKey : public QObject {
 protected:
  // Accepting ShortcutOverride tells Qt the focused widget wants the key itself, which normally
  // keeps the window's shortcut from firing. Only Ctrl+E is claimed; every other event passes
  // through untouched.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    if (static_cast<QKeyEvent*>(event)->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_E)) return false;
    event->accept();
    return true;
  }
};

// An edit box takes some keys for itself unless the window claims them.
TEST_F(DesktopTest, TheWindowsKeysWorkInAnEditBox) {
  // Each key's done() checks the effect that key alone should have. The Ctrl+P row expects one
  // message because the fixture leaves no printer.
  EndOfLineKey endOfLine;
  int pdf = 0, open = 0, save = 0;
  form->AskPdfFileName = [&] { return ++pdf, std::string(); };
  form->AskOpenFileName = [&] { return ++open, std::string(); };
  form->AskSaveFileName = [&] { return ++save, std::string(); };
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool()> done;
  } keys[] = {
      {Qt::Key_E, Qt::ControlModifier, [&] { return pdf == 1; }},
      {Qt::Key_O, Qt::ControlModifier, [&] { return open == 1; }},
      {Qt::Key_S, Qt::ControlModifier, [&] { return save == 1; }},
      {Qt::Key_P, Qt::ControlModifier, [&] { return messages.size() == 1; }},  // no printer here
      {Qt::Key_F5, Qt::NoModifier, [&] { return FocusWidget() == form->Button3; }},
  };
  // The combo's line edit is included because an editable combo passes keys to its inner
  // QLineEdit.
  for (QLineEdit* edit : {form->Wysokosc, form->Moment_Msd, form->ComboBeton->lineEdit()}) {
    edit->installEventFilter(&endOfLine);
    for (const auto& k : keys) {
      // Counters and messages are cleared per key, so done() sees only the effect of this key.
      // setFocus also brings the focus back after F5 has moved it to Button3.
      pdf = open = save = 0;
      messages.clear();
      edit->setFocus();
      const QString text = edit->text();
      // The key goes to whatever holds the focus, as a user's key would.
      QTest::keyClick(FocusWidget(), Qt::Key(k.key), k.modifiers);
      EXPECT_TRUE(k.done()) << edit->objectName().toStdString() << " " << k.key;
      // The box's text must be unchanged, meaning the key was not also taken as editing.
      EXPECT_EQ(edit->text(), text);
    }
  }
}

TEST_F(DesktopTest, EveryInputHasATooltipAndTheButtonsTheirKeys) {
  // findChildren searches recursively, so every control nested inside Panel1's group boxes is
  // checked.
  for (QWidget* w : form->Panel1->findChildren<QWidget*>()) {
    // The controls bear names; Qt's inner parts of a combo box do not.
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    // QAbstractButton covers push, check and radio buttons alike.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QScrollBar*>(w) || qobject_cast<QAbstractButton*>(w)) {
      EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
  }
  // A size tooltip gives the unit and the range; the height's scroll bar repeats its box's text
  // exactly.
  EXPECT_EQ(form->Wysokosc->toolTip(), "Wysokość przekroju h [cm], 15–200");
  EXPECT_EQ(form->ScrollWysokosc->toolTip(), form->Wysokosc->toolTip());
  EXPECT_TRUE(form->Moment_Msd->toolTip().contains("[kNm]"));
  EXPECT_TRUE(form->Druk->toolTip().endsWith("(Ctrl+P)"));
  EXPECT_TRUE(form->PDF->toolTip().endsWith("(Ctrl+E)"));
  EXPECT_TRUE(form->Otworz->toolTip().endsWith("(Ctrl+O)"));
  // Zapisz names two keys in one tooltip, so contains is used instead of endsWith.
  EXPECT_TRUE(form->Zapisz->toolTip().contains("(Ctrl+S)"));
  EXPECT_TRUE(form->Zapisz->toolTip().contains("(Ctrl+Shift+S)"));
  EXPECT_TRUE(form->Button1->toolTip().endsWith("(F5)"));
}

// "Druk" and Ctrl+P ask for the printer and copies first, at the system's default printer; a
// cancelled dialog prints nothing.
class PrintDialogTest : public DesktopTest {
 protected:
  // realPrinter must be set before the base SetUp, because the base reads it at its end to decide
  // whether to null Printer.
  void SetUp() override {
    realPrinter = true;
    DesktopTest::SetUp();
  }
};

// Returning false acts as a cancelled dialog, so nothing is printed and no message is expected.
// The printer name is recorded and copies are checked to be 1 when the dialog is offered, for both
// the button and Ctrl+P.
TEST_F(PrintDialogTest, DrukAndCtrlPAskForThePrinterFirst) {
  std::vector<QString> asked;
  form->AskPrintSettings = [&](QPrinter& printer) {
    asked.push_back(printer.printerName());
    EXPECT_EQ(printer.copyCount(), 1);
    return false;
  };
  form->Druk->click();
  form->Moment_Msd->setFocus();
  QTest::keyClick(FocusWidget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(asked.size(), 2u);
  for (const QString& name : asked) EXPECT_EQ(name, QPrinterInfo::defaultPrinterName());
  EXPECT_TRUE(messages.empty()) << messages[0];
}

}  // namespace
}  // namespace korvante
