#pragma once
// What the program sets up before its window: style, decimal separator, Qt's Polish texts.
class QApplication;
class QIcon;

namespace korvante {

void PrepareApplication(QApplication& app);
// The program's icon, built into the program.
QIcon ProgramIcon();

}  // namespace korvante
