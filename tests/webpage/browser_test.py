#!/usr/bin/env python3
"""Singing pages written by sonvela-song, loaded in headless Chromium.

Drives the browser through its DevTools pipe (file descriptors 3 and 4), so
nothing but the Python standard library is needed. Exits 77 (skipped) when
no Chromium is installed.

    browser_test.py SONVELA_SONG [SONVELA_WEBCONTROL]
"""
import fcntl
import json
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import wave

SKIPPED = 77
TOOL = None
WEBCONTROL = None


class Browser:
    """One headless Chromium and one page in it."""

    def __init__(self, executable, profile):
        to_read, to_write = os.pipe()       # we write, the browser reads (fd 3)
        from_read, from_write = os.pipe()   # the browser writes (fd 4)
        # Out of the way of 3 and 4 before they are given those numbers.
        ours = (fcntl.fcntl(to_read, fcntl.F_DUPFD, 10), fcntl.fcntl(from_write, fcntl.F_DUPFD, 10))

        def descriptors():
            os.dup2(ours[0], 3)
            os.dup2(ours[1], 4)

        self.log = open(os.path.join(profile, "browser.log"), "wb")
        self.process = subprocess.Popen(
            [executable, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--autoplay-policy=no-user-gesture-required",
             "--user-data-dir=" + os.path.join(profile, "profile"), "--remote-debugging-pipe",
             "about:blank"],
            preexec_fn=descriptors, close_fds=False, stdin=subprocess.DEVNULL,
            stdout=self.log, stderr=self.log)
        for descriptor in (to_read, from_write) + ours:
            os.close(descriptor)
        self.writer = to_write
        self.reader = from_read
        self.pending = b""
        self.last_id = 0
        self.session = None

    def call(self, method, params=None, session=True, timeout=30):
        self.last_id += 1
        message = {"id": self.last_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.writer, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            while b"\0" not in self.pending:
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([self.reader], [], [], left)[0]:
                    raise TimeoutError("the browser did not answer " + method)
                chunk = os.read(self.reader, 1 << 16)
                if not chunk:
                    raise RuntimeError("the browser closed its pipe")
                self.pending += chunk
            raw, self.pending = self.pending.split(b"\0", 1)
            answer = json.loads(raw)
            if answer.get("id") == self.last_id:
                if "error" in answer:
                    raise RuntimeError("%s: %s" % (method, answer["error"]))
                return answer["result"]

    def open(self, url, width=None):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        if width:
            self.call("Emulation.setDeviceMetricsOverride",
                      {"width": width, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        self.call("Page.navigate", {"url": url})
        self.wait_for("document.readyState === 'complete' && !!window.sonvelaDisplay")

    def value(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30):
        """Polls until `expression` is truthy; gives its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.value(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("waited %ss in vain for %s" % (timeout, expression))
            time.sleep(0.05)

    def press_space(self):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", {"type": kind, "key": " ", "code": "Space",
                                                  "windowsVirtualKeyCode": 32, "text": " "
                                                  if kind == "keyDown" else ""})

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.writer)
        os.close(self.reader)
        self.log.close()


# What the two display lines show, read in one go with the music's time.
SHOWN = """(() => {
  const colour = id => getComputedStyle(document.getElementById(id)).color;
  const music = document.getElementById('music');
  return {upper: document.getElementById('upper').textContent, upperColour: colour('upper'),
          lower: document.getElementById('lower').textContent, lowerColour: colour('lower'),
          time: music.currentTime, paused: music.paused,
          position: document.getElementById('position').textContent,
          duration: document.getElementById('duration').textContent,
          play: document.getElementById('play').textContent};
})()"""

WHITE = "rgb(255, 255, 255)"   # active: the player's 0x00FFFFFF
GREEN = "rgb(0, 192, 0)"       # inactive: 0x0000C000
YELLOW = "rgb(255, 255, 128)"  # the author line: 0x0080FFFF


def tcvn3(text):
    """The TCVN3 bytes of the few Vietnamese letters these songs use."""
    table = {"à": b"\xb5", "á": b"\xb8", "â": b"\xa9", "ề": b"\xd2", "ê": b"\xaa", "ơ": b"\xac",
             "ă": b"\xa8", "Đ": b"\xa7"}
    return b"".join(table[c] if c in table else c.encode("ascii") for c in text)


def write_wav(path, seconds):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(8000)
        tone = [int(3000 * ((i // 20) % 2 * 2 - 1)) for i in range(8000)]
        out.writeframes(struct.pack("<%dh" % len(tone), *tone) * seconds)


def song_file(path, title, author, title_time, lines):
    record = b"SVL10|" + title + b"|" + author + b"|" + title_time + b" </Title>|"
    record += b"".join(time + b" " + text + b"|" for time, text in lines) + b"%"
    with open(path, "wb") as out:
        out.write(record)


def make_page(folder, song, music, page, *options):
    run = subprocess.run([TOOL, "web", *options, song, music, page], cwd=folder,
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise AssertionError("sonvela-song web failed: " + run.stderr)
    return "file://" + urllib.parse.quote(os.path.join(folder, page))


class SingingPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="sonvela-page-")
        cls.browser = Browser(CHROMIUM, cls.folder)
        cls.browser.call("Browser.getVersion", session=False)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def shown(self):
        return self.browser.value(SHOWN)

    def lines(self, shown):
        return (shown["upper"], shown["upperColour"], shown["lower"], shown["lowerColour"])

    def test_lines_and_colours_follow_the_position(self):
        # The title line at 5 s, then lines at 10, 15 and 20 s; 30 s of music.
        song_file(os.path.join(self.folder, "four.svl"), b"Title", b"Author", b"5.000000",
                  [(b"10", b"Line one"), (b"15", b"Line two"), (b"20", b"Line three")])
        write_wav(os.path.join(self.folder, "thirty.wav"), 30)
        url = make_page(self.folder, "four.svl", "thirty.wav", "four.htm")

        self.browser.open(url)
        # Positions in order: the upper line keeps its colour under the title.
        cases = [
            (0, ("Title", WHITE, "Author", YELLOW)),
            (5, ("Title", WHITE, "Author", YELLOW)),         # not yet past the title line
            (7, ("Line one", GREEN, "Line two", GREEN)),
            (10, ("Line one", GREEN, "Line two", GREEN)),    # exactly at a line: not yet sung
            (12, ("Line one", WHITE, "Line two", GREEN)),
            (17, ("Line three", GREEN, "Line two", WHITE)),
            (3, ("Title", GREEN, "Author", YELLOW)),         # back before the title line
            (20.5, ("Line three", WHITE, "", GREEN)),        # after the last line
            (25, ("Line three", WHITE, "", GREEN)),
            (600, ("Line three", WHITE, "", GREEN)),         # past the end of the music
        ]
        for seconds, expected in cases:
            with self.subTest(seconds=seconds):
                self.browser.value("window.sonvelaDisplay(%s)" % seconds)
                self.assertEqual(self.lines(self.shown()), expected)

        # "#t=" starts the page at a position.
        self.browser.open(url + "#t=17")
        shown = self.browser.wait_for("(() => { const s = %s; return s.duration === '00:30' && s; })()"
                                      % SHOWN)
        self.assertEqual(self.lines(shown), ("Line three", GREEN, "Line two", WHITE))
        self.assertTrue(shown["paused"])

    def test_plays_the_music_and_the_lines_follow_it(self):
        # Music with a name a URL would misread, copied from another folder.
        source = os.path.join(self.folder, "src")
        os.makedirs(source, exist_ok=True)
        music = os.path.join(source, "Bài hát [1] #?%'\" .wav")
        write_wav(music, 6)
        song_file(os.path.join(self.folder, "play.svl"), tcvn3("Bài hát"), b"Me", b"0.500000",
                  [(b"1", b"one"), (b"3", b"two"), (b"5", b"three")])
        url = make_page(self.folder, "play.svl", music, "play.htm", "--copy-music")
        self.assertTrue(os.path.isfile(os.path.join(self.folder, os.path.basename(music))))

        self.browser.open(url)
        self.browser.wait_for("document.getElementById('duration').textContent === '00:06'")
        self.assertEqual(self.browser.value("document.getElementById('play').tagName"), "BUTTON")
        self.browser.press_space()  # Space plays, as the Play button does
        moments = [
            ((1.4, 2.6), ("one", WHITE, "two", GREEN)),
            ((3.4, 4.6), ("three", GREEN, "two", WHITE)),
        ]
        for (start, end), expected in moments:
            shown = self.browser.wait_for(
                "(() => { const s = %s; return s.time >= %s && s; })()" % (SHOWN, start))
            self.assertLess(shown["time"], end, "the page was too slow to look at")
            self.assertFalse(shown["paused"])
            self.assertEqual(shown["play"], "Pause")
            self.assertEqual(self.lines(shown), expected)
            self.assertEqual(shown["position"], "00:0%d" % int(shown["time"]))
        # At its end the music stops and reads 0: the title is back.
        shown = self.browser.wait_for("(() => { const s = %s; return s.paused && s; })()" % SHOWN)
        self.assertEqual((shown["upper"], shown["lower"], shown["lowerColour"]),
                         ("Bài hát", "Me", YELLOW))
        self.assertEqual((shown["position"], shown["play"]), ("00:00", "Play"))

        # The link carries the music's own address and the song record.
        href = self.browser.value("document.getElementById('sing').href")
        query = urllib.parse.parse_qs(href.split("?", 1)[1], encoding="latin-1")
        self.assertEqual(urllib.parse.unquote(urllib.parse.urlparse(query["nhacnen"][0]).path),
                         os.path.join(self.folder, os.path.basename(music)))
        record = b"SVL10|" + tcvn3("Bài hát") + b"|Me|0.500000 </Title>|1 one|3 two|5 three|%"
        self.assertEqual(query["loibaihat"][0].encode("latin-1"), record)
        if WEBCONTROL:
            # The stand-in, given the link as a browser gives it, hands the song over.
            player = os.path.join(self.folder, "player")
            os.makedirs(player, exist_ok=True)
            with open(os.path.join(player, "Sonvela"), "w") as fake:
                fake.write("#!/bin/sh\nexit 0\n")
            os.chmod(os.path.join(player, "Sonvela"), 0o700)
            run = subprocess.run([WEBCONTROL, "--folder", player, "--wait", "0", href],
                                 capture_output=True, timeout=60)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(os.path.join(player, "sonvela.dat"), "rb") as drop:
                self.assertEqual(drop.read(), record + b"\r\n" + os.path.join(
                    self.folder, os.path.basename(music)).encode() + b"\r\n")

    def test_markup_and_vietnamese_show_as_text(self):
        title = "<b>Đêm</b> & \"trăng\" 'ơi'"
        author = "</script><script>window.hacked=1</script>"
        line = "<img src=x onerror=\"window.hacked=1\"> Chiều về &amp;"
        song_file(os.path.join(self.folder, "odd.svl"), tcvn3(title), author.encode(), b"1",
                  [(b"2", tcvn3(line)), (b"3", b"ok")])
        write_wav(os.path.join(self.folder, "odd.wav"), 1)
        url = make_page(self.folder, "odd.svl", "odd.wav", "odd.htm")
        self.browser.open(url, width=360)  # a phone

        shown = self.shown()
        self.assertEqual((shown["upper"], shown["lower"]), (title, author))
        self.browser.value("window.sonvelaDisplay(2.5)")
        self.assertEqual(self.shown()["upper"], line)
        self.assertEqual(self.browser.value("document.getElementById('title').textContent"), title)
        self.assertEqual(self.browser.value("document.title"), title)
        self.assertEqual(self.browser.value("document.querySelector('ol li').textContent"),
                         "00:02" + line)
        # Nothing of the song became an element or ran.
        self.assertEqual(self.browser.value("document.querySelectorAll('b, img, script').length"),
                         3)  # the panel picture and the page's two scripts
        self.assertIsNone(self.browser.value("window.hacked"))
        # The page fits a phone's width.
        self.assertLessEqual(self.browser.value("document.documentElement.scrollWidth"), 360)


def main():
    global TOOL, WEBCONTROL, CHROMIUM
    TOOL = os.path.abspath(sys.argv[1])
    WEBCONTROL = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    CHROMIUM = os.environ.get("SONVELA_CHROMIUM") or shutil.which("chromium") \
        or shutil.which("chromium-browser")
    if not CHROMIUM:
        print("SKIPPED: no chromium on this machine (tools/setup.sh installs it)")
        return SKIPPED
    tests = unittest.defaultTestLoader.loadTestsFromTestCase(SingingPage)
    result = unittest.TextTestRunner(verbosity=2).run(tests)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
