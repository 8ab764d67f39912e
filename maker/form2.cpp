/*
 * Shows the line selected in the SongEditor as two fields, key time and lyric, and writes them
 * back as one line joined by a space. The fields are filled once, when the dialog opens. After
 * that, a 1 ms timer pares the key time field and keeps the lyric fixed on a one-line song. Return
 * in either field, or Update, writes the line and closes the dialog; Cancel only closes it, and
 * closing deletes the widget.
 */
#include "maker/form2.h"

#include "common/twips.h"
#include "common/widgets/plainlabel.h"
#include "maker/formfont.h"
#include "maker/keytime.h"
#include "maker/songeditor.h"
#include "maker/tcvnlineedit.h"
#include "songdata/timedline.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {

const QString kTitleLyric = QStringLiteral("</Title>");

} // namespace

Form2::Form2(SongEditor& editor)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(editor) {
    setObjectName(QStringLiteral("Form2"));
    // Closing deletes the dialog, so a QPointer holding it goes null, and nothing may touch its
    // members after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Edit lyric"));
    setFixedSize(Twips::toPixels(9855), Twips::toPixels(1095));
    setFont(FormFont());

    auto* label1 = new PlainLabel(QStringLiteral("Key time"), this);
    label1->setGeometry(Twips::rect(120, 150, 735, 255));
    ShrinkToFit(label1);
    m_text1 = new TcvnLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(Twips::rect(840, 120, 975, 285));
    m_text1->setMaxLength(11);
    auto* label2 = new PlainLabel(QStringLiteral("Lyric"), this);
    label2->setGeometry(Twips::rect(1920, 150, 495, 255));
    ShrinkToFit(label2);
    m_text2 = new TcvnLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setGeometry(Twips::rect(2400, 120, 7335, 285));
    m_text2->setFont(DesignFont(QStringLiteral("VK Sans Serif"), 8.25));
    auto* command1 = new QPushButton(QStringLiteral("Cancel"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(Twips::rect(7200, 600, 1215, 375));
    command1->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    auto* command2 = new QPushButton(QStringLiteral("Update"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setGeometry(Twips::rect(8520, 600, 1215, 375));
    command2->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    // Load: the fields come from the line selected now.
    const QByteArray line = m_editor.loi().line(m_editor.selected());
    m_text1->setText(KeyTimeText(gettime(line), m_editor.locale()));
    m_text2->setBytes(getloi(line));

    m_text1->installEventFilter(this);
    connect(m_text1, &QLineEdit::returnPressed, this, &Form2::updateLine);
    connect(m_text2, &QLineEdit::returnPressed, this, &Form2::updateLine);
    connect(command2, &QPushButton::clicked, this, &Form2::updateLine);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);

    // Each tick removes at most one character, so a paste with several offending characters is
    // pared one tick at a time until cochu no longer holds for the text.
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(1);
    connect(&m_timer1, &QTimer::timeout, this, &Form2::filterTick);
    m_timer1.start();

    // This runs after setFixedSize, so rect() already has its final size and the dialog lands
    // centred on its screen.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Form2::filterTick() {
    if (cochu(m_text1->text())) {
        // One Backspace in the key time field. With the caret at its start
        // the Backspace would remove nothing, so the first character outside
        // the set goes instead and the filter always comes to an end.
        if (m_text1->hasSelectedText() || m_text1->cursorPosition() > 0) {
            m_text1->backspace();
        } else {
            QString text = m_text1->text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (cochu(text.mid(i, 1))) {
                    text.remove(i, 1);
                    break;
                }
            }
            m_text1->setText(text);
            m_text1->setCursorPosition(0);
        }
    }
    // A song with a single line keeps the fixed title lyric whatever the author types, since each
    // tick puts it back.
    if (m_editor.loi().count() == 1 && m_text2->text() != kTitleLyric)
        m_text2->setText(kTitleLyric);
}

void Form2::updateLine() {
    // The key time and lyric bytes go back as one line: "12.5" and "la la" give "12.5 la la".
    // close() then deletes the dialog.
    m_editor.updateSelectedLine(m_text1->bytes() + ' ' + m_text2->bytes());
    close();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    // A typed "/" never reaches the key time field because its key press is swallowed here; text
    // pasted in does not pass through this filter.
    if (watched == m_text1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("/"))
        return true;
    return QWidget::eventFilter(watched, event);
}
