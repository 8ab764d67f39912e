#pragma once

#include "player/playerview.h"

#include <QStringList>

// Keeps what the player last showed, and how often each label was written.
class RecordingView : public PlayerView {
public:
    struct Label {
        QString text;
        qint32 color = -1;
        int textWrites = 0;
        int colorWrites = 0;
    };

    void setLineText(Line line, const QString& text) override {
        lines[line].text = text;
        ++lines[line].textWrites;
    }
    void setLineColor(Line line, qint32 color) override {
        lines[line].color = color;
        ++lines[line].colorWrites;
    }
    void setLineFont(const QFont& f) override { font = f; }
    void setTextBackground(qint32 color) override { textBackground = color; }
    void setSongTitle(const QString& text) override { songTitle = text; }
    void setTimeText(const QString& text) override { timeText = text; }
    void setLevelWidth(int twips) override { levelWidth = twips; }
    void setAnimationFrame(int index) override { frames << index; }
    void setSongData(const QByteArray& title, const QByteArray& author,
                     const QList<QByteArray>& songLines) override {
        // The song data is kept as the raw bytes the player passed in.
        hiddenTitle = title;
        hiddenAuthor = author;
        hiddenLines = songLines;
    }
    void showNotice(const QString& text) override { notices << text; }
    void presentLines() override { ++presents; }

    Label lines[2];
    QFont font;
    qint32 textBackground = -1;
    QString songTitle;
    QString timeText;
    int levelWidth = -1;
    QList<int> frames;
    QByteArray hiddenTitle;
    QByteArray hiddenAuthor;
    QList<QByteArray> hiddenLines;
    QStringList notices;
    int presents = 0; // times the lines were asked to show at once
};
