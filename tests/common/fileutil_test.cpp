/*
 * Tests the path helpers against a real temporary folder. FileExists and FolderExists take names
 * literally and tell files, folders, hidden and missing entries apart. IsInsideWithoutLinks
 * refuses any path that crosses a symbolic link or leaves the root. JoinPath puts exactly one
 * separator between its parts.
 */
#include "common/fileutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file, which the QFile closes on return; a failed ASSERT_TRUE here leaves only
// this helper, not the calling test.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(FileUtil, FileAndFolderLookups) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    touch(root + "/song.dat");
    touch(root + "/.hidden.dat");
    QDir(root).mkdir("sonvex");
    QFile readOnly(root + "/locked.ini");
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    // Leaves the file readable by its owner only, so the table shows that a file still counts when
    // it cannot be written.
    readOnly.setPermissions(QFileDevice::ReadOwner);

    struct Case {
        QString path;
        bool file;
        bool folder;
    };
    const Case cases[] = {
        {JoinPath(root, "song.dat"), true, false},
        {JoinPath(root, "locked.ini"), true, false},   // read-only counts
        {JoinPath(root, ".hidden.dat"), false, false}, // hidden does not
        {JoinPath(root, "sonvex"), false, true},
        {JoinPath(root, "missing.dat"), false, false},
        // Names are literal: no pattern matching.
        {JoinPath(root, "*.dat"), false, false},
        {JoinPath(root, "s?ng.dat"), false, false},
        {JoinPath(root, "[s]ong.dat"), false, false},
        {JoinPath(root, "nofolder/song.dat"), false, false},
        {JoinPath(root, "nofolder/*.dat"), false, false},
        {QString(), false, false},
        {QString(QChar(0)) + "bad", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(FolderExists(c.path), c.folder) << c.path.toStdString();
    }
}

TEST(FileUtil, NamesHoldingPatternCharactersAreFoundAsTheyAre) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each name must be absent before touch and present after it, so ?, *, [, ] and % in a name
    // are matched as plain characters.
    for (const QString name : {"Why? [live].dat", "A*[b].dat", "50% off.dat", "a]b[.dat"}) {
        const QString path = JoinPath(dir.path(), name);
        EXPECT_FALSE(FileExists(path)) << name.toStdString();
        touch(path);
        EXPECT_TRUE(FileExists(path)) << name.toStdString();
    }
}

TEST(FileUtil, InsideWithoutLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    QDir(root).mkpath("sonvex/sub");
    QDir(root).mkpath("elsewhere");
    touch(root + "/sonvex/song.dat");
    ASSERT_TRUE(QFile::link(root + "/elsewhere", root + "/sonvex/linked"));
    ASSERT_TRUE(QFile::link(root + "/elsewhere/x", root + "/sonvex/dangling.dat"));
    ASSERT_TRUE(QFile::link(root + "/sonvex/song.dat", root + "/sonvex/alias.dat"));

    struct Case {
        QString path;
        bool inside;
    };
    const Case cases[] = {
        {"sonvex/song.dat", true},        {"sonvex/new.dat", true},
        {"sonvex/sub/new.dat", true},     {"sonvex/missing/new.dat", true},
        {"sonvex/dangling.dat", false},   {"sonvex/alias.dat", false},
        {"sonvex/linked/new.dat", false}, {"sonvex/../../outside.dat", false},
        {"/etc/passwd", false},           {".", false},
    };
    // Paths are relative to root. A link anywhere on the path, a link as the last part, or a ..
    // that leads out all give false. Folders that do not exist yet still give true.
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideWithoutLinks(root, c.path), c.inside) << c.path.toStdString();
    // The archive folder itself replaced by a link.
    QDir(root + "/sonvex").removeRecursively();
    // Replaces the whole sonvex folder with a link, so even the first part of the path is a link.
    ASSERT_TRUE(QFile::link(root + "/elsewhere", root + "/sonvex"));
    EXPECT_FALSE(IsInsideWithoutLinks(root, "sonvex/song.dat"));
}

TEST(FileUtil, JoinPath) {
    EXPECT_EQ(JoinPath("/a/b", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(JoinPath("/a/b/", "c.ini"), "/a/b/c.ini");
    // With an empty base the name comes back alone, with no leading separator.
    EXPECT_EQ(JoinPath("", "c.ini"), "c.ini");
}

} // namespace
