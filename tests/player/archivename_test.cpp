/*
 * Checks how ArchiveFileName turns a song title into a .dat file name under POSIX or Windows
 * naming rules, and that ArchiveFilePath keeps every such name inside the archive folder.
 */
#include "player/archivename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct NameCase {
    QString title;
    FileNameRules rules;
    QString name;
};

TEST(ArchiveFileName, PlainTitlesStayAndBadOnesBecomeSafeNames) {
    // Separators and a leading dot become underscores, Windows also replaces its refused
    // characters and prefixes reserved device names even with a trailing blank or extension, and
    // an empty title gives an empty name; ../../etc/passwd thus keeps no slash and cannot climb
    // out.
    const std::vector<NameCase> cases = {
        {QStringLiteral("Câu hát bên sông"), FileNameRules::Posix,
         QStringLiteral("Câu hát bên sông.dat")},
        {"Why? Because: yes", FileNameRules::Posix, "Why? Because: yes.dat"},
        {"Why? Because: yes", FileNameRules::Windows, "Why_ Because_ yes.dat"},
        {"../../etc/passwd", FileNameRules::Posix, "_._.._etc_passwd.dat"},
        {"..\\..\\x", FileNameRules::Windows, "_._.._x.dat"},
        {"C:\\Windows\\win", FileNameRules::Windows, "C__Windows_win.dat"},
        {"/abs/path", FileNameRules::Posix, "_abs_path.dat"},
        {"..", FileNameRules::Posix, "_..dat"},
        {".", FileNameRules::Posix, "_.dat"},
        {".hidden", FileNameRules::Posix, "_hidden.dat"},
        {"tab\there", FileNameRules::Posix, "tab_here.dat"},
        {"a\"b<c>d|e*f", FileNameRules::Windows, "a_b_c_d_e_f.dat"},
        {"con", FileNameRules::Windows, "_con.dat"},
        {"CON ", FileNameRules::Windows, "_CON .dat"}, // Windows drops the blank
        {"nul.txt", FileNameRules::Windows, "_nul.txt.dat"},
        {"CON ", FileNameRules::Posix, "CON .dat"},
        {"Console", FileNameRules::Windows, "Console.dat"},
        {"", FileNameRules::Posix, ""},
        {"", FileNameRules::Windows, ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(ArchiveFileName(c.title, c.rules), c.name) << c.title.toStdString();
}

TEST(ArchiveFileName, OverLongTitleIsShortenedToAFileName) {
    // POSIX limits count encoded bytes, so with two-byte characters the cut falls on a character
    // boundary and the name ends between 253 and 255 bytes; Windows counts UTF-16 units and
    // reaches exactly 255.
    const QString longTitle(300, QChar(u'ư')); // two bytes each in UTF-8
    const QString posix = ArchiveFileName(longTitle, FileNameRules::Posix);
    EXPECT_TRUE(posix.endsWith(".dat"));
    EXPECT_LE(QFile::encodeName(posix).size(), 255);
    EXPECT_GE(QFile::encodeName(posix).size(), 253);
    EXPECT_EQ(ArchiveFileName(longTitle, FileNameRules::Windows).size(), 255);
}

TEST(ArchiveFileName, AHugeTitleIsCutBeforeItIsMadeSafe) {
    // A megabyte title: surrogate pairs at the cut, refused characters, and a
    // name that must still come out whole and short.
    QString title = QStringLiteral("a/b") + QString(1 << 20, QChar(u'\u1ea1'));
    // An emoji surrogate pair sits near where a name would be cut, so the cut must not leave a
    // lone high surrogate before .dat.
    title.insert(254, QString::fromUcs4(U"\U0001F600"));
    for (FileNameRules rules : {FileNameRules::Posix, FileNameRules::Windows}) {
        const QString name = ArchiveFileName(title, rules);
        EXPECT_TRUE(name.startsWith("a_b"));
        EXPECT_TRUE(name.endsWith(".dat"));
        EXPECT_FALSE(name.chopped(4).back().isHighSurrogate());
        // Length is measured in encoded bytes for POSIX and in UTF-16 units for Windows.
        EXPECT_LE(rules == FileNameRules::Posix ? QFile::encodeName(name).size() : name.size(),
                  255);
    }
}

TEST(ArchiveFilePath, NeverLeavesTheArchiveFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("sonvex");
    // Each title resolves to a file whose parent is the archive folder itself, whatever dots,
    // slashes or backslashes it holds.
    for (const QString title : {"../x", "../../x", "/x", "a/../../x", "..", "\\..\\x"}) {
        const QString path = ArchiveFilePath(folder, title);
        ASSERT_FALSE(path.isEmpty()) << title.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath())
            << title.toStdString();
    }
    // An empty title gives an empty path rather than the folder.
    EXPECT_TRUE(ArchiveFilePath(folder, "").isEmpty());
}

} // namespace
