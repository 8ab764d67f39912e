#pragma once

#include "common/dialogs/commondialog.h"

#include <QList>
#include <QString>

// Test stand-in for the common dialog control: records what each Show call
// was asked (the properties at that moment) and answers from a script, in
// order. With the script used up, every dialog is cancelled.
class FakeCommonDialog : public CommonDialog {
public:
    struct Request {
        QString kind; // "open", "save", "color" or "font"
        CommonDialogProperties asked;
    };

    void answerFile(const QString& fileName, int filterIndex = 0);
    void answerColor(quint32 color);
    void answerFont(const QString& name, double size, bool bold = false, bool italic = false,
                    bool underline = false, bool strikethru = false);
    void answerCancel();

    QList<Request> requests;
    int pendingAnswers() const { return int(m_answers.size()); }

protected:
    bool runFile(Kind kind) override;
    bool runColor() override;
    bool runFont() override;

private:
    struct Answer {
        bool accept = false;
        CommonDialogProperties values;
    };
    bool next(const QString& kind, Answer* answer);
    QList<Answer> m_answers;
};
