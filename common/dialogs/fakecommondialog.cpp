/*
 * Scripted answers queue up in m_answers, and each run method goes through next. next logs the
 * request with a copy of the current properties and then takes the first answer. An accepted
 * answer copies into the properties only the fields its dialog kind fills. A cancel or an empty
 * script returns false and changes nothing, so finishFile sees the same result as after a real
 * cancel.
 */
#include "common/dialogs/fakecommondialog.h"

void FakeCommonDialog::answerFile(const QString& fileName, int filterIndex) {
    // accept is true; every other value keeps its default.
    Answer a{true, {}};
    a.values.FileName = fileName;
    a.values.FilterIndex = filterIndex;
    m_answers.append(a);
}

void FakeCommonDialog::answerColor(quint32 color) {
    Answer a{true, {}};
    a.values.Color = color;
    m_answers.append(a);
}

void FakeCommonDialog::answerFont(const QString& name, double size, bool bold, bool italic,
                                  bool underline, bool strikethru) {
    Answer a{true, {}};
    a.values.FontName = name;
    a.values.FontSize = size;
    a.values.FontBold = bold;
    a.values.FontItalic = italic;
    a.values.FontUnderline = underline;
    a.values.FontStrikethru = strikethru;
    m_answers.append(a);
}

void FakeCommonDialog::answerCancel() {
    // A default Answer has accept false, so it reads as a cancel.
    m_answers.append(Answer{});
}

bool FakeCommonDialog::next(const QString& kind, Answer* answer) {
    // The request is logged before the script is checked, so unscripted dialogs still show up in
    // requests; *this is copied as its properties part only.
    requests.append({kind, *this});
    if (m_answers.isEmpty())
        return false;
    *answer = m_answers.takeFirst();
    return answer->accept;
}

bool FakeCommonDialog::runFile(Kind kind) {
    Answer a;
    if (!next(kind == Open ? QStringLiteral("open") : QStringLiteral("save"), &a))
        return false;
    FileName = a.values.FileName;
    // A filter index of 0, answerFile's default, keeps the caller's FilterIndex as it was.
    if (a.values.FilterIndex > 0)
        FilterIndex = a.values.FilterIndex;
    return true;
}

bool FakeCommonDialog::runColor() {
    Answer a;
    if (!next(QStringLiteral("color"), &a))
        return false;
    Color = a.values.Color;
    return true;
}

bool FakeCommonDialog::runFont() {
    Answer a;
    if (!next(QStringLiteral("font"), &a))
        return false;
    FontName = a.values.FontName;
    FontSize = a.values.FontSize;
    FontBold = a.values.FontBold;
    FontItalic = a.values.FontItalic;
    FontUnderline = a.values.FontUnderline;
    FontStrikethru = a.values.FontStrikethru;
    return true;
}
