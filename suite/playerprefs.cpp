/*
 * Reads and writes the player's JSON prefs: a lyric offset and per-title keys, ordered from the
 * oldest change to the latest. Reading clamps numbers and drops entries it cannot read. Both
 * setSongKey and the parser keep one entry per title and at most kMaxSongs entries, dropping the
 * oldest. Titles are stored as hex, so any bytes pass through JSON.
 */
#include "suite/playerprefs.h"

#include "common/wholefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString OffsetName = QStringLiteral("lyricOffsetMs");
const QString SongKeysName = QStringLiteral("songKeys");
const QString TitleName = QStringLiteral("title");
const QString KeyName = QStringLiteral("key");

// A JSON number as an integer in [low, high]; nothing for anything else.
std::optional<int> ReadInteger(const QJsonValue& value, int low, int high) {
    // Only a JSON number passes; a string such as "3" or a missing value gives nothing, so the
    // caller's default holds.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::isnan(number))
        return std::nullopt;
    // Clamping comes before rounding, so an offset of 5000 reads as 1000, and lround turns a key
    // of 2.5 into 3.
    return int(std::lround(std::clamp(number, double(low), double(high))));
}

// The title's bytes from their hex text; nothing unless the whole text is
// hex digits in pairs.
std::optional<QByteArray> ReadTitle(const QJsonValue& value) {
    const QString hex = value.toString();
    // An odd length, or more than 512 hex digits (256 bytes), is refused before the scan.
    if (hex.isEmpty() || hex.size() % 2 != 0 || hex.size() > 2 * PlayerPrefs::kMaxTitleBytes)
        return std::nullopt;
    const bool allHex = std::all_of(hex.begin(), hex.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!allHex)
        return std::nullopt;
    return QByteArray::fromHex(hex.toLatin1());
}

bool Rememberable(const QByteArray& title) {
    return !title.isEmpty() && title.size() <= PlayerPrefs::kMaxTitleBytes;
}

} // namespace

int PlayerPrefs::songKey(const QByteArray& title) const {
    const auto found = std::find_if(songKeys.begin(), songKeys.end(),
                                    [&](const SongKey& song) { return song.title == title; });
    return found == songKeys.end() ? 0 : found->key;
}

bool PlayerPrefs::setSongKey(const QByteArray& title, int key) {
    key = std::clamp(key, kMinKey, kMaxKey);
    // Clamping comes first, so setting 9 on a title already at 6 reports no change.
    if (!Rememberable(title) || songKey(title) == key)
        return false;
    // The old entry is removed and the new one is appended, which makes the title the latest
    // change; key 0 only removes it.
    songKeys.removeIf([&](const SongKey& song) { return song.title == title; });
    if (key != 0)
        songKeys.append({title, key});
    // Past the limit the front entries, the ones unchanged longest, are dropped; 1001 entries lose
    // the first.
    if (songKeys.size() > kMaxSongs)
        songKeys.remove(0, songKeys.size() - kMaxSongs);
    return true;
}

void PlayerPrefs::setLyricOffsetMs(int ms) {
    lyricOffsetMs = std::clamp(ms, kMinLyricOffsetMs, kMaxLyricOffsetMs);
}

PlayerPrefs ParsePlayerPrefs(const QByteArray& content) {
    PlayerPrefs prefs;
    const QJsonObject root = QJsonDocument::fromJson(content).object();
    prefs.lyricOffsetMs = ReadInteger(root.value(OffsetName), PlayerPrefs::kMinLyricOffsetMs,
                                      PlayerPrefs::kMaxLyricOffsetMs)
                              .value_or(0);

    // From the latest change back: the latest entry of a title holds, and
    // the oldest songs beyond the limit are left out.
    const QJsonArray entries = root.value(SongKeysName).toArray();
    QSet<QByteArray> seen;
    QList<PlayerPrefs::SongKey> kept;
    // Walking backwards, the first readable entry met for a title is its latest. An entry with an
    // unreadable title or key is skipped without marking the title, so an older readable entry
    // still counts.
    for (auto it = entries.end(); it != entries.begin() && kept.size() < PlayerPrefs::kMaxSongs;) {
        const QJsonObject entry = (*--it).toObject();
        const std::optional<QByteArray> title = ReadTitle(entry.value(TitleName));
        const std::optional<int> key =
            ReadInteger(entry.value(KeyName), PlayerPrefs::kMinKey, PlayerPrefs::kMaxKey);
        if (!title || !key || seen.contains(*title))
            continue;
        seen.insert(*title);
        // A key-0 entry still marks its title as seen, so an older nonzero key is not brought
        // back.
        if (*key != 0)
            kept.append({*title, *key});
    }
    // Reversing restores the oldest-first order.
    std::reverse(kept.begin(), kept.end());
    prefs.songKeys = std::move(kept);
    return prefs;
}

QByteArray FormatPlayerPrefs(const PlayerPrefs& prefs) {
    QJsonArray songs;
    for (const PlayerPrefs::SongKey& song : prefs.songKeys)
        songs.append(
            QJsonObject{{TitleName, QString::fromLatin1(song.title.toHex())}, {KeyName, song.key}});
    const QJsonObject root{{OffsetName, prefs.lyricOffsetMs}, {SongKeysName, songs}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

PlayerPrefs ReadPlayerPrefs(const QString& path) {
    const std::optional<QByteArray> content = ReadWholeFile(path, PlayerPrefs::kMaxFileBytes);
    return content ? ParsePlayerPrefs(*content) : PlayerPrefs();
}

bool WritePlayerPrefs(const QString& path, const PlayerPrefs& prefs) {
    return WriteWholeFile(path, FormatPlayerPrefs(prefs));
}
