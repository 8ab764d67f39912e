// What the real media engine may open: regular local files and http/https
// URLs only. URL put refuses every other value without opening it, and
// GStreamer is left without any other way to turn a URI into data.
#include "media/gstmediaplayer.h"
#include "media/mediapipeline.h"
#include "mediafixtures.h"

#include <gst/gst.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The engine is started by its first player.
void startEngine() {
    // The player is destroyed at once; only its effect of starting the engine is wanted.
    GstMediaPlayer player(false);
}

// Open files of this process that lead to `path`.
int openFilesOn(const QString& path) {
    // The comparison uses the canonical path, so an open descriptor counts even when it was
    // reached through a link.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // Each entry under /proc/self/fd is a symlink to what the descriptor has open; System also
    // lists entries that are not regular files.
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            ++count;
    return count;
}

// The largest resident size this process has had so far.
qint64 peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    // -1 means the value could not be read, here and when no VmHWM line is found.
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The bind works only while no one else holds the port; the socket closes on return, so the port
// is free again afterwards.
bool udpPortFree(quint16 port) {
    QUdpSocket socket;
    return socket.bind(QHostAddress::AnyIPv4, port);
}

QString factoryForUri(const char* uri) {
    // Asks the registry which source element would handle the URI; an empty string means none
    // would.
    GstElement* element = gst_element_make_from_uri(GST_URI_SRC, uri, nullptr, nullptr);
    if (!element)
        return QString();
    const QString name = QString::fromUtf8(GST_OBJECT_NAME(gst_element_get_factory(element)));
    // ref_sink takes over the floating reference, so the following unref destroys the element.
    gst_object_unref(gst_object_ref_sink(element));
    return name;
}

bool hasFactory(const char* name) {
    // The factory found is returned with a reference, which is dropped before the answer is given.
    GstElementFactory* factory = gst_element_factory_find(name);
    if (factory)
        gst_object_unref(factory);
    return factory != nullptr;
}

bool hasPlugin(const char* name) {
    GstPlugin* plugin = gst_registry_find_plugin(gst_registry_get(), name);
    if (plugin)
        gst_object_unref(plugin);
    return plugin != nullptr;
}

// Plugins that hold URI sources and manifest demuxers. Loading a plugin
// registers all its elements anew; they must stay out all the same.
void loadSourcePlugins() {
    for (const char* name :
         {"coreelements", "udp", "multifile", "srt", "rtsp", "rtmp2", "sdpelem", "dash", "hls",
          "smoothstreaming", "adaptivedemux2", "gio", "curl", "soup", "dvdread", "resindvd"}) {
        // Plugins that are not installed give null and are skipped.
        if (GstPlugin* plugin = gst_plugin_load_by_name(name))
            gst_object_unref(plugin);
    }
}

// --- GStreamer's registry once the engine has started ---------------------

struct UriCase {
    const char* label;
    const char* uri;
    const char* factory; // null: no element may be made for it
};
void PrintTo(const UriCase& c, std::ostream* os) {
    *os << c.uri;
}

class EngineUriSources : public ::testing::TestWithParam<UriCase> {
protected:
    // Runs once for the whole suite, before the first URI case.
    static void SetUpTestSuite() {
        startEngine();
        loadSourcePlugins();
    }
};

TEST_P(EngineUriSources, OnlyLocalFilesAndHttpMakeASource) {
    const UriCase& c = GetParam();
    const QString made = factoryForUri(c.uri);
    // For a URI with no factory listed, any element made fails the check, and its factory name
    // shows in the message.
    if (!c.factory) {
        EXPECT_EQ(made.toStdString(), "") << c.uri;
        return;
    }
    // The http cases need the soup plugin; without it they are skipped and not failed.
    if (QString::fromUtf8(c.factory) == QLatin1String("souphttpsrc") && !hasPlugin("soup"))
        GTEST_SKIP() << "GStreamer's soup plugin (gstreamer1.0-plugins-good) is not installed";
    EXPECT_EQ(made.toStdString(), c.factory) << c.uri;
}

// Only file, http and https have a factory listed; every other scheme must make no source.
const UriCase kUriCases[] = {
    {"Fd", "fd://0", nullptr},
    {"Multifile", "multifile:///dev/urandom", nullptr},
    {"Pushfile", "pushfile:///x", nullptr},
    {"Udp", "udp://0.0.0.0:40123", nullptr},
    {"SrtListener", "srt://:40124?mode=listener", nullptr},
    {"Rtsp", "rtsp://127.0.0.1:40125/x", nullptr},
    {"Rtmp", "rtmp://127.0.0.1/live/x", nullptr},
    {"Splitfile", "splitfile:///tmp/x", nullptr},
    {"AppSrc", "appsrc://", nullptr},
    {"Data", "data:,x", nullptr},
    {"GioResource", "resource:///x", nullptr},
    {"File", "file:///tmp/x", "filesrc"},
    {"Http", "http://example.com/x", "souphttpsrc"},
    {"Https", "https://example.com/x", "souphttpsrc"},
};

INSTANTIATE_TEST_SUITE_P(Uris, EngineUriSources, ::testing::ValuesIn(kUriCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(EngineRegistry, ManifestDemuxersAreGoneAndNothingReadsManifests) {
    startEngine();
    loadSourcePlugins();
    // These demuxers must be absent even after their plugins were loaded again.
    for (const char* name :
         {"hlsdemux", "hlsdemux2", "dashdemux", "dashdemux2", "mssdemux", "mssdemux2", "sdpdemux"})
        EXPECT_FALSE(hasFactory(name)) << name;

    // What decodebin would plug for a manifest it comes across.
    GList* elements = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODABLE,
                                                            GST_RANK_MARGINAL);
    for (const char* type : {"application/x-hls", "application/dash+xml",
                             "application/vnd.ms-sstr+xml", "application/sdp"}) {
        GstCaps* caps = gst_caps_from_string(type);
        // FALSE lets any factory whose sink caps intersect the type count, not only exact matches.
        GList* readers = gst_element_factory_list_filter(elements, caps, GST_PAD_SINK, FALSE);
        EXPECT_EQ(g_list_length(readers), 0u) << type;
        // Frees the filtered list and the references it holds.
        gst_plugin_feature_list_free(readers);
        gst_caps_unref(caps);
    }
    gst_plugin_feature_list_free(elements);
}

TEST(EngineRegistry, PlaybackElementsStay) {
    startEngine();
    loadSourcePlugins();
    // Music (WAV, OGG, MP3, MIDI), the WebM background video and the bins
    // that play them.
    for (const char* name :
         {"filesrc", "uridecodebin", "decodebin", "playbin", "typefind", "wavparse", "oggdemux",
          "vorbisdec", "mpegaudioparse", "midiparse", "fluiddec", "matroskademux", "vp8dec",
          "vp9dec", "queue", "input-selector", "audioconvert", "autoaudiosink"})
        EXPECT_TRUE(hasFactory(name)) << name;
}

// The engine's own pipeline, handed a URI directly, finds no source for
// it. (@TONE@ stands for a WAV file, @TONEBYTES@ for its bytes.)
class EnginePipelineHostileUri : public ::testing::TestWithParam<const char*> {};

TEST_P(EnginePipelineHostileUri, Fails) {
    startEngine();
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeBytes(tone, wavTone(3)));
    // The placeholders are filled in here, so the multifile case points at a real WAV and the data
    // case carries real WAV bytes.
    const QString uri =
        QString::fromUtf8(GetParam())
            .replace(QStringLiteral("@TONE@"), tone)
            .replace(QStringLiteral("@TONEBYTES@"), QString::fromLatin1(wavTone(0.2).toBase64()));

    // The pipeline gets the URI directly, with a fakesink for output.
    MediaPipeline pipeline(QUrl(uri), gst_element_factory_make("fakesink", nullptr), nullptr);
    pipeline.play();
    EXPECT_TRUE(waitUntil([&] { return pipeline.failed(); }, 10000)) << GetParam();
    // A failed pipeline must report position 0.
    EXPECT_EQ(pipeline.position(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Uris, EnginePipelineHostileUri,
                         ::testing::Values("multifile://@TONE@", "udp://127.0.0.1:40126",
                                           "data:audio/wav;base64,@TONEBYTES@"));

// --- URL put ----------------------------------------------------------------

struct HostileValue {
    const char* label;
    // The value put, made in a temporary folder where needed.
    std::function<QString(const QDir&)> make;
    // The test checks that this path has no more open descriptors afterwards than before.
    const char* resource; // a local path that must not be opened, or null
    // The test checks that this UDP port is still free afterwards.
    quint16 udpPort;      // a port that must stay free, or 0
};
void PrintTo(const HostileValue& c, std::ostream* os) {
    *os << c.label;
}

QString literal(const char* text) {
    return QString::fromUtf8(text);
}

// The FIFO is named like an MP3, so its name alone does not mark it as something other than music;
// the result of mkfifo is not checked.
QString makeFifo(const QDir& dir) {
    const QString path = dir.filePath(QStringLiteral("song.mp3"));
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

QString linkTo(const QDir& dir, const QString& target) {
    const QString link = dir.filePath(QStringLiteral("link.wav"));
    // The link goes into the same folder, under a fixed name.
    QFile::link(target, link);
    return link;
}

// Covers other URI schemes, element names, device and kernel files, a folder, a FIFO and links to
// some of these, in plain and file: URL form.
const HostileValue kHostileValues[] = {
    {"FdUri", [](const QDir&) { return literal("fd://0"); }, nullptr, 0},
    {"MultifileUri", [](const QDir&) { return literal("multifile:///dev/urandom"); },
     "/dev/urandom", 0},
    {"PushfileUri", [](const QDir&) { return literal("pushfile:///x"); }, nullptr, 0},
    {"UdpUri", [](const QDir&) { return literal("udp://0.0.0.0:40123"); }, nullptr, 40123},
    {"SrtListener", [](const QDir&) { return literal("srt://:40124?mode=listener"); }, nullptr,
     40124},
    {"RtspUri", [](const QDir&) { return literal("rtsp://127.0.0.1:40125/x"); }, nullptr, 0},
    {"FtpUri", [](const QDir&) { return literal("ftp://127.0.0.1/x.mp3"); }, nullptr, 0},
    {"DataUri", [](const QDir&) { return literal("data:audio/wav;base64,UklGRg=="); }, nullptr, 0},
    {"AppSinkName", [](const QDir&) { return literal("appsink"); }, nullptr, 0},
    {"AppSrcUri", [](const QDir&) { return literal("appsrc://"); }, nullptr, 0},
    {"HttpWithoutHost", [](const QDir&) { return literal("http:song.mp3"); }, nullptr, 0},
    {"WindowsDrivePath", [](const QDir&) { return literal("C:/Music/song.mp3"); }, nullptr, 0},
    {"DevZero", [](const QDir&) { return literal("/dev/zero"); }, "/dev/zero", 0},
    {"DevZeroUrl", [](const QDir&) { return literal("file:///dev/zero"); }, "/dev/zero", 0},
    {"LinkToDevZero", [](const QDir& d) { return linkTo(d, QStringLiteral("/dev/zero")); },
     "/dev/zero", 0},
    {"KernelFile", [](const QDir&) { return literal("/proc/self/stat"); }, nullptr, 0},
    {"Folder", [](const QDir& d) { return d.path(); }, nullptr, 0},
    {"FolderUrl", [](const QDir& d) { return QUrl::fromLocalFile(d.path()).toString(); }, nullptr,
     0},
    {"Fifo", &makeFifo, nullptr, 0},
    {"LinkToFifo", [](const QDir& d) { return linkTo(d, makeFifo(d)); }, nullptr, 0},
};

class UrlPutHostile : public ::testing::TestWithParam<HostileValue> {};

TEST_P(UrlPutHostile, ReadsStoppedAndOpensNothing) {
    const HostileValue& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The value is made before any counting, so a file opened while making it is not counted.
    const QString value = c.make(QDir(dir.path()));
    // The port is checked only when it was free before; one held by someone else could not show
    // whether the player took it.
    const bool portChecked = c.udpPort && udpPortFree(c.udpPort);
    const int openBefore = c.resource ? openFilesOn(QString::fromUtf8(c.resource)) : 0;

    GstMediaPlayer player(true);
    player.setURL(value);
    // URL reads back exactly as put, even when it is refused.
    EXPECT_EQ(player.URL(), value);
    // Stopped is expected at once, before any event loop run.
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped) << "read playing at once";
    spin(300);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);
    EXPECT_EQ(player.duration(), 0.0);
    player.play();
    spin(100);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped) << "play opened it";
    if (c.resource) {
        // At most as many descriptors as before, so the player holds none on the resource.
        EXPECT_LE(openFilesOn(QString::fromUtf8(c.resource)), openBefore) << c.resource;
    }
    if (portChecked) {
        EXPECT_TRUE(udpPortFree(c.udpPort)) << "UDP port " << c.udpPort << " was taken";
    }
}

INSTANTIATE_TEST_SUITE_P(Values, UrlPutHostile, ::testing::ValuesIn(kHostileValues),
                         [](const auto& info) { return std::string(info.param.label); });

// A FIFO with no writer blocks whoever opens it for reading. A writer waits
// here for a reader: if URL put opened the FIFO, the writer gets through
// (and URL put still returns, the FIFO being empty).
TEST(UrlPutFifo, ReturnsWithoutOpeningIt) {
    QTemporaryDir dir;
    const QString fifo = makeFifo(QDir(dir.path()));
    const QByteArray name = QFile::encodeName(fifo);
    std::atomic<bool> readerCame{false};
    std::atomic<bool> released{false};
    // Opening a FIFO for writing blocks until a reader opens it.
    std::thread writer([&] {
        const int fd = ::open(name.constData(), O_WRONLY);
        // readerCame is set only when the open returns before the test itself releases the writer,
        // that is when the player opened the FIFO.
        if (!released.load())
            readerCame.store(true);
        if (fd >= 0)
            ::close(fd);
    });

    {
        GstMediaPlayer player(true);
        // The FIFO is tried both by path and as a file: URL, and play is called on each.
        for (const QString& value : {fifo, QUrl::fromLocalFile(fifo).toString()}) {
            player.setURL(value);
            EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
            player.play();
        }
        spin(300);
        EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    }
    EXPECT_FALSE(readerCame.load()) << "the FIFO was opened for reading";

    // Lets the writer go.
    released.store(true);
    // A non-blocking reader opens the FIFO so the writer's open returns and the thread can be
    // joined.
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (reader >= 0)
        ::close(reader);
}

// Names that need quoting in a URL, by path, by relative path, by file: URL
// and by link: all play.
TEST(UrlPutLocalFile, PlaysByPathRelativePathUrlAndLink) {
    QTemporaryDir dir;
    // The name has spaces, wildcards, brackets, quotes, '#' and non-ASCII letters, all of which
    // need quoting in a URL.
    const QString name = QStringLiteral("tone ? * [x] 'q' \"d\" #1 Việt ca.wav");
    const QString file = dir.filePath(name);
    ASSERT_TRUE(writeBytes(file, wavTone(3)));
    const QString link = dir.filePath(QStringLiteral("link.wav"));
    ASSERT_TRUE(QFile::link(file, link));
    const QString before = QDir::currentPath();
    // Makes the folder the working directory so the bare name works as a relative path; the old
    // directory is set back at the end.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    // Plain path, relative name, file: URL and link, each with a new player.
    for (const QString& value : {file, name, QUrl::fromLocalFile(file).toString(), link}) {
        SCOPED_TRACE(value.toStdString());
        GstMediaPlayer player(false);
        player.setURL(value);
        EXPECT_EQ(player.playState(), MediaPlayer::Playing);
        EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > 0.2; }, 10000));
    }
    QDir::setCurrent(before);
}

// An HLS playlist whose segment is another kind of URI plays nothing and
// reads nothing.
TEST(UrlPutPlaylist, HlsSegmentFromAnotherSourceIsNotRead) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("song.m3u8"));
    // The single segment is a multifile URI that points at /dev/urandom.
    ASSERT_TRUE(writeBytes(list, "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n"
                                 "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:10.0,\n"
                                 "multifile:///dev/urandom\n#EXT-X-ENDLIST\n"));
    const QString urandom = QStringLiteral("/dev/urandom");
    GstMediaPlayer player(false);
    const int urandomBefore = openFilesOn(urandom);
    // The peak resident size is taken before URL put, so growth while the playlist is handled
    // shows up.
    const qint64 peakBefore = peakResidentKiB();
    bool urandomOpened = false;
    player.setURL(list);
    EXPECT_TRUE(waitUntil(
        [&] {
            // Checked on every poll, so a brief open that is closed again is still seen.
            urandomOpened = urandomOpened || openFilesOn(urandom) > urandomBefore;
            return player.playState() == MediaPlayer::Stopped;
        },
        15000));
    spin(500);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_FALSE(urandomOpened || openFilesOn(urandom) > urandomBefore) << "/dev/urandom was read";
    // The peak may grow by less than 64 * 1024 KiB, that is 64 MiB.
    EXPECT_LT(peakResidentKiB() - peakBefore, 64 * 1024) << "KiB more at the peak";
}

// A minimal HTTP server on this machine that gives every request the same
// answer and counts the connections.
class HttpStub : public QObject {
public:
    explicit HttpStub(QByteArray answer) : m_answer(std::move(answer)) {
        // Port 0 lets the system choose a free port; url reads it back.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection, since several can arrive before the signal is
            // handled.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Request bytes collect per socket until the blank line that ends the headers,
                    // then the fixed answer is sent and the connection closed.
                    m_requests[socket] += socket->readAll();
                    if (m_requests[socket].contains("\r\n\r\n")) {
                        socket->write(m_answer);
                        socket->disconnectFromHost();
                    }
                });
                // Each socket is deleted once the client has disconnected.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const char* path) const {
        // The path is appended as given, with no quoting.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    bool listening() const { return m_server.isListening(); }
    int connections = 0;

private:
    QTcpServer m_server;
    QByteArray m_answer;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

TEST(UrlPutHttp, RedirectsAreNotFollowed) {
    // The redirect target answers 404, so a followed redirect would show up only as a connection
    // here.
    HttpStub elsewhere("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    const QByteArray location = elsewhere.url("/song.wav").toUtf8();
    HttpStub redirecting("HTTP/1.1 302 Found\r\nLocation: " + location +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(elsewhere.listening() && redirecting.listening());

    GstMediaPlayer player(false);
    player.setURL(redirecting.url("/song.wav"));
    // Waits until the player has given up on the redirect.
    ASSERT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::Stopped; }, 20000));
    EXPECT_GE(redirecting.connections, 1) << "the URL was never asked for";
    spin(300);
    // The extra wait gives a late follow-up request time to arrive.
    EXPECT_EQ(elsewhere.connections, 0) << "the redirect was followed";
}

// Music from another computer plays through http.
TEST(UrlPutHttp, MusicPlaysFromAnHttpUrl) {
    // The engine is started first so the registry is loaded before the soup plugin is looked up.
    startEngine();
    if (!hasPlugin("soup"))
        GTEST_SKIP() << "GStreamer's soup plugin (gstreamer1.0-plugins-good) is not installed";
    const QByteArray song = wavTone(3);
    // Content-Length is the exact WAV size, so the whole file comes in one answer.
    HttpStub server("HTTP/1.1 200 OK\r\nContent-Type: audio/x-wav\r\nContent-Length: " +
                    QByteArray::number(song.size()) + "\r\nConnection: close\r\n\r\n" + song);
    ASSERT_TRUE(server.listening());

    GstMediaPlayer player(false);
    player.setURL(server.url("/song #1.wav"));
    EXPECT_TRUE(waitUntil([&] { return player.currentPosition() > 0.5; }, 20000))
        << "the music never played";
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_GE(server.connections, 1);
}

} // namespace
