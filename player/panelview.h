#pragma once

#include "player/playerview.h"

// What the control panel's rules show besides the display: the panel
// (`Picture2`) itself, the knob picture and the two extra windows.
class PanelView : public PlayerView {
public:
    virtual bool panelVisible() const = 0;
    virtual void setPanelVisible(bool visible) = 0;
    // The volume knob (`Picture6`) takes knob picture `number` (1 to 7).
    virtual void setKnobPicture(int number) = 0;
    // The about button (`Image8`): the player window stops being topmost,
    // the about box shows (modeless, without owner) and becomes topmost.
    virtual void showAbout() = 0;
    // The playlist button (`Image24`): the player window stops being
    // topmost; the playlist is loaded when it is not (list filled, window
    // placed), made topmost and shown.
    virtual void showPlaylist() = 0;
    // The singing view fills the screen; the panel cannot be seen.
    virtual bool fullScreen() const { return false; }
};
