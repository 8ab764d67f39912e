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

void QtMessageBoxes::show(QMessageBox::Icon icon, const QString& text) {
    ShowPlainMessage(m_owner, icon, QGuiApplication::applicationDisplayName(), text);
}
