#pragma once

#include <QByteArray>
#include <QString>

// MIDI is recognised by its bytes, whatever the file is called: a Standard
// MIDI File starts with "MThd", a RIFF MIDI file is "RIFF" size "RMID".
bool isMidiContent(const QByteArray& head);

// True when the local file's first bytes are MIDI; every failure is false.
bool isMidiFile(const QString& path);
