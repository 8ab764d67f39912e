#include "fileutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
        {JoinPath(root, "*.dat"), true, false}, // wildcard lookup
        {JoinPath(root, "*.wav"), false, false},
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

TEST(FileUtil, JoinPath) {
    EXPECT_EQ(JoinPath("/a/b", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(JoinPath("/a/b/", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(JoinPath("", "c.ini"), "c.ini");
}

} // namespace
