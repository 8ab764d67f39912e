#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Media files made in the test: a sine tone as a WAV file and chords as a
// Standard MIDI File, so no sample media ship with the tests.

// 16-bit mono PCM, 440 Hz at half full scale.
QByteArray wavTone(double seconds);

// 16-bit stereo PCM, 440 Hz at `left` and `right` of full scale.
QByteArray wavStereoTone(double seconds, double left, double right);

// One chord of `notes` notes a beat at 120 beats a minute on General MIDI
// `program`, `beats` beats long.
QByteArray midiChords(int program, int notes, int velocity, int beats);

// A 440 Hz tone of `seconds` encoded by GStreamer into `path`; `encoder`
// is the chain from raw audio to the file's bytes in gst-launch syntax,
// e.g. "vorbisenc ! oggmux". False when an element is missing or the
// encoding fails.
bool encodeTone(const QString& path, const char* encoder, double seconds);

// A WebM video of `seconds` showing one colour (0xRRGGBB) at `width` x
// `height`, encoded by GStreamer into `path`; false when it cannot be made.
bool encodeSolidVideo(const QString& path, quint32 rgb, int width, int height, double seconds);

// The same song in a RIFF MIDI ("RMID") wrapper.
QByteArray rmidWrap(const QByteArray& smf);

// Writes bytes to a file; false on any failure.
bool writeBytes(const QString& path, const QByteArray& bytes);

// Runs the event loop until `done` holds or `timeoutMs` passes; the result
// of the last check.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

// Runs the event loop for `ms` milliseconds.
void spin(int ms);
