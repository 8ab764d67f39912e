// Shows the timing editor with a song opened and the preview running on
// the media test double, whose position advances with the clock, for a
// screenshot. Usage: maker_screenshot_harness <program folder> [seconds]
// [edit|about|dark]; with "edit" the edit-line dialog is open on the
// selected line, with "about" the About window is open, with "dark" the
// desktop has a dark theme.
#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "maker/aboutwindow.h"
#include "maker/editorwindow.h"
#include "maker/tcvnlineedit.h"
#include "media/fakemediaplayer.h"
#include "songdata/songrecord.h"
#include "songdata/tcvn3.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonvex-maker"));
    const QStringList args = QApplication::arguments();
    // Argument 1 is the program folder, defaulting to the executable's folder; argument 2 is how
    // many seconds to stay open, 10 by default.
    const QString programFolder = args.value(1, QApplication::applicationDirPath());
    const int seconds = args.value(2, QStringLiteral("10")).toInt();
    // The dark palette replaces the application palette before any window exists, giving light
    // text on dark grounds.
    if (args.value(3) == QLatin1String("dark")) {
        QPalette dark(QColor(0x40, 0x40, 0x40), QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(dark);
    }

    // The first entry is the title line; each later entry is a time in seconds followed by the
    // text.
    const QStringList lyrics{
        QStringLiteral("5.000000 </Title>"),
        QStringLiteral("12.5 Chiều nay mưa rơi trên phố vắng"),
        QStringLiteral("17.25 Gió lay hàng cây bên hiên nhà"),
        QStringLiteral("22.8 Em đi qua những con đường cũ"),
        QStringLiteral("28.4 Nghe tim mình hát khúc ca xưa"),
        QStringLiteral("34 Mưa ơi xin hãy rơi thật chậm"),
        QStringLiteral("39.6 Cho ta giữ lại chút nắng chiều"),
    };
    QList<QByteArray> lines;
    // Lines, title and author are all converted to TCVN3 bytes before the record is built.
    for (const QString& line : lyrics)
        lines << Tcvn3::fromUnicode(line);
    // The temporary folder, and the song file written into it, last until main returns.
    QTemporaryDir dir;
    const QString songFile = dir.filePath(QStringLiteral("chieu-mua.svl"));
    QFile file(songFile);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(BuildSongRecord(Tcvn3::fromUnicode(QStringLiteral("Chiều mưa trên phố")),
                               Tcvn3::fromUnicode(QStringLiteral("Nhạc và lời: Quorvin")), lines));
    file.close();

    FakeMediaPlayer player;
    FakeCommonDialog cd;
    FakeMessageBoxes boxes;
    EditorWindow form(player, cd, boxes, programFolder);
    // Each file answer is queued before the call that opens the file dialog, and the music is
    // imported before the song is opened.
    cd.answerFile(QStringLiteral("/home/me/music/chieu-mua.mp3"));
    form.importMusic();
    cd.answerFile(songFile);
    form.open();
    form.editor().setSelected(3);
    form.findChild<TcvnLineEdit*>(QStringLiteral("loi1"))
        ->setText(QStringLiteral("Cho ta giữ lại chút nắng chiều"));

    player.setDuration(215);
    QElapsedTimer clock;
    clock.start();
    QTimer advance;
    // Every 10 ms the fake player's position is set to 24 s plus the elapsed wall-clock time, so
    // the preview moves as if playing.
    QObject::connect(&advance, &QTimer::timeout,
                     [&] { player.setPosition(24.0 + clock.elapsed() / 1000.0); });
    advance.start(10);
    form.move(20, 20);
    form.show();
    // The edit dialog and the About window open only after show, over the visible editor.
    if (args.value(3) == QLatin1String("edit"))
        form.editLine();
    if (args.value(3) == QLatin1String("about")) {
        form.about();
        form.aboutWindow()->move(560, 60);
    }
    // The event loop ends on its own after the given number of seconds.
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
