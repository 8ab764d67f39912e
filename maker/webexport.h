#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class SongEditor;

// "Create HTML file", "Preview in Web Browser" and "View Readme file": the
// song of the editor as the web page snippet, the background picture beside
// it, and the pages handed to the desktop's opener.
class WebExport {
public:
    // Opens a file the way the desktop does; false when nothing started.
    using Opener = std::function<bool(const QString& path)>;

    // The picture the snippet names as its background, carried by the maker.
    static const QString kTemplateResource;

    // The readme is read from `programFolder`; the preview is written into
    // `dataFolder` (the program folder unless the suite is installed).
    WebExport(SongEditor& editor, QString programFolder, QString dataFolder = QString());

    void setOpener(Opener opener) { m_open = std::move(opener); }

    // The snippet of the song in the editor, as the control reads it.
    QByteArray snippet() const;

    // Asks for a file, writes the snippet into it, says so, and puts
    // "template.gif" beside it. Without music imported, asks first.
    void exportHtml();
    // Writes "preview.htm" and "template.gif" into the data folder and
    // opens the page. A page that cannot be written or opened is reported.
    // Without music imported, asks first.
    void preview();
    // "Create web page that plays in any browser": asks for a file and
    // writes the song as a page that plays its music in the browser; the
    // music file can go beside it. Without music there is no such page.
    void exportSingingPage();
    // Opens the program folder's "readme.htm"; says so when it cannot.
    void viewReadme();

private:
    SongEditor& m_editor;
    // Without music, whether the author wants the page all the same.
    bool acceptNoMusic();

    QString m_programFolder;
    QString m_dataFolder;
    Opener m_open;
};
