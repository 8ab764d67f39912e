#!/usr/bin/python3
"""Writes the player's skin drawings (SVG) into this folder and the about
picture into ../about/.

Run with Debian's python3 (it carries python3-fonttools): text is turned into
outlines from DejaVu Sans Bold, found with fc-match, so the drawings do not
depend on the fonts of the machine that shows them.

    /usr/bin/python3 assets/skin/make_skin.py
"""

import math
import os
import subprocess

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ABOUT_DIR = os.path.join(os.path.dirname(HERE), "about")

# Palette: deep navy and indigo, soft highlights, a warm amber accent.
INK = "#04061a"          # outlines and deepest shadow
NAVY = "#0b0f2c"
NAVY2 = "#131a44"
INDIGO = "#242d72"
INDIGO2 = "#3a46a6"
LIGHT = "#eef0ff"        # glyphs
MUTED = "#8a94d6"        # engraved captions
AMBER_HI = "#ffd98c"
AMBER = "#ffae45"
AMBER_LO = "#e2701f"
LCD = "#0b0f1e"          # calm areas the code draws over


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# ---------------------------------------------------------------- text


def _font_file(pattern):
    path = subprocess.run(["fc-match", "-f", "%{file}", pattern], check=True,
                          capture_output=True, text=True).stdout.strip()
    if not path.lower().endswith(".ttf"):
        raise SystemExit(f"no TrueType font for {pattern!r}: {path!r}")
    return path


_FONTS = {}


def _font(pattern):
    if pattern not in _FONTS:
        _FONTS[pattern] = TTFont(_font_file(pattern))
    return _FONTS[pattern]


def text_width(text, size, font="DejaVu Sans:bold", spacing=0.0):
    tt = _font(font)
    scale = size / tt["head"].unitsPerEm
    cmap = tt.getBestCmap()
    hmtx = tt["hmtx"]
    return sum(hmtx[cmap[ord(c)]][0] * scale for c in text) + spacing * (len(text) - 1)


def text_path(text, x, baseline, size, font="DejaVu Sans:bold", anchor="start", spacing=0.0):
    """Path data of `text` as outlines, `size` pixels per em."""
    tt = _font(font)
    glyphs = tt.getGlyphSet()
    cmap = tt.getBestCmap()
    scale = size / tt["head"].unitsPerEm
    width = text_width(text, size, font, spacing)
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    parts = []
    for c in text:
        name = cmap[ord(c)]
        pen = SVGPathPen(glyphs, ntos=num)
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        parts.append(pen.getCommands())
        x += glyphs[name].width * scale + spacing
    return " ".join(p for p in parts if p)


def text(t, x, baseline, size, fill, font="DejaVu Sans:bold", anchor="start", spacing=0.0,
         extra=""):
    d = text_path(t, x, baseline, size, font, anchor, spacing)
    return f'<path d="{d}" fill="{fill}"{extra}/>'


# ---------------------------------------------------------------- svg helpers


def linear(ident, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    s = "".join(_stop(*st) for st in stops)
    return (f'<linearGradient id="{ident}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" '
            f'y2="{num(y2)}"{units}>{s}</linearGradient>')


def radial(ident, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(_stop(*st) for st in stops)
    return (f'<radialGradient id="{ident}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
            f'fx="{num(fx)}" fy="{num(fy)}">{s}</radialGradient>')


def _stop(offset, color, opacity=1.0):
    op = "" if opacity == 1.0 else f' stop-opacity="{num(opacity)}"'
    return f'<stop offset="{num(offset)}" stop-color="{color}"{op}/>'


def rect(x, y, w, h, rx=0, fill="none", stroke=None, sw=1, extra=""):
    r = f' rx="{num(rx)}"' if rx else ""
    st = f' stroke="{stroke}" stroke-width="{num(sw)}"' if stroke else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} '
            f'fill="{fill}"{st}{extra}/>')


def circle(cx, cy, r, fill="none", stroke=None, sw=1, extra=""):
    st = f' stroke="{stroke}" stroke-width="{num(sw)}"' if stroke else ""
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{fill}"{st}{extra}/>'


def path(d, fill="none", stroke=None, sw=1, extra=""):
    st = f' stroke="{stroke}" stroke-width="{num(sw)}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'


def line(x1, y1, x2, y2, stroke, sw=1, extra=""):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" '
            f'stroke="{stroke}" stroke-width="{num(sw)}"{extra}/>')


def write_svg(folder, name, w, h, defs, body, title):
    os.makedirs(folder, exist_ok=True)
    content = (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f'<title>{title}</title>\n'
        f'<defs>\n' + "\n".join(defs) + '\n</defs>\n' + "\n".join(body) + '\n</svg>\n')
    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
        out.write(content)


# ---------------------------------------------------------------- shared pieces


def key_defs(kind="indigo"):
    """Gradients of a button: body `kb`, gloss `kg`."""
    if kind == "amber":
        body = [(0, AMBER_HI), (0.45, AMBER), (1, AMBER_LO)]
    elif kind == "red":
        body = [(0, "#b8402a"), (1, "#7a1f16")]
    elif kind == "pressed":
        body = [(0, "#141a46"), (1, "#2a3482")]
    else:
        body = [(0, "#4754b8"), (0.5, "#2c3688"), (1, "#1b2260")]
    return [linear("kb", body),
            linear("kg", [(0, "#ffffff", 0.42), (1, "#ffffff", 0.04)])]


def key(w, h, rx, pressed=False):
    """A rounded glossy key filling a w x h picture."""
    out = [rect(0.5, 0.5, w - 1, h - 1, rx, "url(#kb)", INK)]
    if not pressed:
        gh = math.floor((h - 2) / 2)
        out.append(rect(1.5, 1.5, w - 3, gh, max(rx - 1, 0), "url(#kg)"))
        # a faint light rim along the lower edge
        out.append(path(f"M{num(rx)} {num(h - 1.5)} H{num(w - rx)}", stroke="#8c97ff", sw=1,
                        extra=' stroke-opacity="0.35"'))
    else:
        out.append(path(f"M{num(rx)} 1.5 H{num(w - rx)}", stroke="#000000", sw=1,
                        extra=' stroke-opacity="0.45"'))
    return out


def round_key(d, pressed=False):
    r = d / 2
    out = [circle(r, r, r - 0.5, "url(#kb)", INK)]
    if not pressed:
        out.append(f'<ellipse cx="{num(r)}" cy="{num(r * 0.62)}" rx="{num(r * 0.68)}" '
                   f'ry="{num(r * 0.45)}" fill="url(#kg)"/>')
    return out


def glyph(shape_d, fill=LIGHT, shadow=True):
    """A glyph with a one pixel dark shadow below it for legibility."""
    out = []
    if shadow:
        out.append(path(shape_d, "#000000", extra=' fill-opacity="0.45" transform="translate(0,1)"'))
    out.append(path(shape_d, fill))
    return out


def mic_shape(cx, top, w, h):
    """A microphone: capsule head, cradle and stand; returns (fill paths, stroke paths)."""
    head_h = h * 0.56
    r = w / 2
    head = (f"M{num(cx - r)} {num(top + r)} A{num(r)} {num(r)} 0 0 1 {num(cx + r)} {num(top + r)} "
            f"V{num(top + head_h - r)} A{num(r)} {num(r)} 0 0 1 {num(cx - r)} "
            f"{num(top + head_h - r)} Z")
    cr = r * 1.55
    cy = top + head_h - r
    cradle = (f"M{num(cx - cr)} {num(cy - r * 0.6)} V{num(cy)} A{num(cr)} {num(cr)} 0 0 0 "
              f"{num(cx + cr)} {num(cy)} V{num(cy - r * 0.6)}")
    stand = f"M{num(cx)} {num(cy + cr)} V{num(top + h)} M{num(cx - r * 1.1)} {num(top + h)} H{num(cx + r * 1.1)}"
    return head, cradle, stand


# ---------------------------------------------------------------- window


def grille(x0, y0, cols, rows, pitch, ident):
    """Dotted speaker grille drawn as dashed columns, fading at both ends."""
    out = []
    for c in range(cols):
        x = x0 + c * pitch + 1
        off = 0 if c % 2 == 0 else pitch / 2
        y1 = y0 + off
        y2 = y0 + rows * pitch
        out.append(line(x, y1, x, y2, f"url(#{ident})", 2,
                        f' stroke-dasharray="2 {num(pitch - 2)}"'))
    return out


def window():
    W, H = 650, 567
    defs = [
        linear("bg", [(0, "#1b2258"), (0.35, "#10153a"), (1, "#090c22")]),
        linear("title", [(0, "#34409a"), (0.5, "#222a72"), (1, "#151b4c")]),
        linear("gloss", [(0, "#ffffff", 0.30), (1, "#ffffff", 0.02)]),
        linear("bezel", [(0, "#02030a"), (1, "#10163e")]),
        linear("bar", [(0, "#1a2156"), (1, "#0c1030")]),
        linear("well", [(0, "#05071a"), (1, "#111742")]),
        linear("accent", [(0, AMBER_HI), (1, AMBER_LO)]),
        linear("grill", [(0, "#3a46a6", 0), (0.2, "#3a46a6", 0.55), (0.8, "#3a46a6", 0.55),
                         (1, "#3a46a6", 0)], 0, 60, 0, 500, user=True),
    ]
    b = []
    b.append(rect(0, 0, W, H, 0, "url(#bg)"))
    # title bar band with its gloss
    b.append(rect(0, 0, W, 25, 0, "url(#title)"))
    b.append(rect(0, 0, W, 12, 0, "url(#gloss)"))
    b.append(line(0, 24.5, W, 24.5, INK))
    b.append(line(0, 25.5, W, 25.5, "#4a56c0", extra=' stroke-opacity="0.35"'))
    # logo: a small microphone in an amber disc, then the name
    b.append(circle(13, 12.5, 8.5, "url(#accent)", "#7a3a10", 1))
    head, cradle, stand = mic_shape(13, 6.5, 4, 11.5)
    b.append(path(head, NAVY))
    b.append(path(cradle + " " + stand, stroke=NAVY, sw=1.3,
                  extra=' stroke-linecap="round"'))
    b.extend(glyph(text_path("Sonvela", 27, 17.5, 15), LIGHT))
    sub_x = 27 + text_width("Sonvela", 15) + 8
    b.append(text("KARAOKE PLAYER", sub_x, 16.5, 7.5, MUTED, spacing=1.2))
    # a thin separator before the close image
    b.append(line(620.5, 5, 620.5, 20, INK))
    b.append(line(621.5, 5, 621.5, 20, "#5a66d0", extra=' stroke-opacity="0.35"'))
    # outer rim of the window
    b.append(rect(0.5, 0.5, W - 1, H - 1, 0, "none", INK))
    b.append(path(f"M1.5 {H - 1.5} V26.5 M{W - 1.5} 26.5 V{H - 1.5}", stroke="#5a66d0", sw=1,
                  extra=' stroke-opacity="0.25"'))
    # bezel around the video frame (40,32 569x489)
    b.append(rect(35.5, 28.5, 578, 497, 6, "url(#bezel)", INK))
    b.append(path("M36 524.5 H613", stroke="#6a76e0", extra=' stroke-opacity="0.45"'))
    b.append(rect(39.5, 31.5, 570, 490, 1, "#000000", "#000000"))
    # speaker grilles at both sides
    b.extend(grille(9, 60, 5, 110, 4, "grill"))
    b.extend(grille(622, 60, 5, 110, 4, "grill"))
    # bottom bar strip
    b.append(rect(35.5, 530.5, 578, 33, 6, "url(#bar)", INK))
    b.append(path("M41 531.5 H608", stroke="#ffffff", extra=' stroke-opacity="0.12"'))
    # well behind play, stop and pause (43..98 x 536..557)
    b.append(rect(39.5, 533.5, 62, 27, 13.5, "url(#well)", INK))
    b.append(path("M50 560.5 H91", stroke="#6a76e0", extra=' stroke-opacity="0.35"'))
    # wells behind the menu and playlist images
    b.append(rect(133.5, 542.5, 46, 20, 10, "url(#well)", INK))
    b.append(rect(581.5, 542.5, 30, 20, 10, "url(#well)", INK))
    # engraved groove and name between them
    b.append(line(190, 552.5, 340, 552.5, INK))
    b.append(line(190, 553.5, 340, 553.5, "#4a56c0", extra=' stroke-opacity="0.3"'))
    b.append(line(420, 552.5, 570, 552.5, INK))
    b.append(line(420, 553.5, 570, 553.5, "#4a56c0", extra=' stroke-opacity="0.3"'))
    b.append(text("SONVELA", 380, 556, 8, "#5b66b8", anchor="middle", spacing=2))
    write_svg(HERE, "window.svg", W, H, defs, b, "Sonvela window")


# ---------------------------------------------------------------- small buttons


def close_buttons():
    for name, pressed in (("close.svg", False), ("close-pressed.svg", True)):
        defs = key_defs("red" if pressed else "indigo")
        b = key(17, 17, 4, pressed)
        o = 0.5 if pressed else 0
        d = f"M{num(5.5 + o)} {num(5.5 + o)} L{num(11.5 + o)} {num(11.5 + o)} M{num(11.5 + o)} {num(5.5 + o)} L{num(5.5 + o)} {num(11.5 + o)}"
        if not pressed:
            b.append(path(d, stroke="#000000", sw=1.8,
                          extra=' stroke-linecap="round" stroke-opacity="0.45" transform="translate(0,1)"'))
        b.append(path(d, stroke=LIGHT, sw=1.8, extra=' stroke-linecap="round"'))
        write_svg(HERE, name, 17, 17, defs, b, "Close" + (" (pressed)" if pressed else ""))


def triangle(cx, cy, h):
    """Play triangle, optically centred on (cx, cy), h high."""
    w = h * 0.87
    x0 = cx - w * 0.42
    return f"M{num(x0)} {num(cy - h / 2)} L{num(x0 + w)} {num(cy)} L{num(x0)} {num(cy + h / 2)} Z"


def bottom_buttons():
    # play: the warm primary button
    defs = key_defs("amber")
    b = round_key(20)
    b.append(path(triangle(10, 10, 9), NAVY, extra=' stroke-linejoin="round"'))
    write_svg(HERE, "play.svg", 20, 20, defs, b, "Play")

    defs = key_defs()
    b = round_key(17)
    b.extend(glyph("M6 6 H11 V11 H6 Z"))
    write_svg(HERE, "stop.svg", 17, 17, defs, b, "Stop")

    b = round_key(17)
    b.extend(glyph("M5.5 5 H7.5 V12 H5.5 Z M9.5 5 H11.5 V12 H9.5 Z"))
    write_svg(HERE, "pause.svg", 17, 17, defs, b, "Pause")

    # menu: a pill with three lines and the word
    b = key(41, 17, 8)
    font, size, gap = "DejaVu Sans Condensed:bold", 7.5, 0.2
    tw = text_width("MENU", size, font, gap)
    x0 = round((41 - (6 + 3 + tw)) / 2)
    bars = " ".join(f"M{x0} {y} h6 v1 h-6 Z" for y in (5, 8, 11))
    b.extend(glyph(bars, AMBER))
    b.extend(glyph(text_path("MENU", x0 + 9, 12, size, font, spacing=gap)))
    write_svg(HERE, "menu.svg", 41, 17, defs, b, "Open menu")

    # playlist: bullets and lines
    b = key(25, 17, 8)
    d = " ".join(f"M7 {y} H9 V{y + 1.5} H7 Z M10.5 {y} H18 V{y + 1.5} H10.5 Z" for y in (4.5, 7.75, 11))
    b.extend(glyph(d))
    write_svg(HERE, "playlist.svg", 25, 17, defs, b, "List Recent Files")


# ---------------------------------------------------------------- panel


# The value slots of the adjustments (key, lyric sync, tempo): left, top, width;
# 17 high.
ADJUST_SLOTS = ((132, 130, 22), (194, 130, 50), (282, 200, 38))


def panel():
    W, H = 388, 239
    defs = [
        linear("bg", [(0, "#222a6a"), (0.25, "#171d50"), (1, "#0c1034")]),
        linear("gloss", [(0, "#ffffff", 0.16), (1, "#ffffff", 0)]),
        linear("slot", [(0, "#03040e"), (1, "#0a0e26")]),
        linear("lcd", [(0, "#070a16"), (1, LCD)]),
        linear("plate", [(0, "#0d1130"), (1, "#1a2158")]),
        radial("socket", [(0, "#161c4c"), (0.8, "#0a0d26"), (1, "#05071a")]),
        linear("grill", [(0, "#3a46a6", 0), (0.25, "#3a46a6", 0.5), (0.75, "#3a46a6", 0.5),
                         (1, "#3a46a6", 0)], 0, 54, 0, 232, user=True),
    ]
    b = []
    b.append(rect(0, 0, W, H, 0, "url(#bg)"))
    b.append(rect(0, 0, W, 26, 0, "url(#gloss)"))
    b.append(rect(0.5, 0.5, W - 1, H - 1, 0, "none", INK))
    b.append(rect(1.5, 1.5, W - 3, H - 3, 0, "none", "#6a76e0", extra=' stroke-opacity="0.3"'))
    # song title slot (19,4 321x17)
    b.append(rect(15.5, 2.5, 329, 21, 4, "url(#slot)", INK))
    b.append(path("M19 23.5 H341", stroke="#6a76e0", extra=' stroke-opacity="0.4"'))
    b.append(circle(9, 13, 2.5, AMBER))
    # engraved rule under the title row
    b.append(line(8, 40.5, 348, 40.5, INK))
    b.append(line(8, 41.5, 348, 41.5, "#6a76e0", extra=' stroke-opacity="0.25"'))
    # left column of choosers, set off by a groove
    b.append(line(42.5, 50, 42.5, 232, INK))
    b.append(line(43.5, 50, 43.5, 232, "#6a76e0", extra=' stroke-opacity="0.25"'))
    # display: animation box (120,56 113x57), level bar (280,65), time (250,74 65x25)
    b.append(rect(113.5, 49.5, 214, 70, 5, "url(#lcd)", INK))
    b.append(path("M118 119.5 H323", stroke="#6a76e0", extra=' stroke-opacity="0.45"'))
    b.append(rect(119.5, 55.5, 114, 58, 1, "none", "#1c2350"))
    b.append(text("LEVEL", 250, 70, 6, "#56609c", spacing=0.6))
    # socket around the about emblem (48,136 65x65)
    b.append(circle(80.5, 168.5, 35.5, "url(#socket)", INK))
    # transport plate (stop 272,136; play 296,136; pause 288,160)
    b.append(rect(267.5, 131.5, 59, 50, 7, "url(#plate)", INK))
    b.append(path("M273 181.5 H321", stroke="#6a76e0", extra=' stroke-opacity="0.4"'))
    # knob socket (knob 192,168 65x65) and its caption
    b.append(rect(188.5, 164.5, 72, 72, 10, "url(#plate)", INK))
    b.append(rect(192, 168, 65, 65, 0, LCD))
    b.append(text("VOLUME", 224.5, 159, 7, MUTED, anchor="middle", spacing=1.4))
    # adjustments: captions, and the dark slots their values are written in
    for caption, x, baseline in (("KEY", 143, 127), ("LYRIC SYNC", 219.5, 127),
                                 ("VOICE", 143.5, 159), ("TEMPO", 301, 196)):
        b.append(text(caption, x, baseline, 7, MUTED, anchor="middle", spacing=1.4))
    for x, y, w in ADJUST_SLOTS:
        b.append(rect(x + 0.5, y + 0.5, w - 1, 16, 3, "url(#lcd)", INK))
        b.append(path(f"M{num(x + 3)} {num(y + 17.5)} H{num(x + w - 3)}", stroke="#6a76e0",
                      extra=' stroke-opacity="0.4"'))
    # speaker grille at the right
    b.extend(grille(342, 56, 9, 44, 4, "grill"))
    write_svg(HERE, "panel.svg", W, H, defs, b, "Sonvela control panel")


def panel_buttons():
    defs = key_defs()
    # panel close 21x17
    b = key(21, 17, 3)
    d = "M7.5 5.5 L13.5 11.5 M13.5 5.5 L7.5 11.5"
    b.append(path(d, stroke="#000000", sw=1.8,
                  extra=' stroke-linecap="round" stroke-opacity="0.45" transform="translate(0,1)"'))
    b.append(path(d, stroke=LIGHT, sw=1.8, extra=' stroke-linecap="round"'))
    write_svg(HERE, "panel-close.svg", 21, 17, defs, b, "Close")

    # panel stop / play 25x17, pause 17x17
    b = key(25, 17, 3)
    b.extend(glyph("M9.5 5.5 H15.5 V11.5 H9.5 Z"))
    write_svg(HERE, "panel-stop.svg", 25, 17, defs, b, "Stop")

    b = key(25, 17, 3)
    b.extend(glyph(triangle(12.5, 8.5, 8), AMBER))
    write_svg(HERE, "panel-play.svg", 25, 17, defs, b, "Play")

    b = key(17, 17, 3)
    b.extend(glyph("M5.5 5 H7.5 V12 H5.5 Z M9.5 5 H11.5 V12 H9.5 Z"))
    write_svg(HERE, "panel-pause.svg", 17, 17, defs, b, "Pause")

    # font chooser 23x23: "Aa"
    b = key(23, 23, 4)
    b.extend(glyph(text_path("A", 3.5, 17, 14, "DejaVu Serif:bold")))
    b.extend(glyph(text_path("a", 13, 17, 10, "DejaVu Serif:bold"), AMBER))
    write_svg(HERE, "font.svg", 23, 23, defs, b, "Select Subtitle Font")

    hue = linear("hue", [(0, "#ff5a5a"), (0.25, "#ffd24a"), (0.5, "#5ee07a"), (0.75, "#4ab8ff"),
                         (1, "#c36bff")], 0, 0, 1, 0)
    # active colour 25x17: a bright letter over a colour strip
    b = key(25, 17, 3)
    b.extend(glyph(text_path("A", 12.5, 11, 9, anchor="middle")))
    b.append(rect(5, 12, 15, 2, 0.5, "url(#hue)"))
    write_svg(HERE, "active-color.svg", 25, 17, defs + [hue], b, "Select Active Subtitle Color")

    # inactive colour 17x17: the same, letter dimmed
    b = key(17, 17, 3)
    b.append(path(text_path("A", 8.5, 11, 9, anchor="middle"), LIGHT, extra=' fill-opacity="0.45"'))
    b.append(rect(3, 12, 11, 2, 0.5, "url(#hue)", extra=' opacity="0.6"'))
    write_svg(HERE, "inactive-color.svg", 17, 17, defs + [hue], b, "Select InActive Subtitle Color")

    # text background 22x21: a coloured block with the letter cut out of it
    b = key(22, 21, 3)
    b.append(rect(4.5, 4.5, 13, 12, 1.5, "url(#hue2)", INK))
    b.append(path(text_path("A", 11, 14.5, 10, anchor="middle"), NAVY))
    hue2 = linear("hue2", [(0, "#ffc15a"), (1, "#ff7a9a")], 0, 0, 1, 1)
    write_svg(HERE, "text-background.svg", 22, 21, defs + [hue2], b, "Select Text Background Color")

    # background video 33x33: a film frame with a play mark
    b = key(33, 33, 5)
    film = "M7.5 8.5 H25.5 V24.5 H7.5 Z"
    b.append(path(film, "#0a0e26", LIGHT, 1))
    holes = " ".join(f"M{x} {y} h2 v2 h-2 Z" for x in (4, 27) for y in (9, 13, 17, 21))
    b.extend(glyph(holes))
    b.append(path(triangle(16.5, 16.5, 8), AMBER))
    write_svg(HERE, "video.svg", 33, 33, defs, b, "Select Background Video")

    about_button()
    adjust_buttons()


def adjust_buttons():
    """Key, tempo and lyric sync steppers (17x17) and the voice toggle (33x21)."""
    defs = key_defs()
    minus = "M5 8.5 H12"
    plus = "M5 8.5 H12 M8.5 5 V12"

    def stepper(name, title, mark):
        b = key(17, 17, 3)
        b.extend(mark)
        write_svg(HERE, name, 17, 17, defs, b, title)

    def stroke(d, colour=LIGHT):
        return [path(d, stroke="#000000", sw=2,
                     extra=' stroke-opacity="0.45" transform="translate(0,1)"'),
                path(d, stroke=colour, sw=2)]

    def sign(char):
        # flat and sharp: the font draws them thin, so they get an outline too
        d = text_path(char, 8.5, 13.5, 14, anchor="middle")
        return [path(d, "#000000", "#000000", 0.7,
                     extra=' fill-opacity="0.45" stroke-opacity="0.45" transform="translate(0,1)"'),
                path(d, AMBER_HI, AMBER_HI, 0.7)]

    stepper("key-down.svg", "Key down", sign("\u266d"))
    stepper("key-up.svg", "Key up", sign("\u266f"))
    stepper("tempo-down.svg", "Tempo down", stroke(minus))
    stepper("tempo-up.svg", "Tempo up", stroke(plus))
    left = "M11 4.5 L5 8.5 L11 12.5 Z"
    right = "M6 4.5 L12 8.5 L6 12.5 Z"
    stepper("offset-down.svg", "Lyrics earlier", glyph(left))
    stepper("offset-up.svg", "Lyrics later", glyph(right))

    # voice toggle: a microphone; taken out, the key is pressed in and the
    # microphone struck through
    head, cradle, stand = mic_shape(16.5, 3.5, 5, 14)
    for name, removed in (("voice.svg", False), ("voice-removed.svg", True)):
        b = key(33, 21, 4, removed)
        mic = LIGHT if not removed else MUTED
        if not removed:
            b.append(path(head, "#000000", extra=' fill-opacity="0.45" transform="translate(0,1)"'))
        b.append(path(head, mic))
        b.append(path(cradle + " " + stand, stroke=mic, sw=1.3, extra=' stroke-linecap="round"'))
        if removed:
            b.append(path("M9.5 16.5 L23.5 4.5", stroke=NAVY, sw=3.2, extra=' stroke-linecap="round"'))
            b.append(path("M9.5 16.5 L23.5 4.5", stroke=AMBER, sw=1.8, extra=' stroke-linecap="round"'))
        title = "Voice removed" if removed else "Voice"
        write_svg(HERE, name, 33, 21, key_defs("pressed" if removed else "indigo"), b, title)


def about_button():
    """About 65x65: the round Sonvela emblem with a microphone."""
    defs = [
        radial("face", [(0, "#4654c0"), (0.7, "#222a74"), (1, "#141a4c")], 0.5, 0.4, 0.6),
        linear("ring", [(0, AMBER_HI), (0.5, AMBER), (1, AMBER_LO)]),
        linear("kg", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)]),
        linear("mic", [(0, "#ffffff"), (1, "#b9c2ff")], 0, 0, 1, 0),
    ]
    b = [circle(32.5, 32.5, 32, "url(#ring)", INK),
         circle(32.5, 32.5, 28.5, "url(#face)", "#5a2a08")]
    # sound waves either side of the microphone
    for r, op in ((14, 0.9), (19, 0.55)):
        for sgn in (-1, 1):
            a = math.radians(38)
            x1 = 32.5 + sgn * r * math.sin(a)
            x2 = x1
            y1 = 28 - r * math.cos(a)
            y2 = 28 + r * math.cos(a)
            sweep = 1 if sgn > 0 else 0
            b.append(path(f"M{num(x1)} {num(y1)} A{r} {r} 0 0 {sweep} {num(x2)} {num(y2)}",
                          stroke=AMBER, sw=2,
                          extra=f' stroke-linecap="round" stroke-opacity="{op}"'))
    head, cradle, stand = mic_shape(32.5, 15, 10, 33)
    b.append(path(head, "#000000", extra=' fill-opacity="0.35" transform="translate(0,1.5)"'))
    b.append(path(head, "url(#mic)", INK, 1))
    grid = " ".join(f"M28.5 {num(y)} H36.5" for y in (22, 25, 28))
    b.append(path(grid, stroke="#6a76c8", sw=1))
    b.append(path(cradle + " " + stand, stroke=LIGHT, sw=2.2, extra=' stroke-linecap="round"'))
    b.append(f'<ellipse cx="32.5" cy="17" rx="22" ry="12" fill="url(#kg)"/>')
    write_svg(HERE, "about-button.svg", 65, 65, defs, b, "About Sonvela Player")


# ---------------------------------------------------------------- volume knob

KNOB_ANGLES = [-135, -90, -45, 0, 45, 90, 135]  # degrees clockwise from straight up


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def arc(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if a1 - a0 > 180 else 0
    return f"M{num(x0)} {num(y0)} A{num(r)} {num(r)} 0 {large} 1 {num(x1)} {num(y1)}"


def knobs():
    c = 32.5
    defs = [
        radial("body", [(0, "#5663d0"), (0.55, "#2c3688"), (1, "#151b4e")], 0.5, 0.5, 0.55,
               0.4, 0.3),
        linear("rim", [(0, "#8c97ff"), (1, "#05071a")]),
        linear("kg", [(0, "#ffffff", 0.40), (1, "#ffffff", 0)]),
        linear("lit", [(0, AMBER_HI), (1, AMBER_LO)]),
    ]
    for level in range(7):
        b = [rect(0, 0, 65, 65, 0, LCD)]
        # track and its lit part
        b.append(path(arc(c, c, 27, -135, 135), stroke="#232b66", sw=3,
                      extra=' stroke-linecap="round"'))
        if level > 0:
            b.append(path(arc(c, c, 27, -135, KNOB_ANGLES[level]), stroke="url(#lit)", sw=3,
                          extra=' stroke-linecap="round"'))
        # seven position marks on the track
        for i, a in enumerate(KNOB_ANGLES):
            x, y = polar(c, c, 27, a)
            lit = i <= level
            b.append(circle(x, y, 2.6 if i == level else 2,
                            AMBER_HI if lit else "#3a4494", INK if i == level else None, 0.8))
        # the knob itself
        b.append(circle(c, c + 1, 20, "#000000", extra=' fill-opacity="0.5"'))
        b.append(circle(c, c, 20, "url(#rim)"))
        b.append(circle(c, c, 18.5, "url(#body)", INK, 0.8))
        b.append(f'<ellipse cx="{c}" cy="{c - 7}" rx="13" ry="9" fill="url(#kg)"/>')
        # pointer
        a = KNOB_ANGLES[level]
        x0, y0 = polar(c, c, 7, a)
        x1, y1 = polar(c, c, 15, a)
        b.append(line(x0, y0 + 1, x1, y1 + 1, "#000000", 3.2,
                      ' stroke-linecap="round" stroke-opacity="0.5"'))
        b.append(line(x0, y0, x1, y1, AMBER, 3, ' stroke-linecap="round"'))
        # minus and plus at the ends of the scale
        b.append(path("M5 59.5 H10", stroke=MUTED, sw=1))
        b.append(path("M55 59.5 H60 M57.5 57 V62", stroke=MUTED, sw=1))
        write_svg(HERE, f"vol{level + 1}.svg", 65, 65, defs, b, f"Volume knob, position {level + 1} of 7")


# ---------------------------------------------------------------- about picture


def about_picture():
    W, H = 200, 288
    defs = [
        linear("bg", [(0, "#26308a"), (0.5, "#141a4c"), (1, "#070a22")]),
        radial("halo", [(0, AMBER, 0.55), (0.5, "#ff7a3a", 0.18), (1, "#ff7a3a", 0)],
               0.5, 0.5, 0.5),
        linear("mic", [(0, "#6a76c8"), (0.3, "#ffffff"), (0.6, "#c9d0ff"), (1, "#4a54a8")],
               0, 0, 1, 0),
        linear("metal", [(0, "#8c97ff"), (0.5, "#e8ecff"), (1, "#5a66b8")], 0, 0, 1, 0),
        linear("gloss", [(0, "#ffffff", 0.25), (1, "#ffffff", 0)]),
        linear("word", [(0, "#ffffff"), (1, "#c9d0ff")]),
        linear("accent", [(0, AMBER_HI), (1, AMBER_LO)]),
        radial("stage", [(0, "#8c97ff", 0.45), (1, "#8c97ff", 0)]),
    ]
    b = [rect(0, 0, W, H, 0, "url(#bg)")]
    b.append(rect(0, 0, W, 110, 0, "url(#gloss)"))
    # a few soft stars
    for x, y, r, op in ((24, 30, 1.2, 0.7), (170, 22, 1.0, 0.6), (150, 70, 0.8, 0.5),
                        (36, 96, 0.9, 0.5), (180, 120, 1.1, 0.6), (14, 160, 0.8, 0.4),
                        (118, 14, 0.7, 0.5), (60, 12, 0.6, 0.4)):
        b.append(circle(x, y, r, "#ffffff", extra=f' fill-opacity="{op}"'))
    # halo behind the microphone
    b.append(circle(100, 108, 80, "url(#halo)"))
    # sound waves
    for r, op in ((44, 0.8), (58, 0.5), (72, 0.28)):
        for sgn in (-1, 1):
            a = math.radians(40)
            x = 100 + sgn * r * math.sin(a)
            y1 = 92 - r * math.cos(a)
            y2 = 92 + r * math.cos(a)
            sweep = 1 if sgn > 0 else 0
            b.append(path(f"M{num(x)} {num(y1)} A{r} {r} 0 0 {sweep} {num(x)} {num(y2)}",
                          stroke=AMBER, sw=3, extra=f' stroke-linecap="round" stroke-opacity="{op}"'))
    # microphone
    head_w, top = 40, 44
    r = head_w / 2
    b.append(f'<ellipse cx="100" cy="{top + 49}" rx="24" ry="52" fill="#000000" '
             f'fill-opacity="0.25"/>')
    head = (f"M{100 - r} {top + r} A{r} {r} 0 0 1 {100 + r} {top + r} V{top + 52} "
            f"A{r} {r} 0 0 1 {100 - r} {top + 52} Z")
    b.append(path(head, "url(#mic)", INK, 1.5))
    grid = []
    for y in range(top + 6, top + 37, 4):
        dy = max(top + r - y, 0)
        hw = math.sqrt(r * r - dy * dy) - 3
        grid.append(f"M{num(100 - hw)} {y} H{num(100 + hw)}")
    b.append(path(" ".join(grid), stroke="#4a54a8", sw=0.8, extra=' stroke-opacity="0.55"'))
    b.append(path(f"M{100 - r} {top + 38} H{100 + r}", stroke="#2a3278", sw=3))
    b.append(path(f"M{100 - r} {top + 38} H{100 + r}", stroke=AMBER, sw=1.2))
    cr = 30
    cy = top + 52
    b.append(f'<ellipse cx="100" cy="{cy + cr + 30}" rx="46" ry="6" fill="url(#stage)"/>')
    b.append(path(f"M{100 - cr} {cy - 16} V{cy} A{cr} {cr} 0 0 0 {100 + cr} {cy} V{cy - 16}",
                  stroke="url(#metal)", sw=5, extra=' stroke-linecap="round"'))
    b.append(path(f"M100 {cy + cr} V{cy + cr + 26}", stroke="url(#metal)", sw=6))
    b.append(path(f"M76 {cy + cr + 28} Q100 {cy + cr + 20} 124 {cy + cr + 28}", stroke="url(#metal)",
                  sw=6, extra=' stroke-linecap="round"'))
    # music notes
    def note(x, y, s, op, double=False):
        out = []
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(4.2 * s)}" ry="{num(3.2 * s)}" '
                   f'fill="url(#accent)" fill-opacity="{op}" transform="rotate(-20 {num(x)} {num(y)})"/>')
        sx = x + 3.6 * s
        out.append(path(f"M{num(sx)} {num(y - 1 * s)} V{num(y - 20 * s)}", stroke=AMBER_HI,
                        sw=1.6 * s, extra=f' stroke-opacity="{op}"'))
        if double:
            x2 = x + 14 * s
            out.append(f'<ellipse cx="{num(x2)}" cy="{num(y - 4 * s)}" rx="{num(4.2 * s)}" '
                       f'ry="{num(3.2 * s)}" fill="url(#accent)" fill-opacity="{op}" '
                       f'transform="rotate(-20 {num(x2)} {num(y - 4 * s)})"/>')
            out.append(path(f"M{num(x2 + 3.6 * s)} {num(y - 5 * s)} V{num(y - 24 * s)}",
                            stroke=AMBER_HI, sw=1.6 * s, extra=f' stroke-opacity="{op}"'))
            out.append(path(f"M{num(sx)} {num(y - 20 * s)} L{num(x2 + 3.6 * s)} {num(y - 24 * s)} "
                            f"L{num(x2 + 3.6 * s)} {num(y - 20 * s)} L{num(sx)} {num(y - 16 * s)} Z",
                            AMBER_HI, extra=f' fill-opacity="{op}"'))
        else:
            out.append(path(f"M{num(sx)} {num(y - 20 * s)} q{num(7 * s)} {num(4 * s)} {num(5 * s)} "
                            f"{num(12 * s)}", stroke=AMBER_HI, sw=1.6 * s,
                            extra=f' stroke-opacity="{op}" stroke-linecap="round"'))
        return out
    b.extend(note(28, 80, 1.0, 0.95, True))
    b.extend(note(164, 62, 0.9, 0.9))
    b.extend(note(158, 160, 0.75, 0.7, True))
    b.extend(note(34, 150, 0.7, 0.6))
    # the name
    b.append(path(text_path("Sonvela", 100, 236, 40, anchor="middle"), "#000000",
                  extra=' fill-opacity="0.5" transform="translate(0,2)"'))
    b.append(path(text_path("Sonvela", 100, 236, 40, anchor="middle"), "url(#word)"))
    b.append(rect(40, 247, 120, 2, 1, "url(#accent)"))
    b.append(text("KARAOKE PLAYER", 100, 266, 9, MUTED, anchor="middle", spacing=2.2))
    b.append(rect(0.5, 0.5, W - 1, H - 1, 0, "none", INK))
    write_svg(ABOUT_DIR, "about.svg", W, H, defs, b, "Sonvela")


def main():
    window()
    close_buttons()
    bottom_buttons()
    panel()
    panel_buttons()
    knobs()
    about_picture()


if __name__ == "__main__":
    main()
