/*
 * Tests how the player window opens songs: through Ctrl+O and the recorded file dialog, through
 * file drops, and through direct openSongs calls. It also tests the seek keys in the window and in
 * full screen, and the playlist search filter. The fixture starts the player with a drop file for
 * "Rain", so each test begins with a song loaded. putSong writes a song record with a matching
 * .ogg beside it, and drop sends a drag-enter and then a drop to the window centre. Results are
 * read from the fake music player, the recorded dialog requests and the recorded message boxes.
 */
#include "player/fullscreenswitch.h"
#include "player/fullscreenview.h"
#include "player/playlistwindow.h"
#include "player/seekkeys.h"
#include "songdata/tcvn3.h"
#include "windowfixture.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

namespace {

class OpenWindow : public WindowFixture {
protected:
    // The player starts on one loaded song, "Rain", from a drop file naming /music/rain.mid. The
    // playlist test counts it among its four titles.
    void SetUp() override {
        WindowFixture::SetUp();
        startPlayer(dropFile("Rain", "/music/rain.mid"));
    }

    // Waits until the widget is the active window, failing the test if it never becomes so, before
    // any keys are sent to it.
    void activate(QWidget* target) {
        target->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(target));
    }

    // Writes name.svl holding a record whose title is the name converted to TCVN3 bytes, with one
    // title line at 5 s, and writes name.ogg beside it. The tests expect that opening the .svl
    // plays the .ogg of the same base name.
    void putSong(const QString& name) {
        writeFile(name + ".svl",
                  BuildSongRecord(Tcvn3::fromUnicode(name), "Author", {"5.000000 </Title>"}));
        writeFile(name + ".ogg", "music");
    }

    // Drops the files on the window as a file manager does.
    bool drop(const QStringList& files) {
        // The mime data stays alive for the whole call because both events are built on a pointer
        // to it.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // If the drag-enter is refused, the drop event is never sent and false is returned.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        // Lets any work posted by the drop handler run before the test reads the player state.
        QApplication::processEvents();
        return dropped.isAccepted();
    }
};

TEST_F(OpenWindow, CtrlOOpensTheChosenSong) {
    // The name mixes Vietnamese letters with brackets, '*' and '?', which a file filter or glob
    // would treat as special. The path must therefore be carried literally from the title to the
    // .ogg.
    putSong("Hạ [trắng] *?");
    activate(window.get());
    dialog.answerFile(path("Hạ [trắng] *?.svl"));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // There is one open request, and its filter offers both .lrc and .mp3. The chosen .svl then
    // plays its .ogg and sets the title label, and no message box appears.
    ASSERT_EQ(dialog.requests.size(), 1);
    EXPECT_EQ(dialog.requests[0].kind, "open");
    EXPECT_TRUE(dialog.requests[0].asked.Filter.contains("*.lrc"));
    EXPECT_TRUE(dialog.requests[0].asked.Filter.contains("*.mp3"));
    EXPECT_EQ(music.URL(), path("Hạ [trắng] *?.ogg"));
    EXPECT_EQ(find<QLabel>("Label1")->text(), "Hạ [trắng] *?");
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Cancelled: nothing changes.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialog.requests.size(), 2);
    EXPECT_EQ(music.URL(), path("Hạ [trắng] *?.ogg"));
}

TEST_F(OpenWindow, DroppedFilesAreOpenedAndRefusalsNamed) {
    putSong("One");
    putSong("Two");
    writeFile("Bad.lrc", "[00:01.00]你好\n");
    writeFile("Bad.mp3", "music");
    // Of the three dropped files, the first is played, one entry waits in the song queue, and the
    // refused .lrc yields one warning. That warning names its path and keeps the file's Chinese
    // letter, so non-Latin text survives into the message.
    EXPECT_TRUE(drop({path("One.svl"), path("Bad.lrc"), path("Two.svl")}));
    EXPECT_EQ(music.URL(), path("One.ogg"));
    EXPECT_EQ(core().songQueue().size(), 1);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, "warning");
    EXPECT_TRUE(boxes.shown[0].text.contains(path("Bad.lrc")));
    EXPECT_TRUE(boxes.shown[0].text.contains("你"));

    // Only refusals: the song goes on, the message names each file.
    boxes.shown.clear();
    // None.kar does not exist on disk. Both refused files are named in one message, and the song
    // already loaded stays.
    EXPECT_TRUE(drop({path("Bad.lrc"), path("None.kar")}));
    EXPECT_EQ(music.URL(), path("One.ogg"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains("Bad.lrc"));
    EXPECT_TRUE(boxes.shown[0].text.contains("None.kar"));

    // A drop without local files is not taken.
    QMimeData text;
    text.setText("hello");
    // Text-only mime data carries no file URLs, so the drag-enter is refused and no drop would
    // follow.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(OpenWindow, StopHoldsTheWaitingSongsUntilTheNextEnd) {
    putSong("One");
    putSong("Two");
    window->openSongs({path("One.svl"), path("Two.svl")});
    // The two songs leave One playing and Two waiting. Stop halts One but keeps its URL loaded.
    click(find<ClickImage>("Image5")); // Stop
    EXPECT_EQ(music.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(music.URL(), path("One.ogg"));
    // After Play, the end of One advances to the waiting Two; the earlier Stop did not.
    click(find<ClickImage>("Image4"));        // Play
    music.setPlayState(MediaPlayer::Stopped); // the end
    EXPECT_EQ(music.URL(), path("Two.ogg"));
}

TEST_F(OpenWindow, SongsOpenedAgainTakeThePlaceOfThoseWaiting) {
    for (const char* name : {"One", "Two", "Three", "Four"})
        putSong(name);
    window->openSongs({path("One.svl"), path("Two.svl")});
    // The second call replaces the waiting Two with Three and Four. Three plays at once and Four
    // follows at its end.
    window->openSongs({path("Three.svl"), path("Four.svl")});
    EXPECT_EQ(music.URL(), path("Three.ogg"));
    music.setPlayState(MediaPlayer::Stopped); // the end
    EXPECT_EQ(music.URL(), path("Four.ogg"));
}

TEST_F(OpenWindow, ArrowKeysAndHomeSeekInTheWindowAndInFullScreen) {
    music.setDuration(100);
    music.setPosition(50);
    activate(window.get());
    struct Row {
        Qt::Key key;
        double to;
    };
    // Starting from position 50 of 100, Right goes forward 5 to 55, Left goes back 5 to 50, and
    // Home goes to 0.
    const Row rows[] = {{Qt::Key_Right, 55}, {Qt::Key_Left, 50}, {Qt::Key_Home, 0}};
    for (const Row& row : rows) {
        QTest::keyClick(window.get(), row.key);
        // On a failure, the key code of the row is printed.
        EXPECT_EQ(music.currentPosition(), row.to) << row.key;
    }
    // The Label3 tooltip must be the text SeekToolTip returns.
    EXPECT_EQ(find<QLabel>("Label3")->toolTip(), SeekToolTip());

    auto* fullScreen = window->findChild<FullScreenSwitch*>();
    ASSERT_NE(fullScreen, nullptr);
    // Full screen shows a separate view, which must be activated before keys reach it. There, Left
    // seeks from 50 to 45 without leaving full screen.
    fullScreen->enter();
    ASSERT_TRUE(window->fullScreen());
    activate(&fullScreen->view());
    music.setPosition(50);
    QTest::keyClick(&fullScreen->view(), Qt::Key_Left);
    EXPECT_EQ(music.currentPosition(), 45);
    EXPECT_TRUE(window->fullScreen());
}

TEST_F(OpenWindow, ThePlaylistSearchNarrowsTheListAsYouType) {
    for (const char* title : {"Đừng Làm Trái Tim Anh Đau", "Làm Sao", "Mưa [Hồng]"})
        writeFile(QString("sonvex/%1.dat").arg(title), dropFile(title, "/m.mid"));
    // Image24 opens the playlist window.
    click(find<ClickImage>("Image24"));
    auto* list = find<QListWidget>("List1");
    auto* search = find<QLineEdit>("search");
    ASSERT_TRUE(list && search);
    // Collects only the items that are not hidden, because the search hides rows rather than
    // removing them.
    const auto shown = [list] {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->isHidden())
                names << list->item(row)->text();
        return names;
    };
    // "Đừng" sorts after "Rain", yet typing "lam" matches "Làm". The search therefore folds marks
    // and case even though the sort order does not.
    EXPECT_EQ(shown(), QStringList({"Làm Sao", "Mưa [Hồng]", "Rain", "Đừng Làm Trái Tim Anh Đau"}));
    QTest::keyClicks(search, "lam");
    EXPECT_EQ(shown(), QStringList({"Làm Sao", "Đừng Làm Trái Tim Anh Đau"}));
    // Row 0 is "Làm Sao", which the next word hides.
    list->setCurrentRow(0);
    // The text "lam dung" keeps the one title holding both words, though they appear there in the
    // other order, so each typed word is matched on its own.
    QTest::keyClicks(search, " dung");
    EXPECT_EQ(shown(), QStringList({"Đừng Làm Trái Tim Anh Đau"}));
    // The hidden song is no longer chosen: Play does nothing.
    EXPECT_EQ(list->currentItem(), nullptr);
    // Brackets are matched as letters, not as a pattern, and marks fold, so "[hong]" finds "Mưa
    // [Hồng]".
    search->setText("[hong]");
    EXPECT_EQ(shown(), QStringList({"Mưa [Hồng]"}));
    // Clearing the search shows all four titles again.
    search->clear();
    EXPECT_EQ(shown().size(), 4);
}

} // namespace
