/*
 * Covers the player's ten-line CRLF settings file. ParsePlayerSettings turns the text into
 * PlayerSettings, taking each line's value or its default, and reads numbers in the given region.
 * FormatPlayerSettings and SettingsNumber write the values back in the player's space-padded
 * number form. The fixture tests run a PlayerCore over a temporary folder to check load, the
 * marker copy, the lock and the write made by closeSequence.
 */
#include "playerfixture.h"
#include "suite/playersettings.h"

namespace {

// This is the installer's form: unpadded numbers, a capitalised True, and a text background past
// 31 bits stored as a negative number.
const QByteArray InstallerForm = ".VnAvant\r\n14.25\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n49152\r\n"
                                 "16777215\r\n-2147483630\r\nC:\\Sonvela\\sonvela.wav\r\n";
// This is the player's form of the same values: numbers padded with spaces and a lower-case true.
// A leading space stands where the sign goes, so the negative number has only a trailing blank.
const QByteArray PlayerForm =
    ".VnAvant\r\n 14.25 \r\ntrue\r\nFalse\r\nFalse\r\nFalse\r\n 49152 \r\n"
    " 16777215 \r\n-2147483630 \r\nC:\\Sonvela\\sonvela.wav\r\n";

TEST(PlayerSettingsRead, InstallerAndPlayerFormsGiveTheSameSettings) {
    for (const QByteArray& form : {InstallerForm, PlayerForm}) {
        SCOPED_TRACE(form.toStdString());
        const PlayerSettings s = ParsePlayerSettings(form, "/prog", QLocale::c());
        EXPECT_EQ(s.fontName, ".VnAvant");
        EXPECT_FLOAT_EQ(s.fontSize, 14.25f);
        EXPECT_TRUE(s.bold);
        EXPECT_FALSE(s.italic || s.underline || s.strikethrough);
        EXPECT_TRUE(s.inactiveColor.isText());
        EXPECT_EQ(s.inactiveColor.value(), 49152);
        EXPECT_EQ(s.activeColor, 16777215);
        EXPECT_EQ(s.textBackground, qint32(0x80000012));
        EXPECT_EQ(s.backgroundVideo, "C:\\Sonvela\\sonvela.wav");
    }
}

TEST(PlayerSettingsRead, MissingFileGivesDefaults) {
    const PlayerSettings s = ReadPlayerSettings("/nonexistent/sonvela.ini", "/prog");
    EXPECT_EQ(s.fontName, ".VnAvant");
    EXPECT_FLOAT_EQ(s.fontSize, 14.25f);
    EXPECT_TRUE(s.bold);
    EXPECT_FALSE(s.inactiveColor.isText());
    EXPECT_EQ(s.inactiveColor.value(), 49152);
    EXPECT_EQ(s.activeColor, 16777215);
    // Without a file, the text background is 0 and the video path is the .wav beside the program
    // path.
    EXPECT_EQ(s.textBackground, 0);
    EXPECT_EQ(s.backgroundVideo, "/prog/sonvela.wav");
}

// One line replaced in the installer's file; the value read from it.
struct LineCase {
    int line;
    QByteArray text;
    std::function<bool(const PlayerSettings&)> holds;
    const char* what;
};

// Each case replaces one 1-based line of the installer form and checks one field. For example, '
// 12,5 ' reads as 12.5 even in the C region, 0 and 16777215 fall back to 14.25, and 400 is the
// largest size accepted.
TEST(PlayerSettingsRead, EachLineReadsItsFormsOrTakesItsDefault) {
    const std::vector<LineCase> cases = {
        {2, "  12,5 ", [](auto& s) { return s.fontSize == 12.5f; }, "comma in a C region"},
        {2, "big", [](auto& s) { return s.fontSize == 14.25f; }, "no number: default"},
        {2, "0", [](auto& s) { return s.fontSize == 14.25f; }, "no size: default"},
        {2, "16777215", [](auto& s) { return s.fontSize == 14.25f; }, "too large: default"},
        {2, "400", [](auto& s) { return s.fontSize == 400.f; }, "largest size"},
        {3, "FALSE", [](auto& s) { return !s.bold; }, "any letter case"},
        {3, "0", [](auto& s) { return !s.bold; }, "zero is false"},
        {3, "maybe", [](auto& s) { return s.bold; }, "no boolean: default"},
        {4, "-1", [](auto& s) { return s.italic; }, "non-zero is true"},
        {5, " tRuE ", [](auto& s) { return s.underline; }, "blanks around"},
        {6, "", [](auto& s) { return !s.strikethrough; }, "empty: default"},
        {7, "green",
         [](auto& s) {
             return s.inactiveColor.isText() && s.inactiveColor.text() == "green" &&
                    s.inactiveColor.value() == 49152;
         },
         "no number: text kept, default colour"},
        {7, " 255 ", [](auto& s) { return s.inactiveColor.value() == 255; }, "number form"},
        {8, "12x", [](auto& s) { return s.activeColor == 16777215; }, "no number: default"},
        {8, "4294967295", [](auto& s) { return s.activeColor == 16777215; }, "past 32 bits"},
        {8, "254.5", [](auto& s) { return s.activeColor == 254; }, "half to even"},
        {9, " 65280 ", [](auto& s) { return s.textBackground == 65280; }, "number form"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string("line ") + std::to_string(c.line) + ": " + c.what);
        QList<QByteArray> lines = InstallerForm.split('\n');
        // The line number minus 1 gives the list index. The '\r' is put back because the split was
        // on '\n' only.
        lines[c.line - 1] = c.text + "\r";
        EXPECT_TRUE(c.holds(ParsePlayerSettings(lines.join('\n'), "/prog", QLocale::c())));
    }
}

TEST(PlayerSettingsRead, ShortFileKeepsWhatItHasAndDefaultsTheRest) {
    const PlayerSettings s = ParsePlayerSettings("Arial\r\n20\r\nFalse\r\n", "/prog", QLocale::c());
    EXPECT_EQ(s.fontName, "Arial");
    EXPECT_FLOAT_EQ(s.fontSize, 20.f);
    EXPECT_FALSE(s.bold);
    EXPECT_EQ(s.inactiveColor.value(), 49152);
    EXPECT_EQ(s.activeColor, 16777215);
    EXPECT_EQ(s.textBackground, 0);
    EXPECT_EQ(s.backgroundVideo, "/prog/sonvela.wav");
}

// The end of the last line is no further, empty line: what a file lacks
// keeps its default, and an empty first line is no font name.
TEST(PlayerSettingsRead, TheLastLineEndAddsNoEmptyLine) {
    // This cuts just before the video path, leaving nine lines that end in CRLF. One more CRLF
    // makes an empty tenth line, which sets the video path to empty instead of the default.
    const QByteArray nineLines = InstallerForm.first(InstallerForm.lastIndexOf("C:\\"));
    ASSERT_TRUE(nineLines.endsWith("\r\n"));
    const struct {
        QByteArray content;
        QString fontName;
        QString backgroundVideo;
    } cases[] = {
        {"", ".VnAvant", "/prog/sonvela.wav"},     {"\r\n", "", "/prog/sonvela.wav"},
        {"Arial\n", "Arial", "/prog/sonvela.wav"}, {nineLines, ".VnAvant", "/prog/sonvela.wav"},
        {nineLines + "\r\n", ".VnAvant", ""},
    };
    for (const auto& c : cases) {
        const PlayerSettings s = ParsePlayerSettings(c.content, "/prog", QLocale::c());
        EXPECT_EQ(s.fontName, c.fontName) << c.content.toStdString();
        EXPECT_EQ(s.backgroundVideo, c.backgroundVideo) << c.content.toStdString();
    }
}

// SettingsNumber pads a space on each side, drops the leading one for a minus sign, and uses the
// region's decimal separator.
TEST(PlayerSettingsWrite, NumberFormWithTheRegionsSeparator) {
    struct Case {
        QLocale locale;
        double value;
        QString written;
    };
    const std::vector<Case> cases = {
        {QLocale::c(), 14.25, " 14.25 "},
        {QLocale(QLocale::German), 14.25, " 14,25 "},
        {QLocale::c(), -2147483630, "-2147483630 "},
        {QLocale::c(), 0, " 0 "},
        {QLocale::c(), 16777215, " 16777215 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsNumber(c.value, c.locale), c.written) << c.value;
}

// Every size the reader takes is written so that it reads back the same.
TEST(PlayerSettingsWrite, FontSizeReadsBackUnchanged) {
    // Each size is written and parsed in the same region. A float such as 10.8f must come back
    // bit-for-bit equal after the trip through text.
    for (const float size : {1.f, 10.8f, 14.25f, 72.3f, 123.456f, 399.99f, 400.f}) {
        PlayerSettings settings = PlayerSettings::defaults("/p");
        settings.fontSize = size;
        for (const QLocale& region : {QLocale::c(), QLocale(QLocale::German)}) {
            const QByteArray text = FormatPlayerSettings(settings, region);
            EXPECT_EQ(ParsePlayerSettings(text, "/p", region).fontSize, size)
                << size << " written as " << text.split('\r').value(1).toStdString();
        }
    }
}

TEST(PlayerSettingsWrite, DefaultsAreWrittenInThePlayersForm) {
    const QByteArray written =
        FormatPlayerSettings(PlayerSettings::defaults("/prog"), QLocale::c());
    EXPECT_EQ(written, ".VnAvant\r\n 14.25 \r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n 49152 \r\n"
                       " 16777215 \r\n 0 \r\n/prog/sonvela.wav\r\n");
}

class PlayerSettingsFile : public PlayerFixture {};

TEST_F(PlayerSettingsFile, InstallerFileIsWrittenBackWithLine7Unchanged) {
    // LocaleGuard pins the region so that written numbers use a decimal point.
    LocaleGuard region(QLocale::c());
    writeFile("sonvela.ini", InstallerForm);
    start();
    core->closeSequence();
    EXPECT_EQ(readFile("sonvela.ini"),
              ".VnAvant\r\n 14.25 \r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n49152\r\n"
              " 16777215 \r\n-2147483630 \r\nC:\\Sonvela\\sonvela.wav\r\n");
}

TEST_F(PlayerSettingsFile, ColourChosenDuringTheRunIsWrittenInNumberForm) {
    LocaleGuard region(QLocale::c());
    writeFile("sonvela.ini", InstallerForm);
    start();
    core->setInactiveColor(255);
    QFont font(".VnAvant");
    font.setPointSizeF(10.8);
    core->setDisplayFont(font);
    core->closeSequence();
    const QList<QByteArray> lines = readFile("sonvela.ini").split('\n');
    // Eleven pieces are expected: ten lines plus the empty piece after the final '\n'.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[1], " 10.8 \r");
    EXPECT_EQ(lines[2], "False\r");
    EXPECT_EQ(lines[6], " 255 \r");
}

TEST_F(PlayerSettingsFile, DecimalCommaRegionReadsBothFormsAndWritesComma) {
    LocaleGuard region(QLocale(QLocale::German));
    // In a German region both the point form and the padded comma form read as 14.25, and either
    // one is written back with a comma.
    for (const QByteArray& size : {QByteArray("14.25"), QByteArray(" 14,25 ")}) {
        QList<QByteArray> lines = InstallerForm.split('\n');
        lines[1] = size + "\r";
        writeFile("sonvela.ini", lines.join('\n'));
        FakeMediaPlayer music2, video2;
        RecordingView view2;
        // Each pass builds its own PlayerCore with fresh fakes and view, runs initialize then
        // load, and closes it so that the file is rewritten.
        PlayerCore player(dir.path(), music2, video2, view2);
        player.initialize();
        player.load();
        EXPECT_DOUBLE_EQ(view2.font.pointSizeF(), 14.25) << size.toStdString();
        player.closeSequence();
        EXPECT_EQ(readFile("sonvela.ini").split('\n').value(1), " 14,25 \r");
    }
}

TEST_F(PlayerSettingsFile, LoadAppliesSettingsAndSetsUpTheBackgroundVideo) {
    writeFile("sonvela.ini", InstallerForm);
    start();
    EXPECT_EQ(view.font.family(), ".VnAvant");
    EXPECT_TRUE(view.font.bold());
    EXPECT_EQ(view.textBackground, qint32(0x80000012));
    // The first three video calls set the URL, mute the video and stretch it, in that order.
    EXPECT_EQ(video.calls.mid(0, 3),
              QStringList({"URL=C:\\Sonvela\\sonvela.wav", "mute=true", "stretchToFit=true"}));
    EXPECT_TRUE(video.autoStart());
}

TEST_F(PlayerSettingsFile, NoSettingsFileGivesDefaultsAndAnEmptyMarker) {
    start();
    EXPECT_EQ(video.URL(), QDir(dir.path()).filePath("sonvela.wav"));
    EXPECT_EQ(view.textBackground, 0);
    // Without a settings file the marker is still created, empty, and the archive folder is made.
    EXPECT_TRUE(QFile::exists(path("sonvela.tmp")));
    EXPECT_TRUE(readFile("sonvela.tmp").isEmpty());
    EXPECT_TRUE(QFileInfo(path("sonvex")).isDir());
}

TEST_F(PlayerSettingsFile, TheRunningPlayerHoldsItsLiveSignUntilClose) {
    EXPECT_FALSE(PlayerLock::isHeld(dir.path()));
    start();
    EXPECT_TRUE(PlayerLock::isHeld(dir.path()));
    core->closeSequence();
    EXPECT_FALSE(PlayerLock::isHeld(dir.path()));
    EXPECT_FALSE(QFile::exists(path("sonvela.tmp")));
}

TEST_F(PlayerSettingsFile, MarkerCopiesTheSettingsAndGoesAtClose) {
    writeFile("sonvela.ini", InstallerForm);
    start();
    EXPECT_EQ(readFile("sonvela.tmp"), InstallerForm);
    core->closeSequence();
    EXPECT_FALSE(QFile::exists(path("sonvela.tmp")));
    EXPECT_EQ(music.calls.last(), "close");
    EXPECT_EQ(video.calls.last(), "close");
    EXPECT_FALSE(core->dropPollTimer.isActive());
}

TEST_F(PlayerSettingsFile, UnwritableSettingsFileDoesNotStopTheClose) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("sonvela.ini")); // a folder cannot be written as a file
    start();
    core->closeSequence();
    EXPECT_EQ(music.calls.last(), "close");
    EXPECT_EQ(video.calls.last(), "close");
    // Close still stops both players and removes the marker even though the settings write fails.
    EXPECT_FALSE(QFile::exists(path("sonvela.tmp")));
}

} // namespace
