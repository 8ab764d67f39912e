#pragma once

#include <QObject>
#include <array>

class CommonDialog;
class MediaPlayer;
class PanelView;
class PlayerCore;

// One click zone of the volume knob (twips, relative to the knob).
struct VolumeZone {
    const char* name; // Image17 ...
    int left, top, width, height;
    int volume;
    int picture;    // knob picture 1 to 7
    int levelWidth; // of the level bar, twips
};

// The seven zones, from volume 0 to volume 100. The level-bar widths are
// these values, not a formula.
extern const std::array<VolumeZone, 7> VolumeZones;

// The rules of the window's buttons: the bottom bar, the control panel
// panel, the volume knob, the choosers and the background video's
// mouse events. The window forwards its clicks here.
class ControlPanel : public QObject {
    Q_OBJECT
public:
    enum class Transport { Play, Stop, Pause };

    ControlPanel(PlayerCore& core, MediaPlayer& music, MediaPlayer& video, PanelView& view,
                 CommonDialog& dialog, QObject* parent = nullptr);

    // The bottom bar's Play, Stop, Pause: the music, the animation timer, and
    // the display timer on.
    void bottomBar(Transport button);
    // The panel's Play, Stop, Pause: the music and the animation timer; the
    // display timer unchanged.
    void panelButton(Transport button);

    // The menu button and MouseDown of the background video: the panel
    // toggles, the level bar goes to 275 and the display timer on.
    void togglePanel();
    // MouseDown of the background video: toggles the panel unless the
    // singing view fills the screen.
    void videoPressed();
    // The panel's close image: hides the panel and nothing else.
    void closePanel();

    // A click on the zone VolumeZones[zone].
    void chooseVolume(int zone);

    void chooseActiveColor();     // `Image10`
    void chooseInactiveColor();   // `Image11`
    void chooseTextBackground();  // `Image12`
    void chooseFont();            // `Image9`
    void chooseBackgroundVideo(); // `Image13`

    void showAbout();    // `Image8`
    void showPlaylist(); // `Image24`

    // DoubleClick of the background video.
    void videoDoubleClick();

private:
    // Runs the colour dialog on `current`; a cancel hands `current` back.
    quint32 chooseColor(quint32 current);

    PlayerCore& m_core;
    MediaPlayer& m_music;
    MediaPlayer& m_video;
    PanelView& m_view;
    CommonDialog& m_dialog;
};
