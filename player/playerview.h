#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

// What the player's rules show on the window `main`. The window implements
// it with its labels and pictures; tests record it.
class PlayerView {
public:
    enum Line { Dong1 = 0, Dong2 = 1 };

    virtual ~PlayerView() = default;

    // The display labels `dong1` and `dong2` in the strip `Picture3`.
    virtual void setLineText(Line line, const QString& text) = 0;
    virtual void setLineColor(Line line, qint32 color) = 0; // 0x00BBGGRR
    virtual void setLineFont(const QFont& font) = 0;        // both labels
    virtual void setTextBackground(qint32 color) = 0;       // `Picture3`

    virtual void setSongTitle(const QString& text) = 0; // `Label1`
    virtual void setTimeText(const QString& text) = 0;  // `Label3`
    virtual void setLevelWidth(int twips) = 0;          // `Picture7`
    virtual void setAnimationFrame(int index) = 0;      // `Picture8` takes `nhay`(index)

    // A message the singer should read that needs no answer.
    virtual void showNotice(const QString& text) = 0;

    // The hidden controls `tenbai`, `nguoilam` and `loi` (TCVN3 bytes).
    virtual void setSongData(const QByteArray& title, const QByteArray& author,
                             const QList<QByteArray>& lines) = 0;
};
