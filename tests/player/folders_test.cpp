/*
 * Checks where the player core finds and writes its files. With separate folders, it reads shipped
 * files such as the default video from one folder and reads and writes its own files in the other,
 * leaving the shipped folder unchanged. With a single folder, both are the same. Each installed
 * test builds fresh temporary folders, puts the default video in the shipped one, and hands both
 * to PlayerCore with fake media players and a recording view.
 */
#include "media/fakemediaplayer.h"
#include "player/mainwindow.h"
#include "recordingview.h"
#include "songdata/songrecord.h"
#include "suite/programfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lists every entry, hidden ones included but not . and .., sorted by name, so two listings
// compare equal only while the folder's contents are unchanged.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A fatal assertion in a void helper ends only this helper on failure; the calling test goes
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Installed: the shipped files in one folder, the written ones in another.
class InstalledFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.isValid() && data.isValid());
        Write(ProgramFiles::defaultVideo(shipped.path()), "video");
        folders = {shipped.path(), data.path(), true};
    }

    QTemporaryDir shipped;
    QTemporaryDir data;
    ProgramFolders folders;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    RecordingView view;
};

TEST_F(InstalledFolders, ThePlayerReadsShippedFilesAndWritesInItsDataFolder) {
    // An escaped song record, then a CRLF and the path of its music file, as the drop file holds
    // them.
    const QByteArray drop =
        EscapeSongRecord(BuildSongRecord("Rain", "Me", {"5.000000 </Title>", "10 Line one"})) +
        "\r\n/music/rain.mid\r\n";
    Write(ProgramFiles::dropFile(data.path()), drop);
    const QStringList shippedBefore = Entries(shipped.path());

    PlayerCore core(folders, music, video, view);
    EXPECT_EQ(core.programFolder(), data.path());
    EXPECT_EQ(core.shippedFolder(), shipped.path());
    core.initialize();
    core.load();
    // The default video is the shipped one; the song came from the data folder.
    EXPECT_EQ(core.settings().backgroundVideo, ProgramFiles::defaultVideo(shipped.path()));
    EXPECT_EQ(video.URL(), ProgramFiles::defaultVideo(shipped.path()));
    EXPECT_EQ(music.URL(), "/music/rain.mid");
    EXPECT_TRUE(QFile::exists(core.markerPath()));
    EXPECT_TRUE(core.markerPath().startsWith(data.path()));
    // Loading consumes the drop file: the song is archived under its title and the drop file is
    // gone afterwards.
    EXPECT_TRUE(QFile::exists(ProgramFiles::archive(data.path()) + "/Rain.dat"));
    EXPECT_FALSE(QFile::exists(ProgramFiles::dropFile(data.path())));
    core.closeSequence();
    EXPECT_TRUE(QFile::exists(ProgramFiles::settings(data.path())));
    EXPECT_EQ(Entries(shipped.path()), shippedBefore);
}

TEST_F(InstalledFolders, SettingsInTheDataFolderAreRead) {
    PlayerSettings settings = PlayerSettings::defaults(shipped.path());
    settings.fontSize = 33;
    ASSERT_TRUE(WritePlayerSettings(ProgramFiles::settings(data.path()), settings));
    PlayerCore core(folders, music, video, view);
    core.initialize();
    core.load();
    EXPECT_EQ(core.settings().fontSize, 33);
    core.unload();
}

TEST(PortableFolders, OneFolderIsBothAsBefore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    RecordingView view;
    PlayerCore core(dir.path(), music, video, view);
    EXPECT_EQ(core.programFolder(), dir.path());
    EXPECT_EQ(core.shippedFolder(), dir.path());
    EXPECT_EQ(core.settings().backgroundVideo, ProgramFiles::defaultVideo(dir.path()));
}

} // namespace
