#pragma once

#include "maker/songeditor.h"
#include "maker/webexport.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class ClickLabel;
class CommonDialog;
class FittingLabel;
class Form2;
class Form3;
class MediaPlayer;
class MessageBoxes;
class PlayerPanel;
class QAction;
class QLabel;
class QListView;
class QPushButton;
class TcvnLineEdit;

// The timing editor window. It lays out the controls, shows the song held
// by its SongEditor and forwards the user's commands to it.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes, const QString& programFolder,
          QWidget* parent = nullptr);
    ~Form1() override;

    SongEditor& editor() { return m_editor; }
    // The open edit-line dialog, if any.
    Form2* editDialog() const;
    // The About window, if it was opened.
    Form3* aboutWindow() const;
    WebExport& webExport() { return m_web; }
    QTimer& timer1() { return m_timer1; }

    // Commands.
    void stamp();
    void insertLine();
    void deleteLine();
    void editLine();
    void importMusic();
    void fontSelect();
    void newFile();
    void save();
    void open();
    void quit();
    void exportHtml();
    void previewInBrowser();
    void viewReadme();
    void about();
    // One tick of the preview timer.
    void refreshPreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void connectEditor();
    void load();
    void showSelection(int index);

    SongEditor m_editor;
    QString m_programFolder;
    QTimer m_timer1;
    WebExport m_web;
    QPointer<Form2> m_form2;
    QPointer<Form3> m_form3;
    bool m_showingSelection = false;

    PlayerPanel* m_player = nullptr;
    TcvnLineEdit* m_tenbai = nullptr;
    TcvnLineEdit* m_nguoilam = nullptr;
    QListView* m_loi = nullptr;
    QLabel* m_label4 = nullptr;
    TcvnLineEdit* m_loi1 = nullptr;
    FittingLabel* m_dong1 = nullptr;
    FittingLabel* m_dong2 = nullptr;
    ClickLabel* m_label5 = nullptr;
};
