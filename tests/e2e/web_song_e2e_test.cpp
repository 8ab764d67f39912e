// A song goes the whole way: made and exported in the maker's window, the
// suite installed by the real SONVEX-SETUP, the page handed to the real
// sonvela-webcontrol, and the real player (Sonvela) takes, archives, plays
// and shows it. The programs run from a copy of the output folder on a
// virtual screen, with their per-user files in a temporary home.
#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "maker/editorwindow.h"
#include "maker/tcvnlineedit.h"
#include "media/fakemediaplayer.h"
#include "songdata/tcvn3.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Polls `done` until it holds or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 16-bit mono tone of `seconds`, as a RIFF WAVE file.
bool WriteTone(const QString& path, int seconds) {
    constexpr quint32 rate = 8000;
    QByteArray samples;
    for (quint32 i = 0; i < rate * quint32(seconds); ++i) {
        const qint16 value = (i / 10) % 2 ? 6000 : -6000; // 400 Hz square wave
        samples.append(reinterpret_cast<const char*>(&value), 2);
    }
    auto u32 = [](quint32 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&v), 4);
    };
    auto u16 = [](quint16 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&v), 2);
    };
    const QByteArray wav = "RIFF" + u32(36 + samples.size()) + "WAVEfmt " + u32(16) + u16(1) +
                           u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
                           u32(samples.size()) + samples;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// Types `text` key by key, as a keyboard layout that has its letters would.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// True when the screen shows a text line in `upper` right above one in
// `lower`: rows holding the lower colour, and within the 60 rows above them
// rows holding the upper colour. The player's display draws the sung line
// in the active colour (white) and the next one in the inactive colour
// (green); before a song its captions come the other way round.
bool ColouredLinesStacked(const QImage& screen, QRgb upper, QRgb lower) {
    auto rowHolds = [&screen](int y, QRgb colour) {
        int count = 0;
        for (int x = 0; x < screen.width(); ++x)
            count += (screen.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return count >= 3;
    };
    int lowerTop = -1;
    for (int y = 0; y < screen.height() && lowerTop < 0; ++y)
        if (rowHolds(y, lower))
            lowerTop = y;
    if (lowerTop < 0)
        return false;
    int upperRows = 0;
    for (int y = std::max(0, lowerTop - 60); y < lowerTop; ++y)
        upperRows += rowHolds(y, upper);
    return upperRows >= 5;
}

class WebSongEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed: the end-to-end test needs a virtual screen";
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        m_import = QStandardPaths::findExecutable(QStringLiteral("import"));
        ASSERT_FALSE(m_xdotool.isEmpty()) << "xdotool is missing (Debian package xdotool)";
        ASSERT_FALSE(m_import.isEmpty()) << "import is missing (Debian package imagemagick)";
        ASSERT_TRUE(m_dir.isValid());
        for (const char* sub : {"prog", "home", "config", "data", "run", "web", "music"})
            ASSERT_TRUE(QDir().mkpath(path(sub)));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Xvfb picks a free display and names it once it is ready.
        m_xvfb.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("800x640x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(m_xvfb.waitForStarted(10000)) << "Xvfb does not start";
        ASSERT_TRUE(WaitFor([this] { return m_xvfb.canReadLine(); }, 10000))
            << "Xvfb names no display";
        const QString display = ':' + QString::fromLatin1(m_xvfb.readLine().trimmed());

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.insert(QStringLiteral("DISPLAY"), display);
        m_env.insert(QStringLiteral("HOME"), path("home"));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
    }

    void TearDown() override {
        QDir::setCurrent(m_startFolder);
        for (QProcess* process : {m_player.get(), &m_xvfb}) {
            if (!process || process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString prog(const QString& name) const { return QDir(path("prog")).filePath(name); }

    std::unique_ptr<QProcess> process(const QString& program) const {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        p->setWorkingDirectory(path("prog"));
        p->setProgram(program);
        return p;
    }

    // Runs a helper tool on the virtual screen; its standard output.
    QByteArray tool(const QString& program, const QStringList& args) const {
        auto p = process(program);
        p->setArguments(args);
        p->start();
        if (!p->waitForFinished(10000))
            return {};
        return p->readAllStandardOutput();
    }

    QImage screenshot() const {
        return QImage::fromData(tool(m_import, {"-window", "root", "png:-"}), "PNG");
    }

    QTemporaryDir m_dir;
    QProcess m_xvfb;
    QProcessEnvironment m_env;
    QString m_xdotool;
    QString m_import;
    std::unique_ptr<QProcess> m_player;
    QString m_startFolder = QDir::currentPath();
};

TEST_F(WebSongEndToEnd, SongMadeInTheMakerReachesThePlayerThroughItsWebPage) {
    // The programs and shipped files, copied out of the build.
    const QDir bin(qEnvironmentVariable("SONVELA_BIN_DIR"));
    for (const char* name : {"SONVEX-SETUP", "Sonvela", "sonvela-webcontrol", "VNAVANB.ttf",
                             "vknt.fon", "sonvela.wav", "readme.htm"}) {
        ASSERT_TRUE(QFile::copy(bin.filePath(name), prog(name)))
            << name << " is missing in " << bin.path().toStdString();
    }

    const QString music = path("music/Don't Stop.wav");
    ASSERT_TRUE(WriteTone(music, 20));
    const QString title = QStringLiteral("Mưa chiều 'xưa' & gió");
    const QString author = QStringLiteral("Nhạc: Quorvin");
    const QString lyric1 = QStringLiteral("Chiều nay mưa rơi");
    const QString lyric2 = QStringLiteral("Gió lay hàng cây");
    const QString page = path("web/song.htm");

    // 1. The maker: import the music, type the song, stamp two lines,
    //    export the page.
    {
        FakeMediaPlayer media;
        FakeCommonDialog cd;
        FakeMessageBoxes boxes;
        EditorWindow form(media, cd, boxes, path("prog"));
        form.previewTimer().stop();
        form.editor().setLocale(QLocale::c());
        form.show();
        auto* tenbai = form.findChild<TcvnLineEdit*>(QStringLiteral("tenbai"));
        auto* nguoilam = form.findChild<TcvnLineEdit*>(QStringLiteral("nguoilam"));
        auto* loi1 = form.findChild<TcvnLineEdit*>(QStringLiteral("loi1"));
        ASSERT_TRUE(tenbai && nguoilam && loi1);

        cd.answerFile(music);
        form.findChild<QAction*>(QStringLiteral("mnimport"))->trigger();
        TypeText(tenbai, title);
        TypeText(nguoilam, author);
        // The first line is sung from 0.3 s to the end of the music; the
        // second lies past it.
        for (const auto& [at, lyric] : {std::pair{0.3, lyric1}, std::pair{40.0, lyric2}}) {
            media.setPosition(at);
            loi1->selectAll();
            TypeText(loi1, lyric);
            QTest::keyClick(loi1, Qt::Key_Return);
        }
        cd.answerFile(page);
        form.findChild<QAction*>(QStringLiteral("mnhtml"))->trigger();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, "Your song has been saved to file " + page);
        EXPECT_TRUE(ReadAll(path("web/template.gif")).startsWith("GIF89a"));
    }

    // 2. The installer, from the program folder; its closing message is
    //    answered with the Return key.
    auto setup = process(prog("SONVEX-SETUP"));
    setup->start();
    ASSERT_TRUE(setup->waitForStarted(10000));
    QByteArray box;
    ASSERT_TRUE(WaitFor(
        [&] {
            box = tool(m_xdotool, {"search", "--onlyvisible", "--name", "^SONVEX-SETUP$"});
            return !box.trimmed().isEmpty() || setup->state() == QProcess::NotRunning;
        },
        10000))
        << "the installer shows no message";
    ASSERT_EQ(setup->state(), QProcess::Running) << setup->readAllStandardError().toStdString();
    tool(m_xdotool, {"key", "--window", QString::fromLatin1(box.split('\n').first()), "Return"});
    ASSERT_TRUE(setup->waitForFinished(5000)) << "the installer's message did not close";
    EXPECT_EQ(setup->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(setup->exitCode(), 0) << "the installer reported a failed step";
    EXPECT_TRUE(ReadAll(prog("sonvela.ini")).startsWith(".VnAvant\r\n"));

    // 3. The player, waiting for a song: its captions are not a sung line.
    m_player = process(prog("Sonvela"));
    m_player->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_player->start();
    ASSERT_TRUE(m_player->waitForStarted(10000));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(prog("sonvela.tmp")); }, 10000))
        << "the player leaves no running marker";
    constexpr QRgb white = 0xFFFFFF;
    constexpr QRgb green = 0x00C000;
    ASSERT_TRUE(WaitFor([&] { return ColouredLinesStacked(screenshot(), green, white); }, 8000))
        << "the player's waiting captions do not show";

    // 4. The web page song control's stand-in finds the player through the
    //    registration and hands over the page's song.
    // A player that is gone would be started anew by the control, out of
    // this test's reach.
    ASSERT_EQ(m_player->state(), QProcess::Running) << "the player stopped";
    auto control = process(prog("sonvela-webcontrol"));
    control->setArguments({page});
    control->start();
    ASSERT_TRUE(control->waitForFinished(10000));
    ASSERT_EQ(control->exitCode(), 0) << control->readAllStandardError().toStdString();

    // 5. The running player takes the drop file, archives the song, plays
    //    the music and shows the sung line.
    // The player looks for a drop file every 3 seconds.
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(prog("sonvela.dat")); }, 6000))
        << "the player did not take the drop file";
    const QString archive = prog(QStringLiteral("sonvex/") + title + QStringLiteral(".dat"));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(archive); }, 2000))
        << "no archive file " << archive.toStdString();
    const QByteArray record = "SVL10|" + Tcvn3::fromUnicode(title).replace("'", "#39") + "|" +
                              Tcvn3::fromUnicode(author) + "|5.000000 </Title>|0.3 " +
                              Tcvn3::fromUnicode(lyric1) + "|40 " + Tcvn3::fromUnicode(lyric2) +
                              "|%";
    EXPECT_EQ(ReadAll(archive), record + "\r\n" + music.toLocal8Bit() + "\r\n");
    EXPECT_TRUE(WaitFor([&] { return ColouredLinesStacked(screenshot(), white, green); }, 8000))
        << "the player does not show the first line as sung";
    EXPECT_EQ(m_player->state(), QProcess::Running) << "the player stopped";
}

} // namespace
