/*
 * ChooseProgramFolders decides, from the program's folder and a home folder, where shipped files
 * are read, where data is written, and whether this counts as an installation. A program folder
 * that holds the shipped files and takes new files is a build, and it serves as both. Otherwise
 * the shipped folder is share/sonvela next to the program folder's parent, or a read-only program
 * folder that holds the files, while data goes to home/sonvela. ProgramFoldersFromShipped reaches
 * the same choice starting from the shipped folder.
 */
#include "suite/programfiles.h"
#include "suite/programfolders.h"

#include "tests/faults/faultfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProgramFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    QString folder(const QString& relative) const {
        EXPECT_TRUE(QDir().mkpath(path(relative)));
        return path(relative);
    }
    // Marks a folder as holding the shipped files by creating the empty default video file in it,
    // making the folder first.
    void ship(const QString& relative) const {
        QFile video(ProgramFiles::defaultVideo(folder(relative)));
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_root;
};

TEST_F(ProgramFoldersTest, ABuildFolderKeepsEverythingBesideThePrograms) {
    ship("build");
    // A share folder above does not turn a build into an installation.
    ship("share/sonvela");
    const ProgramFolders folders = ChooseProgramFolders(path("build"), path("home"));
    EXPECT_FALSE(folders.installed);
    EXPECT_EQ(folders.shipped, path("build"));
    EXPECT_EQ(folders.data, path("build"));
    EXPECT_FALSE(QFileInfo::exists(path("home/sonvela")));
    // Nothing besides the shipped file was written into the build folder, hidden files included.
    EXPECT_EQ(QDir(path("build")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"sonvela.wav"});
}

TEST_F(ProgramFoldersTest, AnInstallationReadsItsShareFolderAndWritesToTheUsersData) {
    folder("usr/bin");
    ship("usr/share/sonvela");
    const ProgramFolders folders = ChooseProgramFolders(path("usr/bin"), path("home"));
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.shipped, path("usr/share/sonvela"));
    EXPECT_EQ(folders.data, path("home/sonvela"));
    const QFileInfo data(folders.data);
    EXPECT_TRUE(data.isDir());
    // The data folder that gets created is not readable by group or others.
    EXPECT_EQ(data.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // Asked again, the existing folder is taken as it is.
    EXPECT_EQ(ChooseProgramFolders(path("usr/bin"), path("home")).data, folders.data);
    // The song control's registration names the share folder.
    const ProgramFolders registered =
        ProgramFoldersFromShipped(path("usr/share/sonvela"), path("home"));
    EXPECT_TRUE(registered.installed);
    EXPECT_EQ(registered.shipped, folders.shipped);
    EXPECT_EQ(registered.data, folders.data);
}

TEST_F(ProgramFoldersTest, ARegisteredBuildFolderIsItsOwnDataFolder) {
    ship("build");
    const ProgramFolders folders = ProgramFoldersFromShipped(path("build"), path("home"));
    EXPECT_FALSE(folders.installed);
    EXPECT_EQ(folders.data, path("build"));
}

TEST_F(ProgramFoldersTest, AFolderThatTakesNoNewFileWritesToTheUsersData) {
    ship("unpacked");
    ImmutableFolder readOnly(path("unpacked"));
    // Where the system cannot make a folder refuse new files, the case cannot be set up and is
    // skipped.
    if (!readOnly.made())
        GTEST_SKIP() << readOnly.error().toStdString();
    const ProgramFolders folders = ChooseProgramFolders(path("unpacked"), path("home"));
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.shipped, path("unpacked"));
    EXPECT_EQ(folders.data, path("home/sonvela"));
}

TEST_F(ProgramFoldersTest, WithoutShippedFilesAnywhereTheProgramFolderServes) {
    // No shipped files and no share folder: the program folder is used for both, and the setup
    // does not count as installed.
    folder("bare");
    const ProgramFolders folders = ChooseProgramFolders(path("bare"), path("home"));
    EXPECT_FALSE(folders.installed);
    EXPECT_EQ(folders.shipped, path("bare"));
    EXPECT_EQ(folders.data, path("bare"));
}

} // namespace
