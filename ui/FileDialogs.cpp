/*
 * Builds Qt's own file dialogs with Polish labels and returns the chosen path as a UTF-8
 * std::string, or an empty string on cancel. The save dialog turns off Qt's overwrite question and
 * asks its own in a loop, so declining a replacement brings the dialog back instead of ending the
 * save.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace korvante {
namespace {

// Gives true only for a click on "Zastąp"; any other way of closing the box counts as a refusal.
bool ConfirmOverwrite(QWidget* parent, const QString& title, const QString& path) {
  QMessageBox box(QMessageBox::Question, title, QString("Plik „%1” już istnieje. Czy zastąpić go nowym?").arg(path),
                  QMessageBox::NoButton, parent);
  QPushButton* replace = box.addButton("Zastąp", QMessageBox::AcceptRole);
  box.addButton("Anuluj", QMessageBox::RejectRole);
  box.exec();
  return box.clickedButton() == replace;
}

// Wide enough for the columns of the file list.
void SetPolishLabels(QFileDialog& dialog, const QString& accept) {
  // The label texts set below take effect only on Qt's own dialog, so the native one is switched
  // off.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.resize(760, 460);
  dialog.setLabelText(QFileDialog::LookIn, "Folder:");
  dialog.setLabelText(QFileDialog::FileName, "Nazwa pliku:");
  dialog.setLabelText(QFileDialog::FileType, "Typ pliku:");
  dialog.setLabelText(QFileDialog::Accept, accept);
  dialog.setLabelText(QFileDialog::Reject, "Anuluj");
}

}  // namespace

std::string AskSaveFile(QWidget* parent, const QString& title, const QString& startPath, const QString& filter,
                        const QString& suffix) {
  QFileDialog dialog(parent, title, startPath, filter);
  SetPolishLabels(dialog, "Zapisz");
  // Qt's own overwrite question would come in English and before the loop below, so it is off and
  // ConfirmOverwrite asks instead.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets one: "przekroj" with suffix "korvante" becomes
  // "przekroj.korvante".
  dialog.setDefaultSuffix(suffix);
  // Refusing to replace an existing file reopens the same dialog; only a cancel or an empty
  // selection ends the loop with "".
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString path = dialog.selectedFiles().first();
    if (!QFileInfo::exists(path) || ConfirmOverwrite(parent, title, path)) return path.toStdString();
  }
  return {};
}

std::string AskOpenFile(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter) {
  QFileDialog dialog(parent, title, startFolder, filter);
  SetPolishLabels(dialog, "Otwórz");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // ExistingFile mode accepts only a file that exists, so no check of the path is needed before
  // returning it.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace korvante
