#pragma once
// The main window: the input panel, the preview with its offscreen bitmap, navigation and printing.
#include <QMainWindow>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/window_port.h"
#include "tools/case_file.h"

class QAction;
class QImage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace korvante {

struct InputRow;

class QtCanvas;
class PrinterDevice;
class Podglad;
class PanelScrollArea;
class TOtulenie;
class TOtulenieEn;

class TForm1 : public QMainWindow, public WindowPort {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- WindowPort ------------------------------------------------------------------------
  std::string Text(Control c) const override;
  bool Checked(Control c) const override;
  int PreviewWidth() const override;   // device pixels
  int PreviewHeight() const override;  // device pixels
  void ShowBitmap() override;

  // ---- How handlers run -------------------------------------------------------------------
  // The user's work on the inputs or the view: a failure shows in the red band over the preview.
  void RunWork(const std::function<void()>& handler);
  // An explicit action ("Oblicz", files, printing): a failure shows in a message box.
  void RunAction(const std::function<void()>& handler);
  // The sheets in the preview do not show the inputs: the last recalculation failed.
  bool SheetsStale() const { return sheetsStale_; }

  // ---- Life cycle ------------------------------------------------------------------------
  void FormShow();
  void FormDestroy();
  // Paints the visible part of Bufor (and the rubber band) onto the paint box.
  void FormPaint(class QPainter& painter);
  // The preview bitmap (null before the window is first shown).
  const QImage& BuforImage() const;
  double DevicePixelRatio() const;

  // ---- Handlers (the input ones end in a recalculation with screen on, printer off) --------
  void ScrollWysokoscChange();
  void ScrollSzerokoscChange();
  void SB_SciskaneChange();
  void ComboSrednicaGChange();
  void SB_RozciaganeChange();
  void ComboSrednicaDChange();
  void SB_IloscPretowChange();
  void SB_MsdChange();
  void ComboStrzemionaChange();
  void ComboSkalaChange();
  void Button3Click();
  void ComboNormaChange();
  void ComboBetonChange();
  void SB_betonChange();
  void ComboStalChange();
  void SB_StalChange();
  void ComboStalStrzemionaChange();
  void SB_StalStrzemionaChange();
  void Button1Click();
  void RB_ObliczZbrojenieClick();
  void RB_ObliczNosnoscClick();
  void DrukClick();
  void PdfClick();
  void Button2Click();
  void ShowConcreteProperties(const std::string& className);
  // The box adds or removes the third sheet; the view then fits all sheets.
  void CB_Arkusz3Click();
  void CheckComboChange();
  // "wspornik" chooses the cantilever's alpha_k; "z warunków …" writes phi and eps_cs from the climate.
  void ComboSchematChange();
  void B_WarunkiClick();
  // The T's shape: "z rozpiętości …" only for a T under PN-EN; the helper writes beff.
  void ComboPrzekrojChange();
  void ShowFlangeHelper();
  void B_PolkaClick();
  // The box shows the deflection's rows (the group grows by them) and adds or removes its sheet.
  void CB_UgiecieClick();
  void ShowDeflectionInputs();
  // The cover dialog's exposure class into the checks' group (one class for cover and cracks).
  void SetExposureClass(const std::string& name);

  // ---- Preview navigation (pixel positions in device pixels of Podglad) ------------------
  void Przesu1Click();
  void Okno1Click();
  void Wszystko1Click();
  void Powiksz1Click();
  void Pomniejsz1Click();
  void FormMouseWheelUp();
  void FormMouseWheelDown();
  void PodgladMouseDown(Qt::MouseButton button, int x, int y);
  void PodgladMouseMove(int x, int y);
  void PodgladMouseUp(Qt::MouseButton button, int x, int y);

  // ---- Case files (*.korvante) ------------------------------------------------------------
  void OtworzClick();      // asks about unsaved changes, then for the file
  void ZapiszClick();      // to the open file, or asks for a name
  void ZapiszJakoClick();  // asks for a name
  void NowyClick();        // the start inputs, no file
  // Sets every input from the file, then one recalculation and "Wszystko"; the inputs stay as
  // they were when it throws (CaseFileError).
  void OpenCaseFile(const std::string& path);
  // The program's command line: opens the file it names, if any, inside the guard.
  void OpenStartArguments(const QStringList& arguments);
  // "Bez nazwy" or the file's name, and whether the inputs differ from the file's.
  QString DocumentName() const;
  bool Modified() const;
  // Ask for a file name ("" when cancelled); tests replace them.
  std::function<std::string()> AskOpenFileName, AskSaveFileName;

  // The cover dialog, created hidden by the program start ("z tabeli ..." gives 20 without it).
  TOtulenie* Otulenie = nullptr;
  // The cover dialog of PN-EN 1992-1-1, owned by the window; "z tabeli ..." opens it under that code.
  TOtulenieEn* OtulenieEn = nullptr;
  // "Opis ...": the title block's texts, which the sheets may draw; owned by the window.
  class TOpisDialog* Opis = nullptr;
  void OpisClick();
  void TakeTitleBlock();
  // Asks for the PDF file name ("" when cancelled); tests replace it.
  std::function<std::string()> AskPdfFileName;
  // The print dialog on a printer set to the current choice: false when cancelled; tests replace it.
  std::function<bool(class QPrinter&)> AskPrintSettings;

  // ---- Controls, by the names of the window definition ------------------------------------
  Podglad* PodgladBox = nullptr;
  QLabel* ErrorBand = nullptr;  // the red band over the preview: why the sheets are not current
  QWidget* Panel1 = nullptr;
  PanelScrollArea* PanelScroll = nullptr;  // scrolls Panel1 in a window shorter than it
  QWidget* Panel2 = nullptr;
  QPushButton* Button2 = nullptr;
  QLabel* StatusPanel0 = nullptr;
  QLabel* StatusPanel1 = nullptr;
  QMenu* MenuZoom = nullptr;
  QAction *Przesu1 = nullptr, *Okno1 = nullptr, *Wszystko1 = nullptr, *Powiksz1 = nullptr,
          *Pomniejsz1 = nullptr;

  QPushButton *Druk = nullptr, *PDF = nullptr, *Otworz = nullptr, *Zapisz = nullptr;
  QLineEdit *Wysokosc = nullptr, *Szerokosc = nullptr, *E_cnom = nullptr, *MaxKruszywo = nullptr;
  QScrollBar *ScrollWysokosc = nullptr, *ScrollSzerokosc = nullptr;
  QPushButton* Button3 = nullptr;
  QComboBox *ComboBeton = nullptr, *ComboStal = nullptr, *ComboStalStrzemiona = nullptr;
  QLabel *wyt_bet = nullptr, *Wyt_stal = nullptr, *Wyt_StalStrzemiona = nullptr;
  // In place of the strength labels while the name is not in the active code's table.
  QLineEdit *E_wyt_bet = nullptr, *E_Wyt_stal = nullptr, *E_Wyt_StalStrzemiona = nullptr;
  QScrollBar *SB_beton = nullptr, *SB_Stal = nullptr, *SB_StalStrzemiona = nullptr;
  QComboBox *ComboSrednicaG = nullptr, *ComboSrednicaD = nullptr, *ComboStrzemiona = nullptr;
  QScrollBar *SB_Sciskane = nullptr, *SB_Rozciagane = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton *RB_ObliczZbrojenie = nullptr, *RB_ObliczNosnosc = nullptr;
  QPushButton* Button1 = nullptr;
  QGroupBox *GB_Nosnosc = nullptr, *GB_Zbrojenie = nullptr;
  QLabel *L_Fi_Sciskane = nullptr, *L_Fi_rozciagane = nullptr, *L_PolePowierzchni = nullptr;
  QLineEdit* E_IloscPretow = nullptr;
  QScrollBar* SB_IloscPretow = nullptr;
  QLabel* ST_Msd = nullptr;
  QLineEdit *Moment_Msd = nullptr, *MsdMin = nullptr, *MsdMax = nullptr;
  QScrollBar* SB_Msd = nullptr;
  QComboBox* ComboSkala = nullptr;
  QComboBox* ComboNorma = nullptr;
  // The T-section: the shape's list and the flange's width and depth.
  QComboBox* ComboPrzekroj = nullptr;
  QLineEdit *E_beff = nullptr, *E_hf = nullptr;
  // "z rozpiętości …" beside beff: its dialog, owned by the window; PN-EN and a T only.
  QPushButton* B_Polka = nullptr;
  class TPolka* Polka = nullptr;
  QCheckBox* CB_Kratki = nullptr;
  QPushButton* B_Opis = nullptr;
  QGroupBox* GB_Sprawdzenia = nullptr;
  QCheckBox* CB_Arkusz3 = nullptr;  // "Ścinanie"
  QCheckBox* CB_Sgu = nullptr;
  QLineEdit *E_VEd = nullptr, *E_CtgThetaMax = nullptr, *E_MEk = nullptr, *E_MEqp = nullptr, *E_Phi = nullptr;
  QComboBox *ComboRamiona = nullptr, *ComboEkspozycja = nullptr;
  QCheckBox *CB_Ugiecie = nullptr, *CB_Scianki = nullptr;
  QLineEdit *E_Leff = nullptr, *E_EpsCs = nullptr;
  QComboBox *ComboSchemat = nullptr, *ComboAlfaK = nullptr, *ComboGranica = nullptr;
  QPushButton* B_Warunki = nullptr;
  QWidget* W_Ugiecie = nullptr;  // the deflection's rows, shown with its box
  // "z warunków …": creep and shrinkage from the climate, owned by the window.
  class TWarunki* Warunki = nullptr;
  QLineEdit *E_Fccube = nullptr, *E_Fck = nullptr, *E_Fctk = nullptr, *E_Fctm = nullptr,
            *E_Fcd = nullptr, *E_Fctd = nullptr, *E_Fcd_Bet = nullptr, *E_Ecm = nullptr;

  // ---- Navigation state -------------------------------------------------------------------
  bool PanMode = false, ZoomWindowMode = false, Panning = false, RubberBand = false;
  int32_t PressX = 0, PressY = 0;
  double PressCenterX = 0, PressCenterY = 0;
  int32_t RubberX = 0, RubberY = 0;  // the moving corner of the rubber band

 protected:
  void showEvent(class QShowEvent* event) override;
  void closeEvent(class QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildPanel1();
  void BuildNorma(QWidget* p);
  void BuildShape(QWidget* p);
  // Room in the grade rows for the active code's names and strengths.
  void LayOutGradeRows();
  void BuildMaterials(QWidget* p);
  void BuildBars(QWidget* p);
  void BuildTask(QWidget* p);
  void BuildGroupNosnosc();
  void BuildGroupZbrojenie();
  void BuildGroupChecks(QWidget* p);
  void BuildDeflectionInputs(QWidget* group);
  void BuildPanel2();
  void BuildStatusBar();
  void BuildMenu();
  void Connect();
  // Window-wide keys for the buttons and the view menu, and the panel's tooltips.
  void BuildShortcuts();
  void SetToolTips();
  // The tips that name the active code's grades and cover rule.
  void SetCodeToolTips();
  // The inputs' tips under the active code; the serviceability inputs are disabled where the code
  // has no such rules.
  void SetInputToolTips();
  // Runs one handler as the user's work, or as an explicit action.
  void Run(void (TForm1::*handler)());
  void Act(void (TForm1::*handler)());
  void ShowWorkError(const std::string& message);
  void ClearWorkError();
  // A typed edit box: its companions follow, then one recalculation.
  void EditBoxChanged(Control c);
  void ConnectEditBoxes();
  // The grade rows: the strength of a listed name in its label, else an edit box for the user's.
  struct GradeRow {
    QComboBox* combo;
    QLabel* label;
    QLineEdit* edit;
    QScrollBar* bar;
    std::optional<std::string> (*lookup)(const std::string&);
    const char *what, *symbol;
  };
  std::vector<GradeRow> GradeRows() const;
  void ShowStrength(const GradeRow& row);
  QLineEdit* StrengthEdit(Control c) const;
  // Refuses a recalculation that the window's inputs cannot give: a grade without its strength,
  // a bar count outside its range.
  void RequireWindowInputs() const;
  QWidget* ControlWidget(Control c) const;
  // The window port's controls by their object names, once the panel holds them.
  void FindControls();
  // The scroll bar that moves with an input's control.
  QScrollBar* BarOf(const InputRow& row) const;

  // The end of every input and view handler.
  void RecalculatePreview();
  // "Wszystko" for the view, when the sheets are drawn for the first time or for another task
  // or code, unless the user has set a view since.
  void FitWholeSheetsIfAsked();
  // Bufor grows to cover the preview before any drawing (never shrinks).
  void EnsureBuforCovers();
  void MakeBufor(int width, int height);
  void DrawTitleBlock();
  void SetZoom(double zoom);
  // "Druk": the printer and copies for the window's own printer; false when cancelled.
  bool ChoosePrinter();
  void WriteBarArea();
  // "z tabeli ..." under PN-EN 1992-1-1: the code's dialog on the window's bars and aggregate.
  void EnCoverClick();

  // Case files: the inputs as a file holds them, and setting them as the user would.
  CaseInputs CurrentInputs() const;
  void ApplyCase(const CalcCase& c);
  void SetInputText(Control c, const std::string& text);
  void SyncBarsToInputs();
  bool MaybeSave();  // false: the user cancelled, or the save failed
  bool Save();
  bool SaveAs();
  bool SaveTo(const std::string& path);
  void SetDocument(const std::string& path);
  void UpdateTitle();
  void WatchInputs();
  // A drag or drop of one case file anywhere on the window; false for anything else.
  bool DropCaseFile(class QEvent* event);

  std::unique_ptr<QtCanvas> buforCanvas_;
  std::unique_ptr<PrinterDevice> printer_;
  // The grade rows' controls at the places the window gives them, and how far each moves to the
  // right and how much wider it gets where a code needs more room.
  struct GradeRowPlace {
    QWidget* widget;
    int x, width, shift, grow;
  };
  std::vector<GradeRowPlace> gradeRowPlaces_;
  std::vector<QWidget*> controls_;  // by the controls' numbers
  bool shown_ = false;
  bool sheetsStale_ = false;
  QString lastPrinter_;  // the print dialog's last choice (empty: the system's default)
  int lastCopies_ = 1;
  int printFrom_ = 0, printTo_ = 0;  // the sheets the dialog's page range chose; 0: every sheet
  QList<QKeySequence> windowKeys_;  // the window's own shortcuts, which no edit box may take
  bool fitWholeSheets_ = true;  // the next drawing shows both sheets whole
  int wheelRest_ = 0;  // wheel angle not yet turned into notches
  bool loading_ = false;  // the inputs are being set from a file: no recalculation until the end
  std::string filePath_;  // empty for a new document
  CaseInputs savedInputs_;
};

}  // namespace korvante
