#pragma once

#include "common/dialogs/commondialog.h"

#include <QPointer>
#include <QWidget>

// The common dialog control on Qt's file, colour and font dialogs.
class QtCommonDialog : public CommonDialog {
public:
    explicit QtCommonDialog(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

protected:
    bool runFile(Kind kind) override;
    bool runColor() override;
    bool runFont() override;

private:
    QPointer<QWidget> m_owner;
};
