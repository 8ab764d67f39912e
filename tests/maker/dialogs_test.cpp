/*
 * Tests the dialog layer. It covers filter strings of pipe-separated text and pattern pairs turned
 * into Qt name filters, colour values in blue-green-red order, and the scripted FakeCommonDialog.
 * It also drives QtCommonDialog and QtMessageBoxes through real Qt dialogs. Those dialogs run
 * modally, so each test first arms WhenModalShows with what to do to the dialog, then calls the
 * method that shows it; the answer runs from the dialog's own event loop and closes it.
 * CurrentFolderGuard undoes the change of working folder that a completed file dialog can make.
 */
#include "common/dialogs/dialogfilter.h"
#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "common/dialogs/qtcommondialog.h"
#include "common/dialogs/qtmessageboxes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `answer` on the next modal dialog as soon as it shows.
void WhenModalShows(std::function<void(QWidget*)> answer) {
    // A zero-interval timer fires on each pass of the event loop, including the nested loop a
    // modal dialog runs. Once a modal widget exists, it stops, schedules its own deletion and
    // answers.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start(0);
}

// Restores the current folder that the file dialogs move.
class CurrentFolderGuard {
public:
    ~CurrentFolderGuard() { QDir::setCurrent(m_saved); }

private:
    // Taken when the guard is made, so the guard must be made before any dialog moves the folder.
    QString m_saved = QDir::currentPath();
};

} // namespace

TEST(DialogFilter, SplitsTextAndPatternPairs) {
    const struct {
        QString filter;
        QStringList qt;
    } cases[] = {
        {"Midi files|*.mid|MP3 files|*.mp3|All files (*.*)|*.*|",
         {"Midi files (*.mid)", "MP3 files (*.mp3)", "All files (*.*) (*)"}},
        {"Sonvela files|*.svl", {"Sonvela files (*.svl)"}},
        {"HTML files|*.htm", {"HTML files (*.htm)"}},
        {"Pictures|*.bmp;*.gif|", {"Pictures (*.bmp *.gif)"}},
        {"Dangling text", {}},
        {"", {}},
    };
    // A text with no pattern is dropped and a trailing '|' is ignored. A ';' between patterns
    // becomes a space, and the pattern *.* becomes * in the Qt filter.
    for (const auto& c : cases)
        EXPECT_EQ(QtNameFilters(ParseDialogFilter(c.filter)), c.qt) << c.filter.toStdString();
}

TEST(CommonDialog, ColoursAreBlueGreenRed) {
    const struct {
        quint32 value;
        QColor color;
    } cases[] = {{0x0080C0FF, QColor(0xFF, 0xC0, 0x80)},
                 {0x00FF0000, QColor(0, 0, 0xFF)},
                 {0x0000C000, QColor(0, 0xC0, 0)},
                 {0, QColor(0, 0, 0)}};
    for (const auto& c : cases) {
        // Red is the low byte, so 0x00FF0000 is pure blue, and the conversion round-trips in both
        // directions.
        EXPECT_EQ(CommonDialog::toQColor(c.value), c.color);
        EXPECT_EQ(CommonDialog::fromQColor(c.color), c.value);
    }
}

TEST(FakeCommonDialog, RecordsRequestsAndAnswersInOrder) {
    CurrentFolderGuard guard;
    QTemporaryDir dir;
    FakeCommonDialog cd;
    // Answers are queued, and each Show call takes the next one. A cancel answer leaves FileName
    // alone, and once the queue is empty every call returns false. Each call is still recorded
    // with the properties as they stood before its answer.
    cd.answerFile(dir.filePath("a.svl"), 2);
    cd.answerCancel();
    cd.Filter = "Sonvela files|*.svl";
    cd.Flags = 34822;
    cd.FileName = "start";
    EXPECT_TRUE(cd.ShowSave());
    EXPECT_EQ(cd.FileName, dir.filePath("a.svl"));
    EXPECT_EQ(cd.FilterIndex, 2);
    EXPECT_FALSE(cd.ShowOpen());
    EXPECT_EQ(cd.FileName, dir.filePath("a.svl")); // cancel changes nothing
    EXPECT_FALSE(cd.ShowFont());                   // script used up
    ASSERT_EQ(cd.requests.size(), 3);
    EXPECT_EQ(cd.requests[0].kind, "save");
    EXPECT_EQ(cd.requests[0].asked.FileName, "start");
    EXPECT_EQ(cd.requests[0].asked.Flags, 34822);
    EXPECT_EQ(cd.requests[1].kind, "open");
    EXPECT_EQ(cd.requests[2].kind, "font");
}

TEST(CommonDialog, CompletedFileDialogMovesTheCurrentFolderUnlessTold) {
    CurrentFolderGuard guard;
    QTemporaryDir dir;
    const QString start = QDir::currentPath();
    for (int flags : {34822, 34822 | CommonDialog::OFNNoChangeDir}) {
        QDir::setCurrent(start);
        FakeCommonDialog cd;
        cd.Flags = flags;
        cd.answerFile(dir.filePath("page.htm"));
        ASSERT_TRUE(cd.ShowSave());
        // The current folder may be reported either as given or with links resolved, so both forms
        // count as moved.
        const bool moved = QDir::currentPath() == QDir(dir.path()).canonicalPath() ||
                           QDir::currentPath() == dir.path();
        EXPECT_EQ(moved, !(flags & CommonDialog::OFNNoChangeDir)) << flags;
        // Either way the next dialog starts in the chosen folder; a cancel
        // keeps it.
        EXPECT_EQ(cd.InitDir, dir.path()) << flags;
        ASSERT_FALSE(cd.ShowOpen());
        EXPECT_EQ(cd.InitDir, dir.path()) << flags;
    }
}

TEST(QtCommonDialog, SaveDialogAddsTheDefaultExtensionAndCancelKeepsTheName) {
    CurrentFolderGuard guard;
    QTemporaryDir dir;
    const struct {
        bool accept;
        QString typed;
        bool result;
        QString fileName;
    } cases[] = {
        {true, "song", true, QDir::toNativeSeparators(dir.filePath("song.svl"))},
        {true, "song.txt", true, QDir::toNativeSeparators(dir.filePath("song.txt"))},
        {false, "song", false, "kept"},
    };
    // A typed name without an extension gets DefaultExt, and one with its own extension keeps it.
    // Names come back with native separators, and a reject leaves FileName as it was.
    for (const auto& c : cases) {
        QtCommonDialog cd;
        cd.Filter = "Sonvela files|*.svl";
        cd.FilterIndex = 1;
        cd.DefaultExt = "svl";
        cd.Flags = 34822;
        cd.DialogTitle = "Select the destination file ";
        cd.InitDir = dir.path();
        cd.FileName = "kept";
        QString title;
        WhenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            dialog->setDirectory(dir.path());
            dialog->selectFile(c.typed);
            // Calling accept through a QDialog pointer uses the base class's public declaration,
            // and the virtual call still reaches the dialog's own accept.
            c.accept ? static_cast<QDialog*>(dialog)->accept() : dialog->reject();
        });
        EXPECT_EQ(cd.ShowSave(), c.result);
        EXPECT_EQ(title, "Select the destination file ");
        EXPECT_EQ(cd.FileName, c.fileName);
    }
}

TEST(QtCommonDialog, FontDialogHandsBackTheChoiceWithinTheSizeLimits) {
    const struct {
        bool accept;
        double chosenSize;
        double size;
    } cases[] = {{true, 20, 20}, {true, 96, 80}, {false, 20, 14.25}};
    // The chosen size is clamped to Max, so 96 comes back as 80. A reject leaves the size and
    // underline as they were, and the bold set beforehand reaches the dialog and comes back.
    for (const auto& c : cases) {
        QtCommonDialog cd;
        cd.Flags = 73985;
        cd.Min = 8;
        cd.Max = 80;
        cd.FontName = "DejaVu Sans";
        cd.FontSize = 14.25;
        cd.FontBold = true;
        WhenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFontDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            QFont font = dialog->currentFont();
            EXPECT_TRUE(font.bold());
            font.setPointSizeF(c.chosenSize);
            font.setUnderline(true);
            dialog->setCurrentFont(font);
            c.accept ? static_cast<QDialog*>(dialog)->accept() : dialog->reject();
        });
        EXPECT_EQ(cd.ShowFont(), c.accept);
        EXPECT_DOUBLE_EQ(cd.FontSize, c.size);
        EXPECT_EQ(cd.FontUnderline, c.accept);
        EXPECT_TRUE(cd.FontBold);
    }
}

// Each box takes its title from the application's display name and shows the text as plain text,
// so the markup in the message comes back unchanged.
TEST(QtMessageBoxes, CarryTheProgramNameTheirIconAndPlainText) {
    QApplication::setApplicationDisplayName("Sonvex-maker");
    const struct {
        void (MessageBoxes::*show)(const QString&);
        QMessageBox::Icon icon;
    } cases[] = {{&MessageBoxes::information, QMessageBox::Information},
                 {&MessageBoxes::plain, QMessageBox::NoIcon},
                 {&MessageBoxes::warning, QMessageBox::Warning}};
    for (const auto& c : cases) {
        QtMessageBoxes boxes;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::Critical;
        // A path that looks like markup shows as typed.
        const QString message = "Your song has been saved to file /a/<b>x</b>&amp;<img src=y>.svl";
        Qt::TextFormat format = Qt::AutoText;
        WhenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            format = box->textFormat();
            box->accept();
        });
        (boxes.*c.show)(message);
        EXPECT_EQ(title, "Sonvex-maker");
        EXPECT_EQ(text, message);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(icon, c.icon);
    }

    // The fake shows nothing and records each call's kind and text in order.
    FakeMessageBoxes fake;
    fake.plain("Invalid Sonvela file format");
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].kind, "plain");
    EXPECT_EQ(fake.shown[0].text, "Invalid Sonvela file format");
}
