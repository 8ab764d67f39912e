#pragma once

#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "media/fakemediaplayer.h"
#include "player/clickimage.h"
#include "player/mainwindow.h"
#include "songdata/songrecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A control of the player's window, or one of its own windows (the playlist,
// the about box) or their controls, by its design name; null when there is
// none.
template <class W = QWidget> W* FindControl(const QWidget& window, const char* name) {
    const QLatin1String objectName(name);
    if (W* child = window.findChild<W*>(objectName))
        return child;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == objectName)
            if (W* found = qobject_cast<W*>(top))
                return found;
        if (top != &window)
            if (W* child = top->findChild<W*>(objectName))
                return child;
    }
    return nullptr;
}

// The player's window on a temporary program folder, offscreen, with media
// test doubles and scripted dialogs and message boxes.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void TearDown() override {
        // Nothing a test opened may outlive the window's test doubles.
        window.reset();
    }

    // Starts the player, with `drop` waiting in the drop file when not empty.
    void startPlayer(const QByteArray& drop = {}) {
        if (!drop.isEmpty())
            writeFile("sonvela.dat", drop);
        window = std::make_unique<MainWindow>(dir.path(), music, video, &dialog, &boxes);
        window->start();
        window->show();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray dropFile(const QByteArray& title, const QByteArray& music) {
        return EscapeSongRecord(BuildSongRecord(title, "Me", {"5 </Title>", "10 Line one"})) +
               "\r\n" + music + "\r\n";
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The events of a real double click: press, release, press,
    // double-click, release.
    static void doubleClick(QWidget* widget) {
        const QPoint at = widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at),
                          widget->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    PlayerCore& core() { return window->core(); }

    // A control of the window by its design name.
    template <class W = QWidget> W* find(const char* name) const {
        return FindControl<W>(*window, name);
    }

    QTemporaryDir dir;
    FakeMediaPlayer music;
    FakeMediaPlayer video;
    FakeCommonDialog dialog;
    FakeMessageBoxes boxes;
    std::unique_ptr<MainWindow> window;
};
