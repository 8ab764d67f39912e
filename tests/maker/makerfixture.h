#pragma once

#include "common/dialogs/fakecommondialog.h"
#include "common/dialogs/fakemessageboxes.h"
#include "dialogrequest.h"
#include "maker/editlinedialog.h"
#include "maker/editorwindow.h"
#include "maker/songeditor.h"
#include "maker/tcvnlineedit.h"
#include "media/fakemediaplayer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Types `text` key by key, as a keyboard layout that has its letters would.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Records the boxes and lets a test act while an information box waits,
// as a user could.
class MakerMessageBoxes : public FakeMessageBoxes {
public:
    void information(const QString& text) override {
        FakeMessageBoxes::information(text);
        if (whileShown)
            whileShown();
    }
    std::function<void()> whileShown;
};

// One editor window on the media test double and answered dialogs, with
// a fixed region and date. Timers are stopped: tests call the ticks.
class MakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<EditorWindow>(player, cd, boxes, programFolder());
        form->previewTimer().stop();
        form->editor().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        form->editor().setToday([] { return QDate(2026, 3, 7); });
        form->show();
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override { form.reset(); }

    virtual QString programFolder() const { return qEnvironmentVariable("SONVELA_BIN_DIR"); }

    template <typename T> T* child(const char* name) const {
        T* found = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    LyricListModel& lineList() { return form->editor().lineList(); }
    QList<QByteArray> lines() { return lineList().lines(); }
    void setLines(const QList<QByteArray>& l) { lineList().setLines(l); }
    void select(int index) { form->editor().setSelected(index); }
    int selected() { return form->editor().selected(); }
    QListView* listView() const { return child<QListView>("loi"); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    QColor labelColour(const char* name) const {
        return child<QLabel>(name)->palette().color(QPalette::WindowText);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Opens the edit-line dialog for `index` with its filter timer stopped.
    EditLineDialog* editLine(int index) {
        select(index);
        click("Command2");
        EditLineDialog* dialog = form->editDialog();
        if (dialog)
            dialog->keyTimeTimer().stop();
        return dialog;
    }

    FakeMediaPlayer player;
    FakeCommonDialog cd;
    MakerMessageBoxes boxes;
    std::unique_ptr<EditorWindow> form;
    QTemporaryDir dir;
};
