// Start-up and close of the window `main`.
#include "player/playercore.h"

#include "common/fileutil.h"
#include "common/platform.h"
#include "common/wholefile.h"
#include "media/mediaplayer.h"
#include "suite/programfiles.h"

#include <QDir>
#include <QFile>

void PlayerCore::initialize() {
    for (const QString& font : ProgramFiles::fonts(m_shipped))
        Platform::registerFont(font);
    if (!FolderExists(archiveFolder()))
        QDir().mkpath(archiveFolder());

    // The running marker: a copy of the settings file as it stands, or an
    // empty file when there is none.
    WriteWholeFile(markerPath(),
                   ReadWholeFile(settingsPath(), kMaxSettingsBytes).value_or(QByteArray()));
    // The marker outlives a player that was killed; the lock does not.
    m_lock.hold();

    // Design-time captions and colours of the display labels.
    m_display.setColor(PlayerView::Upper, 0x0000C000);
    m_display.showText(PlayerView::Upper, QString::fromLatin1(StartCaption1));
    m_display.setColor(PlayerView::Lower, 0x00FFFFFF);
    m_display.showText(PlayerView::Lower, QString::fromLatin1(StartCaption2));
    m_view.setLevelWidth(550);
    m_view.setAnimationFrame(m_animationFrame);
    animationTimer.start();
    dropPollTimer.start();
}

void PlayerCore::load() {
    m_settings = ReadPlayerSettings(settingsPath(), m_shipped);
    applySettings();
    m_video.setURL(m_settings.backgroundVideo);
    m_video.setMute(true);
    m_video.setAutoStart(true);
    m_video.setStretchToFit(true);
    m_intake.startup();
}

void PlayerCore::applySettings() {
    m_view.setLineFont(DisplayFont(m_settings));
    m_view.setTextBackground(m_settings.textBackground);
}

void PlayerCore::closeSequence() {
    // A settings file that cannot be written does not stop the close.
    WritePlayerSettings(settingsPath(), m_settings);
    m_music.close();
    m_video.close();
    unload();
}

void PlayerCore::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    displayTimer.stop();
    animationTimer.stop();
    dropPollTimer.stop();
    QFile::remove(markerPath());
    m_lock.release();
}
