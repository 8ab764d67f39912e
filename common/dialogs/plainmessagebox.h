#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows a message box with an OK button and waits until the user closes it.
// Its text shows as the characters it holds, never as markup: messages
// carry file names and paths.
void ShowPlainMessage(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                      const QString& text);
