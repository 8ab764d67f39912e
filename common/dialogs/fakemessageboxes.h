#pragma once

#include "common/dialogs/messageboxes.h"

#include <QList>
#include <QString>

// Test stand-in: records every box instead of showing it.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString kind; // "information", "plain" or "warning"
        QString text;
    };

    void information(const QString& text) override {
        shown.append({QStringLiteral("information"), text});
    }
    void plain(const QString& text) override { shown.append({QStringLiteral("plain"), text}); }
    void warning(const QString& text) override { shown.append({QStringLiteral("warning"), text}); }

    QList<Shown> shown;
};
