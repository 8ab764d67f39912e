/*
 * Carries out the window's button actions by calling the player core, the music and video players,
 * the view and the shared common dialog; it keeps no state beyond these references. The
 * VolumeZones table gives each knob zone's volume, picture and level-bar width. The colour and
 * font choosers pass the current setting through the dialog and hand the result to the core.
 */
#include "player/controlpanel.h"

#include "common/dialogs/commondialog.h"
#include "common/dialogs/fontselect.h"
#include "media/mediaplayer.h"
#include "player/panelview.h"
#include "player/playercore.h"

// Rows are in zone order 0 to 6 and chooseVolume indexes them directly, so reordering rows changes
// which click sets which volume.
const std::array<VolumeZone, 7> VolumeZones = {{
    {"Image17", 120, 645, 375, 255, 0, 1, 0},
    {"Image23", 120, 420, 375, 255, 16, 2, 85},
    {"Image21", 0, 180, 375, 240, 32, 3, 175},
    {"Image18", 360, 30, 255, 375, 50, 4, 275},
    {"Image20", 600, 180, 300, 240, 66, 5, 360},
    {"Image22", 480, 420, 450, 220, 82, 6, 450},
    {"Image19", 480, 645, 375, 255, 100, 7, 550},
}};

namespace {
constexpr int PanelLevelWidth = 275;
}

ControlPanel::ControlPanel(PlayerCore& core, MediaPlayer& music, MediaPlayer& video,
                           PanelView& view, CommonDialog& dialog, QObject* parent)
    : QObject(parent), m_core(core), m_music(music), m_video(video), m_view(view),
      m_dialog(dialog) {
    // Only the video player's mouse events are routed here; nothing of the music player is
    // connected.
    connect(&m_video, &MediaPlayer::doubleClick, this, &ControlPanel::videoDoubleClick);
    connect(&m_video, &MediaPlayer::mouseDown, this, &ControlPanel::videoPressed);
}

void ControlPanel::bottomBar(Transport button) {
    panelButton(button);
    m_core.setDisplayTimerEnabled(true);
}

void ControlPanel::panelButton(Transport button) {
    switch (button) {
    case Transport::Play:
        m_music.play();
        break;
    case Transport::Stop:
        m_core.songQueue().stoppingByHand();
        m_music.stop();
        break;
    case Transport::Pause:
        m_music.pause();
        break;
    }
    // Only Play starts the animation timer; Stop and Pause both stop it.
    m_core.setAnimationTimerEnabled(button == Transport::Play);
}

void ControlPanel::togglePanel() {
    m_view.setPanelVisible(!m_view.panelVisible());
    // The level bar goes to 275 twips on every toggle, whether the panel opens or closes, whatever
    // width the last volume zone had set.
    m_view.setLevelWidth(PanelLevelWidth);
    m_core.setDisplayTimerEnabled(true);
}

void ControlPanel::videoPressed() {
    if (m_view.fullScreen())
        m_core.setDisplayTimerEnabled(true);
    else
        togglePanel();
}

void ControlPanel::closePanel() {
    m_view.setPanelVisible(false);
}

void ControlPanel::chooseVolume(int zone) {
    // An out-of-range zone is ignored and leaves volume, knob and bar unchanged. For example, zone
    // 3 sets volume 50, knob picture 4 and a 275-wide bar.
    if (zone < 0 || zone >= int(VolumeZones.size()))
        return;
    const VolumeZone& z = VolumeZones[size_t(zone)];
    m_music.setVolume(z.volume);
    m_view.setKnobPicture(z.picture);
    m_view.setLevelWidth(z.levelWidth);
}

quint32 ControlPanel::chooseColor(quint32 current) {
    // Flags and CancelError are reset on every run because the same dialog also serves the other
    // choosers.
    m_dialog.Flags = 0;
    m_dialog.Color = current;
    m_dialog.CancelError = false;
    m_dialog.ShowColor();
    return m_dialog.Color;
}

void ControlPanel::chooseActiveColor() {
    m_core.setActiveColor(qint32(chooseColor(quint32(m_core.settings().activeColor))));
}

void ControlPanel::chooseInactiveColor() {
    // Whatever the variable held, it holds a number afterwards.
    const auto current = quint32(m_core.settings().inactiveColor.value());
    m_core.setInactiveColor(qint32(chooseColor(current)));
}

void ControlPanel::chooseTextBackground() {
    m_core.setTextBackground(qint32(chooseColor(quint32(m_core.settings().textBackground))));
}

void ControlPanel::chooseFont() {
    // A cancel hands back the upper line's font; both lines take it either way.
    m_core.setDisplayFont(FontSelect(m_dialog, DisplayFont(m_core.settings())));
}

void ControlPanel::chooseBackgroundVideo() {
    m_dialog.setFileDialog(QStringLiteral("All files (*.*)|*.*|"), 1, QStringLiteral("*"),
                           CommonDialog::OpenExistingFile,
                           QStringLiteral("Select the source file "));
    m_dialog.ShowOpen();
    // An empty FileName leaves both the video and the stored setting unchanged.
    if (m_dialog.FileName.isEmpty())
        return;
    // The video player switches to the file first, then the core records it as the background
    // video.
    m_video.setURL(m_dialog.FileName);
    m_core.setBackgroundVideo(m_dialog.FileName);
}

void ControlPanel::showAbout() {
    m_view.showAbout();
}

void ControlPanel::showPlaylist() {
    m_view.showPlaylist();
    m_core.setDisplayTimerEnabled(true);
}

void ControlPanel::videoDoubleClick() {
    m_video.setFullScreen(false);
}
