/*
 * Builds the main window with its menus, buttons, text fields, line list and two preview lines at
 * fixed design positions, and wires them to a SongEditor. Commands from the controls pass straight
 * to the editor or to the WebExport built on it. The editor's title, author and selection signals
 * flow back into the fields and the list, and a flag keeps a selection set by the editor from
 * being sent back to it. A one-millisecond timer redraws the playing position and the preview
 * lines. The edit-line and About windows are made on first use and reused after that.
 */
#include "maker/form1.h"

#include "common/dialogs/fontselect.h"
#include "common/fileutil.h"
#include "common/olecolor.h"
#include "common/platform.h"
#include "common/twips.h"
#include "common/widgets/colours.h"
#include "common/widgets/fittinglabel.h"
#include "common/widgets/plainlabel.h"
#include "maker/clicklabel.h"
#include "maker/form2.h"
#include "maker/form3.h"
#include "maker/formfont.h"
#include "maker/playerpanel.h"
#include "maker/tcvnlineedit.h"
#include "media/mediaplayer.h"
#include "songdata/numbertext.h"
#include "songdata/tcvn3.h"
#include "suite/programfiles.h"

#include <QApplication>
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

// Shared by buildControls and newFile, so a new file returns the preview lines to the font the
// window started with.
QFont PreviewFont() {
    return DesignFont(QStringLiteral(".VnAvant"), 14.25, true);
}

// Names and places a widget and hands back the same pointer, so creating, naming and placing read
// as one expression; the object name is what findChild looks for.
template <typename W> W* Place(W* widget, const char* name, const QRect& where) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(where);
    return widget;
}

// Converts the quint32 with OleColorToQColor, then calls the overload that takes a QColor.
void SetColour(QWidget* widget, QPalette::ColorRole role, quint32 colour) {
    SetColour(widget, role, OleColorToQColor(colour));
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& where,
                    const QFont& font, std::optional<quint32> background = std::nullopt) {
    auto* button = Place(new QPushButton(caption, parent), name, where);
    button->setFont(font);
    // Only buttons given a background get palette colours. Their text colour is set along with the
    // fill so the caption keeps its contrast, and the other buttons keep the style's colours.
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

// Sets a preview label's text and colour only when they change: the
// preview runs at every tick.
void ShowPreviewLine(QLabel* label, const QByteArray& lyric, std::optional<quint32> colour) {
    // The lyric arrives as TCVN3 bytes, so it is turned into Unicode before it is compared with
    // the label's text.
    const QString text = Tcvn3::toUnicode(lyric);
    if (label->text() != text)
        label->setText(text);
    // With no colour the label keeps its current one. When the colour is the same as before, the
    // palette is left untouched at each tick.
    if (colour && label->palette().color(QPalette::WindowText) != OleColorToQColor(*colour))
        SetColour(label, QPalette::WindowText, *colour);
}

} // namespace

// m_web is given m_editor, so m_editor must be constructed first; members are initialised in the
// order the class declares them.
Form1::Form1(MediaPlayer& player, CommonDialog& cd, MessageBoxes& boxes,
             const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_editor(player, cd, boxes, this), m_programFolder(programFolder),
      m_web(m_editor, programFolder) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sonvela File Maker"));
    // load comes before buildControls, so fonts from the program folder are registered before the
    // controls create their fonts by family name.
    load();
    buildMenus();
    buildControls();
    // connectEditor needs the fields that buildControls creates. From this point on, the editor's
    // title, author and selection changes reach the controls.
    connectEditor();

    // A precise 1 ms timer keeps the preview close to the player's position. refreshPreview leaves
    // a label alone when nothing in it changed, so the frequent ticks stay cheap. The direct call
    // below fills the labels before the first tick.
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(1);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::refreshPreview);
    m_timer1.start();
    refreshPreview();
}

// The About window is created with no parent, so nothing else deletes it. If either window was
// never opened, its pointer is null and delete does nothing.
Form1::~Form1() {
    delete m_form2;
    delete m_form3;
}

void Form1::load() {
    // Runs from both the constructor and newFile, so the fonts are registered again for each new
    // file.
    for (const QString& font : ProgramFiles::fonts(m_programFolder))
        Platform::registerFont(font);
    m_editor.newSong();
}

void Form1::buildMenus() {
    // Each item gets an object name, a shortcut (an empty QKeySequence gives none) and a
    // connection to a Form1 member that takes no arguments.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut, void (Form1::*command)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    QMenu* mnfile = menuBar()->addMenu(QStringLiteral("File"));
    mnfile->setObjectName(QStringLiteral("mnfile"));
    item(mnfile, "mnnew", QStringLiteral("Create new file"), QKeySequence(Qt::CTRL | Qt::Key_N),
         &Form1::newFile);
    item(mnfile, "mnopen", QStringLiteral("Open SVL for edit            "),
         QKeySequence(Qt::CTRL | Qt::Key_O), &Form1::open);
    item(mnfile, "mnimport", QStringLiteral("Import music file"),
         QKeySequence(Qt::CTRL | Qt::Key_I), &Form1::importMusic);
    item(mnfile, "mnhtml", QStringLiteral("Create HTML file"), {}, &Form1::exportHtml);
    item(mnfile, "mnpreview", QStringLiteral("Preview in Web Browser"), {},
         &Form1::previewInBrowser);
    item(mnfile, "mnquit", QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
         &Form1::quit);
    QMenu* mnhelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnhelp->setObjectName(QStringLiteral("mnhelp"));
    item(mnhelp, "mnhowto", QStringLiteral("View Readme file          "),
         QKeySequence(Qt::CTRL | Qt::Key_H), &Form1::viewReadme);
    item(mnhelp, "mnabout", QStringLiteral("About"), {}, &Form1::about);
}

void Form1::buildControls() {
    auto* form = new QWidget(this);
    // Every child is placed at an absolute position from Twips::rect and there is no layout
    // manager, so the form keeps a fixed size.
    form->setFixedSize(Twips::toPixels(11655 + 120), Twips::toPixels(5415 + 120));
    form->setFont(FormFont());
    form->setAutoFillBackground(true);
    SetColour(form, QPalette::Window, kButtonFace);
    SetColour(form, QPalette::WindowText, kButtonText);
    setCentralWidget(form);

    const QFont vk825 = DesignFont(QStringLiteral("VK Sans Serif"), 8.25);
    const QFont ms975bold = DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    // The panel wraps the editor's own player. importMusic and newFile call its refresh after they
    // change the player's media.
    m_player = Place(new PlayerPanel(m_editor.player(), form), "WindowsMediaPlayer1",
                     Twips::rect(120, 120, 4455, 3855));
    auto* label1 = Place(new PlainLabel(QStringLiteral("Song's title & Artis or Author"), form),
                         "Label1", Twips::rect(4800, 150, 2055, 255));
    m_tenbai = Place(new TcvnLineEdit(form), "tenbai", Twips::rect(6960, 120, 4695, 285));
    m_tenbai->setFont(vk825);
    SetFieldColours(m_tenbai, kWindowText);
    auto* label2 = Place(new PlainLabel(QStringLiteral("Made by & Comment"), form), "Label2",
                         Twips::rect(5280, 495, 1455, 255));
    m_nguoilam = Place(new TcvnLineEdit(form), "nguoilam", Twips::rect(6960, 480, 4695, 285));
    m_nguoilam->setFont(vk825);
    SetFieldColours(m_nguoilam, kWindowText);

    m_loi = Place(new QListView(form), "loi", Twips::rect(4800, 840, 6855, 1740));
    // The list shows the editor's model itself, so changes the editor makes to its lines appear
    // here without any copying.
    m_loi->setModel(&m_editor.loi());
    m_loi->setFont(DesignFont(QStringLiteral("VK Sans Serif"), 9.75));
    m_loi->setSelectionMode(QAbstractItemView::SingleSelection);
    // Items cannot be edited in place; Enter and a double-click open the edit-line dialog through
    // eventFilter instead.
    m_loi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line is one line of text in one font: a song of millions of
    // lines is laid out without measuring each.
    m_loi->setUniformItemSizes(true);
    SetFieldColours(m_loi, 0x00008000);
    // Key presses reach the view, but mouse events arrive at its viewport, so the filter goes on
    // both.
    m_loi->installEventFilter(this);
    m_loi->viewport()->installEventFilter(this);

    auto* label3 = Place(new PlainLabel(QStringLiteral("Playing Position : "), form), "Label3",
                         Twips::rect(4800, 2880, 1335, 255));
    m_label4 = Place(new PlainLabel(form), "Label4", Twips::rect(6120, 2760, 1935, 375));
    m_label4->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13.5));
    SetColour(m_label4, QPalette::WindowText, 0x00C00000);
    auto* command2 = Button(form, "Command2", QStringLiteral("Edit line"),
                            Twips::rect(8400, 2760, 975, 375), ms975bold);
    auto* command5 = Button(form, "Command5", QStringLiteral("Insert line"),
                            Twips::rect(9480, 2760, 1215, 375), ms975bold);
    auto* delbut = Button(form, "delbut", QStringLiteral("Delete"),
                          Twips::rect(10800, 2760, 855, 375), ms975bold, 0x0080C0FF);

    auto* frame1 = Place(new QGroupBox(QStringLiteral("Lyric"), form), "Frame1",
                         Twips::rect(4800, 3240, 6855, 735));
    m_loi1 = Place(new TcvnLineEdit(frame1), "loi1", Twips::rect(120, 280, 5535, 285));
    m_loi1->setFont(vk825);
    SetFieldColours(m_loi1, 0x00FF0000);
    auto* add1 =
        Button(frame1, "add1", QStringLiteral("Add lyric"), Twips::rect(5760, 240, 975, 375),
               DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true), 0x00C0FFFF);

    auto* frame2 = Place(new QGroupBox(QStringLiteral("Preview"), form), "Frame2",
                         Twips::rect(120, 4080, 9255, 1260));
    auto* picture1 = Place(new QFrame(frame2), "Picture1", Twips::rect(120, 240, 9000, 880));
    picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture1->setAutoFillBackground(true);
    SetColour(picture1, QPalette::Window, kWindowFrame);
    // A line too long for the preview is drawn smaller, whole.
    m_dong1 = Place(new FittingLabel(picture1), "dong1", Twips::rect(0, 50, 9000, 375));
    m_dong2 = Place(new FittingLabel(picture1), "dong2", Twips::rect(0, 410, 9000, 375));
    for (QLabel* dong : {m_dong1, m_dong2}) {
        dong->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        dong->setFont(PreviewFont());
    }
    SetColour(m_dong1, QPalette::WindowText, kPreviewHighlight);
    SetColour(m_dong2, QPalette::WindowText, kPreviewGreen);

    auto* finish = Button(form, "finish", QStringLiteral("Save"),
                          Twips::rect(10560, 4080, 1095, 375), ms975bold, 0x0080FF80);
    m_label5 = Place(new ClickLabel(QStringLiteral("Font select"), form), "Label5",
                     Twips::rect(9480, 5160, 855, 255));
    SetColour(m_label5, QPalette::WindowText, 0x00FF0000);
    for (QLabel* caption : std::initializer_list<QLabel*>{label1, label2, label3, m_label5})
        ShrinkToFit(caption);

    connect(add1, &QPushButton::clicked, this, &Form1::stamp);
    // Enter in the lyric field stamps the line, just as the Add lyric button does.
    connect(m_loi1, &QLineEdit::returnPressed, this, &Form1::stamp);
    connect(command5, &QPushButton::clicked, this, &Form1::insertLine);
    connect(delbut, &QPushButton::clicked, this, &Form1::deleteLine);
    connect(command2, &QPushButton::clicked, this, &Form1::editLine);
    connect(finish, &QPushButton::clicked, this, &Form1::save);
    connect(m_label5, &ClickLabel::clicked, this, &Form1::fontSelect);
    // The fields hand the editor their text as bytes, the same form in which title() and author()
    // are written back into them.
    connect(m_tenbai, &TcvnLineEdit::bytesEdited, &m_editor, &SongEditor::setTitle);
    connect(m_nguoilam, &TcvnLineEdit::bytesEdited, &m_editor, &SongEditor::setAuthor);
    connect(m_loi->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // A change made by showSelection came from the editor; sending it back to setSelected
        // would echo it to its source.
        if (m_showingSelection)
            return;
        const QModelIndexList rows = m_loi->selectionModel()->selectedRows();
        // An empty selection tells the editor -1, the same value that makes showSelection clear
        // the list.
        m_editor.setSelected(rows.isEmpty() ? -1 : rows.constFirst().row());
    });
}

void Form1::connectEditor() {
    connect(&m_editor, &SongEditor::titleChanged, this,
            [this] { m_tenbai->setBytes(m_editor.title()); });
    connect(&m_editor, &SongEditor::authorChanged, this,
            [this] { m_nguoilam->setBytes(m_editor.author()); });
    connect(&m_editor, &SongEditor::selectionChanged, this, &Form1::showSelection);
}

void Form1::showSelection(int index) {
    // selectionChanged is emitted synchronously inside the calls below, so the flag must be set
    // around them. For example, index 3 makes row 3 the current, only selected row and scrolls it
    // into view, while any negative index clears the selection.
    m_showingSelection = true;
    QItemSelectionModel* selection = m_loi->selectionModel();
    if (index < 0) {
        selection->clear();
    } else {
        const QModelIndex row = m_editor.loi().index(index);
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        m_loi->scrollTo(row);
    }
    m_showingSelection = false;
}

void Form1::stamp() {
    m_editor.stamp(m_loi1->bytes());
}

void Form1::insertLine() {
    m_editor.insertLine();
}

void Form1::deleteLine() {
    m_editor.deleteLine();
}

void Form1::editLine() {
    // With no selected line nothing opens. A single dialog is reused: a new one is made only when
    // none is visible, then it is shown and brought to the front.
    if (!m_editor.hasSelectedLine())
        return;
    if (!editDialog())
        m_form2 = new Form2(m_editor);
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

Form2* Form1::editDialog() const {
    // A closed dialog is on its way out.
    return m_form2 && m_form2->isVisible() ? m_form2.data() : nullptr;
}

void Form1::importMusic() {
    m_editor.importMusic();
    // The panel is refreshed after the import so that it reflects the new media.
    m_player->refresh();
}

void Form1::fontSelect() {
    // The dialog starts from the upper line's font, and whatever it returns is given to both
    // preview lines, so the two always match.
    const QFont chosen = FontSelect(m_editor.cd(), m_dong1->font());
    m_dong1->setFont(chosen);
    m_dong2->setFont(chosen);
}

void Form1::newFile() {
    // The window's load again: the controls return to their design state;
    // the music path and an open edit-line dialog stay.
    m_editor.player().setURL(QString());
    load();
    // The lyric field and the preview fonts and colours go back to their state from buildControls.
    // refreshPreview then redraws the labels at once instead of waiting for the next tick.
    m_loi1->clear();
    for (QLabel* dong : {m_dong1, m_dong2})
        dong->setFont(PreviewFont());
    SetColour(m_dong1, QPalette::WindowText, kPreviewHighlight);
    SetColour(m_dong2, QPalette::WindowText, kPreviewGreen);
    m_player->refresh();
    refreshPreview();
}

void Form1::save() {
    m_editor.save();
}

void Form1::open() {
    m_editor.open();
}

void Form1::quit() {
    // closeAllWindows sends each top-level window a close event, so this window's closeEvent also
    // closes the edit-line dialog; quit then ends the event loop.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Form1::exportHtml() {
    m_web.exportHtml();
}

void Form1::previewInBrowser() {
    m_web.preview();
}

void Form1::viewReadme() {
    m_web.viewReadme();
}

Form3* Form1::aboutWindow() const {
    // Unlike editDialog, this returns the window whether it is shown or not.
    return m_form3;
}

void Form1::about() {
    // One About window, without an owner; this window stays usable.
    if (!m_form3)
        m_form3 = new Form3;
    m_form3->show();
    m_form3->raise();
    m_form3->activateWindow();
}

void Form1::refreshPreview() {
    // The position is read once per tick and used for both the label and the preview, so the two
    // agree on the same instant.
    const double p = m_editor.player().currentPosition();
    const QString position = FormatNumber(p, m_editor.locale());
    // As with the preview lines, the text is set only when it changes.
    if (m_label4->text() != position)
        m_label4->setText(position);
    const DisplayedLines lines = m_editor.preview(p);
    ShowPreviewLine(m_dong1, lines.upper, lines.upperColour);
    ShowPreviewLine(m_dong2, lines.lower, lines.lowerColour);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Delete and Return or Enter on the list are consumed so the view does not handle them as
    // well; other keys pass on.
    if (watched == m_loi && event->type() == QEvent::KeyPress) {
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
    // The double-click is not consumed. The press before it has already moved the selection, so
    // editLine works on the clicked row.
    if (watched == m_loi->viewport() && event->type() == QEvent::MouseButtonDblClick)
        editLine();
    return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The edit-line dialog works on this window's song: it goes with it.
    if (m_form2)
        m_form2->close();
    QMainWindow::closeEvent(event);
}
