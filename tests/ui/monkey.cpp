/*
 * Drives the real main window with random user actions taken from a Choices source, and counts
 * what they cause. Each action goes through Run, which stamps its start time for the watchdog
 * thread, processes pending events afterwards, and counts the action and any red band left up. The
 * constructor points the global Window at a CountingPort over the form and installs a message
 * sink. It also starts a 50 ms timer that closes unexpected modal dialogs, and a watchdog thread
 * that aborts when an action runs past the bound. The destructor stops the thread, deletes the
 * timer, clears the sink and points Window back at the form. Step picks one action by weight;
 * RecalculateStartInputs and ExpectedStartResults give the window's and the window-less cycle's
 * results on the start texts, for comparison.
 */
#include "tests/ui/monkey.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/input_table.h"
#include "core/scoped_value.h"
#include "core/text_window.h"
#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "ui/main_window.h"
#include "ui/Guard.h"
#include "ui/Otulenie.h"
#include "ui/OtulenieEn.h"
#include "ui/Podglad.h"

namespace korvante {
namespace {

// Milliseconds on the monotonic steady clock, so the watchdog's elapsed time is not moved by
// changes of the system clock.
int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char* const kPlausible[] = {"40",     "20",  "15",  "100", "10",  "50",  "0",
                                  "-5",     "2,5", "1.5", "B37", "B70", "b15", "A-III",
                                  "A-IIIN", "a-0", "16",  "6",   "12",  "150", "300",
                                  "5",      "1",   "2",   "8",   "1e3", " 30 ",
                                  // parts of numbers as they stand between keys, either separator
                                  "12,",    "1.",  ",5",  "-",   ".",   "2,5.1",
                                  "-180",   "-1e5", "-0",
                                  // names off the codes' tables
                                  "C32/40", "C99/105", "B600", "A-IV", "c20/25"};
// Every entry holds non-ASCII characters, invisible spaces among them, so Type's printable check
// always rejects them and they go in as one insert.
const char* const kNonLatin[] = {"żółć", "Ω",      "Ж",      "数字", "٣٫٥",
                                 "😀",   "\u00A0", "\u200B", "ß"};

// A message by its kind: the quoted texts and the numbers left out.
std::string MessageKind(const std::string& message) {
  // Quotes are replaced before numbers, so digits inside a quote vanish with it. For example "Msd
  // = -12,5 kNm" becomes "Msd = # kNm", while "1.5" becomes "#.#" because only a comma joins the
  // decimals.
  return QString::fromStdString(message)
      .replace(QRegularExpression("„[^”]*”"), "„…”")
      .replace(QRegularExpression("-?\\d+(,\\d+)?"), "#")
      .toStdString();
}

// The section state the cycle leaves (the general method's pass), as plain numbers.
std::vector<float> SectionValues() {
  // Reads the globals S and Placement: 22 values, the bar counts n1 and n2 cast to float. The
  // order matters, since StartResults compares the vectors element by element.
  return {S.h,   S.b,  S.d,    S.a1,    S.a2,        S.xeff,     S.xeff_lim, S.ksi_eff,
          S.Msd, S.Mc, S.MrdC, S.MrdY,  S.As1,       S.As2,      S.gap1,     S.gap2,
          S.wx,  S.zx, S.mx,   Placement.Skala, float(S.n1), float(S.n2)};
}

// Takes any WindowPort, so the real form and a TextWindow give maps that can be compared key by
// key.
StartResults Collect(const WindowPort& window) {
  StartResults r;
  for (size_t c = 0; c < ControlCount(); ++c) {
    const Control control = Control(c);
    // Switches are recorded as "1" or "0" from Checked; every other control by its text.
    const bool button = RowOf(control).kind == InputKind::Switch;
    r.texts[int(c)] = button ? (window.Checked(control) ? "1" : "0") : window.Text(control);
  }
  r.values = SectionValues();
  return r;
}

// A short printable text is typed key by key; any other is put in as one edit.
void Type(QLineEdit* edit, const std::string& utf8, bool keyByKey) {
  edit->setFocus();
  // Selecting everything first makes both the key clicks and insert replace the whole text instead
  // of appending to it.
  edit->selectAll();
  const QString text = QString::fromStdString(utf8);
  // Printable means at most 12 UTF-16 units, all between space and tilde. For example "2,5" is
  // typed key by key, while "żółć" or a 3000-digit string is inserted at once.
  const bool printable = text.size() <= 12 && !text.contains(QRegularExpression("[^ -~]"));
  // An empty text takes the insert branch, where inserting "" over the selection empties the
  // field; key clicks of nothing would leave the old text.
  if (keyByKey && printable && !text.isEmpty()) {
    QTest::keyClicks(edit, text);
  } else {
    edit->insert(text);
  }
}

}  // namespace

uint32_t SeededChoices::Below(uint32_t bound) {
  // Bound 0 returns 0 rather than building the range 0 .. bound - 1, which would wrap to the whole
  // uint32_t range.
  return bound == 0 ? 0 : std::uniform_int_distribution<uint32_t>(0, bound - 1)(engine_);
}

uint32_t ByteChoices::Below(uint32_t bound) {
  uint32_t value = 0;
  // Reads big-endian bytes until one byte more than covers the bound. Bound 109 takes one byte;
  // bound 3000 takes two, since reach goes 1, 256, 65536. Once the data runs out it stops reading
  // and keeps what it has, 0 if nothing.
  for (uint32_t reach = 1; reach < bound && at_ < size_; reach <<= 8)
    value = value << 8 | data_[at_++];
  return bound == 0 ? 0 : value % bound;
}

Monkey::Monkey(TForm1& form, TOtulenie& cover, Choices& choices, const QString& pdfFolder,
               int boundSeconds)
    : form_(form), cover_(cover), choices_(choices), pdfFolder_(pdfFolder), port_(form) {
  // Every cycle now draws through port_, which forwards to the form and counts ShowBitmap calls
  // for CyclesDrawn.
  Window = &port_;
  // Each message is counted twice: in the total and under its kind.
  SetMessageSink([this](const std::string& message) {
    ++messages_;
    ++byMessage_[MessageKind(message)];
  });
  // A dialog that some action opens and nobody expects is closed, and counted.
  answerer_ = new QTimer(&form_);
  QObject::connect(answerer_, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    // Both cover dialogs are left open here because CoverDialog and EnCoverDialog answer them
    // themselves.
    if (modal == nullptr || modal == &cover_ || modal == form_.OtulenieEn) return;
    ++dialogs_;
    modal->close();
  });
  answerer_->start(50);
  // The thread only reads the atomics current_ and startedMs_, and wakes every 200 ms to check
  // them.
  watchdog_ = std::thread([this, boundSeconds] {
    std::unique_lock<std::mutex> lock(stopMutex_);
    // The predicate form ends the loop as soon as stop_ is seen true, whether on notify or on a
    // timeout.
    while (!stopped_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; })) {
      const char* name = current_;
      if (name != nullptr && NowMs() - startedMs_ > boundSeconds * 1000) {
        std::fprintf(stderr, "monkey: the action \"%s\" has not returned in %d s\n", name,
                     boundSeconds);
        // Aborting prints the hung action's name and ends the run, instead of leaving the test
        // hanging.
        std::abort();
      }
    }
  });
}

Monkey::~Monkey() {
  {
    const std::lock_guard<std::mutex> lock(stopMutex_);
    // stop_ is set under the mutex, so the watchdog cannot check it and then start waiting just
    // after the notify.
    stop_ = true;
  }
  stopped_.notify_one();
  // Joined before any member is destroyed, since the thread reads this object.
  watchdog_.join();
  delete answerer_;
  SetMessageSink({});
  // Restores the global Window that the constructor pointed at port_.
  Window = &form_;
}

void Monkey::Run(const char* name, const std::function<void()>& action) {
  // The start time is stored before the name, so the watchdog never pairs the new name with the
  // previous action's time.
  startedMs_ = NowMs();
  current_ = name;
  action();
  // Lets queued events, such as the cover dialogs' single-shot answers and repaints, run inside
  // the timed action.
  QApplication::processEvents();
  if (!form_.ErrorBand->isHidden()) {
    ++bands_;
    // The band's first line is counted under a "[pasek] " prefix, so bands and messages share
    // byMessage_ but stay apart.
    ++byMessage_["[pasek] " + MessageKind(form_.ErrorBand->text().section('\n', 0, 0).toStdString())];
  }
  current_ = nullptr;
  ++actions_;
  ++byName_[name];
}

// Mostly texts a user would type, so that many actions get as far as drawing the sheets.
std::string Monkey::RandomText() {
  // Kinds 7 to 11 (5 in 12) give a plausible text outright. The default case (6) prefixes one to
  // another random text.
  const uint32_t kind = choices_.Below(12);
  if (kind >= 7) return kPlausible[choices_.Below(std::size(kPlausible))];
  switch (kind) {
    case 0: {
      // Once ByteChoices is exhausted, every Below returns 0. This case then yields "-", one "0",
      // no separator, no decimals and "E" + (0 - 40), that is "-0E-40", with no recursion.
      std::string number = choices_.Below(4) == 0 ? "-" : "";
      for (uint32_t i = 0, n = 1 + choices_.Below(6); i < n; ++i)
        number += char('0' + choices_.Below(10));
      if (choices_.Below(2)) number += choices_.Below(2) ? ',' : '.';
      for (uint32_t i = 0, n = choices_.Below(5); i < n; ++i)
        number += char('0' + choices_.Below(10));
      // One time in six an exponent from -40 to 39 is appended.
      if (choices_.Below(6) == 0) number += "E" + std::to_string(int(choices_.Below(80)) - 40);
      return number;
    }
    case 1:
      return "";
    case 2: {
      static const char* const extremes[] = {
          "1e308", "-1E-320", "3,4E38", "99999999999999999999", "2147483648", "nan", "inf"};
      if (choices_.Below(2)) return extremes[choices_.Below(std::size(extremes))];
      // Otherwise a run of 1 to 3000 copies of one digit from '1' to '9'.
      return std::string(1 + choices_.Below(3000), char('1' + choices_.Below(9)));
    }
    case 3: {
      std::string text;
      for (uint32_t i = 0, n = 1 + choices_.Below(4); i < n; ++i)
        text += kNonLatin[choices_.Below(std::size(kNonLatin))];
      return text;
    }
    case 4: {
      std::string text;
      for (uint32_t i = 0, n = 1 + choices_.Below(5); i < n; ++i) {
        const uint32_t c = choices_.Below(34);
        // c 0..30 gives the control characters 1..31, c 31 gives DEL, and c 32 or 33 gives a
        // digit.
        text += c < 31 ? char(1 + c) : c == 31 ? '\x7f' : char('0' + choices_.Below(10));
      }
      return text;
    }
    case 5:
      // Each call recurses with chance 2/12 here and 1/12 in the default case. That is 0.25
      // expected calls per call, so the recursion ends.
      return RandomText() + RandomText();
    default:
      return kPlausible[choices_.Below(std::size(kPlausible))] + RandomText();
  }
}

QPoint Monkey::RandomPoint(int spill) {
  const QWidget* box = form_.PodgladBox;
  // Box coordinates up to spill pixels past each edge. A box 800 wide with spill 100 gives x from
  // -100 to 799.
  return QPoint(int(choices_.Below(uint32_t(box->width() + 2 * spill))) - spill,
                int(choices_.Below(uint32_t(box->height() + 2 * spill))) - spill);
}

void Monkey::TypeIntoEdit() {
  // Indices below 13 reach only the edit boxes, never the nine list lines that follow them.
  QLineEdit* edit = TextFields()[choices_.Below(13)].first;  // the edit boxes come first
  const std::string text = RandomText();
  // All choices are drawn before Run, so the watchdog times only the UI work.
  const bool keyByKey = choices_.Below(2);
  Run("pisanie w polu", [&] { Type(edit, text, keyByKey); });
}

std::array<QComboBox*, 9> Monkey::Lists() const {
  return {form_.ComboBeton,     form_.ComboStal,      form_.ComboStalStrzemiona,
          form_.ComboSrednicaG, form_.ComboSrednicaD, form_.ComboStrzemiona,
          form_.ComboSkala,     form_.ComboRamiona,   form_.ComboEkspozycja};
}

std::vector<std::pair<QLineEdit*, Control>> Monkey::TextFields() const {
  std::vector<std::pair<QLineEdit*, Control>> fields = {
      {form_.Wysokosc, Control::Wysokosc},     {form_.Szerokosc, Control::Szerokosc},
      {form_.E_cnom, Control::E_cnom},         {form_.MaxKruszywo, Control::MaxKruszywo},
      {form_.Moment_Msd, Control::Moment_Msd}, {form_.MsdMin, Control::MsdMin},
      {form_.MsdMax, Control::MsdMax},         {form_.E_IloscPretow, Control::E_IloscPretow},
      {form_.E_VEd, Control::E_VEd},           {form_.E_CtgThetaMax, Control::E_CtgThetaMax},
      {form_.E_MEk, Control::E_MEk},           {form_.E_MEqp, Control::E_MEqp},
      {form_.E_Phi, Control::E_Phi}};
  const Control lists[] = {Control::ComboBeton,          Control::ComboStal,
                           Control::ComboStalStrzemiona, Control::ComboSrednicaG,
                           Control::ComboSrednicaD,      Control::ComboStrzemiona,
                           Control::ComboSkala,          Control::ComboRamiona,
                           Control::ComboEkspozycja};
  // Pairs Lists()[i] with lists[i], so Lists and the array above must keep the same order.
  for (size_t i = 0; i < Lists().size(); ++i) fields.emplace_back(Lists()[i]->lineEdit(), lists[i]);
  return fields;
}

void Monkey::TypeIntoList() {
  QComboBox* list = Lists()[choices_.Below(uint32_t(Lists().size()))];
  const std::string text = RandomText();
  const bool keyByKey = choices_.Below(2);
  Run("pisanie w liście", [&] { Type(list->lineEdit(), text, keyByKey); });
}

// What a user does after messages: one field, or every field, gets its start text again.
void Monkey::PutBackStartTexts() {
  const TextWindow start;
  auto fields = TextFields();
  // One time in three every field is reset, otherwise one random field.
  const bool all = choices_.Below(3) == 0;
  if (!all) fields = {fields[choices_.Below(uint32_t(fields.size()))]};
  Run(all ? "poprawka wszystkich pól" : "poprawka pola", [&] {
    // Inserted as one edit (keyByKey false), as a paste would be.
    for (const auto& [field, control] : fields) Type(field, start.Text(control), false);
  });
}

void Monkey::PickItem() {
  QComboBox* list = Lists()[choices_.Below(uint32_t(Lists().size()))];
  const int index = int(choices_.Below(uint32_t(list->count())));
  Run("wybór z listy", [&] { list->setCurrentIndex(index); });
}

void Monkey::StepBar() {
  QScrollBar* const bars[] = {form_.ScrollWysokosc, form_.ScrollSzerokosc,   form_.SB_beton,
                              form_.SB_Stal,        form_.SB_StalStrzemiona, form_.SB_Sciskane,
                              form_.SB_Rozciagane,  form_.SB_IloscPretow,    form_.SB_Msd};
  const QAbstractSlider::SliderAction steps[] = {
      QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
      QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
      QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
  QScrollBar* bar = bars[choices_.Below(std::size(bars))];
  const auto step = steps[choices_.Below(std::size(steps))];
  // triggerAction steps the bar as a click on its arrows or track would, so the bar's handlers
  // run.
  Run("suwak", [&] { bar->triggerAction(step); });
}

void Monkey::Wheel() {
  const QPoint at = RandomPoint(0);
  // Gives -240 to 240 in steps of 60, zero included; 60 is half of a standard 120 notch.
  const int angle = (int(choices_.Below(9)) - 4) * 60;  // half notches too
  Run("kółko myszy", [&] {
    QWheelEvent wheel(at, form_.PodgladBox->mapToGlobal(at), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form_.PodgladBox, &wheel);
  });
}

void Monkey::Drag(Qt::MouseButton button) {
  std::vector<QPoint> path = {RandomPoint(0)};
  // The first point is inside the box; later ones may go up to 100 pixels outside it.
  for (uint32_t i = 0, n = 1 + choices_.Below(4); i < n; ++i) path.push_back(RandomPoint(100));
  Run(button == Qt::MiddleButton ? "przesuwanie środkowym" : "przeciąganie lewym", [&] {
    QWidget* box = form_.PodgladBox;
    auto send = [&](QEvent::Type type, const QPoint& p, Qt::MouseButtons held) {
      QMouseEvent event(type, p, box->mapToGlobal(p),
                        type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
      QApplication::sendEvent(box, &event);
    };
    send(QEvent::MouseButtonPress, path.front(), button);
    for (size_t i = 1; i < path.size(); ++i) send(QEvent::MouseMove, path[i], button);
    send(QEvent::MouseButtonRelease, path.back(), Qt::NoButton);
  });
}

void Monkey::ViewMenu() {
  const QPoint at = RandomPoint(0);
  QAction* const actions[] = {form_.Przesu1,  form_.Okno1,      form_.Wszystko1,
                              form_.Powiksz1, form_.Pomniejsz1, nullptr};
  QAction* action = actions[choices_.Below(std::size(actions))];
  Run("menu widoku", [&] {
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, form_.PodgladBox->mapToGlobal(at));
    QApplication::sendEvent(form_.PodgladBox, &open);
    // The menu is hidden before the chosen action runs, as when a user picks an entry.
    form_.MenuZoom->hide();
    if (action != nullptr) action->trigger();
  });
}

void Monkey::CoverDialog() {
  // Gives -1 to 10; -1 leaves every class button alone.
  const int classButton = int(choices_.Below(12)) - 1;  // -1: none
  const bool typeDelta = choices_.Below(3) == 0;
  const std::string delta = typeDelta ? RandomText() : "";
  const bool enter = choices_.Below(2);
  Run(enter ? "z tabeli: Wprowadź" : "z tabeli: Esc", [&] {
    // Queued before the click, so it runs once the dialog's event loop, or Run's processEvents,
    // takes it. The locals it reads by reference live until CoverDialog returns.
    QTimer::singleShot(0, &cover_, [&] {
      if (!cover_.isVisible()) {  // under PN-EN the code's own dialog is up
        if (form_.OtulenieEn->isVisible()) form_.OtulenieEn->reject();
        return;
      }
      if (classButton >= 0) cover_.ClassButtons[size_t(classButton)]->click();
      if (typeDelta) cover_.E_deltac->setText(QString::fromStdString(delta));
      if (enter) {
        // Enter clicks Button12; otherwise Esc is sent to the dialog.
        cover_.Button12->click();
      } else {
        QTest::keyClick(&cover_, Qt::Key_Escape);
      }
    });
    form_.Button3->click();
  });
}

// The PN-EN dialog behind "z tabeli ..." (the old one under PN-B): any choice, any Δcdev typed,
// then "Wprowadź", "Anuluj" or Esc.
void Monkey::EnCoverDialog() {
  TOtulenieEn* dialog = form_.OtulenieEn;
  const int exposure = int(choices_.Below(uint32_t(dialog->ComboKlasa->count())));
  // Gives -1 to 5; -1 leaves the structural class as the dialog set it.
  const int structural = int(choices_.Below(7)) - 1;  // -1: as the helpers give it
  const bool life = choices_.Below(4) == 0, slab = choices_.Below(4) == 0, quality = choices_.Below(4) == 0;
  const bool typeDelta = choices_.Below(2);
  const std::string delta = typeDelta ? RandomText() : "";
  // 0 means "Wprowadź", 1 "Anuluj", 2 Esc. A disabled "Wprowadź" falls through to Esc.
  const uint32_t close = choices_.Below(3);
  Run(close == 0 ? "z tabeli PN-EN: Wprowadź" : "z tabeli PN-EN: Anuluj", [&] {
    QTimer::singleShot(0, dialog, [&] {
      if (!dialog->isVisible()) {  // under PN-B the old dialog is up
        if (cover_.isVisible()) cover_.reject();
        return;
      }
      dialog->ComboKlasa->setCurrentIndex(exposure);
      // Flips between items 0 and 1.
      if (life) dialog->ComboZywotnosc->setCurrentIndex(1 - dialog->ComboZywotnosc->currentIndex());
      if (slab) dialog->CB_Plyta->click();
      if (quality) dialog->CB_Kontrola->click();
      if (structural >= 0) dialog->ComboKlasaKonstrukcji->setCurrentIndex(structural);
      if (typeDelta) Type(dialog->E_deltacdev, delta, true);
      if (close == 0 && dialog->Wprowadz->isEnabled()) {
        dialog->Wprowadz->click();
      } else if (close == 1) {
        dialog->Anuluj->click();
      } else {
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
    });
    form_.Button3->click();
  });
}

// A hogging moment typed key by key, into the moment or a bound of its bar.
void Monkey::NegativeMoment() {
  // The moment is listed twice, so half the picks go to it and a quarter to each bound.
  QLineEdit* const edits[] = {form_.Moment_Msd, form_.Moment_Msd, form_.MsdMin, form_.MsdMax};
  QLineEdit* edit = edits[choices_.Below(std::size(edits))];
  std::string text = "-" + std::to_string(1 + choices_.Below(500));
  // Half the time a separator and 0 to 99 are appended, giving for example "-37,5" or "-120.7".
  if (choices_.Below(2)) text += std::string(1, choices_.Below(2) ? ',' : '.') + std::to_string(choices_.Below(100));
  Run("moment ujemny", [&] { Type(edit, text, true); });
}

// The strength box of a grade off the table, where one is shown.
void Monkey::TypeStrength() {
  std::vector<QLineEdit*> shown;
  for (QLineEdit* edit : {form_.E_wyt_bet, form_.E_Wyt_stal, form_.E_Wyt_StalStrzemiona})
    if (!edit->isHidden()) shown.push_back(edit);
  const std::string text = RandomText();
  // Drawn before the emptiness check, so the choices taken do not depend on which boxes are shown.
  const uint32_t pick = choices_.Below(3);
  if (shown.empty()) return;
  // With one box shown, every pick lands on it.
  QLineEdit* edit = shown[pick % shown.size()];
  Run("wytrzymałość spoza tabeli", [&] { Type(edit, text, true); });
}

// A file in the temporary folder, or now and then in a folder that is missing.
std::string Monkey::FilePath(const char* name) {
  // One time in five the path goes into a "brak" subfolder that nothing here creates.
  const bool missingFolder = choices_.Below(5) == 0;
  return (pdfFolder_ + (missingFolder ? "/brak/" : "/") + name).toStdString();
}

void Monkey::Pdf() {
  const std::string path = FilePath("przekroj.pdf");
  Run("PDF", [&] {
    // The hook replaces the file dialog and returns the chosen path.
    form_.AskPdfFileName = [path] { return path; };
    form_.PDF->click();
  });
}

void Monkey::ChooseCode() {
  const int index = int(choices_.Below(uint32_t(form_.ComboNorma->count())));
  Run("norma", [&] { form_.ComboNorma->setCurrentIndex(index); });
}

// "Zapisz" then "Otwórz" of the same case file in the temporary folder (or one that is missing).
void Monkey::SaveAndOpenCase() {
  const std::string path = FilePath("przekroj.korvante");
  Run("Zapisz i Otwórz", [&] {
    form_.AskSaveFileName = [path] { return path; };
    // Both hooks return the same path, so "Otwórz" reads what "Zapisz" just wrote, or both fail
    // together in the missing folder.
    form_.AskOpenFileName = [path] { return path; };
    form_.ZapiszJakoClick();
    form_.Otworz->click();
  });
}

bool Monkey::Step() {
  // Checked before acting, so an action can still use up the choices midway and finish on zeros.
  if (choices_.Exhausted()) return false;
  // Each action with its weight among a hundred.
  const std::pair<int, std::function<void()>> actions[] = {
      {11, [&] { TypeIntoEdit(); }},
      {9, [&] { TypeIntoList(); }},
      {6, [&] { PutBackStartTexts(); }},
      {10, [&] { PickItem(); }},
      {12, [&] { StepBar(); }},
      {1, [&] { ChooseCode(); }},
      {1, [&] { SaveAndOpenCase(); }},
      {3, [&] { Run("zadanie: zbrojenie", [&] { form_.RB_ObliczZbrojenie->click(); }); }},
      {3, [&] { Run("zadanie: nośność", [&] { form_.RB_ObliczNosnosc->click(); }); }},
      {3, [&] { Run("Rysuj kratki", [&] { form_.CB_Kratki->click(); }); }},
      {6, [&] { Wheel(); }},
      {2, [&] { Run("Arkusz 3", [&] { form_.CB_Arkusz3->click(); }); }},
      {2, [&] { Run("SGU", [&] { form_.CB_Sgu->click(); }); }},
      {6, [&] { Drag(Qt::MiddleButton); }},
      {6, [&] { Drag(Qt::LeftButton); }},
      {8, [&] { ViewMenu(); }},
      {7, [&] { Run("Oblicz", [&] { form_.Button1->click(); }); }},
      {3, [&] { CoverDialog(); }},
      {2, [&] { Pdf(); }},
      {1, [&] { Run("Druk", [&] { form_.Druk->click(); }); }},
      {3, [&] { EnCoverDialog(); }},
      {3, [&] { NegativeMoment(); }},
      {3, [&] { TypeStrength(); }},
  };
  // Each weight is subtracted in turn until the pick falls inside one. Pick 15 passes
  // TypeIntoEdit's 11 and lands in TypeIntoList with 4 left.
  int pick = int(choices_.Below(109));
  for (const auto& [weight, act] : actions) {
    if (pick < weight) {
      act();
      break;
    }
    pick -= weight;
  }
  return true;
}

StartResults Monkey::RecalculateStartInputs() {
  const TextWindow start;
  auto text = [&](Control c) { return QString::fromStdString(start.Text(c)); };
  Run("dane startowe", [&] {
    form_.ComboNorma->setCurrentIndex(0);  // first: the grade lists follow the code
    // Selects the reinforcement task, whatever task the monkey left.
    form_.RB_ObliczZbrojenie->click();
    form_.CB_Kratki->setChecked(false);
    form_.CB_Arkusz3->setChecked(false);
    form_.CB_Sgu->setChecked(false);
    // The edit boxes first: the lists' handlers read some of them (the bar count).
    for (const auto& [field, control] : TextFields()) field->setText(text(control));
    // The bars write their start texts again; the count bar is moved off and back, since only
    // its handler (or the diameter's) writes the bars' area.
    const std::pair<QScrollBar*, int> bars[] = {
        {form_.ScrollWysokosc, 40},   {form_.ScrollSzerokosc, 20},
        {form_.SB_beton, 4},          {form_.SB_Stal, 3},
        {form_.SB_StalStrzemiona, 0}, {form_.SB_Sciskane, 5},
        {form_.SB_Rozciagane, 5},     {form_.SB_Msd, 0},
        {form_.SB_IloscPretow, 3},    {form_.SB_IloscPretow, 2}};
    // setValue emits only on a change, so the count bar goes to 3 and then 2 to make sure its
    // handler runs.
    for (const auto& [bar, position] : bars) bar->setValue(position);
    // "Wszystko" restores the fitted view, whatever pans and zooms came before.
    form_.Wszystko1->trigger();
  });
  // Only messages from the final "Oblicz" are counted into the result.
  const long before = messages_;
  Run("Oblicz", [&] { form_.Button1->click(); });
  StartResults r = Collect(form_);
  r.messages = int(messages_ - before);
  // The stale flag reports whether the sheets are still marked stale after that calculation.
  r.stale = form_.SheetsStale();
  return r;
}

// Static and window-free, so it can run before any Monkey exists.
StartResults Monkey::ExpectedStartResults() {
  TextWindow start;
  RecordingCanvas preview;
  // The scoped values point the globals Window, Bufor and Printer at a TextWindow, a recording
  // canvas and no printer, and restore them when the function returns.
  const ScopedValue<WindowPort*> window(Window, &start);
  const ScopedValue<Canvas*> bufor(Bufor, &preview);
  const ScopedValue<PrinterDevice*> printer(Printer, nullptr);
  Recalculate(true, false);
  // Collect reads the TextWindow, so texts and section values match those of the window's own run.
  return Collect(start);
}

}  // namespace korvante
