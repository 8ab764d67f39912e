/*
 * Implements the message-box interface on Qt boxes. The three notices go through one helper to the
 * plain-text OK box, titled with the application display name. Question builds its own plain-text
 * box with Yes as the default button.
 */
#include "common/dialogs/qtmessageboxes.h"

#include "common/dialogs/plainmessagebox.h"

#include <QGuiApplication>

void QtMessageBoxes::information(const QString& text) {
    show(QMessageBox::Information, text);
}

void QtMessageBoxes::plain(const QString& text) {
    show(QMessageBox::NoIcon, text);
}

void QtMessageBoxes::warning(const QString& text) {
    show(QMessageBox::Warning, text);
}

MessageBoxes::Answer QtMessageBoxes::question(const QString& text, bool withCancel) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), QString(),
                    buttons, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Any other result maps to Cancel when that button exists and to No otherwise, matching
        // the escape button set above.
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

void QtMessageBoxes::show(QMessageBox::Icon icon, const QString& text) {
    ShowPlainMessage(m_owner, icon, QGuiApplication::applicationDisplayName(), text);
}
