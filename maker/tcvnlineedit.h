#pragma once

#include <QByteArray>
#include <QLineEdit>
#include <QString>

// A text box holding TCVN3 text: it shows the Vietnamese letters and takes
// what is typed with any input method. A character TCVN3 cannot hold is
// refused (the text stays as it was) and a hint says so.
class TcvnLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TcvnLineEdit(QWidget* parent = nullptr);

    QByteArray bytes() const;
    // Replaces the text unless it already holds these bytes.
    void setBytes(const QByteArray& bytes);
    QString lastHint() const { return m_lastHint; }
    // Undo and redo keys are left to the window, whose history holds this
    // box's changes.
    void leaveUndoToWindow(bool leave) { m_undoInWindow = leave; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void bytesEdited(const QByteArray& bytes);
    void refused(const QString& hint);

private:
    void showRefusal(const QList<char32_t>& characters);
    bool isUndoKey(QKeyEvent* event) const;

    QString m_lastHint;
    bool m_undoInWindow = false;
};
