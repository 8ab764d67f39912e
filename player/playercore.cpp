#include "player/playercore.h"

#include "media/mediaplayer.h"
#include "suite/programfiles.h"

#include <QRandomGenerator>

const char* const PlayerCore::StartCaption1 = "Sonvela Player version 3.00-RD-220804";
const char* const PlayerCore::StartCaption2 = "Waiting for a song...";

PlayerCore::PlayerCore(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
                       PlayerView& view, QObject* parent)
    : QObject(parent), m_folder(programFolder), m_music(music), m_video(video), m_view(view),
      m_lines(view), m_ops(DropFileOps::real()),
      m_random([] { return QRandomGenerator::global()->generateDouble(); }),
      m_settings(PlayerSettings::defaults(programFolder)), m_lock(programFolder) {
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(50);
    Timer3.setObjectName(QStringLiteral("Timer3"));
    Timer3.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &PlayerCore::displayTick);
    connect(&Timer2, &QTimer::timeout, this, &PlayerCore::animationTick);
    connect(&Timer3, &QTimer::timeout, this, &PlayerCore::pollIntake);
}

QString PlayerCore::settingsPath() const {
    return ProgramFiles::settings(m_folder);
}

QString PlayerCore::markerPath() const {
    return ProgramFiles::marker(m_folder);
}

QString PlayerCore::dropPath() const {
    return ProgramFiles::dropFile(m_folder);
}

QString PlayerCore::archiveFolder() const {
    return ProgramFiles::archive(m_folder);
}

void PlayerCore::setDisplayFont(const QFont& font) {
    m_settings.fontName = font.family();
    m_settings.fontSize = static_cast<float>(font.pointSizeF());
    m_settings.bold = font.bold();
    m_settings.italic = font.italic();
    m_settings.underline = font.underline();
    m_settings.strikethrough = font.strikeOut();
    m_view.setLineFont(DisplayFont(m_settings));
}

void PlayerCore::setActiveColor(qint32 color) {
    m_settings.activecolor = color;
}

void PlayerCore::setInactiveColor(qint32 color) {
    m_settings.inactivecolor = InactiveColor::fromNumber(color);
}

void PlayerCore::setTextBackground(qint32 color) {
    m_settings.textBackground = color;
    m_view.setTextBackground(color);
}

void PlayerCore::setUrl2(const QString& url) {
    m_settings.url2 = url;
}

void PlayerCore::setTimer1Enabled(bool on) {
    if (on && !Timer1.isActive())
        Timer1.start();
    else if (!on && Timer1.isActive())
        Timer1.stop();
}

void PlayerCore::setTimer2Enabled(bool on) {
    // Starting a running timer would restart its interval.
    if (on && !Timer2.isActive())
        Timer2.start();
    else if (!on && Timer2.isActive())
        Timer2.stop();
}
