#pragma once
// The program's file dialogs: Qt's own (the same on every desktop), with Polish labels.
#include <QString>
#include <string>

class QWidget;

namespace korvante {

// A name to write to; a name that exists is replaced only after the user agrees. "" when cancelled.
std::string AskSaveFile(QWidget* parent, const QString& title, const QString& startPath, const QString& filter,
                        const QString& suffix);
// An existing file to read; "" when cancelled.
std::string AskOpenFile(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter);

}  // namespace korvante
