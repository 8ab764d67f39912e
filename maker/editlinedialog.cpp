/*
 * Edits one line of the song. The constructor copies the editor's selected line into a key time
 * field and a lyric field. A 1 ms timer then keeps the key time field to time characters and holds
 * the lyric at kTitleLyric while the list has one line. updateLine hands both fields back to the
 * editor as one line of bytes and closes the dialog, which deletes itself.
 */
#include "maker/editlinedialog.h"

#include "common/twips.h"
#include "common/widgets/plainlabel.h"
#include "maker/designfont.h"
#include "maker/keytime.h"
#include "maker/songeditor.h"
#include "maker/tcvnlineedit.h"
#include "songdata/timedline.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {

// The text the lyric field is held to while the editor's list holds only one line.
const QString kTitleLyric = QStringLiteral("</Title>");

} // namespace

EditLineDialog::EditLineDialog(SongEditor& editor)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(editor) {
    setObjectName(QStringLiteral("Form2"));
    // Each close frees the dialog, so the window makes a new one rather than showing a closed one
    // again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Edit lyric"));
    setFixedSize(Twips::toPixels(9855), Twips::toPixels(1095));
    setFont(WindowFont());

    auto* keyTimeCaption = new PlainLabel(QStringLiteral("Key time"), this);
    keyTimeCaption->setObjectName(QStringLiteral("Label1"));
    keyTimeCaption->setGeometry(Twips::rect(120, 150, 735, 255));
    ShrinkToFit(keyTimeCaption);
    m_keyTimeEdit = new TcvnLineEdit(this);
    m_keyTimeEdit->setObjectName(QStringLiteral("Text1"));
    m_keyTimeEdit->setGeometry(Twips::rect(840, 120, 975, 285));
    m_keyTimeEdit->setMaxLength(11);
    auto* lyricCaption = new PlainLabel(QStringLiteral("Lyric"), this);
    lyricCaption->setObjectName(QStringLiteral("Label2"));
    lyricCaption->setGeometry(Twips::rect(1920, 150, 495, 255));
    ShrinkToFit(lyricCaption);
    m_lyricEdit = new TcvnLineEdit(this);
    m_lyricEdit->setObjectName(QStringLiteral("Text2"));
    m_lyricEdit->setGeometry(Twips::rect(2400, 120, 7335, 285));
    m_lyricEdit->setFont(DesignFont(QStringLiteral("VK Sans Serif"), 8.25));
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command1"));
    cancelButton->setGeometry(Twips::rect(7200, 600, 1215, 375));
    cancelButton->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    auto* updateButton = new QPushButton(QStringLiteral("Update"), this);
    updateButton->setObjectName(QStringLiteral("Command2"));
    updateButton->setGeometry(Twips::rect(8520, 600, 1215, 375));
    updateButton->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    // Load: the fields come from the line selected now.
    const QByteArray line = m_editor.lineList().line(m_editor.selected());
    m_keyTimeEdit->setText(KeyTimeText(gettime(line), m_editor.locale()));
    m_lyricEdit->setBytes(getloi(line));

    m_keyTimeEdit->installEventFilter(this);
    connect(m_keyTimeEdit, &QLineEdit::returnPressed, this, &EditLineDialog::updateLine);
    connect(m_lyricEdit, &QLineEdit::returnPressed, this, &EditLineDialog::updateLine);
    connect(updateButton, &QPushButton::clicked, this, &EditLineDialog::updateLine);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);

    m_keyTimeTimer.setObjectName(QStringLiteral("Timer1"));
    m_keyTimeTimer.setTimerType(Qt::PreciseTimer);
    // With a 1 ms interval, a pasted run of characters outside the set is worn away one character
    // per tick rather than all at once.
    m_keyTimeTimer.setInterval(1);
    connect(&m_keyTimeTimer, &QTimer::timeout, this, &EditLineDialog::filterTick);
    m_keyTimeTimer.start();

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// Removes at most one character a tick. Backspace takes the selection or the character just before
// the caret, so a bad character just typed at the caret goes on the next tick.
void EditLineDialog::filterTick() {
    if (HoldsNonTimeCharacter(m_keyTimeEdit->text())) {
        // One Backspace in the key time field. With the caret at its start
        // the Backspace would remove nothing, so the first character outside
        // the set goes instead and the filter always comes to an end.
        if (m_keyTimeEdit->hasSelectedText() || m_keyTimeEdit->cursorPosition() > 0) {
            m_keyTimeEdit->backspace();
        } else {
            m_keyTimeEdit->setText(WithoutFirstNonTimeCharacter(m_keyTimeEdit->text()));
            m_keyTimeEdit->setCursorPosition(0);
        }
    }
    // Checked every tick, so while the list holds one line, any edit to the lyric field is put
    // back to kTitleLyric.
    if (m_editor.lineList().count() == 1 && m_lyricEdit->text() != kTitleLyric)
        m_lyricEdit->setText(kTitleLyric);
}

void EditLineDialog::updateLine() {
    // The key time and the lyric are joined by one space into the bytes of the line.
    m_editor.updateSelectedLine(m_keyTimeEdit->bytes() + ' ' + m_lyricEdit->bytes());
    // Closing deletes the dialog, so nothing of it may be used after this call.
    close();
}

bool EditLineDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only a typed "/" is dropped here; text that arrives another way is left to filterTick.
    if (watched == m_keyTimeEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("/"))
        return true;
    return QWidget::eventFilter(watched, event);
}
