// Case files in the window: save and open, the title, the unsaved-changes prompt, bad files,
// the command line and drops.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "core/bar_area.h"
#include "core/input_table.h"
#include "form_fixture.h"
#include "sheets/title_block.h"
#include "ui/OpisDialog.h"
#include "materials/grades.h"
#include "tests/tools/bad_case_files.h"
#include "tests/tools/run_command.h"
#include "tools/case_file.h"

namespace korvante {
namespace {

// Every control's text and state, as the user sees them.
struct Snapshot {
  // One entry per control in the order of Control(c); texts and checked run in parallel.
  std::vector<std::string> texts;
  std::vector<bool> checked;
  bool operator==(const Snapshot&) const = default;
};

// gtest calls this to show a failing Snapshot: one control per line, with its index and " x" when
// checked, so the differing control is easy to find.
void PrintTo(const Snapshot& s, std::ostream* out) {
  for (size_t i = 0; i < s.texts.size(); ++i) *out << "\n  " << i << ": \"" << s.texts[i] << "\"" << (s.checked[i] ? " x" : "");
}

// Uses the form's own Text and Checked for every index up to ControlCount(), so two snapshots
// always list the same controls in the same order.
Snapshot Take(const TForm1& form) {
  Snapshot s;
  for (size_t c = 0; c < ControlCount(); ++c) {
    s.texts.push_back(form.Text(Control(c)));
    s.checked.push_back(form.Checked(Control(c)));
  }
  return s;
}

class CaseTest : public FormTest {
 protected:
  // The file dialogs become lambdas that return paths the test sets, so saving and opening run
  // without any dialog.
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    form->AskSaveFileName = [this] { return savePath_; };
    form->AskOpenFileName = [this] { return openPath_; };
  }

  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
  // Binary, so the bytes reach the disk unchanged; the temporary ofstream closes at the end of the
  // statement, before anyone opens the file.
  std::string Put(const char* name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  // Clicks the button as a user would; AskOpenFileName then hands back openPath_.
  void Open(const std::string& path) {
    openPath_ = path;
    form->Otworz->click();
  }
  void SaveAs(const std::string& path) {
    savePath_ = path;
    form->ZapiszJakoClick();
  }
  // Text typed into a control, a number written with the window's separator for every 'S'.
  void Type(const std::string& name, std::string text) {
    // Example: "180S5" becomes "180,5" with a comma separator and "180.5" with a point.
    std::replace(text.begin(), text.end(), 'S', DecimalSeparator);
    // Three names are not widget names: the task's radio buttons, the grid box, and the code list,
    // whose file values "PN-EN" and "PN-B" map to the list's texts.
    if (name == "zadanie") return (text == "nosnosc" ? form->RB_ObliczNosnosc : form->RB_ObliczZbrojenie)->click();
    if (name == "CB_Kratki") return form->CB_Kratki->setChecked(text == "true");
    if (name == "norma") return form->ComboNorma->setCurrentText(text == "PN-EN" ? "PN-EN 1992-1-1" : "PN-B-03264");
    // Any other name is an objectName; an edit gets text, a combo its current text, and a missing
    // name fails the test at once.
    QWidget* w = form->findChild<QWidget*>(QString::fromStdString(name));
    ASSERT_NE(w, nullptr) << name;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(QString::fromStdString(text));
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentText(QString::fromStdString(text));
  }
  // Answers the next message box with the button of that caption and keeps its text.
  void Answer(const QString& caption) {
    // Cleared so a prompt that never appears leaves prompt_ empty for the test to see.
    prompt_.clear();
    // A message box blocks inside its own event loop, so the answer must come from a timer that
    // loop still serves; every 10 ms it does nothing until the active modal widget is a
    // QMessageBox.
    auto* timer = new QTimer(form.get());
    QObject::connect(timer, &QTimer::timeout, [this, timer, caption] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      // Stopped before the click so it cannot fire on a later box; deleteLater waits until the
      // lambda returns, so timer stays valid here.
      timer->deleteLater();
      timer->stop();
      prompt_ = box->text();
      // A caption matching no button leaves the box open.
      for (QAbstractButton* b : box->buttons())
        if (b->text() == caption) b->click();
    });
    timer->start(10);
  }

  QTemporaryDir dir_;
  std::string savePath_, openPath_;
  QString prompt_;
};

// The star follows whether the inputs differ from the saved or start values, not whether an edit
// happened: typing 45 and then 40 again clears it.
TEST_F(CaseTest, TheTitleNamesTheFileAndMarksUnsavedChanges) {
  EXPECT_EQ(form->windowTitle(), "Bez nazwy – KORVANTE");
  form->Wysokosc->setText("45");
  EXPECT_EQ(form->windowTitle(), "Bez nazwy* – KORVANTE");
  form->Wysokosc->setText("40");
  EXPECT_EQ(form->windowTitle(), "Bez nazwy – KORVANTE");
  form->ScrollSzerokosc->setValue(30);
  EXPECT_EQ(form->windowTitle(), "Bez nazwy* – KORVANTE");
  SaveAs(Path("belka-B1.korvante"));
  EXPECT_EQ(form->windowTitle(), "belka-B1.korvante – KORVANTE");
  // Each kind of control, check box, radio button, combo and spin box, must set the star, and
  // Zapisz must clear it by writing to the known name without asking.
  for (auto change : std::initializer_list<std::function<void()>>{
           [&] { form->CB_Kratki->click(); }, [&] { form->RB_ObliczNosnosc->click(); },
           [&] { form->ComboBeton->setCurrentText("B30"); }, [&] { form->SB_IloscPretow->setValue(5); }}) {
    change();
    EXPECT_EQ(form->windowTitle(), "belka-B1.korvante* – KORVANTE");
    form->Zapisz->click();
    EXPECT_EQ(form->windowTitle(), "belka-B1.korvante – KORVANTE");
  }
  // The streamed text is evaluated only when the expectation fails, that is when messages is not
  // empty, so messages[0] then exists.
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// Each name of korvante-calc that is an input, and only those, goes into the file; the deflection's
// only with its box (the climate's never: the window's helper writes phi and eps_cs).
TEST_F(CaseTest, TheFileHoldsEveryInputOfTheToolsNames) {
  // Written only while CB_Ugiecie is checked.
  const std::vector<std::string_view> deflection = {"ugiecie", "leff", "schemat", "alfa_k",
                                                    "eps_cs", "granica_ugiecia", "scianki"};
  const std::vector<std::string_view> climate = {"phi_z_warunkow", "RH", "t0", "cement", "h0"};
  const auto among = [](const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // Saved once with the deflection box clear and once with it checked; each time the file's names
  // are compared in order.
  for (bool box : {false, true}) {
    form->CB_Ugiecie->setChecked(box);
    SaveAs(Path("start.korvante"));
    std::vector<std::string> names;
    for (const auto& [name, text] : ReadCaseFile(Path("start.korvante"), DecimalSeparator)) names.push_back(name);
    std::vector<std::string> inputs;
    for (std::string_view name : CaseNames())
      if (name != "wyt_bet" && name != "Wyt_stal" && name != "L_PolePowierzchni") inputs.emplace_back(name);
    // From the checks' names, Wyt_StalStrzemiona and the climate names are dropped, and the
    // deflection names are kept only with the box.
    for (std::string_view name : CheckNames())
      if (name != "Wyt_StalStrzemiona" && !among(climate, name) && (box || !among(deflection, name)))
        inputs.emplace_back(name);
    for (std::string_view name : TitleNames()) inputs.emplace_back(name);
    EXPECT_EQ(names, inputs) << "box " << box;
  }
}

// A file saved at the start holds every input by its name, in the order files have always had.
TEST_F(CaseTest, TheStartFileKeepsItsNamesValuesAndOrder) {
  SaveAs(Path("start.korvante"));
  std::ifstream in(Path("start.korvante"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char* const names[] = {
      "\"Wysokosc\": \"40\"", "\"Szerokosc\": \"20\"", "\"E_cnom\": \"20\"", "\"MaxKruszywo\": \"1\"",
      "\"ComboBeton\": \"B37\"", "\"ComboStal\": \"A-III\"", "\"ComboSrednicaG\": \"20\"",
      "\"ComboSrednicaD\": \"20\"", "\"ComboStrzemiona\": \"6\"", "\"Moment_Msd\": \"50\"",
      "\"E_IloscPretow\": \"2\"", "\"ComboSkala\": \"5\"", "\"zadanie\": \"zbrojenie\"", "\"CB_Kratki\": false",
      "\"norma\": \"PN-B\"", "\"przekroj\": \"prostokatny\"", "\"beff\": \"60\"", "\"hf\": \"10\"",
      "\"scinanie\": \"0\"", "\"sgu\": \"0\"", "\"VEd\": \"60\"", "\"ramiona\": \"2\"",
      "\"ctg_theta_max\": \"2.0\"", "\"MEk\": \"36\"", "\"MEqp\": \"28\"", "\"phi_pelzania\": \"2.0\"",
      "\"ekspozycja\": \"XC1\"", "\"ComboStalStrzemiona\": \"A-0\"", "\"OtulinaKlasaKonstrukcji\": \"S4\"",
      "\"OtulinaZywotnosc\": \"50\"", "\"OtulinaPlyta\": \"0\"", "\"OtulinaKontrola\": \"0\"",
      "\"OtulinaDeltaCdev\": \"10\"", "\"projekt\": \"\"", "\"element\": \"\"", "\"projektant\": \"\"",
  };
  // Compared byte for byte: two-space indents, a format and version header, every value a string
  // except CB_Kratki's boolean, and a comma after every pair but the last.
  std::string expected = "{\n  \"format\": \"korvante-case\",\n  \"version\": 1,\n  \"inputs\": {\n";
  for (const char* line : names) expected += std::string("    ") + line + ",\n";
  // The last pair holds today's date, so the expected text is built on each run.
  expected += "    \"data\": \"" + TodayText() + "\"\n  }\n}\n";
  EXPECT_EQ(text, expected);
}

// The separator is set in the constructor, which runs before SetUp.
class CaseRoundTripTest : public CaseTest, public ::testing::WithParamInterface<char> {
 protected:
  CaseRoundTripTest() { separator = GetParam(); }
};

TEST_P(CaseRoundTripTest, SaveThenOpenRestoresEveryControlAndThePreview) {
  // Each case types its inputs over the start state; the empty one checks the start values alone.
  const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
      {},
      {{"Wysokosc", "55"}, {"Szerokosc", "25"}, {"Moment_Msd", "180S5"}, {"ComboBeton", "B30"}, {"CB_Kratki", "true"}},
      // A typed count changes the area once the diameter's handler runs, as the user sees it.
      {{"zadanie", "nosnosc"}, {"E_IloscPretow", "6"}, {"ComboSrednicaD", "25"}, {"ComboSkala", "10"}},
      {{"zadanie", "nosnosc"}, {"E_IloscPretow", "7"}, {"ComboSrednicaD", "16"}, {"CB_Kratki", "true"}},
      // Odd but valid: a diameter off the list, a leading zero, trailing decimals.
      {{"MaxKruszywo", "1S60"}, {"E_cnom", "025"}, {"ComboSrednicaG", "22"}, {"Wysokosc", "45S0"},
       {"ComboStal", "A-IIIN"}, {"Moment_Msd", "0120"}},
      // The code comes back before its grades: C35/45 and B400B are grades of PN-EN only.
      {{"norma", "PN-EN"}, {"ComboBeton", "C35/45"}, {"ComboStal", "B400B"}, {"Moment_Msd", "180"}},
      {{"norma", "PN-EN"}, {"zadanie", "nosnosc"}, {"E_IloscPretow", "5"}, {"ComboSrednicaD", "20"}, {"CB_Kratki", "true"}},
  };
  int n = 0;
  for (const auto& inputs : cases) {
    // A new file for each case, so an open can never succeed with an earlier case's file.
    const std::string path = Path(("przypadek-" + std::to_string(++n) + ".korvante").c_str());
    for (const auto& [name, text] : inputs) Type(name, text);
    form->Wszystko1->trigger();
    const Snapshot typed = Take(*form);
    // copy() takes a deep copy, so later drawing into the buffer cannot change the saved preview.
    const QImage preview = form->BuforImage().copy();
    SaveAs(path);
    // The two checks prove the reset took place, so the open that follows has something to
    // restore.
    form->NowyClick();
    EXPECT_EQ(form->Wysokosc->text(), "40");
    EXPECT_TRUE(form->RB_ObliczZbrojenie->isChecked());
    Open(path);
    EXPECT_EQ(Take(*form), typed) << n;
    EXPECT_TRUE(form->BuforImage() == preview) << n;
    // The capacity group is visible exactly when the capacity task is chosen.
    EXPECT_EQ(form->GB_Nosnosc->isVisible(), form->RB_ObliczNosnosc->isChecked()) << n;
    EXPECT_EQ(form->windowTitle().toStdString(), "przypadek-" + std::to_string(n) + ".korvante – KORVANTE");
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, CaseRoundTripTest, ::testing::Values(',', '.'));

// Names the file leaves out are start values; the labels follow; the bars stand at the values.
TEST_F(CaseTest, OpeningSetsTheControlsAsTheUserWould) {
  // Changed before saving; the file below leaves out Wysokosc and ComboStal, so opening it must
  // bring back their start values rather than keep these.
  form->ScrollWysokosc->setValue(70);
  form->SB_Stal->setValue(0);
  SaveAs(Path("stary.korvante"));
  // The file writes 1.5 with a point; the window must show it with its own separator.
  Open(Put("belka.korvante", "{\"format\": \"korvante-case\", \"version\": 1, \"inputs\": {\"zadanie\": \"nosnosc\", "
                             "\"E_IloscPretow\": \"8\", \"ComboSrednicaD\": \"25\", \"ComboBeton\": \"B30\", "
                             "\"MaxKruszywo\": \"1.5\"}}"));
  EXPECT_EQ(form->Wysokosc->text(), "40");
  EXPECT_EQ(form->ScrollWysokosc->value(), 40);
  EXPECT_EQ(form->ComboStal->currentText(), "A-III");
  EXPECT_EQ(form->SB_Stal->value(), 3);
  EXPECT_EQ(form->MaxKruszywo->text().toStdString(), std::string("1") + DecimalSeparator + "5");
  EXPECT_EQ(form->wyt_bet->text().toStdString(), *ConcreteStrengthText("B30"));
  EXPECT_EQ(form->L_Fi_rozciagane->text(), "25");
  EXPECT_EQ(form->L_PolePowierzchni->text().toStdString(), TensionBarAreaText("25", "8"));
  // The diameter's spin box stands at the list index of "25".
  EXPECT_EQ(form->SB_Rozciagane->value(), form->ComboSrednicaD->findText("25"));
  EXPECT_EQ(form->SB_IloscPretow->value(), 8);
  EXPECT_TRUE(form->GB_Nosnosc->isVisible());
  EXPECT_EQ(S.n1, 8);  // the recalculation ran on the file's inputs
  const int x0 = SheetToScreenX(0), x1 = SheetToScreenX(SheetW);
  // The first sheet's area, two pixels inside its frame, must hold more than 1000 ink pixels, so
  // the drawing was redone for the file.
  EXPECT_GT(InkPixels(x0 + 2, SheetToScreenY(0) + 2, x1 - 2, SheetToScreenY(-SheetH) - 2), 1000);
  EXPECT_EQ(form->windowTitle(), "belka.korvante – KORVANTE");
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(CaseTest, ABadFileIsNamedAndChangesNoInput) {
  Type("Wysokosc", "55");
  Type("zadanie", "nosnosc");
  SaveAs(Path("dobry.korvante"));
  const Snapshot before = Take(*form);
  const QString title = form->windowTitle();
  // Each bad file starts with an empty message list and must produce exactly one message;
  // rfind(..., 0) == 0 checks that the message begins with the path in „” quotes and the file's
  // problem.
  for (const BadCaseFile& bad : BadCaseFiles()) {
    messages.clear();
    const std::string path = Put("zly.korvante", bad.bytes);
    Open(path);
    ASSERT_EQ(messages.size(), 1u) << bad.name;
    EXPECT_EQ(messages[0].rfind("Nie mo\u017Cna otworzy\u0107 pliku \u201E" + path + "\u201D: " + bad.problem, 0), 0u)
        << bad.name << ": " << messages[0];
    // The snapshot and title taken after the good save must be unchanged.
    EXPECT_EQ(Take(*form), before) << bad.name;
    EXPECT_EQ(form->windowTitle(), title) << bad.name;
  }
}

TEST_F(CaseTest, AFailedSaveIsNamedAndTheInputsStayUnsaved) {
  SaveAs(Path("belka.korvante"));
  Type("Wysokosc", "55");
  // The folder brak does not exist, so the write fails with the system's no-such-file text.
  const std::string path = Path("brak/belka.korvante");
  SaveAs(path);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Nie mo\u017Cna zapisa\u0107 pliku \u201E" + path + "\u201D: nie ma takiego pliku ani folderu");
  EXPECT_EQ(form->windowTitle(), "belka.korvante* – KORVANTE");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

  // The prompt's "Zapisz" that fails keeps the window open with its inputs.
  Answer("Nie zapisuj");
  form->NowyClick();
  Type("Wysokosc", "60");
  Answer("Zapisz");
  form->close();
  EXPECT_EQ(prompt_, "Zapisać zmiany w „Bez nazwy”?");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Wysokosc->text(), "60");
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(CaseTest, ThePromptsThreeAnswers) {
  const struct {
    QString answer;
    bool close;          // closing the window, else Ctrl+N
    bool goesOn;         // the window closes or starts anew
    bool writesTheFile;
  } cases[] = {{"Anuluj", false, false, false}, {"Nie zapisuj", false, true, false}, {"Zapisz", false, true, true},
               {"Anuluj", true, false, false},  {"Nie zapisuj", true, true, false},  {"Zapisz", true, true, true}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = Path(("zmiany-" + std::to_string(++n) + ".korvante").c_str());
    savePath_ = path;
    // Shown again each round, since a case that closes the window hides it and isVisible must
    // start out true.
    form->show();
    Type("Wysokosc", "55");
    Answer(c.answer);
    if (c.close)
      form->close();
    else
      form->NowyClick();
    EXPECT_EQ(prompt_, "Zapisać zmiany w „Bez nazwy”?") << n;
    // Only a close that goes on hides the window.
    EXPECT_EQ(form->isVisible(), !(c.close && c.goesOn)) << n;
    if (!c.close) {
      EXPECT_EQ(form->Wysokosc->text(), c.goesOn ? "40" : "55") << n;
    }
    EXPECT_EQ(QFile::exists(QString::fromStdString(path)), c.writesTheFile) << n;
    if (c.writesTheFile) {
      // Wysokosc is the file's first pair, so [0].second is its text.
      EXPECT_EQ(ReadCaseFile(path, DecimalSeparator)[0].second, "55") << n;
    }
    // A new document without changes for the next answer.
    if (form->Modified()) Answer("Nie zapisuj");
    form->NowyClick();
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(CaseTest, TheCommandLineAndADropOpenAFile) {
  const std::string head = "{\"format\": \"korvante-case\", \"version\": 1, \"inputs\": ";
  // The argument list puts the program name first.
  form->OpenStartArguments({"korvante", QString::fromStdString(Put("belka-B1.korvante", head + "{\"Wysokosc\": \"60\"}}"))});
  EXPECT_EQ(form->windowTitle(), "belka-B1.korvante – KORVANTE");
  EXPECT_EQ(form->Wysokosc->text(), "60");

  // Dropped on an edit box, the file opens instead of its name being typed there.
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(Put("belka-B2.korvante", head + "{\"Wysokosc\": \"70\"}}")))});
  // The text is set too, and Szerokosc must still read 20 afterwards, so the file's name is not
  // what gets inserted there.
  mime.setText("belka-B2.korvante");
  // The enter event must be accepted, or no drop follows.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form->Szerokosc, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form->Szerokosc, &drop);
  // Lets work queued by the drop run before the checks.
  QApplication::processEvents();
  EXPECT_EQ(form->Wysokosc->text(), "70");
  EXPECT_EQ(form->Szerokosc->text(), "20");
  EXPECT_EQ(form->windowTitle(), "belka-B2.korvante – KORVANTE");

  // A relative name that does not exist in the current folder.
  form->OpenStartArguments({"korvante", "brak.korvante"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Nie mo\u017Cna otworzy\u0107 pliku \u201Ebrak.korvante\u201D: nie ma takiego pliku ani folderu");
  EXPECT_EQ(form->Wysokosc->text(), "70");
}

// The built program on a virtual X server, its window found by the title it shows.
TEST(ProgramTest, KorvanteFileOpensTheFileAtStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::ofstream(dir.filePath("belka-B1.korvante").toStdString())
      << "{\"format\": \"korvante-case\", \"version\": 1, \"inputs\": {\"Wysokosc\": \"60\"}}";
  std::ofstream(dir.filePath("zly.korvante").toStdString()) << "{";
  // Under the virtual X server, the shell starts the program in the background, polls the window
  // tree every 0.2 s up to 150 times, stops once the awaited title appears, kills the program and
  // prints the tree.
  auto windows = [&](const std::string& file, const std::string& awaited) {
    return RunCommand("cd '" + dir.path().toStdString() + "' && '" KORVANTE_VIRTUAL_X "' 1280x1024x24 sh -c '" +
                      KORVANTE_PROGRAM + " " + file + " & pid=$!; for i in $(seq 150); do xwininfo -root -tree > okna.txt; " +
                      "grep -q \"" + awaited + "\" okna.txt && break; sleep 0.2; done; kill $pid; cat okna.txt' 2>/dev/null")
        .out;
  };
  EXPECT_NE(windows("belka-B1.korvante", "belka-B1.korvante – KORVANTE").find("\"belka-B1.korvante – KORVANTE\""),
            std::string::npos);
  // A broken file brings up a window titled "Błąd" while the main window stays unnamed.
  const std::string bad = windows("zly.korvante", "\"Błąd\"");
  EXPECT_NE(bad.find("\"Błąd\""), std::string::npos) << bad;
  EXPECT_NE(bad.find("\"Bez nazwy – KORVANTE\""), std::string::npos) << bad;
}

// "Opis ...": the title block's four texts, typed in the dialog, marked as a change, kept in the
// file and back from it; "Anuluj" keeps what was there; a new section starts at today's date.
TEST_F(CaseTest, TheTitleTextsGoIntoTheFileAndBack) {
  const std::vector<std::pair<std::string, std::string>> typed = {
      {"projekt", "Hala magazynowa"}, {"element", "Belka B-1"}, {"projektant", "Anna Nowak"}, {"data", "15.12.2026"}};
  // The dialog is modal, so the queued single shot, with Opis as its context, runs inside the
  // dialog's event loop and must close it.
  const auto useDialog = [&](const std::function<void()>& inside) {
    QTimer::singleShot(0, form->Opis, inside);
    form->B_Opis->click();
  };
  useDialog([&] {
    for (const auto& [name, text] : typed) {
      QLineEdit* edit = form->Opis->findChild<QLineEdit*>(
          name == "projekt" ? "E_Projekt" : name == "element" ? "E_Element" : name == "projektant" ? "E_Projektant" : "E_Data");
      // selectAll so the typed text replaces what was there, such as today's date.
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromStdString(text));
    }
    form->Opis->OK->click();
  });
  EXPECT_EQ(form->Opis->Texts(), typed);
  EXPECT_EQ(form->windowTitle(), "Bez nazwy* – KORVANTE");
  useDialog([&] {
    form->Opis->E_Element->setText("Belka B-2");
    form->Opis->Anuluj->click();
  });
  EXPECT_EQ(form->Opis->Texts(), typed);
  SaveAs(Path("hala.korvante"));
  // korvante-calc reads the same file: the title texts are its inputs too, the cover dialog's
  // settings the window's own.
  CaseInputs settings;
  // settings receives the pairs that belong to the window alone; all of them must begin with
  // Otulina.
  const CaseInputs inputs = ReadCaseFile(Path("hala.korvante"), DecimalSeparator, &settings);
  for (const auto& text : typed) EXPECT_NE(std::find(inputs.begin(), inputs.end(), text), inputs.end()) << text.first;
  for (const auto& [name, text] : settings) EXPECT_TRUE(name.rfind("Otulina", 0) == 0) << name;
  // The file was just saved, so no prompt comes; the title texts clear and the date resets to
  // today.
  form->NowyClick();
  EXPECT_EQ(form->Opis->E_Projekt->text(), "");
  EXPECT_EQ(form->Opis->E_Data->text(), QDate::currentDate().toString("dd.MM.yyyy"));
  Open(Path("hala.korvante"));
  EXPECT_EQ(form->Opis->Texts(), typed);
  EXPECT_EQ(form->windowTitle(), "hala.korvante – KORVANTE");
  EXPECT_TRUE(messages.empty()) << messages[0];
}

}  // namespace
}  // namespace korvante
