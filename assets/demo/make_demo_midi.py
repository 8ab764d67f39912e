#!/usr/bin/env python3
"""Write the demo song's music, "Câu hát bên sông", as a Standard MIDI File.

A four-bar intro, twelve sung phrases of two bars each (lines of six and
eight syllables in turn, one note per syllable) and a short close, at 96
beats a minute: a phrase lasts 5 seconds and phrase k starts at 10 + 5k s.
The timed lyric (demo-song.txt) is checked against the melody: each line
must start where its phrase starts and hold as many syllables as the phrase
has notes.

usage: make_demo_midi.py demo-song.txt OUTPUT.mid
"""

import os
import struct
import sys

TEMPO_BPM = 96
PPQ = 480
BEAT_SECONDS = 60 / TEMPO_BPM
INTRO_BARS = 4
PHRASE_BARS = 2
TITLE_LINE = "5.000000 </Title>"

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """MIDI key of a name such as "E5" (C4 = 60)."""
    return NOTE_NAMES[name[0]] + 12 * (int(name[1:]) + 1)


def phrase(*notes):
    """Notes as "E5:1" (name:beats); beats default to 1."""
    out = []
    for item in notes:
        name, _, beats = item.partition(":")
        out.append((note(name), float(beats or 1)))
    assert sum(b for _, b in out) == 4 * PHRASE_BARS, notes
    return out


SIX = "1 1 2 1 1 2".split()  # rhythm of a six-syllable line
EIGHT = ".5 .5 1 1 1 1 1 2".split()  # rhythm of an eight-syllable line


def line(rhythm, pitches):
    return phrase(*(f"{p}:{b}" for p, b in zip(pitches.split(), rhythm, strict=True)))


# Eight phrases with their chords, bar by bar ("G/C": G for two beats, then C).
PHRASES = [
    (line(SIX, "E5 G5 A5 G5 D5 E5"), "C Am"),
    (line(EIGHT, "C5 D5 E5 G5 A5 G5 E5 D5"), "F G"),
    (line(SIX, "G5 A5 C6 A5 G5 E5"), "C Am"),
    (line(EIGHT, "A5 G5 E5 D5 E5 G5 D5 C5"), "F G/C"),
    (line(SIX, "A5 C6 E6 D6 B5 G5"), "Am Em"),
    (line(EIGHT, "A5 G5 A5 C6 A5 G5 A5 D5"), "F G"),
    (line(SIX, "A5 C6 E6 E6 D6 B5"), "Am Em"),
    (line(EIGHT, "C6 A5 G5 A5 C6 D6 E6 C6"), "F G/C"),
]
SUNG = PHRASES + PHRASES[:4]  # twelve lyric lines
INTRO_CHORDS = "C Am F G".split()
OUTRO_CHORDS = "C C C".split()
OUTRO_MELODY = phrase("G5", "E5", "D5:2", "C5:4")

ROOTS = {"C": 48, "Em": 52, "F": 53, "G": 55, "Am": 45}  # guitar's lowest note


def chord_tones(name):
    root = ROOTS[name]
    third = 3 if name.endswith("m") else 4
    return [root, root + 7, root + 12, root + 12 + third, root + 19]


def bars_of_chords():
    """(start beat, beats, chord) for the whole song."""
    names = INTRO_CHORDS + [c for _, bars in SUNG for c in bars.split()] + OUTRO_CHORDS
    out, beat = [], 0.0
    for bar in names:
        parts = bar.split("/")
        for part in parts:
            length = 4 / len(parts)
            out.append((beat, length, part))
            beat += length
    return out


def phrase_start_beat(k):
    return 4 * (INTRO_BARS + PHRASE_BARS * k)


class Track:
    def __init__(self, name, channel=None, program=None, volume=100, pan=64, reverb=50):
        self.events = []  # (tick, order, bytes)
        self.channel = channel
        self.meta(0, 0x03, name.encode("ascii"))
        if channel is not None:
            if program is not None:
                self.add(0, bytes([0xC0 | channel, program]))
            for control, value in ((7, volume), (10, pan), (91, reverb)):
                self.add(0, bytes([0xB0 | channel, control, value]))

    def add(self, tick, data, order=1):
        self.events.append((tick, order, data))

    def meta(self, tick, kind, data):
        self.add(tick, bytes([0xFF, kind]) + vlq(len(data)) + data)

    def note(self, start_beat, beats, key, velocity, gate=0.95):
        on = round(start_beat * PPQ)
        off = on + max(1, round(beats * PPQ * gate))
        self.add(on, bytes([0x90 | self.channel, key, velocity]), order=2)
        self.add(off, bytes([0x80 | self.channel, key, 0]), order=0)

    def chunk(self):
        body, last = bytearray(), 0
        events = sorted(self.events, key=lambda e: (e[0], e[1]))
        end = events[-1][0] if events else 0
        for tick, _, data in events + [(end, 3, b"\xff\x2f\x00")]:
            body += vlq(tick - last) + data
            last = tick
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def compose():
    conductor = Track("Cau hat ben song")
    conductor.meta(0, 0x51, round(BEAT_SECONDS * 1e6).to_bytes(3, "big"))
    conductor.meta(0, 0x58, bytes([4, 2, 24, 8]))
    conductor.meta(0, 0x59, bytes([0, 0]))

    flute = Track("Flute", channel=0, program=73, volume=120, reverb=60)
    guitar = Track("Nylon guitar", channel=1, program=24, volume=100, pan=44)
    strings = Track("Strings", channel=2, program=48, volume=80, pan=84, reverb=70)
    bass = Track("Bass", channel=3, program=32, volume=105, reverb=30)
    shaker = Track("Shaker", channel=9, volume=70, pan=76, reverb=40)

    def play_melody(start, notes, velocity):
        beat = start
        for i, (key, beats) in enumerate(notes):
            accent = 8 if i == 0 else 0
            flute.note(beat, beats, key, velocity + accent)
            beat += beats

    play_melody(4 * 2, PHRASES[1][0], 78)  # the intro plays the second phrase
    for k, (notes, _) in enumerate(SUNG):
        play_melody(phrase_start_beat(k), notes, 92)
    outro = phrase_start_beat(len(SUNG))
    play_melody(outro, OUTRO_MELODY, 84)

    chords = bars_of_chords()
    for start, beats, name in chords:
        tones = chord_tones(name)
        final = start == chords[-1][0]
        length = 8 if final else beats
        strings.note(start, length, tones[2], 46)
        strings.note(start, length, tones[3], 46)
        strings.note(start, length, tones[1] + 12, 46)
        if final:
            guitar.note(start, length, tones[0], 60)
            guitar.note(start, length, tones[2], 56)
            guitar.note(start, length, tones[3], 56)
            bass.note(start, length, tones[0] - 12, 80)
            continue
        pattern = [0, 1, 2, 3, 4, 3, 2, 1][: round(beats * 2)]
        for i, index in enumerate(pattern):
            guitar.note(start + i / 2, 0.5, tones[index], 62 if i % 2 == 0 else 52, gate=1.6)
        if beats == 4:
            bass.note(start, 2, tones[0] - 12, 84)
            bass.note(start + 2, 2, tones[1] - 12, 74)
        else:
            bass.note(start, beats, tones[0] - 12, 84)

    for eighth in range(phrase_start_beat(0) * 2, outro * 2):
        shaker.note(eighth / 2, 0.5, 82, 34 if eighth % 2 else 24)

    return [conductor, flute, guitar, strings, bass, shaker]


def check_lyric(path):
    with open(path, encoding="utf-8") as file:
        rows = file.read().splitlines()
    if len(rows) < 3 or rows[2] != TITLE_LINE:
        sys.exit(f"{path}: the third line must be {TITLE_LINE!r}")
    timed = rows[3:]
    if len(timed) != len(SUNG):
        sys.exit(f"{path}: {len(timed)} lyric lines for {len(SUNG)} phrases")
    for k, (row, (notes, _)) in enumerate(zip(timed, SUNG)):
        time, _, words = row.partition(" ")
        expected = phrase_start_beat(k) * BEAT_SECONDS
        if abs(float(time) - expected) > 1e-6:
            sys.exit(f"{path}: line {k + 1} starts at {time}, its phrase at {expected:.6f}")
        if len(words.split()) != len(notes):
            sys.exit(f"{path}: line {k + 1} has {len(words.split())} syllables for {len(notes)} notes")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    lyric, output = argv[1:]
    check_lyric(lyric)
    tracks = compose()
    data = struct.pack(">4sIHHH", b"MThd", 6, 1, len(tracks), PPQ)
    data += b"".join(t.chunk() for t in tracks)
    temporary = output + ".part"
    with open(temporary, "wb") as file:
        file.write(data)
    os.replace(temporary, output)


if __name__ == "__main__":
    main(sys.argv)
