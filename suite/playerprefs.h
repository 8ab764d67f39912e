#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The player's own choices kept between runs in sonvela-prefs.json, beside
// the ten lines of sonvela.ini: the lyric offset and the key each song was
// last sung in, by its title (TCVN3 bytes, any bytes at all).
//
// The file is JSON: {"lyricOffsetMs": 200, "songKeys": [{"title": "<the
// title's bytes in hex>", "key": -2}, ...]}, the song changed longest ago
// first.
struct PlayerPrefs {
    static constexpr int kMinKey = -6;
    static constexpr int kMaxKey = 6;
    static constexpr int kMinLyricOffsetMs = -1000;
    static constexpr int kMaxLyricOffsetMs = 1000;
    // Longer titles are not remembered, and only this many songs, so that
    // the file stays small whatever songs arrive.
    static constexpr qsizetype kMaxTitleBytes = 256;
    static constexpr qsizetype kMaxSongs = 1000;
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    struct SongKey {
        QByteArray title;
        int key = 0;
        bool operator==(const SongKey&) const = default;
    };

    int lyricOffsetMs = 0;
    QList<SongKey> songKeys; // the song changed longest ago first

    // The key remembered for `title`; 0 when none is.
    int songKey(const QByteArray& title) const;
    // Remembers `key` (clamped) for `title` as its latest change; key 0
    // forgets the title. An empty or too long title is not remembered.
    // False when nothing changed.
    bool setSongKey(const QByteArray& title, int key);
    void setLyricOffsetMs(int ms); // clamped

    bool operator==(const PlayerPrefs&) const = default;
};

// The choices the file's bytes hold. Whatever cannot be read gives its
// default (offset 0, no keys); a number out of range is clamped.
PlayerPrefs ParsePlayerPrefs(const QByteArray& content);
QByteArray FormatPlayerPrefs(const PlayerPrefs& prefs);

// Reads the file; a missing, unreadable or oversized one gives the defaults.
PlayerPrefs ReadPlayerPrefs(const QString& path);
// Replaces the file, whole or not at all. False when it cannot be written.
bool WritePlayerPrefs(const QString& path, const PlayerPrefs& prefs);
