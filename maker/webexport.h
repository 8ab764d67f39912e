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

    WebExport(SongEditor& editor, QString programFolder);

    void setOpener(Opener opener) { m_open = std::move(opener); }

    // The snippet of the song in the editor, as the control reads it.
    QByteArray snippet() const;

    // Asks for a file, writes the snippet into it, says so, and puts
    // "template.gif" beside it.
    void exportHtml();
    // Writes "preview.htm" and "template.gif" into the program folder and
    // opens the page. A page that cannot be written or opened is reported.
    void preview();
    // Opens the program folder's "readme.htm"; says so when it cannot.
    void viewReadme();

private:
    SongEditor& m_editor;
    QString m_programFolder;
    Opener m_open;
};
