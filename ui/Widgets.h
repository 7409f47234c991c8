#pragma once
// Small makers for controls placed at absolute pixel positions, as the window definitions give them.
#include <QFont>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include "core/window_port.h"

class QComboBox;
class QDialog;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace korvante {

// The system sans face at a pixel size.
QFont SansFont(int pixelSize, bool bold = false);
// The main window's face: the system sans a little condensed, so that the captions fit the
// places designed for a narrower face.
QFont PanelFont(int pixelSize, bool bold = false);

QLabel* StaticText(QWidget* parent, const QString& text, int x, int y);
QLabel* StaticText(QWidget* parent, const QString& text, int x, int y, const QFont& font);
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text, int x, int y);
QLineEdit* EditBox(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                   int h);
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                    int h);
// A helper dialog of 600 x 382 under its inputs: the working, read only, and "Wprowadź" (default)
// and "Anuluj", which accept and reject it.
struct WorkingControls {
  QPlainTextEdit* memo;
  QPushButton *wprowadz, *anuluj;
};
WorkingControls WorkingArea(QDialog* dialog);
// The working shown, in red where it ends in a fault, which "Wprowadź" cannot enter.
void ShowWorking(const WorkingControls& controls, const QString& text, bool usable);
QScrollBar* ScrollBar(QWidget* parent, const char* name, int min, int max, int position, int x,
                      int y, int w, int h);
// The bar at the whole position nearest the number of the text, where that lies in its range;
// any other text leaves it where it is. Its handler does not run.
void MoveBarQuietly(QScrollBar* bar, const QString& text);
// An editable drop-down box: no inline completion and no items added by typing; the current
// item follows the shown text wherever that text is an item.
QComboBox* ComboBox(QWidget* parent, const char* name, const QStringList& items,
                    const QString& text, int x, int y, int w, int h);

// The control of an input at the window's place, with the object name and start text of the table
// of inputs; its bar spans the values the program computes with and stands at the start value.
QLineEdit* InputEdit(QWidget* parent, Control c, int x, int y, int w, int h);
QComboBox* InputCombo(QWidget* parent, Control c, const QStringList& items, int x, int y, int w, int h);
QLabel* InputLabel(QWidget* parent, Control c, int x, int y);
QScrollBar* InputBar(QWidget* parent, Control c, int x, int y, int w, int h);

// Holds a panel of fixed size and scrolls it up and down when the window is shorter than the
// panel; as wide as the panel, and wider by its bar while the bar is shown, so that the panel's
// controls stay where they are.
class PanelScrollArea : public QScrollArea {
 public:
  PanelScrollArea(QWidget* panel, QWidget* parent);
  // The panel as tall as its controls reach, whatever they are, plus a margin.
  void FitPanelToControls();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace korvante
