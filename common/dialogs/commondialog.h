#pragma once

#include <QColor>
#include <QFlags>
#include <QString>
#include <QtGlobal>

// The properties of the common dialog control, as its callers set and read
// them. Colours are 0x00BBGGRR values.
struct CommonDialogProperties {
    QString Filter; // "text|pattern|text|pattern|", patterns split by ";"
    int FilterIndex = 0;
    QString DefaultExt;
    int Flags = 0; // the control's own number: FileFlags or FontFlags
    QString DialogTitle;
    QString FileName;
    QString InitDir;
    int Min = 0;
    int Max = 0;
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    quint32 Color = 0;
    bool CancelError = false;
};

// The common dialog control: set the properties, call a Show method, read
// the properties back. A cancelled dialog leaves every property as it was
// (so a FileName cleared before the call stays empty) and the Show method
// returns false; with CancelError set the control would raise an error
// instead, which callers here see as the same false result.
class CommonDialog : public CommonDialogProperties {
public:
    enum FileFlag {
        OFNReadOnly = 0x1,
        OFNOverwritePrompt = 0x2,
        OFNHideReadOnly = 0x4,
        OFNNoChangeDir = 0x8,
        OFNPathMustExist = 0x800,
        OFNFileMustExist = 0x1000,
        OFNCreatePrompt = 0x2000,
        OFNNoReadOnlyReturn = 0x8000,
        OFNExplorer = 0x80000,
    };
    Q_DECLARE_FLAGS(FileFlags, FileFlag)
    enum FontFlag {
        CFScreenFonts = 0x1,
        CFEffects = 0x100,
        CFLimitSize = 0x2000,
        CFForceFontExist = 0x10000,
    };
    Q_DECLARE_FLAGS(FontFlags, FontFlag)

    // The flag sets the programs ask with: open a file that exists, save
    // over a file after asking, choose a display font.
    static constexpr FileFlags OpenExistingFile{OFNExplorer | OFNNoReadOnlyReturn |
                                                OFNFileMustExist | OFNHideReadOnly};
    static constexpr FileFlags SaveWithPrompt{OFNNoReadOnlyReturn | OFNPathMustExist |
                                              OFNHideReadOnly | OFNOverwritePrompt};
    static constexpr FontFlags ChooseScreenFont{CFScreenFonts | CFEffects | CFLimitSize |
                                                CFForceFontExist};

    virtual ~CommonDialog() = default;

    // Sets up a file dialog: filter, filter index, default extension, flags,
    // title and starting file name; cancel is not an error.
    void setFileDialog(const QString& filter, int filterIndex, const QString& defaultExt,
                       FileFlags flags, const QString& title, const QString& fileName = QString());
    // Sets up the font dialog's flags and its size range.
    void setFontDialog(FontFlags flags, int minSize, int maxSize);

    // Unless OFNNoChangeDir is among the Flags, a completed file dialog
    // leaves the process's current folder at the chosen file's folder. It
    // always leaves InitDir there, so the next dialog starts in it.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    bool ShowFont();

    static QColor toQColor(quint32 bgr);
    static quint32 fromQColor(const QColor& color);

protected:
    enum Kind { Open, Save };
    // Shows the dialog; on acceptance writes the answer into the
    // properties and returns true; on cancel changes nothing.
    virtual bool runFile(Kind kind) = 0;
    virtual bool runColor() = 0;
    virtual bool runFont() = 0;

private:
    bool finishFile(bool accepted);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CommonDialog::FileFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(CommonDialog::FontFlags)
