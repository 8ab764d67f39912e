/*
 * Gives each editor test a fresh SongEditor on a fake media player, common dialog and message
 * boxes and a recording view. The editor is set to US English and a fixed day, with a new song
 * already started.
 */
#pragma once

#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "maker/songeditor.h"
#include "media/fakemediaplayer.h"
#include "recordingeditorview.h"

#include <QDate>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The editor's rules on the test doubles, with a fixed region and date.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        editor.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        editor.setToday([] { return QDate(2026, 3, 7); });
        editor.newSong();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QList<QByteArray> lines() const { return editor.lineList().lines(); }

    QTemporaryDir dir;
    FakeMediaPlayer player;
    FakeCommonDialog cd;
    FakeMessageBoxes boxes;
    RecordingEditorView view;
    // Declared last, so the doubles it is built on are constructed before it and destroyed after
    // it.
    SongEditor editor{player, cd, boxes, view};
};
