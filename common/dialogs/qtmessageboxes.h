/*
 * Qt message boxes parented to an owner held by QPointer, so once the owner is destroyed the
 * pointer is null and boxes open without a parent.
 */
#pragma once

#include "common/dialogs/messageboxes.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    void information(const QString& text) override;
    void plain(const QString& text) override;
    void warning(const QString& text) override;
    Answer question(const QString& text, bool withCancel) override;

private:
    void show(QMessageBox::Icon icon, const QString& text);
    QPointer<QWidget> m_owner;
};
