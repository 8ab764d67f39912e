// sonvela-song run as a user runs it: arguments in, files, output, messages
// and exit status out.
#include "songdata/tcvn3.h"
#include "tests/lyricformats/midibuilder.h"
#include "tests/support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Result of one run of the tool; status stays -1 when the run timed out or did not exit normally.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// TCVN3 bytes of a UTF-8 literal, the form that song files and TCVN3 texts hold.
QByteArray tcvn3(const char* utf8) {
    return Tcvn3::fromUnicode(QString::fromUtf8(utf8));
}

// Each test gets its own empty temporary folder, and the tool runs inside it, so bare file names
// in the arguments land there.
struct SongTool : ::testing::Test {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // LC_ALL picks the region the tool formats numbers in, and the default C.UTF-8 writes a full
    // stop; a run that takes longer than 60 seconds yields the default ToolRun.
    ToolRun run(const QStringList& arguments, const QString& locale = "C.UTF-8") const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        process.start(SONVELA_SONG_TOOL, arguments);
        if (!process.waitForFinished(60000))
            return {};
        // A crash reports -1 rather than whatever exit code the process left.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Hidden and system entries are listed too, so a temporary file left by a failed run shows up
    // when the lists are compared.
    QStringList everything() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// Two timed lines, the second with one decimal digit, which LRC output widens to two (12.50).
const QByteArray kLrc = QString::fromUtf8("[ti:Câu hát]\n[ar:Me]\n[00:10.00]Chiều về\n"
                                          "[00:12.5]x\n")
                            .toUtf8();
// The SVL form of kLrc: fields split by '|', title and lyrics in TCVN3, a title line at 5 seconds,
// then one "time lyric" field per line and a closing '%'.
const QByteArray kSongFile =
    "SVL10|" + tcvn3("Câu hát") + "|Me|5.000000 </Title>|10 " + tcvn3("Chiều về") + "|12.5 x|%";

// At 480 ticks per quarter and 500000 µs per quarter, 480 ticks last 0.5 s; event times are
// deltas, so "\Hel" lands at 960 ticks (1 s), "lo" at 1200 joins it into Hello, and "/World"
// begins a new line at 1440 ticks (1.5 s), while the two @T texts give the title and the author.
QByteArray karaoke() {
    return MidiFile(1, 480,
                    {MidiTrack().tempo(0, 500000), MidiTrack()
                                                       .text(0, "@TRain")
                                                       .text(0, "@TMe")
                                                       .text(960, "\\Hel")
                                                       .text(240, "lo")
                                                       .text(240, "/World")});
}

TEST_F(SongTool, ConvertsEachWay) {
    struct Case {
        QString in;
        QByteArray inBytes;
        QString out;
        QByteArray outBytes;
    };
    // Names that shells and globs treat specially, and Vietnamese ones.
    const QString odd = QString::fromUtf8("Bài hát [1] *?'\" ");
    // LRC and TXT output end every line with CR LF, TXT output keeps only the lyrics, a plain-text
    // input gets times of 0, an empty title and author, and loses its blank line, and extensions
    // match in any letter case.
    const Case cases[] = {
        {odd + "a.lrc", kLrc, odd + "a.svl", kSongFile},
        {"b.svl", kSongFile, "b.lrc",
         QString::fromUtf8("[ti:Câu hát]\r\n[ar:Me]\r\n[00:10.00]Chiều về\r\n[00:12.50]x\r\n")
             .toUtf8()},
        {"c.SVL", kSongFile, "c.txt", QString::fromUtf8("Chiều về\r\nx\r\n").toUtf8()},
        {"d.lrc", kLrc, "d.TXT", QString::fromUtf8("Chiều về\r\nx\r\n").toUtf8()},
        {"e.txt", "line one\n\nline two", "e.svl",
         "SVL10|||5.000000 </Title>|0 line one|0 line two|%"},
        {"f.txt", tcvn3("Chiều về\nđây"), "f.lrc",
         QString::fromUtf8("[00:00.00]Chiều về\r\n[00:00.00]đây\r\n").toUtf8()},
        {"g.kar", karaoke(), "g.svl", "SVL10|Rain|Me|1.000000 </Title>|1 Hello|1.5 World|%"},
        {"h.kar", karaoke(), "h.lrc",
         "[ti:Rain]\r\n[ar:Me]\r\n[00:01.00]Hello\r\n[00:01.50]World\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString() + " -> " + c.out.toStdString());
        WriteFileBytes(path(c.in), c.inBytes);
        // QProcess hands each argument to the tool directly, without a shell, so the odd
        // characters in the names reach it unchanged.
        const ToolRun r = run({"convert", c.in, c.out});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, "");
        // A successful conversion prints nothing on either stream.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(ReadFileBytes(path(c.out)), c.outBytes);
    }
}

TEST_F(SongTool, StampsInTheRegionsDecimalSeparator) {
    WriteFileBytes(path("a.lrc"), "[00:12.50]x");
    ASSERT_EQ(run({"convert", "a.lrc", "a.svl"}, "vi_VN.UTF-8").status, 0);
    // In vi_VN the decimal separator is a comma, so 12.5 is written as "12,5", and the C-region
    // run that follows still reads it as 12.5.
    EXPECT_EQ(ReadFileBytes(path("a.svl")), "SVL10|||5.000000 </Title>|12,5 x|%");
    // Read back in a region with a full stop.
    ASSERT_EQ(run({"convert", "a.svl", "b.lrc"}).status, 0);
    EXPECT_EQ(ReadFileBytes(path("b.lrc")), "[00:12.50]x\r\n");
}

TEST_F(SongTool, InfoTellsWhatTheSongHolds) {
    WriteFileBytes(path("a.lrc"), kLrc);
    WriteFileBytes(path("a.svl"), kSongFile);
    WriteFileBytes(path("a.txt"), tcvn3("Chiều\nvề"));
    WriteFileBytes(path("a.kar"), karaoke());
    struct Case {
        QStringList arguments;
        QString out;
    };
    // Lines counts only lyric lines, not the title line, and Duration is the last line's time;
    // every input but the SVL one adds an Encoding line, and a KAR input also names its own full
    // path as the music.
    const Case cases[] = {
        {{"info", "a.lrc"},
         QString::fromUtf8("Title: Câu hát\nAuthor: Me\nLines: 2\n"
                           "Duration: 00:12.50\n"
                           "Encoding: utf-8 (guessed, confidence 1.00)\n")},
        {{"info", "a.svl"},
         QString::fromUtf8("Title: Câu hát\nAuthor: Me\nLines: 2\nDuration: 00:12.50\n")},
        {{"info", "--encoding", "tcvn3", "a.txt"},
         QString::fromUtf8("Title: \nAuthor: \nLines: 2\n"
                           "Duration: none (the lines have no times)\nEncoding: tcvn3 (chosen)\n")},
        {{"info", "a.kar"},
         "Title: Rain\nAuthor: Me\nLines: 2\nDuration: 00:01.50\n"
         "Encoding: utf-8 (guessed, confidence 1.00)\nMusic: " +
             path("a.kar") + "\n"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.arguments);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// Exit status 2 marks a misuse of the command line, and 1 marks a file, or its content, that
// cannot be used.
TEST_F(SongTool, EveryFailureSaysWhyInOneLineAndWritesNothing) {
    WriteFileBytes(path("good.lrc"), kLrc);
    WriteFileBytes(path("good.svl"), kSongFile);
    WriteFileBytes(path("broken.lrc"), "[00:01]a\n[1:xx]b\n");
    WriteFileBytes(path("chinese.lrc"), QString::fromUtf8("[00:01]中").toUtf8());
    WriteFileBytes(path("notes.kar"), MidiFile(0, 480, {MidiTrack().event(0, "\x90\x3C\x40")}));
    WriteFileBytes(path("existing.svl"), "OLD");
    WriteFileBytes(path("target.svl"), "OLD");
    // link.svl is a symbolic link to target.svl, so writing through it would change target.svl.
    ASSERT_TRUE(QFile::link(path("target.svl"), path("link.svl")));
    ASSERT_TRUE(QDir().mkdir(path("folder.lrc")));
    // same.lrc reaches good.lrc through a link, so the tool must treat the two names as one file.
    ASSERT_TRUE(QFile::link(path("good.lrc"), path("same.lrc")));
    // Snapshot of every entry, hidden ones included, used at the end to prove that no failure left
    // a file behind or removed one.
    const QStringList before = everything();

    struct Case {
        QStringList arguments;
        int status;
        const char* says;
    };
    // broken.lrc and chinese.lrc both aim at existing.svl, which must keep its OLD bytes; the 中
    // failure is reported against the file being written, not the one read.
    const Case cases[] = {
        {{"convert", "song.doc", "out.svl"}, 2, "\"song.doc\": unknown extension"},
        {{"convert", "good.lrc", "out.doc"},
         2,
         "\"out.doc\": songs are written as .svl, .lrc, "
         ".txt only"},
        {{"convert", "good.lrc", "out.kar"}, 2, "\"out.kar\": songs are written as"},
        {{"convert", "missing.lrc", "out.svl"}, 1, "\"missing.lrc\": it does not exist"},
        {{"convert", "folder.lrc", "out.svl"}, 1, "\"folder.lrc\": it is not a regular file"},
        {{"convert", "broken.lrc", "existing.svl"},
         1,
         "\"broken.lrc\": line 2: broken time stamp \"[1:xx]\""},
        {{"convert", "chinese.lrc", "existing.svl"}, 1, "\"existing.svl\": line 1: U+4E2D \"中\""},
        {{"convert", "notes.kar", "out.lrc"}, 1, "\"notes.kar\": no lyrics"},
        {{"convert", "good.lrc", "no/such/out.svl"}, 1, "its folder is missing"},
        {{"convert", "good.lrc", "link.svl"}, 1, "\"link.svl\": it is a symbolic link"},
        {{"convert", "good.lrc", "good.lrc"}, 2, "\"good.lrc\" is both the song read and"},
        {{"convert", "good.lrc", "same.lrc"}, 2, "is both the song read and the song written"},
        {{"convert", "good.lrc"}, 2, "expected 2 file names, got 1"},
        {{"convert", "a.lrc", "b.svl", "c.txt"}, 2, "expected 2 file names, got 3"},
        {{"convert", "--encoding", "klingon", "good.lrc", "out.svl"},
         2,
         "unknown encoding \"klingon\""},
        {{"convert", "--encoding", "utf-8", "good.svl", "out.lrc"},
         2,
         "\"good.svl\": --encoding does not apply to a song file"},
        {{"convert", "--bogus", "good.lrc", "out.svl"}, 2, "Unknown option 'bogus'"},
        {{"info", "missing.kar"}, 1, "\"missing.kar\": it does not exist"},
        {{"info"}, 2, "expected 1 file name, got 0"},
        {{"frobnicate", "x"}, 2, "unknown command \"frobnicate\""},
        {{"web", "good.lrc", "a.mp3"}, 2, "expected 3 file names, got 2"},
        {{"web", "missing.lrc", "a.mp3", "out.htm"}, 1, "\"missing.lrc\": it does not exist"},
        {{"web", "chinese.lrc", "a.mp3", "out.htm"}, 1, "U+4E2D \"中\""},
        {{"web", "good.lrc", "javascript:x()", "out.htm"}, 1, "neither a file nor an http"},
        {{"web", "--copy-music", "good.lrc", "missing.mp3", "out.htm"}, 1, "it is not a file"},
        {{"web", "--copy-music", "good.lrc", "http://h/a.mp3", "out.htm"}, 1, "only a music file"},
        {{"web", "good.lrc", "a.mp3", "link.svl"}, 1, "symbolic link"},
        {{"web", "good.lrc", "a.mp3", "good.lrc"}, 2, "is both the song read and the page"},
        {{"web", "good.lrc", "good.svl", "good.svl"}, 2, "is both the music and the page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun r = run(c.arguments);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.startsWith("sonvela-song: ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        // Exactly one line on standard error, ended by its newline.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_EQ(r.out, "");
    }
    // No run added or removed an entry, and neither the overwrite targets nor the input changed.
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(ReadFileBytes(path("existing.svl")), "OLD");
    EXPECT_EQ(ReadFileBytes(path("target.svl")), "OLD");
    EXPECT_EQ(ReadFileBytes(path("good.lrc")), kLrc);
}

TEST_F(SongTool, TheTextsEncodingCanBeChosenAndAnUnsureGuessIsNoted) {
    const QByteArray tcvn3Text = tcvn3("Việt Nam đẹp");
    WriteFileBytes(path("a.txt"), tcvn3Text);
    // The bytes are TCVN3, but the chosen encoding wins, so each byte is read as its Windows-1258
    // letter.
    ToolRun r = run({"convert", "--encoding", "windows-1258", "a.txt", "a.lrc"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "");
    // The bytes taken as Windows-1258 letters, as asked.
    EXPECT_EQ(ReadFileBytes(path("a.lrc")),
              QString::fromUtf8("[00:00.00]Vi\u00D6t Nam \u00AE\u00D1p\r\n").toUtf8());

    // Curly quotes read alike in TCVN3 and Windows-1258: a guess worth a note.
    WriteFileBytes(path("b.txt"), "\x93Hi\x94");
    // Without --encoding the tool guesses; an unsure guess still converts with status 0 and leaves
    // a single note line on standard error.
    r = run({"convert", "b.txt", "b.lrc"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "sonvela-song: note: \"b.txt\" was read as tcvn3 (a guess; --encoding names "
                     "another)\n");
    EXPECT_EQ(ReadFileBytes(path("b.lrc")), QString::fromUtf8("[00:00.00]“Hi”\r\n").toUtf8());
}

TEST_F(SongTool, WebWritesASingingPageAndCanCopyItsMusic) {
    WriteFileBytes(path("song.svl"), kSongFile);
    const QString odd = QString::fromUtf8("Bài [1] *?'\" ");
    WriteFileBytes(path("music/" + odd + ".mp3"), "ID3 music");

    ToolRun r = run({"web", "song.svl", "music/" + odd + ".mp3", odd + ".htm"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err + r.out, "");
    QByteArray page = ReadFileBytes(path(odd + ".htm"));
    // The page refers to the music by its path relative to the page, each UTF-8 byte of the
    // brackets, asterisk, quote marks, spaces and accented letter percent-encoded.
    EXPECT_TRUE(page.contains("src=\"music/B%C3%A0i%20%5B1%5D%20%2A%3F%27%22%20.mp3\""));
    EXPECT_TRUE(page.contains(QString::fromUtf8("<h1 id=\"title\">Câu hát</h1>").toUtf8()));

    r = run({"web", "--copy-music", "song.svl", "music/" + odd + ".mp3", "site/page.htm"});
    // With --copy-music the page's folder must already exist, and the failed run creates nothing.
    EXPECT_EQ(r.status, 1) << "no folder site/ yet";
    EXPECT_FALSE(QFileInfo::exists(path("site")));
    QDir().mkdir(path("site"));
    r = run({"web", "--copy-music", "song.svl", "music/" + odd + ".mp3", "site/page.htm"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The music is copied beside the page under its own name, and the src becomes that bare name.
    EXPECT_EQ(ReadFileBytes(path("site/" + odd + ".mp3")), "ID3 music");
    EXPECT_TRUE(ReadFileBytes(path("site/page.htm"))
                    .contains("src=\"B%C3%A0i%20%5B1%5D%20%2A%3F%27%22%20.mp3\""));
}

TEST_F(SongTool, UsageListsEveryCommand) {
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* line :
         {"sonvela-song convert [--encoding NAME] IN OUT",
          "sonvela-song info [--encoding NAME] FILE",
          "sonvela-song web [--encoding NAME] [--copy-music] SONG MUSIC OUT", "windows-1258"})
        EXPECT_TRUE(help.out.contains(QLatin1String(line))) << help.out.toStdString();
    const ToolRun bare = run({});
    EXPECT_EQ(bare.status, 2);
    // With no arguments the same usage text goes to standard error with status 2, while --help
    // writes it to standard output with status 0.
    EXPECT_EQ(bare.err, help.out);
}

} // namespace
