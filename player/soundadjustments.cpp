/*
 * Carries out the singer's steps on the music player and the core's lyric offset, and shows a note
 * for each. A step asks for the current value plus or minus one step, and its note is built from
 * the value read back afterwards. When the core reports new music, the title's saved key is
 * applied and tempo and voice removal start afresh. Key and offset changes are written to the
 * prefs file.
 */
#include "player/soundadjustments.h"

#include "media/mediaplayer.h"
#include "player/playercore.h"
#include "player/playerview.h"

// The prefs' ranges must equal the player's and the core's, so a value kept in the file is one
// they also allow.
static_assert(PlayerPrefs::kMinKey == MediaPlayer::kMinKey &&
              PlayerPrefs::kMaxKey == MediaPlayer::kMaxKey);
static_assert(PlayerPrefs::kMinLyricOffsetMs == PlayerCore::kMinLyricOffsetMs &&
              PlayerPrefs::kMaxLyricOffsetMs == PlayerCore::kMaxLyricOffsetMs);

SoundAdjustments::SoundAdjustments(const QString& prefsPath, MediaPlayer& music, PlayerCore& core,
                                   PlayerView& view, QObject* parent)
    : QObject(parent), m_prefsPath(prefsPath), m_music(music), m_core(core), m_view(view),
      m_prefs(ReadPlayerPrefs(prefsPath)) {
    // The saved offset is on the core before any song starts.
    m_core.setLyricOffsetMs(m_prefs.lyricOffsetMs);
    connect(&m_core, &PlayerCore::musicStarted, this, &SoundAdjustments::songStarted);
}

int SoundAdjustments::key() const {
    return m_music.key();
}

int SoundAdjustments::tempo() const {
    return m_music.tempo();
}

bool SoundAdjustments::voiceRemoval() const {
    return m_music.voiceRemoval();
}

int SoundAdjustments::lyricOffsetMs() const {
    return m_core.lyricOffsetMs();
}

void SoundAdjustments::apply(Step step) {
    switch (step) {
    case Step::KeyDown:
        setKey(key() - kKeyStep);
        break;
    case Step::KeyUp:
        setKey(key() + kKeyStep);
        break;
    case Step::TempoDown:
        // Tempo is set straight on the player and never saved, unlike key and offset.
        m_music.setTempo(tempo() - kTempoStep);
        break;
    case Step::TempoUp:
        m_music.setTempo(tempo() + kTempoStep);
        break;
    case Step::TempoReset:
        m_music.setTempo(100);
        break;
    case Step::VoiceRemoval:
        m_music.setVoiceRemoval(!voiceRemoval());
        break;
    case Step::OffsetDown:
        setLyricOffset(lyricOffsetMs() - kOffsetStepMs);
        break;
    case Step::OffsetUp:
        setLyricOffset(lyricOffsetMs() + kOffsetStepMs);
        break;
    case Step::OffsetReset:
        setLyricOffset(0);
        break;
    }
    // At a limit the note shows again, so the singer sees where it stops.
    m_view.showNotice(noteFor(step));
    emit changed();
}

QString SoundAdjustments::noteFor(Step step) const {
    switch (step) {
    case Step::KeyDown:
    case Step::KeyUp:
        return keyText(key());
    case Step::TempoDown:
    case Step::TempoUp:
    case Step::TempoReset:
        return tempoText(tempo());
    case Step::VoiceRemoval:
        return voiceText(voiceRemoval());
    case Step::OffsetDown:
    case Step::OffsetUp:
    case Step::OffsetReset:
        return offsetText(lyricOffsetMs());
    }
    return {};
}

void SoundAdjustments::setKey(int semitones) {
    // The key saved is the one read back from the player after setting it.
    m_music.setKey(semitones);
    // Only for the song's own music: music refused since has no song.
    if (m_music.URL() == m_songUrl && m_prefs.setSongKey(m_title, key()))
        WritePlayerPrefs(m_prefsPath, m_prefs);
}

void SoundAdjustments::setLyricOffset(int ms) {
    m_core.setLyricOffsetMs(ms);
    // An unchanged offset, such as a reset while already 0, writes nothing.
    if (m_prefs.lyricOffsetMs == lyricOffsetMs())
        return;
    m_prefs.setLyricOffsetMs(lyricOffsetMs());
    WritePlayerPrefs(m_prefsPath, m_prefs);
}

void SoundAdjustments::songStarted(const QByteArray& title) {
    m_title = title;
    // Recording the URL ties the key that setKey saves to this music only.
    m_songUrl = m_music.URL();
    // Every song starts at its saved key, tempo 100 and the voice kept.
    m_music.setKey(m_prefs.songKey(title));
    m_music.setTempo(100);
    m_music.setVoiceRemoval(false);
    // A song sung in its own key starts without a note.
    if (key() != 0)
        m_view.showNotice(keyText(key()));
    emit changed();
}

QString SoundAdjustments::keyText(int semitones) {
    return QStringLiteral("Key ") + signedNumber(semitones);
}

QString SoundAdjustments::tempoText(int percent) {
    return QStringLiteral("Tempo %1 %").arg(percent);
}

QString SoundAdjustments::voiceText(bool removal) {
    return removal ? QStringLiteral("Voice off") : QStringLiteral("Voice on");
}

QString SoundAdjustments::offsetText(int ms) {
    return QStringLiteral("Offset %1 ms").arg(signedNumber(ms));
}

QString SoundAdjustments::signedNumber(int value) {
    // Only positive values get a sign added; negative ones carry the minus sign that
    // QString::number gives them.
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}
