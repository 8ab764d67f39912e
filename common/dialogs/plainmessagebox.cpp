/*
 * Runs a modal OK box, fixing plain-text format before the text so markup never renders.
 */
#include "common/dialogs/plainmessagebox.h"

void ShowPlainMessage(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                      const QString& text) {
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}
