// Case files in the window: open, save, new, the title with the unsaved mark, the prompt
// before inputs are lost, the command line and drops from a file manager.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "core/input_capture.h"
#include "core/input_table.h"
#include "core/scoped_value.h"
#include "cycle/Recalculate.h"
#include "materials/design_code.h"
#include "text/numtext.h"
#include "ui/main_window.h"
#include "ui/FileDialogs.h"
#include "ui/Guard.h"
#include "ui/OpisDialog.h"
#include "ui/OtulenieEn.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

const char* const kCaseFilter = "Przekrój KORVANTE (*.korvante)";
const char* const kTaskName = "zadanie";

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string U(const QString& text) { return text.toStdString(); }

// The bar of a list: the position of the item that the combo box shows, if it is one.
void MoveBarToItem(QScrollBar* bar, const QComboBox* combo) {
  MoveBarQuietly(bar, QString::number(combo->findText(combo->currentText())));
}

// One local *.korvante file dragged from a file manager.
QString DraggedCaseFile(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().first();
  if (!url.isLocalFile() || !url.toLocalFile().endsWith(".korvante", Qt::CaseInsensitive)) return {};
  return url.toLocalFile();
}

}  // namespace

// ---- The document -----------------------------------------------------------------------

CaseInputs TForm1::CurrentInputs() const {
  CaseInputs inputs;
  for (const InputRow* row : RowsOf({InputPart::Section, InputPart::Checks, InputPart::Stirrups})) {
    const std::string name = row->name;
    // The climate's texts are korvante-calc's; the window's dialog writes phi and eps_cs instead.
    if (!row->control && row->kind == InputKind::Text) continue;
    // Without its box the deflection is not part of the case: a file is as it was before the box.
    if (row->control && !CB_Ugiecie->isChecked() &&
        (*row->control == Control::CB_Ugiecie || W_Ugiecie->isAncestorOf(ControlWidget(*row->control))))
      continue;
    switch (row->kind) {
      case InputKind::Text: inputs.emplace_back(name, Text(*row->control)); break;
      // A label follows its inputs; a file holds only a strength typed for a grade off the table.
      case InputKind::Follower:
        if (QLineEdit* typed = StrengthEdit(*row->control); typed != nullptr && !typed->isHidden())
          inputs.emplace_back(name, U(typed->text()));
        break;
      // Each box asks for its check; the code decides whether serviceability is computed.
      case InputKind::Switch:
        inputs.emplace_back(name, Checked(*row->control) ? (name == kGridName ? "true" : "1")
                                                          : (name == kGridName ? "false" : "0"));
        break;
      case InputKind::Choice:
        if (name == kTaskName)
          inputs.emplace_back(name, RB_ObliczNosnosc->isChecked() ? "nosnosc" : "zbrojenie");
        else if (name == kNormaName)
          inputs.emplace_back(name, ActiveCode->calcName);
        break;
      case InputKind::Title: break;
    }
  }
  for (auto& setting : OtulenieEn->Settings()) inputs.push_back(std::move(setting));
  for (auto& text : Opis->Texts()) inputs.push_back(std::move(text));
  return inputs;
}

QString TForm1::DocumentName() const {
  return filePath_.empty() ? QString("Bez nazwy") : QFileInfo(Q(filePath_)).fileName();
}

bool TForm1::Modified() const { return CurrentInputs() != savedInputs_; }

void TForm1::UpdateTitle() {
  const QString title = DocumentName() + (Modified() ? "*" : "") + " – KORVANTE";
  if (windowTitle() != title) setWindowTitle(title);
}

void TForm1::SetDocument(const std::string& path) {
  filePath_ = path;
  savedInputs_ = CurrentInputs();
  UpdateTitle();
}

// Typing changes no handler's state, so the title follows the controls' own signals too.
void TForm1::WatchInputs() {
  const auto watch = [this](std::optional<Control> control) {
    QWidget* w = control ? ControlWidget(*control) : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) connect(edit, &QLineEdit::textChanged, this, &TForm1::UpdateTitle);
    if (auto* combo = qobject_cast<QComboBox*>(w))
      connect(combo, &QComboBox::editTextChanged, this, &TForm1::UpdateTitle);
  };
  for (const InputRow* row : RowsOf({InputPart::Section, InputPart::Checks, InputPart::Stirrups}))
    if (row->kind == InputKind::Text) watch(row->control);
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{RB_ObliczNosnosc, CB_Kratki, CB_Arkusz3, CB_Sgu,
                                                                          CB_Ugiecie, CB_Scianki})
    connect(button, &QAbstractButton::toggled, this, &TForm1::UpdateTitle);
  SetDocument({});
}

// ---- Setting the inputs -----------------------------------------------------------------

void TForm1::SetInputText(Control c, const std::string& text) {
  QWidget* w = ControlWidget(c);
  const QString value = Q(text);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    const QSignalBlocker block(edit);
    edit->setText(value);
    edit->setCursorPosition(0);
  } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
    const QSignalBlocker block(box);
    box->setChecked(text == "1");
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const QSignalBlocker block(combo);
    // An item of the list is picked, anything else typed.
    const int item = combo->findData(value) >= 0 ? combo->findData(value) : combo->findText(value);
    if (item >= 0) combo->setCurrentIndex(item);
    combo->setEditText(value);
  }
}

// A bar over a range stands at the box's number; a bar over a list at the item the list shows.
void TForm1::SyncBarsToInputs() {
  for (const InputRow& row : InputTable()) {
    if (row.bar == nullptr) continue;
    if (row.range != nullptr)
      MoveBarQuietly(BarOf(row), Q(Text(*row.control)));
    else
      MoveBarToItem(BarOf(row), qobject_cast<QComboBox*>(ControlWidget(*row.control)));
  }
}

// The start inputs, then the case's; the handlers set the labels that follow them, and one
// recalculation ends it all.
void TForm1::ApplyCase(const CalcCase& c) {
  {
    const ScopedValue<bool> quiet(loading_, true);
    for (const InputRow* row : RowsOf({InputPart::Section, InputPart::Checks, InputPart::Stirrups}))
      if (row->kind == InputKind::Text && row->control) SetInputText(*row->control, StartText(*row, PnB03264));
    SetInputText(Control::CB_Scianki, RowOf(Control::CB_Scianki).startChecked ? "1" : "0");
    // The code first: its lists, start grades and labels are what the case's grades change.
    {
      const QSignalBlocker block(ComboNorma);
      ComboNorma->setCurrentText((c.code ? c.code : &PnB03264)->listName);
    }
    Run(&TForm1::ComboNormaChange);
    for (const auto& [control, text] : c.texts) SetInputText(control, text);
    for (const auto& [member, text] : c.checkTexts)
      if (const auto control = CheckControl(member)) SetInputText(*control, text);
    SyncBarsToInputs();
    (c.task == Task::Capacity ? RB_ObliczNosnosc : RB_ObliczZbrojenie)->setChecked(true);
    CB_Kratki->setChecked(c.grid);
    {
      const QSignalBlocker block(CB_Arkusz3), blockSgu(CB_Sgu), blockUgiecie(CB_Ugiecie);
      CB_Arkusz3->setChecked(c.scinanie);
      CB_Sgu->setChecked(c.sgu);
      CB_Ugiecie->setChecked(c.ugiecie);
    }
    ShowDeflectionInputs();
    // The diameter's handler comes after the count is set, so the area follows both.
    for (auto handler : {&TForm1::ComboBetonChange, &TForm1::ComboStalChange, &TForm1::ComboStalStrzemionaChange,
                         &TForm1::ComboSrednicaGChange, &TForm1::ComboSrednicaDChange})
      Run(handler);
    const std::pair<const std::optional<std::string>&, QLabel*> labels[] = {
        {c.wytBet, wyt_bet}, {c.wytStal, Wyt_stal}, {c.wytStalStrzemiona, Wyt_StalStrzemiona},
        {c.area, L_PolePowierzchni}};
    for (const auto& [text, label] : labels) {
      if (!text) continue;
      // A grade off the table takes the file's strength into its box.
      QLineEdit* typed = nullptr;
      for (const GradeRow& row : GradeRows())
        if (row.label == label && !row.edit->isHidden()) typed = row.edit;
      if (typed != nullptr) {
        typed->setText(Q(*text));
        continue;
      }
      label->setText(Q(*text));
      label->adjustSize();
    }
  }
  // Opening a file is an explicit action: its failure is a message.
  Act(&TForm1::Wszystko1Click);
}

void TForm1::OpenCaseFile(const std::string& path) {
  CalcCase c;
  CaseInputs settings;
  AddInputs(c, ReadCaseFile(path, DecimalSeparator, &settings));
  // A setting that the file leaves out takes its start value, as the inputs do.
  OtulenieEn->SetSettings(OtulenieEn->StartSettings());
  OtulenieEn->SetSettings(settings);
  Opis->Clear();
  Opis->SetTexts({{"projekt", c.title.projekt}, {"element", c.title.element}, {"projektant", c.title.projektant}});
  if (c.title.data) Opis->SetTexts({{"data", *c.title.data}});
  TakeTitleBlock();
  ApplyCase(c);
  SetDocument(path);
}

void TForm1::OpenStartArguments(const QStringList& arguments) {
  if (arguments.size() < 2 || arguments[1].isEmpty()) return;
  Guarded([&] { OpenCaseFile(arguments[1].toStdString()); });
}

// ---- Handlers ---------------------------------------------------------------------------

void TForm1::OtworzClick() {
  if (!MaybeSave()) return;
  const QString folder = filePath_.empty() ? QDir::currentPath() : QFileInfo(Q(filePath_)).absolutePath();
  const std::string path =
      AskOpenFileName ? AskOpenFileName() : AskOpenFile(this, "Otwórz przekrój", folder, kCaseFilter);
  if (!path.empty()) OpenCaseFile(path);
}

void TForm1::ZapiszClick() { Save(); }

void TForm1::OpisClick() {
  if (Opis->exec() != QDialog::Accepted) return;
  TakeTitleBlock();
  RecalculatePreview();
}

// The sheets' title block carries the texts of "Opis ...", read by the names of case files.
void TForm1::TakeTitleBlock() {
  CalcCase texts;
  AddInputs(texts, Opis->Texts());
  SetTitleBlock(texts.title.Block());
}

void TForm1::ZapiszJakoClick() { SaveAs(); }

void TForm1::NowyClick() {
  if (!MaybeSave()) return;
  OtulenieEn->SetSettings(OtulenieEn->StartSettings());
  Opis->Clear();
  TakeTitleBlock();
  ApplyCase(CalcCase{});
  SetDocument({});
}

bool TForm1::Save() { return filePath_.empty() ? SaveAs() : SaveTo(filePath_); }

bool TForm1::SaveAs() {
  const QString start = filePath_.empty() ? QDir::current().filePath("przekroj.korvante") : Q(filePath_);
  const std::string path =
      AskSaveFileName ? AskSaveFileName() : AskSaveFile(this, "Zapisz przekrój", start, kCaseFilter, "korvante");
  return !path.empty() && SaveTo(path);
}

// A failure is shown here, so that the prompt's "Zapisz" can tell the caller to stop.
bool TForm1::SaveTo(const std::string& path) {
  try {
    WriteCaseFile(path, CurrentInputs(), DecimalSeparator);
  } catch (const Error& e) {
    ShowErrorMessage(e.what());
    UpdateTitle();
    return false;
  }
  SetDocument(path);
  return true;
}

bool TForm1::MaybeSave() {
  if (!Modified()) return true;
  QMessageBox box(QMessageBox::Question, "KORVANTE", QString("Zapisać zmiany w „%1”?").arg(DocumentName()),
                  QMessageBox::NoButton, this);
  box.setObjectName("ZapiszZmiany");
  QPushButton* save = box.addButton("Zapisz", QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton("Nie zapisuj", QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton("Anuluj", QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return Save();
  return box.clickedButton() == discard;
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool close = false;
  Guarded([&] { close = MaybeSave(); });
  if (close)
    event->accept();
  else
    event->ignore();
}

// The drop opens the file after the drag has ended, so that the prompt does not hold the file manager.
bool TForm1::DropCaseFile(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = DraggedCaseFile(drop->mimeData());
  if (path.isEmpty()) return false;
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop) {
    QTimer::singleShot(0, this, [this, path] {
      Guarded([&] {
        if (MaybeSave()) OpenCaseFile(path.toStdString());
      });
    });
  }
  return true;
}

}  // namespace korvante
