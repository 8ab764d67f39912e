/*
 * The editor's main window. It builds the menus and the fixed layout of controls, forwards each
 * command to the SongEditor it owns, and implements EditorView so the editor can show its state in
 * those controls. The line list model and the undo stack drive the window through signals, and a 1
 * ms timer calls refreshPreview so the playing position and the two preview lines follow the
 * music. m_showingSelection keeps a selection the editor shows from being sent back to it.
 * m_closing lets quit close every window without asking a second time.
 */
#include "maker/editorwindow.h"

#include "common/fileutil.h"
#include "common/olecolor.h"
#include "common/platform.h"
#include "common/twips.h"
#include "common/widgets/colours.h"
#include "common/widgets/fittinglabel.h"
#include "common/widgets/plainlabel.h"
#include "maker/aboutwindow.h"
#include "maker/clicklabel.h"
#include "maker/designfont.h"
#include "maker/editlinedialog.h"
#include "maker/encodingdialog.h"
#include "maker/playerpanel.h"
#include "maker/shiftdialog.h"
#include "maker/tcvnlineedit.h"
#include "media/mediaplayer.h"
#include "suite/programfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>

namespace {

// System colours the design leaves to the desktop. They have fixed values,
// and every background behind a text in a fixed colour is fixed too, so
// the texts keep their contrast under a dark desktop theme.
constexpr quint32 kWindow = 0x80000005;
constexpr quint32 kWindowText = 0x80000008;
constexpr quint32 kWindowFrame = 0x80000006;
constexpr quint32 kHighlight = 0x8000000D;
constexpr quint32 kHighlightText = 0x8000000E;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kButtonText = 0x80000012;

// The preview labels' design font; resetControls puts it back, undoing a font set through
// setPreviewFont.
QFont PreviewFont() {
    return DesignFont(QStringLiteral(".VnAvant"), 14.25, true);
}

// Names and places a widget and returns it with its own type, so a call can assign straight to a
// typed member.
template <typename W> W* Place(W* widget, const char* name, const QRect& where) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(where);
    return widget;
}

// Takes a colour in the design's 0x00BBGGRR or system-colour form and converts it with
// OleColorToQColor before setting the palette role.
void SetColour(QWidget* widget, QPalette::ColorRole role, quint32 colour) {
    SetColour(widget, role, OleColorToQColor(colour));
}

// Without `background` the button keeps the theme's face and text colours. With one, its text is
// set to kButtonText as well, so a fixed face never meets the theme's text colour.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& where,
                    const QFont& font, std::optional<quint32> background = std::nullopt) {
    auto* button = Place(new QPushButton(caption, parent), name, where);
    button->setFont(font);
    if (background) {
        SetColour(button, QPalette::Button, *background);
        SetColour(button, QPalette::ButtonText, kButtonText);
    }
    return button;
}

// A text box or list: the design's window background under `text`.
void SetFieldColours(QWidget* field, quint32 text) {
    SetColour(field, QPalette::Base, kWindow);
    SetColour(field, QPalette::Text, text);
    SetColour(field, QPalette::Highlight, kHighlight);
    SetColour(field, QPalette::HighlightedText, kHighlightText);
}

} // namespace

EditorWindow::EditorWindow(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes,
                           const QString& programFolder, QWidget* parent, const QString& dataFolder)
    : QMainWindow(parent), m_editor(player, cd, boxes, *this), m_programFolder(programFolder),
      m_web(m_editor, programFolder, dataFolder), m_lyricFiles(m_editor) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sonvela File Maker"));
    // Fonts are registered before any control takes its design font.
    registerFonts();
    buildMenus();
    buildControls();
    // The song is started only after the controls exist, since the editor reaches them through
    // this window's view methods.
    m_editor.newSong();
    // Undo and redo move the stack's index, which can change whether a line waits, so the tap
    // actions are rechecked after each.
    connect(&m_editor.history().stack(), &QUndoStack::indexChanged, this,
            &EditorWindow::updateActions);
    connect(&m_editor.lineList(), &QAbstractItemModel::modelReset, this, [this] {
        // A reset list forgets its selection; the editor's stays and is shown.
        showSelection(m_editor.selected());
        updateActions();
    });
    // Inserted and removed rows change the count and the waiting lines that the tap and untap
    // actions depend on.
    connect(&m_editor.lineList(), &QAbstractItemModel::rowsInserted, this,
            &EditorWindow::updateActions);
    connect(&m_editor.lineList(), &QAbstractItemModel::rowsRemoved, this,
            &EditorWindow::updateActions);
    // Sets the actions for the new song before any signal has fired.
    updateActions();

    m_previewTimer.setObjectName(QStringLiteral("Timer1"));
    m_previewTimer.setTimerType(Qt::PreciseTimer);
    m_previewTimer.setInterval(1);
    connect(&m_previewTimer, &QTimer::timeout, this, &EditorWindow::refreshPreview);
    m_previewTimer.start();
    // Called once now, so the first view does not wait for the timer's first tick.
    refreshPreview();
}

// Neither window has a parent, so Qt does not free them with this one.
EditorWindow::~EditorWindow() {
    delete m_editLineDialog;
    delete m_aboutWindow;
}

// Each font file from the program folder is registered with the platform, so the design's families
// can be found by name.
void EditorWindow::registerFonts() {
    for (const QString& font : ProgramFiles::fonts(m_programFolder))
        Platform::registerFont(font);
}

void EditorWindow::buildMenus() {
    // Adds an action with its object name and shortcut, connects it to one of this window's slots
    // and returns it, so the tap actions can be kept for enabling.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut, void (EditorWindow::*command)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu->setObjectName(QStringLiteral("mnfile"));
    item(fileMenu, "mnnew", QStringLiteral("Create new file"), QKeySequence(Qt::CTRL | Qt::Key_N),
         &EditorWindow::newFile);
    item(fileMenu, "mnopen", QStringLiteral("Open SVL for edit            "),
         QKeySequence(Qt::CTRL | Qt::Key_O), &EditorWindow::open);
    item(fileMenu, "mnimport", QStringLiteral("Import music file"),
         QKeySequence(Qt::CTRL | Qt::Key_I), &EditorWindow::importMusic);
    fileMenu->addSeparator();
    // The command belongs to m_lyricFiles, not to this window, so it is reached through a lambda;
    // these actions have no shortcut.
    auto lyricItem = [&](const char* name, const QString& caption, void (LyricFiles::*command)()) {
        QAction* action = fileMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, command] { (m_lyricFiles.*command)(); });
    };
    lyricItem("importTextAction", QStringLiteral("Import lyric text..."), &LyricFiles::importText);
    lyricItem("importLrcAction", QStringLiteral("Import LRC file..."), &LyricFiles::importLrc);
    lyricItem("importKarAction", QStringLiteral("Import karaoke MIDI (.kar)..."),
              &LyricFiles::importKar);
    lyricItem("exportLrcAction", QStringLiteral("Export LRC file..."), &LyricFiles::exportLrc);
    fileMenu->addSeparator();
    item(fileMenu, "mnhtml", QStringLiteral("Create HTML file"), {}, &EditorWindow::exportHtml);
    item(fileMenu, "mnpreview", QStringLiteral("Preview in Web Browser"), {},
         &EditorWindow::previewInBrowser);
    QAction* singingPage =
        fileMenu->addAction(QStringLiteral("Create web page that plays in any browser"));
    singingPage->setObjectName(QStringLiteral("singingPageAction"));
    connect(singingPage, &QAction::triggered, this, [this] { m_web.exportSingingPage(); });
    item(fileMenu, "mnquit", QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
         &EditorWindow::quit);
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    QUndoStack& history = m_editor.history().stack();
    // Qt's undo and redo actions enable themselves and take their text from the stack's next
    // command.
    QAction* undoAction = history.createUndoAction(this, QStringLiteral("Undo"));
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoAction = history.createRedoAction(this, QStringLiteral("Redo"));
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    item(editMenu, "pasteLyricsAction", QStringLiteral("Paste lyric text"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &EditorWindow::pasteLyrics);
    m_tapAction = item(editMenu, "tapAction", QStringLiteral("Tap: time the next waiting line"),
                       QKeySequence(Qt::Key_Space), &EditorWindow::tap);
    m_untapAction = item(editMenu, "untapAction", QStringLiteral("Take the last stamp back"),
                         QKeySequence(Qt::Key_Backspace), &EditorWindow::untap);
    item(editMenu, "shiftAction", QStringLiteral("Shift times..."),
         QKeySequence(Qt::CTRL | Qt::Key_T), &EditorWindow::shiftTimes);
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("mnhelp"));
    item(helpMenu, "mnhowto", QStringLiteral("View Readme file          "),
         QKeySequence(Qt::CTRL | Qt::Key_H), &EditorWindow::viewReadme);
    item(helpMenu, "mnabout", QStringLiteral("About"), {}, &EditorWindow::about);
}

void EditorWindow::buildControls() {
    auto* form = new QWidget(this);
    form->setFixedSize(Twips::toPixels(11655 + 120), Twips::toPixels(5415 + 120));
    form->setFont(WindowFont());
    form->setAutoFillBackground(true);
    SetColour(form, QPalette::Window, kButtonFace);
    SetColour(form, QPalette::WindowText, kButtonText);
    setCentralWidget(form);

    const QFont vk825 = DesignFont(QStringLiteral("VK Sans Serif"), 8.25);
    const QFont ms975bold = DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    m_playerPanel = Place(new PlayerPanel(m_editor.player(), form), "WindowsMediaPlayer1",
                          Twips::rect(120, 120, 4455, 3855));
    auto* titleCaption =
        Place(new PlainLabel(QStringLiteral("Song's title & Artis or Author"), form), "Label1",
              Twips::rect(4800, 150, 2055, 255));
    m_titleEdit = Place(new TcvnLineEdit(form), "tenbai", Twips::rect(6960, 120, 4695, 285));
    m_titleEdit->setFont(vk825);
    SetFieldColours(m_titleEdit, kWindowText);
    auto* authorCaption = Place(new PlainLabel(QStringLiteral("Made by & Comment"), form), "Label2",
                                Twips::rect(5280, 495, 1455, 255));
    m_authorEdit = Place(new TcvnLineEdit(form), "nguoilam", Twips::rect(6960, 480, 4695, 285));
    m_authorEdit->setFont(vk825);
    m_titleEdit->leaveUndoToWindow(true);
    m_authorEdit->leaveUndoToWindow(true);
    SetFieldColours(m_authorEdit, kWindowText);

    // The list shows the editor's model directly, so rows follow the song without copying.
    m_lineList = Place(new QListView(form), "loi", Twips::rect(4800, 840, 6855, 1740));
    m_lineList->setModel(&m_editor.lineList());
    m_lineList->setFont(DesignFont(QStringLiteral("VK Sans Serif"), 9.75));
    m_lineList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lines are not edited in place; Return, Enter or a double-click open the edit-line dialog
    // through eventFilter.
    m_lineList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line is one line of text in one font: a song of millions of
    // lines is laid out without measuring each.
    m_lineList->setUniformItemSizes(true);
    SetFieldColours(m_lineList, 0x00008000);
    // Key presses reach the list itself, but double-clicks reach its viewport, so both are
    // filtered.
    m_lineList->installEventFilter(this);
    m_lineList->viewport()->installEventFilter(this);

    auto* positionCaption = Place(new PlainLabel(QStringLiteral("Playing Position : "), form),
                                  "Label3", Twips::rect(4800, 2880, 1335, 255));
    m_positionLabel = Place(new PlainLabel(form), "Label4", Twips::rect(6120, 2760, 1935, 375));
    m_positionLabel->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13.5));
    SetColour(m_positionLabel, QPalette::WindowText, 0x00C00000);
    auto* editButton = Button(form, "Command2", QStringLiteral("Edit line"),
                              Twips::rect(8400, 2760, 975, 375), ms975bold);
    auto* insertButton = Button(form, "Command5", QStringLiteral("Insert line"),
                                Twips::rect(9480, 2760, 1215, 375), ms975bold);
    auto* deleteButton = Button(form, "delbut", QStringLiteral("Delete"),
                                Twips::rect(10800, 2760, 855, 375), ms975bold, 0x0080C0FF);

    auto* lyricFrame = Place(new QGroupBox(QStringLiteral("Lyric"), form), "Frame1",
                             Twips::rect(4800, 3240, 6855, 735));
    m_lyricEdit = Place(new TcvnLineEdit(lyricFrame), "loi1", Twips::rect(120, 280, 5535, 285));
    m_lyricEdit->setFont(vk825);
    SetFieldColours(m_lyricEdit, 0x00FF0000);
    auto* addButton =
        Button(lyricFrame, "add1", QStringLiteral("Add lyric"), Twips::rect(5760, 240, 975, 375),
               DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true), 0x00C0FFFF);

    auto* previewFrame = Place(new QGroupBox(QStringLiteral("Preview"), form), "Frame2",
                               Twips::rect(120, 4080, 9255, 1260));
    auto* previewArea =
        Place(new QFrame(previewFrame), "Picture1", Twips::rect(120, 240, 9000, 880));
    previewArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    previewArea->setAutoFillBackground(true);
    SetColour(previewArea, QPalette::Window, kWindowFrame);
    // A line too long for the preview is drawn smaller, whole.
    m_upperPreview = Place(new FittingLabel(previewArea), "dong1", Twips::rect(0, 50, 9000, 375));
    m_lowerPreview = Place(new FittingLabel(previewArea), "dong2", Twips::rect(0, 410, 9000, 375));
    for (QLabel* line : {m_upperPreview, m_lowerPreview})
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Clears the lyric box and sets the preview labels' font and colours before anything is shown.
    resetControls();

    auto* saveButton = Button(form, "finish", QStringLiteral("Save"),
                              Twips::rect(10560, 4080, 1095, 375), ms975bold, 0x0080FF80);
    m_tapButton = Button(form, "tapButton", QStringLiteral("Tap line (Space)"),
                         Twips::rect(9480, 4560, 2175, 495), ms975bold, 0x00C0FFFF);
    m_tapButton->setToolTip(QStringLiteral(
        "While the music plays, stamps the next waiting line with the playing position "
        "(Space). Backspace takes the last stamp back."));
    // Clicking the button leaves the keyboard focus where it was.
    m_tapButton->setFocusPolicy(Qt::NoFocus);
    // Greyed while no line waits, whatever the desktop's theme.
    QPalette tapColours = m_tapButton->palette();
    tapColours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    m_tapButton->setPalette(tapColours);
    m_fontSelectLabel = Place(new ClickLabel(QStringLiteral("Font select"), form), "Label5",
                              Twips::rect(9480, 5160, 855, 255));
    SetColour(m_fontSelectLabel, QPalette::WindowText, 0x00FF0000);
    // Run last, after each caption has its final font and geometry, since ShrinkToFit measures
    // against the label's width.
    for (QLabel* caption : std::initializer_list<QLabel*>{titleCaption, authorCaption,
                                                          positionCaption, m_fontSelectLabel})
        ShrinkToFit(caption);

    connect(addButton, &QPushButton::clicked, this, &EditorWindow::stamp);
    // Return in the lyric box stamps, as the Add lyric button does.
    connect(m_lyricEdit, &QLineEdit::returnPressed, this, &EditorWindow::stamp);
    connect(insertButton, &QPushButton::clicked, this, &EditorWindow::insertLine);
    connect(deleteButton, &QPushButton::clicked, this, &EditorWindow::deleteLine);
    connect(editButton, &QPushButton::clicked, this, &EditorWindow::editLine);
    connect(saveButton, &QPushButton::clicked, this, &EditorWindow::save);
    connect(m_tapButton, &QPushButton::clicked, this, &EditorWindow::tap);
    // The list follows the song as it plays.
    connect(&m_editor.lineList(), &LyricListModel::sungLineChanged, this, [this](int row) {
        // A negative row, meaning no line is sung, leaves the scroll where it is.
        if (row >= 0)
            m_lineList->scrollTo(m_editor.lineList().index(row));
    });
    connect(m_fontSelectLabel, &ClickLabel::clicked, this, &EditorWindow::fontSelect);
    // Each edit goes to the editor at once as TCVN3 bytes.
    connect(m_titleEdit, &TcvnLineEdit::bytesEdited, this,
            [this](const QByteArray& title) { m_editor.setTitle(title); });
    connect(m_authorEdit, &TcvnLineEdit::bytesEdited, this,
            [this](const QByteArray& author) { m_editor.setAuthor(author); });
    connect(m_lineList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Set while showSelection moves the selection, so a selection the editor shows itself is
        // not sent back to it.
        if (m_showingSelection)
            return;
        const QModelIndexList rows = m_lineList->selectionModel()->selectedRows();
        // An emptied selection becomes -1, the editor's value for no line.
        m_editor.setSelected(rows.isEmpty() ? -1 : rows.constFirst().row());
    });
}

void EditorWindow::showTitle(const QByteArray& title) {
    m_titleEdit->setBytes(title);
}

void EditorWindow::showAuthor(const QByteArray& author) {
    m_authorEdit->setBytes(author);
}

void EditorWindow::showSelection(int index) {
    // Both branches below change the selection model, so the flag covers them both.
    m_showingSelection = true;
    QItemSelectionModel* selection = m_lineList->selectionModel();
    // A negative index clears the selection; any other index selects that one row, which becomes
    // the current one, and scrolls it into view.
    if (index < 0) {
        selection->clear();
    } else {
        const QModelIndex row = m_editor.lineList().index(index);
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        m_lineList->scrollTo(row);
    }
    m_showingSelection = false;
}

void EditorWindow::stamp() {
    m_editor.stamp(m_lyricEdit->bytes());
}

void EditorWindow::insertLine() {
    m_editor.insertLine();
}

void EditorWindow::deleteLine() {
    m_editor.deleteLine();
}

void EditorWindow::editLine() {
    m_editor.editLine();
}

void EditorWindow::showEditLineDialog() {
    if (!editDialog())
        m_editLineDialog = new EditLineDialog(m_editor);
    m_editLineDialog->show();
    m_editLineDialog->raise();
    m_editLineDialog->activateWindow();
}

EditLineDialog* EditorWindow::editDialog() const {
    // A closed dialog is on its way out.
    return m_editLineDialog && m_editLineDialog->isVisible() ? m_editLineDialog.data() : nullptr;
}

void EditorWindow::importMusic() {
    m_editor.importMusic();
}

void EditorWindow::showMusic() {
    m_playerPanel->refresh();
}

void EditorWindow::fontSelect() {
    m_editor.selectFont();
}

QFont EditorWindow::previewFont() const {
    // The upper label stands for both, since setPreviewFont always sets them together.
    return m_upperPreview->font();
}

void EditorWindow::setPreviewFont(const QFont& font) {
    m_upperPreview->setFont(font);
    m_lowerPreview->setFont(font);
}

void EditorWindow::newFile() {
    // The window's load again; an open edit-line dialog stays.
    registerFonts();
    m_editor.newFile();
}

void EditorWindow::resetControls() {
    m_lyricEdit->clear();
    setPreviewFont(PreviewFont());
    SetColour(m_upperPreview, QPalette::WindowText, kPreviewHighlight);
    SetColour(m_lowerPreview, QPalette::WindowText, kPreviewGreen);
}

void EditorWindow::save() {
    m_editor.save();
}

void EditorWindow::open() {
    m_editor.open();
}

void EditorWindow::quit() {
    // The author is asked once here, and m_closing then lets closeEvent pass without asking again.
    if (!m_editor.confirmDiscard())
        return;
    m_closing = true;
    // Sends a close event to each window, this one included; its closeEvent sees m_closing and
    // closes the edit-line dialog.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void EditorWindow::exportHtml() {
    m_web.exportHtml();
}

void EditorWindow::previewInBrowser() {
    m_web.preview();
}

void EditorWindow::viewReadme() {
    m_web.viewReadme();
}

AboutWindow* EditorWindow::aboutWindow() const {
    return m_aboutWindow;
}

void EditorWindow::about() {
    // One About window, without an owner; this window stays usable.
    if (!m_aboutWindow)
        m_aboutWindow = new AboutWindow;
    // The window is kept when closed and shown again on the next call; the destructor frees it.
    m_aboutWindow->show();
    m_aboutWindow->raise();
    m_aboutWindow->activateWindow();
}

void EditorWindow::refreshPreview() {
    m_editor.refreshPreview();
}

// Texts and colours are set only when they change: the preview runs at
// every tick.
void EditorWindow::showPosition(const QString& text) {
    if (m_positionLabel->text() != text)
        m_positionLabel->setText(text);
}

void EditorWindow::showPreviewLine(PreviewLine line, const QString& text,
                                   std::optional<quint32> colour) {
    QLabel* label = line == Dong1 ? m_upperPreview : m_lowerPreview;
    if (label->text() != text)
        label->setText(text);
    // Without a colour the label keeps the one it has, from resetControls or an earlier call.
    if (colour && label->palette().color(QPalette::WindowText) != OleColorToQColor(*colour))
        SetColour(label, QPalette::WindowText, *colour);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Delete and Return or Enter on the list run commands and are swallowed, so the list does not
    // act on them too.
    if (watched == m_lineList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            deleteLine();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editLine();
            return true;
        }
    }
    // The double-click is not swallowed, so the view still gets it after editLine runs.
    if (watched == m_lineList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        editLine();
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::tap() {
    m_editor.tap();
}

void EditorWindow::untap() {
    m_editor.untap();
}

void EditorWindow::undo() {
    m_editor.undo();
}

void EditorWindow::redo() {
    m_editor.redo();
}

void EditorWindow::pasteLyrics() {
    // The clipboard's plain text goes to the editor whole; an empty clipboard gives an empty
    // string.
    m_editor.addWaitingText(QGuiApplication::clipboard()->text());
}

void EditorWindow::shiftTimes() {
    m_editor.askShiftTimes();
}

void EditorWindow::updateActions() {
    // Tap is enabled only while some line waits, and untap only while the list holds more than one
    // line.
    const bool waiting = !m_editor.lineList().waiting().isEmpty();
    m_tapAction->setEnabled(waiting);
    m_tapButton->setEnabled(waiting);
    m_untapAction->setEnabled(m_editor.lineList().count() > 1);
}

std::optional<TextEncoding>
EditorWindow::chooseEncoding(const QString& file, TextEncoding guess,
                             const std::function<QString(TextEncoding)>& preview) {
    EncodingDialog dialog(file, guess, preview, this);
    // The dialog is modal; any result other than Accepted counts as a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.encoding();
}

std::optional<TimeShift> EditorWindow::askTimeShift(int selected) {
    ShiftDialog dialog(selected, this);
    // As with the encoding dialog, anything but Accepted means the author cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.shift();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // When quit has already asked, m_closing is set and the question is skipped; otherwise a
    // refused discard keeps the window open.
    if (!m_closing && !m_editor.confirmDiscard()) {
        event->ignore();
        return;
    }
    m_closing = true;
    // The edit-line dialog works on this window's song: it goes with it.
    if (m_editLineDialog)
        m_editLineDialog->close();
    QMainWindow::closeEvent(event);
}
