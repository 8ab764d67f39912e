#pragma once

#include "common/dialogs/messageboxes.h"

#include <QList>
#include <QString>

// Test stand-in: records every box instead of showing it.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString kind; // "information", "plain", "warning" or "question"
        QString text;
    };

    void information(const QString& text) override {
        shown.append({QStringLiteral("information"), text});
    }
    void plain(const QString& text) override { shown.append({QStringLiteral("plain"), text}); }
    void warning(const QString& text) override { shown.append({QStringLiteral("warning"), text}); }
    // Answers from `answers` in order, then Cancel (No without Cancel).
    Answer question(const QString& text, bool withCancel) override {
        shown.append({QStringLiteral("question"), text});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return withCancel ? Answer::Cancel : Answer::No;
    }

    QList<Shown> shown;
    QList<Answer> answers;
};
