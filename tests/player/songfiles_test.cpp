/*
 * Tests the archive search helpers over a temporary folder. FindSongFiles gathers the base names
 * of .dat files in the folder and in every subfolder, skipping hidden files but not hidden
 * folders, and SortSongNames orders them with letter case aside. ListFiles and ListSubfolders
 * filter by the Normal or Hidden attribute. touch makes the parent folders and then an empty file.
 */
#include "player/songfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SongFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void touch(const QString& name) {
        const QString file = dir.filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QStringList find() {
        QStringList list;
        FindSongFiles(dir.path(), list);
        SortSongNames(list);
        return list;
    }

    QTemporaryDir dir;
};

TEST_F(SongFilesTest, ListsSongsOfEveryFolderButNotHiddenFiles) {
    for (const char* name : {"b.dat", "A.dat", "notes.txt", "x.dat.bak", ".secret.dat", "sub/x.dat",
                             "sub/deeper/b.dat", ".hidden/h.dat", "sub/.h2/y.dat"})
        touch(name);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    // folder.dat is a folder, and notes.txt and x.dat.bak do not end in .dat, so none of them is
    // listed. .secret.dat is a hidden file and is skipped, while .hidden/ and sub/.h2/ are still
    // searched.
    EXPECT_EQ(find(), QStringList({"A", "b", "b", "h", "x", "y"}));
}

TEST_F(SongFilesTest, EmptyAndMissingArchivesGiveNothing) {
    EXPECT_TRUE(find().isEmpty());
    QStringList list;
    FindSongFiles(dir.filePath("missing"), list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(ListFiles(dir.filePath("missing/*.dat"), 0).isEmpty());
}

TEST_F(SongFilesTest, ListFilesAndSubfoldersFollowTheAttributes) {
    for (const char* name : {"a.dat", ".h.dat", "sub/z.dat", ".hid/z.dat"})
        touch(name);
    const QString prefix = dir.path() + "/";
    auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    EXPECT_EQ(sorted(ListFiles(prefix + "*.dat", SongFiles::Normal)), QStringList({"a.dat"}));
    EXPECT_EQ(sorted(ListFiles(prefix + "*.dat", SongFiles::Hidden)),
              QStringList({".h.dat", "a.dat"}));
    EXPECT_EQ(sorted(ListSubfolders(dir.path(), SongFiles::Normal, false)), QStringList({"sub"}));
    EXPECT_EQ(sorted(ListSubfolders(dir.path(), SongFiles::Hidden, false)),
              QStringList({".hid", "sub"}));
    // Passing true gives full paths instead of bare names.
    EXPECT_EQ(sorted(ListSubfolders(dir.path(), SongFiles::Hidden, true)),
              QStringList({prefix + ".hid", prefix + "sub"}));
}

TEST_F(SongFilesTest, AFolderLinkedBackIsSearchedOnce) {
    touch("sub/x.dat");
    // sub/back links to the root, so following it would find x again. A single x shows the loop is
    // cut.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("sub/back")));
    EXPECT_EQ(find(), QStringList({"x"}));
}

TEST(SortSongNames, SortsAlphabeticallyLetterCaseAside) {
    QStringList names = {"b", "C", "a", "B", "Đêm", "ca"};
    SortSongNames(names);
    // B and b both sort between a and C, and ca comes before Đêm.
    EXPECT_EQ(names, QStringList({"a", "B", "b", "C", "ca", "Đêm"}));
}

} // namespace
