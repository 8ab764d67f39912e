/*
 * A line edit whose validator runs every proposed text through the TCVN3 encoder and rejects any
 * text holding characters the encoder reports back. A rejection shows a tooltip under the box and
 * emits refused with the hint. Each user edit is sent on as TCVN3 bytes through bytesEdited. When
 * undo is left to the window, the undo and redo keys are neither claimed as shortcuts nor handled
 * as key presses, so the window's shortcuts get them.
 */
#include "maker/tcvnlineedit.h"

#include "common/widgets/plaintooltip.h"
#include "songdata/tcvn3.h"

#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>
#include <functional>

namespace {

class Tcvn3Validator : public QValidator {
public:
    Tcvn3Validator(std::function<void(const QList<char32_t>&)> onRefused, QObject* parent)
        : QValidator(parent), m_onRefused(std::move(onRefused)) {}

    // QLineEdit asks this on every change; Invalid makes it refuse the edit and keep the old text,
    // so the refusal hint is shown from inside validation, before any text changes.
    State validate(QString& input, int&) const override {
        QList<char32_t> bad;
        Tcvn3::fromUnicode(input, &bad);
        if (bad.isEmpty())
            return Acceptable;
        m_onRefused(bad);
        return Invalid;
    }

private:
    std::function<void(const QList<char32_t>&)> m_onRefused;
};

} // namespace

TcvnLineEdit::TcvnLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(
        new Tcvn3Validator([this](const QList<char32_t>& bad) { showRefusal(bad); }, this));
    connect(this, &QLineEdit::textEdited, this, [this] { emit bytesEdited(bytes()); });
}

QByteArray TcvnLineEdit::bytes() const {
    return Tcvn3::fromUnicode(text());
}

void TcvnLineEdit::setBytes(const QByteArray& value) {
    // setText would reset the cursor and the box's own undo history, so it is skipped when the
    // text already encodes to these bytes.
    if (value != bytes())
        setText(Tcvn3::toUnicode(value));
}

void TcvnLineEdit::showRefusal(const QList<char32_t>& characters) {
    QString shown;
    // Each refused character is listed once, in first-seen order: refused [x, y, x] shows "xy".
    for (char32_t c : characters) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!shown.contains(one))
            shown += one;
    }
    m_lastHint = QStringLiteral("\"%1\" cannot be written in TCVN3 and was not typed.").arg(shown);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), PlainToolTip(m_lastHint), this);
    emit refused(m_lastHint);
}

bool TcvnLineEdit::isUndoKey(QKeyEvent* event) const {
    return m_undoInWindow &&
           (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
            event->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y));
}

// Both overrides are needed: returning false for ShortcutOverride lets the window's shortcut fire,
// and keyPressEvent ignores the key if it still arrives as a press.
bool TcvnLineEdit::event(QEvent* event) {
    // Not taken here, the key goes on to the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride && isUndoKey(static_cast<QKeyEvent*>(event)))
        return false;
    return QLineEdit::event(event);
}

void TcvnLineEdit::keyPressEvent(QKeyEvent* event) {
    if (isUndoKey(event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
