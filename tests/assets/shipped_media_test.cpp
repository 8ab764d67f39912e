/*
 * Checks the shipped media. The background video must have the header bytes and document type the
 * messages name and stay under 2 MiB. The demo MIDI must parse to between 60 and 90 seconds.
 */
#include "midi_length.h"
#include "shipped_file.h"

#include <gtest/gtest.h>

namespace {

TEST(BackgroundVideo, IsASmallWebmFile) {
    const QByteArray video = readAll(shippedFile("sonvela.wav"));
    ASSERT_FALSE(video.isEmpty());
    EXPECT_TRUE(video.startsWith("\x1A\x45\xDF\xA3")) << "no EBML header";
    EXPECT_TRUE(video.left(64).contains("webm")) << "DocType is not webm";
    EXPECT_LT(video.size(), 2 * 1024 * 1024);
}

TEST(DemoSong, MidiFileIsWellFormedAndAboutAMinuteLong) {
    const auto seconds = midiSeconds(readAll(shippedFile("demo.mid")));
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 60);
    EXPECT_LE(*seconds, 90);
}

TEST(DemoSong, MidiReaderRejectsATruncatedFile) {
    const QByteArray midi = readAll(shippedFile("demo.mid"));
    ASSERT_TRUE(midiSeconds(midi).has_value());
    // Cutting the last 5 bytes must make midiSeconds return no value, so the reader needs the file
    // to be complete.
    EXPECT_FALSE(midiSeconds(midi.left(midi.size() - 5)).has_value());
}

} // namespace
