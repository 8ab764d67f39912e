// Song text, file names and paths reach the maker's widgets as the
// characters they hold, never as markup.
#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/qtmessageboxes.h"
#include "maker/editlinedialog.h"
#include "maker/editorwindow.h"
#include "maker/webexport.h"
#include "makerfixture.h"
#include "media/fakemediaplayer.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <optional>

namespace {

// Markup a title, a lyric or a file name may hold; every one of it TCVN3
// can write.
const QString kMarkup[] = {
    QStringLiteral("<b>bold</b>"),
    QStringLiteral("<img src=\"x.png\">"),
    QStringLiteral("<font color=\"red\" size=\"7\">red</font>"),
    QStringLiteral("<a href=\"http://example.com/\">link</a>"),
    QStringLiteral("&amp; &lt;"),
    QStringLiteral("<!DOCTYPE html><html><body>page"),
};

// A message box shown for real, as the user sees it.
struct ShownBox {
    QString text;
    // Recorded from the box. AutoText lets Qt guess whether text is rich, so only PlainText passes
    // the test's check.
    Qt::TextFormat format = Qt::AutoText;
};

// Runs `action`, answers the message box it shows and says what it showed.
std::optional<ShownBox> BoxShownBy(const std::function<void()>& action) {
    std::optional<ShownBox> shown;
    // A zero-interval timer fires from the modal box's own event loop, so the box is read and
    // accepted while action is still running, which lets action return. If no box appears, shown
    // stays empty.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = ShownBox{box->text(), box->textFormat()};
            box->accept();
        }
    });
    poll.start(0);
    action();
    return shown;
}

} // namespace

// Feeds markup through every place the maker shows song text, file names or paths, collects what
// each widget and box shows, then compares all of it at the end.
TEST(MakerPlainText, SongTextFileNamesAndPathsShowAsTyped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A program folder and a chosen file whose names look like markup.
    const QString program = dir.filePath("<b>prog&amp;");
    const QString chosen = dir.filePath("<img src=x><b>song&amp;<!DOCTYPE html>");
    ASSERT_TRUE(QDir().mkpath(program));

    FakeMediaPlayer player;
    FakeCommonDialog cd;
    // Real message boxes are used, so BoxShownBy can read the text format Qt shows them in.
    QtMessageBoxes boxes;
    EditorWindow form(player, cd, boxes, program);
    form.previewTimer().stop();
    // An opener that always fails makes viewReadme report that the help page could not be opened.
    form.webExport().setOpener([](const QString&) { return false; });
    form.show();
    auto* dong1 = form.findChild<QLabel*>("dong1");
    auto* dong2 = form.findChild<QLabel*>("dong2");
    auto* list = form.findChild<QListView*>("loi");
    auto* tenbai = form.findChild<TcvnLineEdit*>("tenbai");
    auto* nguoilam = form.findChild<TcvnLineEdit*>("nguoilam");
    auto* loi1 = form.findChild<TcvnLineEdit*>("loi1");
    ASSERT_TRUE(dong1 && dong2 && list && tenbai && nguoilam && loi1);

    for (const QString& text : kMarkup) {
        SCOPED_TRACE(text.toStdString());
        // Every kMarkup string is ASCII, so the Latin-1 bytes match the text.
        const QByteArray bytes = text.toLatin1();
        SongEditor& editor = form.editor();
        editor.setTitle(bytes);
        editor.setAuthor("by " + bytes);
        editor.lineList().setLines({"5.000000 </Title>", "10 " + bytes, "20 " + bytes + "!"});

        struct Shown {
            const char* where;
            QString text;
            QString expected;
            std::optional<Qt::TextFormat> format; // labels and message boxes
        };
        QList<Shown> shown;
        const auto label = [&](const char* where, QLabel* l, const QString& expected) {
            shown.append({where, l->text(), expected, l->textFormat()});
        };

        player.setPosition(0);
        form.refreshPreview();
        label("dong1, title", dong1, text);
        label("dong2, author line", dong2, "by " + text);
        player.setPosition(11);
        form.refreshPreview();
        label("dong1, line 1", dong1, text);
        label("dong2, line 2", dong2, text + "!");
        // Line edits and list rows have no text format to record, so only their text is compared.
        shown.append({"tenbai", tenbai->displayText(), text, {}});
        shown.append({"nguoilam", nguoilam->displayText(), "by " + text, {}});
        const QAbstractItemModel* rows = list->model();
        shown.append({"loi, line 1", rows->index(1, 0).data().toString(), "10 " + text, {}});
        shown.append({"loi, line 2", rows->index(2, 0).data().toString(), "20 " + text + "!", {}});

        loi1->clear();
        // The text is typed key by key, so it passes through loi1's key handling rather than
        // setText.
        TypeText(loi1, text);
        shown.append({"loi1", loi1->displayText(), text, {}});

        editor.setSelected(1);
        form.editLine();
        EditLineDialog* dialog = form.editDialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            dialog->keyTimeTimer().stop();
            shown.append(
                {"Text2", dialog->findChild<TcvnLineEdit*>("Text2")->displayText(), text, {}});
            // Closing the dialog and running events lets the next pass of the loop open a fresh
            // dialog.
            dialog->close();
            QApplication::processEvents();
        }

        const auto box = [&](const char* where, const std::function<void()>& action,
                             const QString& expected) {
            const std::optional<ShownBox> b = BoxShownBy(action);
            EXPECT_TRUE(b.has_value()) << where;
            if (b)
                shown.append({where, b->text, expected, b->format});
        };
        // The answered file gets .svl or .htm, so the message names the full markup-like path.
        cd.answerFile(chosen + ".svl");
        box(
            "save message", [&] { form.save(); },
            "Your song has been saved to file " + chosen + ".svl");
        editor.useMusic(QStringLiteral("/music/song.mp3")); // no question before the page
        cd.answerFile(chosen + ".htm");
        box(
            "export message", [&] { form.exportHtml(); },
            "Your song has been saved to file " + chosen + ".htm");
        box(
            "readme message", [&] { form.viewReadme(); },
            "The help page " + QDir::toNativeSeparators(program + "/readme.htm") +
                " could not be opened. This computer has no program set up to open web "
                "pages; open the file in your web browser.");

        // The comparisons run only after everything is gathered. The format is checked only for
        // labels and boxes, the only entries that recorded one.
        for (const Shown& s : shown) {
            EXPECT_EQ(s.text, s.expected) << s.where;
            if (s.format) {
                EXPECT_EQ(*s.format, Qt::PlainText) << s.where;
            }
        }
    }
}
