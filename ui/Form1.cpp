// The main window's life cycle, its window port and the preview bitmap.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>

#include "core/input_capture.h"
#include "core/input_table.h"
#include "core/numeric.h"
#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "cycle/ZoomAll.h"
#include "drawing/drawing_engine.h"
#include "korvante_version.h"
#include "platform/QtCanvas.h"
#include "platform/QtPrinter.h"
#include "text/errors.h"
#include "ui/main_window.h"
#include "ui/Guard.h"
#include "ui/OpisDialog.h"
#include "ui/OtulenieEn.h"
#include "ui/Podglad.h"
#include "ui/Startup.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

// The same grey twice: as a Colour for the bitmap's canvas and as a QColor for the widget, so the
// area beyond the bitmap matches the bitmap's background.
constexpr Colour kGrey = 0xDCDCDC;
const QColor kPreviewGrey(0xDC, 0xDC, 0xDC);
// Qt reports angleDelta in eighths of a degree; 120 is one 15-degree notch of a common mouse
// wheel.
constexpr int kWheelNotch = 120;

const char* const kProgramLine =
    "KORVANTE " KORVANTE_VERSION " – zginanie przekroju prostokątnego (PN-B-03264, PN-EN 1992-1-1)";
// Drawn by DrawTitleBlock one line per element, 20 logical pixels apart.
const char* const kTitleBlock[] = {
    ("Program: KORVANTE - " KORVANTE_VERSION),  // parenthesised: one element, on purpose
    "Wymiarowanie zbrojenia i nośność zginanego przekroju prostokątnego metodą uproszczoną i ogólną.",
    "Zmień dowolną daną albo kliknij „Oblicz”, aby narysować arkusze.",
    "Kółko myszy powiększa i pomniejsza podgląd, prawy przycisk otwiera menu widoku.",
    "„Druk” drukuje oba arkusze, „PDF” zapisuje je do jednego pliku.",
};

void FillGrey(Canvas& c, int width, int height) {
  c.SetPenColour(kGrey);
  c.SetBrushColour(kGrey);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(0, 0, width, height);
}

}  // namespace

// The order matters: FindControls looks up children that BuildPanel1 made, Connect needs those
// controls, and WatchInputs calls SetDocument, whose CurrentInputs reads the dialogs that
// FormCreate creates.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowIcon(ProgramIcon());
  setFont(PanelFont(11));
  // The designed size, smaller on a small screen with room left for a frame; opened maximised.
  resize(QSize(1156, 836).boundedTo(screen()->availableSize() - QSize(32, 64)));
  BuildPanel1();
  FindControls();
  BuildPanel2();
  BuildStatusBar();
  BuildMenu();
  Connect();
  BuildShortcuts();
  SetToolTips();
  FormCreate();
  WatchInputs();
  setAcceptDrops(true);
}

TForm1::~TForm1() { FormDestroy(); }

// Publishes this window and its printer through the globals Window and Printer, which FormDestroy
// clears again.
void TForm1::FormCreate() {
  Window = this;
  printer_ = std::make_unique<QtPrinter>();
  Printer = printer_.get();
  OtulenieEn = new TOtulenieEn(this);
  Opis = new TOpisDialog(this);
  try {
    LoadStrokeFonts();
  } catch (const Error& e) {
    // Shown once the window is up; the sheets are then drawn without stroke texts.
    const std::string message = e.what();
    // The message is copied into the lambda because the exception object is gone once the catch
    // block ends; a zero timeout runs it from the event loop.
    QTimer::singleShot(0, this, [message] { ShowErrorMessage(message); });
  }
  // Two default origins, one per calculation sheet.
  Sheets.assign(2, TSheetOrigin{});
  // An application-wide filter makes the wheel, shortcut and drag events of every widget reach
  // eventFilter.
  qApp->installEventFilter(this);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::Connect() {
  auto on = [this]<typename Sender, typename Signal>(Sender* sender, Signal signal,
                                                       void (TForm1::*handler)()) {
    // Every input signal goes through Run, so a failure shows in the error band instead of a
    // message box, and the title is updated after each change.
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  on(ScrollWysokosc, &QScrollBar::valueChanged, &TForm1::ScrollWysokoscChange);
  on(ScrollSzerokosc, &QScrollBar::valueChanged, &TForm1::ScrollSzerokoscChange);
  on(SB_Sciskane, &QScrollBar::valueChanged, &TForm1::SB_SciskaneChange);
  on(SB_Rozciagane, &QScrollBar::valueChanged, &TForm1::SB_RozciaganeChange);
  on(SB_IloscPretow, &QScrollBar::valueChanged, &TForm1::SB_IloscPretowChange);
  on(SB_Msd, &QScrollBar::valueChanged, &TForm1::SB_MsdChange);
  on(SB_beton, &QScrollBar::valueChanged, &TForm1::SB_betonChange);
  on(SB_Stal, &QScrollBar::valueChanged, &TForm1::SB_StalChange);
  on(SB_StalStrzemiona, &QScrollBar::valueChanged, &TForm1::SB_StalStrzemionaChange);
  on(ComboSrednicaG, &QComboBox::currentTextChanged, &TForm1::ComboSrednicaGChange);
  on(ComboSrednicaD, &QComboBox::currentTextChanged, &TForm1::ComboSrednicaDChange);
  on(ComboStrzemiona, &QComboBox::currentTextChanged, &TForm1::ComboStrzemionaChange);
  on(ComboSkala, &QComboBox::currentTextChanged, &TForm1::ComboSkalaChange);
  on(ComboBeton, &QComboBox::currentTextChanged, &TForm1::ComboBetonChange);
  on(ComboStal, &QComboBox::currentTextChanged, &TForm1::ComboStalChange);
  on(ComboStalStrzemiona, &QComboBox::currentTextChanged, &TForm1::ComboStalStrzemionaChange);
  on(ComboNorma, &QComboBox::currentTextChanged, &TForm1::ComboNormaChange);
  on(ComboPrzekroj, &QComboBox::currentTextChanged, &TForm1::ComboPrzekrojChange);
  on(ComboRamiona, &QComboBox::currentTextChanged, &TForm1::CheckComboChange);
  on(ComboEkspozycja, &QComboBox::currentTextChanged, &TForm1::CheckComboChange);
  on(CB_Arkusz3, &QCheckBox::toggled, &TForm1::CB_Arkusz3Click);
  on(CB_Sgu, &QCheckBox::toggled, &TForm1::CB_Arkusz3Click);
  on(CB_Ugiecie, &QCheckBox::toggled, &TForm1::CB_UgiecieClick);
  on(CB_Scianki, &QCheckBox::toggled, &TForm1::RecalculatePreview);
  on(ComboSchemat, &QComboBox::currentTextChanged, &TForm1::ComboSchematChange);
  on(ComboAlfaK, &QComboBox::currentTextChanged, &TForm1::CheckComboChange);
  on(ComboGranica, &QComboBox::currentTextChanged, &TForm1::CheckComboChange);
  on(CB_Kratki, &QCheckBox::toggled, &TForm1::RecalculatePreview);
  // Explicit actions: a failure is a message box.
  auto act = [this](QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { Act(handler); });
  };
  act(Button1, &TForm1::Button1Click);
  act(Button2, &TForm1::Button2Click);
  act(Button3, &TForm1::Button3Click);
  act(B_Warunki, &TForm1::B_WarunkiClick);
  act(B_Polka, &TForm1::B_PolkaClick);
  act(Druk, &TForm1::DrukClick);
  act(PDF, &TForm1::PdfClick);
  act(Otworz, &TForm1::OtworzClick);
  act(Zapisz, &TForm1::ZapiszClick);
  act(B_Opis, &TForm1::OpisClick);
  on(Przesu1, &QAction::triggered, &TForm1::Przesu1Click);
  on(Okno1, &QAction::triggered, &TForm1::Okno1Click);
  on(Wszystko1, &QAction::triggered, &TForm1::Wszystko1Click);
  on(Powiksz1, &QAction::triggered, &TForm1::Powiksz1Click);
  on(Pomniejsz1, &QAction::triggered, &TForm1::Pomniejsz1Click);
  // A task button raises its handler when it becomes checked.
  connect(RB_ObliczZbrojenie, &QRadioButton::toggled, this, [this](bool checked) {
    // toggled fires for the button that loses the check as well; only the newly checked one runs
    // its handler, so a task switch runs one handler.
    if (checked) Run(&TForm1::RB_ObliczZbrojenieClick);
  });
  connect(RB_ObliczNosnosc, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) Run(&TForm1::RB_ObliczNosnoscClick);
  });
  ConnectEditBoxes();
}

// The handlers of inputs and buttons may change what a file holds: the title follows.
void TForm1::Run(void (TForm1::*handler)()) {
  RunWork([&] { (this->*handler)(); });
  UpdateTitle();
}

void TForm1::Act(void (TForm1::*handler)()) {
  RunAction([&] { (this->*handler)(); });
  UpdateTitle();
}

// Catches every exception type, not only Error, so a failing input handler never leaves the Qt
// slot with an exception.
void TForm1::RunWork(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowWorkError(CurrentErrorMessage());
    // A held arrow of a scroll bar stops after the step that failed.
    ReleaseScrollBars();
  }
}

void TForm1::RunAction(const std::function<void()>& handler) { Guarded(handler); }

// Marks the sheets stale and repaints the preview so that FormPaint draws the veil over the last
// sheets.
void TForm1::ShowWorkError(const std::string& message) {
  sheetsStale_ = true;
  ErrorBand->setText(QString::fromStdString(message) + "\nArkusze nieaktualne – zostaną przeliczone po poprawieniu danych.");
  ErrorBand->show();
  PodgladBox->update();
}

void TForm1::ClearWorkError() {
  // When nothing was shown, it returns at once, so a successful recalculation causes no extra
  // repaint.
  if (!sheetsStale_ && ErrorBand->isHidden()) return;
  sheetsStale_ = false;
  ErrorBand->hide();
  ErrorBand->clear();
  PodgladBox->update();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // showEvent also comes after a window is restored from minimised; shown_ limits FormShow to the
  // first showing.
  if (!shown_) {
    shown_ = true;
    Run(&TForm1::FormShow);
  }
}

double TForm1::DevicePixelRatio() const { return devicePixelRatioF(); }

// The bitmap is sized to the whole screen in device pixels, e.g. 1920x1080 at ratio 1.5 gives
// 2880x1620, so growing the preview up to full screen needs no new bitmap.
void TForm1::FormShow() {
  const double ratio = DevicePixelRatio();
  const QSize screenSize = screen()->size();
  const int screenW = TruncToInt(screenSize.width() * ratio);
  const int screenH = TruncToInt(screenSize.height() * ratio);
  MakeBufor(screenW, screenH);  // grey all over
  PanMode = Panning = ZoomWindowMode = RubberBand = false;
  FitZoomAllBox(screenW - 200, screenH - 150);
  SetZoom(ViewZoom);
  // Half of the bitmap's device-pixel size, taken after MakeBufor, which may have raised a zero
  // size to 1.
  ScreenHalfW = BuforImage().width() * 0.5;
  ScreenHalfH = BuforImage().height() * 0.5;
  StatusPanel1->setText(kProgramLine);
  DrawTitleBlock();
  ShowBitmap();
}

void TForm1::DrawTitleBlock() {
  const double ratio = DevicePixelRatio();
  Canvas& c = *Bufor;
  c.SetFontFace("");
  c.SetFontColour(kBlack);
  c.SetFontHeight(TruncToInt(14 * ratio));  // a cell of 14 pixels: characters 12 pixels high
  int y = 10;
  for (const char* line : kTitleBlock) {
    // Positions are logical pixels scaled to device pixels: at ratio 2 the second line starts at y
    // = 30 logical, 60 device.
    c.TextOut(TruncToInt(20 * ratio), TruncToInt(y * ratio), line);
    y += 20;
  }
}

// Each global is cleared only if it still points at this window's object, so a global set by
// another window stays.
void TForm1::FormDestroy() {
  qApp->removeEventFilter(this);
  // A closing window takes the focus from an edit box, which would recalculate on a half-destroyed window.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) disconnect(edit, nullptr, this, nullptr);
  // Bufor is cleared before the canvas it points to is freed, so it never dangles.
  if (Bufor == buforCanvas_.get()) Bufor = nullptr;
  buforCanvas_.reset();
  if (Window == this) Window = nullptr;
  if (Printer == printer_.get()) Printer = nullptr;
  printer_.reset();
}

void TForm1::MakeBufor(int width, int height) {
  // Each side is at least 1 pixel, so a zero-sized screen or preview still gives a valid canvas.
  auto canvas = std::make_unique<QtCanvas>(std::max(width, 1), std::max(height, 1));
  FillGrey(*canvas, width, height);
  // The old bitmap is copied into the top-left corner, so growing the bitmap keeps what was drawn;
  // the rest stays grey.
  if (buforCanvas_) canvas->Painter().drawImage(0, 0, buforCanvas_->Image());
  if (Bufor == buforCanvas_.get()) Bufor = nullptr;
  buforCanvas_ = std::move(canvas);
  Bufor = buforCanvas_.get();
}

const QImage& TForm1::BuforImage() const {
  // A static empty image keeps the returned reference valid while no canvas exists.
  static const QImage none;
  return buforCanvas_ ? buforCanvas_->Image() : none;
}

// Only grows, each side separately: a 2880x1620 bitmap with a 3000x1500 preview becomes 3000x1620.
void TForm1::EnsureBuforCovers() {
  const QImage& image = BuforImage();
  const int w = PreviewWidth(), h = PreviewHeight();
  if (image.isNull() || w > image.width() || h > image.height()) {
    MakeBufor(std::max(w, image.width()), std::max(h, image.height()));
  }
}

void TForm1::RecalculatePreview() {
  // loading_ is set while ApplyCase fills the inputs, so the many handler calls then do not
  // recalculate one by one.
  if (loading_) return;
  try {
    RequireWindowInputs();
    // A text that is no number fails here, before the cycle clears the preview: the last sheets
    // stay in sight under the veil.
    ReadInputs(*Window);
    EnsureBuforCovers();
    // The flag is read before FitWholeSheetsIfAsked clears it, to know afterwards whether a fit
    // was asked for.
    const bool fit = fitWholeSheets_;
    FitWholeSheetsIfAsked();
    const double sheetW = SheetW, sheetH = SheetH;
    Recalculate(true, false);
    // The printer may give the sheets another size than the view was fitted to.
    if (fit && (SheetW != sheetW || SheetH != sheetH)) {
      fitWholeSheets_ = true;
      FitWholeSheetsIfAsked();
      Recalculate(true, false);
    }
  } catch (...) {
    ShowWorkError(CurrentErrorMessage());
    // The rethrow lets Run or Act handle the failure too, and ClearWorkError below is reached only
    // after a full success.
    throw;
  }
  ClearWorkError();
}

// A one-shot request: the flag is cleared before the fit, and the 5-pixel margin keeps the sheet
// edges inside the preview.
void TForm1::FitWholeSheetsIfAsked() {
  if (!fitWholeSheets_) return;
  fitWholeSheets_ = false;
  FitAllSheets(PreviewWidth() - 5, PreviewHeight() - 5);
  SetZoom(ViewZoom);
}

void TForm1::FormPaint(QPainter& painter) {
  const double ratio = DevicePixelRatio();
  painter.fillRect(PodgladBox->rect(), kPreviewGrey);
  const QImage& image = BuforImage();
  if (!image.isNull()) {
    const int w = std::min(PreviewWidth(), image.width());
    const int h = std::min(PreviewHeight(), image.height());
    // The bitmap is in device pixels and the painter in logical ones: a preview 800 wide at ratio
    // 1.5 takes 1200 source pixels into 800 logical ones.
    painter.drawImage(QRectF(0, 0, w / ratio, h / ratio), image, QRectF(0, 0, w, h));
  }
  // Sheets that no longer show the inputs are veiled.
  if (sheetsStale_) painter.fillRect(PodgladBox->rect(), QColor(255, 255, 255, 150));
  if (RubberBand) {
    const int y0 = PreviewHeight() - PressY;
    const QRectF band = QRectF(QPointF(PressX / ratio, y0 / ratio),
                               QPointF(RubberX / ratio, RubberY / ratio)).normalized();
    // XOR drawing keeps the dotted frame visible over both light and dark parts of the sheets.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
  }
}

// ---- Window port ------------------------------------------------------------------------

void TForm1::FindControls() {
  // One slot per Control, found by the object name of its input row; a name with no widget under
  // Panel1 leaves nullptr.
  controls_.assign(ControlCount(), nullptr);
  for (size_t i = 0; i < ControlCount(); ++i)
    controls_[i] = Panel1->findChild<QWidget*>(ObjectName(RowOf(Control(i))));
}

// at() throws std::out_of_range for a Control beyond the table instead of reading past it.
QWidget* TForm1::ControlWidget(Control c) const { return controls_.at(size_t(c)); }

QScrollBar* TForm1::BarOf(const InputRow& row) const { return Panel1->findChild<QScrollBar*>(row.bar); }

std::string TForm1::Text(Control c) const {
  QWidget* w = ControlWidget(c);
  // A visible strength edit takes the place of the control, so a typed strength is read instead of
  // the label.
  if (QLineEdit* typed = StrengthEdit(c); typed != nullptr && !typed->isHidden()) w = typed;
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    text = edit->text();
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // A list whose items carry the files' values shows Polish words for them; an item may say after
    // a dash where its value applies.
    text = combo->currentData().isValid() ? combo->currentData().toString()
                                          : combo->currentText().section(" \u2013 ", 0, 0);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    text = label->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    text = button->text();
  }
  // A widget of no listed kind, or a missing one, gives "".
  return text.toStdString();
}

bool TForm1::Checked(Control c) const {
  auto* button = qobject_cast<QAbstractButton*>(ControlWidget(c));
  // A control that is not a button, or is missing, counts as unchecked.
  return button != nullptr && button->isChecked();
}

// The size in device pixels, truncated: 801 logical pixels at ratio 1.25 give 1001.
int TForm1::PreviewWidth() const { return TruncToInt(PodgladBox->width() * DevicePixelRatio()); }

int TForm1::PreviewHeight() const {
  return TruncToInt(PodgladBox->height() * DevicePixelRatio());
}

// Only schedules a repaint; FormPaint draws the bitmap when Qt calls it.
void TForm1::ShowBitmap() { PodgladBox->update(); }

// ---- Mouse wheel and dropped files anywhere on the window ------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool drag = type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
  // The filter sees every event of the application, so all other types leave at once with false
  // and go on as usual.
  if (type != QEvent::Wheel && type != QEvent::ShortcutOverride && !drag) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Widgets of dialogs and other windows are left alone.
  if (widget == nullptr || widget->window() != this) return false;
  if (type == QEvent::ShortcutOverride) {
    // An edit box would take some of the window's keys (Ctrl+E: end of line) for itself.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!windowKeys_.contains(QKeySequence(key->keyCombination()))) return false;
    // An ignored ShortcutOverride lets the window's shortcut fire, and returning true keeps the
    // edit box from claiming the key.
    event->ignore();
    return true;
  }
  // A case file dropped on an edit box opens; other drops are the widgets' own.
  if (drag) return DropCaseFile(event);
  const auto* wheel = static_cast<QWheelEvent*>(event);
  // The wheel over the panel scrolls the panel, never a list or a bar under the pointer.
  if (widget != PodgladBox && !PodgladBox->isAncestorOf(widget)) {
    QScrollBar* panelBar = PanelScroll->verticalScrollBar();
    // The panel's own scroll bar and widgets outside the panel handle their wheel events
    // themselves.
    if (widget == panelBar || !PanelScroll->isAncestorOf(widget)) return false;
    QWheelEvent forward(wheel->position(), wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                        wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
    // A new event with the same deltas goes to the panel's bar, and the original is consumed, so
    // the list or bar under the pointer does not change.
    QApplication::sendEvent(panelBar, &forward);
    return true;
  }
  // Natural scrolling reports the reverse of the turn of the wheel.
  wheelRest_ += wheel->inverted() ? -wheel->angleDelta().y() : wheel->angleDelta().y();
  while (wheelRest_ >= kWheelNotch) {
    wheelRest_ -= kWheelNotch;
    // Each full notch is one zoom step through Run, so a failing step shows in the error band.
    Run(&TForm1::FormMouseWheelUp);
  }
  while (wheelRest_ <= -kWheelNotch) {
    wheelRest_ += kWheelNotch;
    Run(&TForm1::FormMouseWheelDown);
  }
  return true;
}

}  // namespace korvante
