#pragma once

#include <QByteArray>
#include <optional>

// Length in seconds of a Standard MIDI File with one tempo, or nothing when
// the file is malformed.
std::optional<double> midiSeconds(const QByteArray& file);
