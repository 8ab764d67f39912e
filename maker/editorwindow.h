#pragma once

#include "maker/editorview.h"
#include "maker/lyricfiles.h"
#include "maker/songeditor.h"
#include "maker/webexport.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class ClickLabel;
class CommonDialog;
class FittingLabel;
class EditLineDialog;
class AboutWindow;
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
class EditorWindow : public QMainWindow, private EditorView {
    Q_OBJECT
public:
    // Shipped files are read from `programFolder`; the files the maker
    // writes for itself go to `dataFolder` (empty: the program folder).
    EditorWindow(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes,
                 const QString& programFolder, QWidget* parent = nullptr,
                 const QString& dataFolder = QString());
    ~EditorWindow() override;

    SongEditor& editor() { return m_editor; }
    // The open edit-line dialog, if any.
    EditLineDialog* editDialog() const;
    // The About window, if it was opened.
    AboutWindow* aboutWindow() const;
    WebExport& webExport() { return m_web; }
    QTimer& previewTimer() { return m_previewTimer; }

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
    void tap();
    void untap();
    void undo();
    void redo();
    void pasteLyrics();
    void shiftTimes();
    LyricFiles& lyricFiles() { return m_lyricFiles; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void registerFonts();

    // EditorView.
    void showTitle(const QByteArray& title) override;
    void showAuthor(const QByteArray& author) override;
    void showSelection(int index) override;
    void showPosition(const QString& text) override;
    void showPreviewLine(PreviewLine line, const QString& text,
                         std::optional<quint32> colour) override;
    QFont previewFont() const override;
    void setPreviewFont(const QFont& font) override;
    void resetControls() override;
    void showMusic() override;
    void showEditLineDialog() override;
    std::optional<TextEncoding>
    chooseEncoding(const QString& file, TextEncoding guess,
                   const std::function<QString(TextEncoding)>& preview) override;
    std::optional<TimeShift> askTimeShift(int selected) override;
    // Tap and take-back are on only when they have a line to work on, so
    // Space and Backspace reach the controls otherwise.
    void updateActions();

    SongEditor m_editor;
    QString m_programFolder;
    QTimer m_previewTimer;
    WebExport m_web;
    LyricFiles m_lyricFiles;
    QAction* m_tapAction = nullptr;
    QAction* m_untapAction = nullptr;
    QPushButton* m_tapButton = nullptr;
    // The author already answered whether to save: the window closes.
    bool m_closing = false;
    QPointer<EditLineDialog> m_editLineDialog;
    QPointer<AboutWindow> m_aboutWindow;
    bool m_showingSelection = false;

    PlayerPanel* m_playerPanel = nullptr;
    TcvnLineEdit* m_titleEdit = nullptr;
    TcvnLineEdit* m_authorEdit = nullptr;
    QListView* m_lineList = nullptr;
    QLabel* m_positionLabel = nullptr;
    TcvnLineEdit* m_lyricEdit = nullptr;
    FittingLabel* m_upperPreview = nullptr;
    FittingLabel* m_lowerPreview = nullptr;
    ClickLabel* m_fontSelectLabel = nullptr;
};
