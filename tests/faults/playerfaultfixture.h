#pragma once

#include "media/fakemediaplayer.h"
#include "player/playercore.h"
#include "qtprinters.h"
#include "songdata/songrecord.h"
#include "tests/player/recordingview.h"
#include "treesnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A player on the program folder "prog" of a temporary root that also holds
// a neighbour folder, so a test can see that nothing outside the program
// folder is written. Media are test doubles.
class PlayerFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("prog"));
        ASSERT_TRUE(QDir(root.path()).mkpath("neighbour/sonvex"));
        writeRooted("neighbour/sonvela.dat", "not the player's");
    }

    QString prog() const { return root.filePath("prog"); }
    QString path(const QString& name) const { return root.filePath("prog/" + name); }

    void makeCore() { core = std::make_unique<PlayerCore>(prog(), music, video, view); }
    void start() {
        if (!core)
            makeCore();
        core->initialize();
        core->load();
    }
    // Polls a few times and, while the display timer runs, shows a few
    // positions.
    void keepRunning(int polls = 3) {
        for (int i = 0; i < polls; ++i)
            core->intake().poll();
        if (!core->displayTimer.isActive())
            return;
        for (const double position : {0.0, 12.0, 1e9}) {
            music.setPosition(position);
            core->displayTick();
        }
    }
    // The close image's sequence: both media closed whatever failed before.
    void expectCloses() {
        core->closeSequence();
        EXPECT_EQ(music.calls.last(), "close");
        EXPECT_EQ(video.calls.last(), "close");
        EXPECT_FALSE(core->dropPollTimer.isActive());
    }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        writeRooted("prog/" + name, bytes);
    }
    void writeRooted(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(root.filePath(name)).absolutePath());
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size()) << name.toStdString();
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }
    QStringList archive() const {
        return QDir(path("sonvex"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    TreeSnapshot snapshot() const { return SnapshotTree(root.path()); }
    // Fails for every change under the root outside `allowed` (paths
    // relative to the program folder).
    void expectOnlyChanged(const TreeSnapshot& before, const QStringList& allowed) const {
        QStringList rooted;
        for (const QString& name : allowed)
            rooted << "prog/" + name;
        EXPECT_EQ(UnexpectedChanges(before, snapshot(), rooted), QStringList());
    }

    static QByteArray dropFile(const QByteArray& rawRecord, const QByteArray& musicPath) {
        return EscapeSongRecord(rawRecord) + "\r\n" + musicPath + "\r\n";
    }
    static QByteArray song(const QByteArray& title, const QByteArray& author = "Me") {
        return BuildSongRecord(title, author, {"5.000000 </Title>", "10 Line one", "15 Line two"});
    }

    QTemporaryDir root;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    RecordingView view;
    std::unique_ptr<PlayerCore> core;
};
