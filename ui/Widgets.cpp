#include "ui/Widgets.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace korvante {

QFont SansFont(int pixelSize, bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont PanelFont(int pixelSize, bool bold) {
  QFont font = SansFont(pixelSize, bold);
  font.setStretch(QFont::SemiCondensed);
  return font;
}

QLabel* StaticText(QWidget* parent, const QString& text, int x, int y) {
  return StaticText(parent, text, x, y, parent->font());
}

QLabel* StaticText(QWidget* parent, const QString& text, int x, int y, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  QLabel* label = StaticText(parent, text, x, y);
  label->setObjectName(name);
  return label;
}

QLineEdit* EditBox(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                   int h) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(x, y, w, h);
  edit->setCursorPosition(0);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                    int h) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, w, h);
  button->setAutoDefault(false);
  return button;
}

QScrollBar* ScrollBar(QWidget* parent, const char* name, int min, int max, int position, int x,
                      int y, int w, int h) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(position);
  bar->setGeometry(x, y, w, h);
  return bar;
}

QComboBox* ComboBox(QWidget* parent, const char* name, const QStringList& items,
                    const QString& text, int x, int y, int w, int h) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->addItems(items);
  // The item of the shown text is the current one, so that the opened list marks it; a text
  // off the list leaves the current item alone.
  QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& shown) {
    const int index = combo->findText(shown);
    if (index < 0 || index == combo->currentIndex()) return;
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
  });
  combo->setEditText(text);
  combo->setGeometry(x, y, w, h);
  return combo;
}

}  // namespace korvante
