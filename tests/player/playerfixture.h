#pragma once

#include "media/fakemediaplayer.h"
#include "player/playercore.h"
#include "recordingview.h"
#include "songdata/songrecord.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A player on a temporary program folder, with media test doubles and a
// recording view.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        core = std::make_unique<PlayerCore>(dir.path(), music, video, view);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList archive() const {
        return QDir(path("sonvex")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A drop file as the web page song control writes it.
    static QByteArray dropFile(const QByteArray& rawRecord, const QByteArray& musicPath) {
        return EscapeSongRecord(rawRecord) + "\r\n" + musicPath + "\r\n";
    }

    static QByteArray song(const QByteArray& title, const QByteArray& author,
                           const QList<QByteArray>& lines) {
        return BuildSongRecord(title, author, lines);
    }

    // The title line and three lines at 10, 15 and 20 s.
    static QList<QByteArray> fourLines() {
        return {"5.000000 </Title>", "10 Line one", "15 Line two", "20 Line three"};
    }

    void start() {
        core->initialize();
        core->load();
    }

    QTemporaryDir dir;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    RecordingView view;
    std::unique_ptr<PlayerCore> core;
};

// Sets the default locale for one test.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};
