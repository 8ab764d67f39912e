#!/usr/bin/env python3
"""Render the default background video: soft light circles drifting over a
dark, slowly shifting gradient. Every motion completes a whole number of
cycles per loop, so the frame after the last one is the first again and the
video loops without a seam.

Frames are drawn small in pure Python and handed to gst-launch-1.0, which
scales them up (the upscale keeps them soft) and encodes WebM (VP8).

usage: make_video.py GST_LAUNCH OUTPUT
"""

import math
import os
import subprocess
import sys

WIDTH, HEIGHT = 160, 120  # drawn size
OUT_WIDTH, OUT_HEIGHT = 480, 360  # encoded size
FPS = 20
SECONDS = 12
FRAMES = FPS * SECONDS
TAU = 2 * math.pi

# Gradient colours (top, bottom) at the two ends of the colour cycle.
TOP = ((14, 12, 38), (8, 24, 40))
BOTTOM = ((38, 14, 44), (18, 10, 36))

# Circles: centre (x, y as fractions), drift amplitude (x, y), cycles per loop
# (x, y), phase, radius (fraction of height), colour, strength, twinkle cycles.
CIRCLES = [
    (0.18, 0.30, 0.10, 0.06, 1, 1, 0.00, 0.16, (255, 180, 110), 0.26, 2),
    (0.72, 0.26, 0.08, 0.08, 1, 2, 0.35, 0.12, (255, 130, 165), 0.24, 3),
    (0.50, 0.62, 0.16, 0.05, 1, 1, 0.60, 0.20, (120, 170, 255), 0.14, 1),
    (0.86, 0.70, 0.06, 0.10, 2, 1, 0.15, 0.10, (190, 150, 255), 0.24, 2),
    (0.30, 0.78, 0.09, 0.07, 1, 2, 0.80, 0.13, (110, 220, 210), 0.19, 3),
    (0.08, 0.60, 0.05, 0.09, 1, 1, 0.45, 0.09, (255, 210, 150), 0.20, 2),
    (0.60, 0.12, 0.12, 0.05, 1, 1, 0.25, 0.08, (255, 230, 200), 0.22, 4),
    (0.40, 0.40, 0.20, 0.12, 1, 1, 0.70, 0.07, (200, 220, 255), 0.26, 3),
    (0.94, 0.18, 0.05, 0.06, 1, 2, 0.90, 0.11, (230, 160, 220), 0.15, 1),
]


def mix(a, b, w):
    return tuple(x + (y - x) * w for x, y in zip(a, b))


def frame(index):
    """RGB bytes of frame `index`; frame FRAMES equals frame 0."""
    t = index / FRAMES
    shift = 0.5 - 0.5 * math.cos(TAU * t)
    top, bottom = mix(*TOP, shift), mix(*BOTTOM, shift)
    # A faint band of light wanders across once per loop.
    band = [8 * (0.5 + 0.5 * math.cos(TAU * (x / WIDTH - t))) for x in range(WIDTH)]
    pixels = [[0.0] * (WIDTH * 3) for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        r, g, b = mix(top, bottom, y / (HEIGHT - 1))
        row = pixels[y]
        for x in range(WIDTH):
            light = band[x]
            row[3 * x] = r + light * 0.6
            row[3 * x + 1] = g + light * 0.5
            row[3 * x + 2] = b + light
    for cx, cy, ax, ay, fx, fy, phase, radius, colour, strength, twinkle in CIRCLES:
        px = (cx + ax * math.sin(TAU * (fx * t + phase))) * WIDTH
        py = (cy + ay * math.cos(TAU * (fy * t + phase))) * HEIGHT
        rad = radius * HEIGHT
        power = strength * (0.8 + 0.2 * math.sin(TAU * (twinkle * t + phase)))
        edge = 1.5  # soft rim width in pixels
        for y in range(max(0, int(py - rad - edge)), min(HEIGHT, int(py + rad + edge) + 1)):
            row = pixels[y]
            dy2 = (y + 0.5 - py) ** 2
            for x in range(max(0, int(px - rad - edge)), min(WIDTH, int(px + rad + edge) + 1)):
                d = math.sqrt((x + 0.5 - px) ** 2 + dy2)
                if d >= rad + edge:
                    continue
                cover = min(1.0, (rad + edge - d) / (2 * edge))
                # Bokeh discs are slightly brighter towards the rim.
                a = power * cover * (0.75 + 0.25 * d / rad if d < rad else 1.0)
                row[3 * x] += colour[0] * a
                row[3 * x + 1] += colour[1] * a
                row[3 * x + 2] += colour[2] * a
    return b"".join(bytes(min(255, int(v + 0.5)) for v in row) for row in pixels)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    gst_launch, output = argv[1:]
    if frame(FRAMES) != frame(0):
        sys.exit("the loop is not seamless: frame %d differs from frame 0" % FRAMES)
    temporary = output + ".part"
    pipeline = (
        f"fdsrc fd=0 ! rawvideoparse width={WIDTH} height={HEIGHT} format=rgb "
        f"framerate={FPS}/1 ! videoconvert ! videoscale method=catrom ! "
        f"video/x-raw,width={OUT_WIDTH},height={OUT_HEIGHT} ! "
        "vp8enc target-bitrate=600000 deadline=0 cpu-used=0 threads=2 "
        f"keyframe-max-dist={FRAMES} ! webmmux ! filesink"
    ).split()
    # gst-launch joins its arguments and parses them again: quote the path.
    pipeline.append(f'location="{temporary}"')
    encoder = subprocess.Popen([gst_launch, "-q", *pipeline], stdin=subprocess.PIPE)
    try:
        for index in range(FRAMES):
            encoder.stdin.write(frame(index))
        encoder.stdin.close()
    except BrokenPipeError:
        pass
    if encoder.wait() != 0 or not os.path.isfile(temporary) or not os.path.getsize(temporary):
        if os.path.exists(temporary):
            os.remove(temporary)
        sys.exit("gst-launch-1.0 failed to encode the video")
    os.replace(temporary, output)


if __name__ == "__main__":
    main(sys.argv)
