#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

// What the player's rules show on the window `main`. The window implements
// it with its labels and pictures; tests record it.
class PlayerView {
public:
    // The display labels: the line being sung or the title above, the next
    // line or the author below.
    enum Line { Upper = 0, Lower = 1 };

    virtual ~PlayerView() = default;

    // The display labels (`dong1`, `dong2`) in the display strip (`Picture3`).
    virtual void setLineText(Line line, const QString& text) = 0;
    virtual void setLineColor(Line line, qint32 color) = 0; // 0x00BBGGRR
    virtual void setLineFont(const QFont& font) = 0;        // both labels
    virtual void setTextBackground(qint32 color) = 0;       // `Picture3`

    virtual void setSongTitle(const QString& text) = 0; // the panel's `Label1`
    virtual void setTimeText(const QString& text) = 0;  // playing time `Label3`
    virtual void setLevelWidth(int twips) = 0;          // level bar `Picture7`
    virtual void setAnimationFrame(int index) = 0;      // animation box `Picture8`

    // Shows the lines' new texts and colours now, not at the next paint: a
    // line should appear the moment it starts.
    virtual void presentLines() {}

    // A message the singer should read that needs no answer.
    virtual void showNotice(const QString& text) = 0;

    // The hidden title, author and lines controls (TCVN3 bytes).
    virtual void setSongData(const QByteArray& title, const QByteArray& author,
                             const QList<QByteArray>& lines) = 0;
};
