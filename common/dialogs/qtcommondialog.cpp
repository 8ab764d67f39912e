/*
 * Implements the common dialog's file, colour and font runs on Qt's standard dialogs. Each run
 * reads the inherited public fields (flags, filter, file name, colour, font settings) as input and
 * shows a modal dialog parented to the stored owner. When the user accepts, it writes the choice
 * back into those same fields and returns true. A cancel returns false and leaves the fields as
 * they were.
 */
#include "common/dialogs/qtcommondialog.h"

#include "common/dialogs/dialogfilter.h"
#include "common/dialogs/plainmessagebox.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>

bool QtCommonDialog::runFile(Kind kind) {
    QFileDialog dialog(m_owner, DialogTitle);
    dialog.setAcceptMode(kind == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(kind == Open && (Flags & OFNFileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(Flags & OFNOverwritePrompt));
    const QStringList filters = QtNameFilters(ParseDialogFilter(Filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex is 1-based and is clamped into range, so 0 picks the first filter and too
        // large an index picks the last; e.g. 5 with three filters selects filters[2].
        dialog.selectNameFilter(filters[qBound(1, FilterIndex, int(filters.size())) - 1]);
    }
    dialog.setDefaultSuffix(DefaultExt);
    if (!InitDir.isEmpty())
        dialog.setDirectory(InitDir);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    // Loops so that a pick refused for being read-only reopens the same dialog object, which keeps
    // its folder and filter.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().constFirst();
        const QFileInfo info(chosen);
        if ((Flags & OFNNoReadOnlyReturn) && info.exists() && !info.isWritable()) {
            ShowPlainMessage(&dialog, QMessageBox::Warning, DialogTitle,
                             QDir::toNativeSeparators(chosen) +
                                 QStringLiteral("\nThis file is set to read-only.\nTry again "
                                                "with a different file name."));
            continue;
        }
        // The name is stored with native separators, and FilterIndex changes only when the
        // selected filter is one of those set above.
        FileName = QDir::toNativeSeparators(chosen);
        if (const auto index = filters.indexOf(dialog.selectedNameFilter()); index >= 0)
            FilterIndex = int(index) + 1;
        return true;
    }
}

bool QtCommonDialog::runColor() {
    const QColor chosen = QColorDialog::getColor(toQColor(Color), m_owner, DialogTitle);
    if (!chosen.isValid())
        return false;
    Color = fromQColor(chosen);
    return true;
}

bool QtCommonDialog::runFont() {
    QFont initial(FontName);
    if (FontSize > 0)
        initial.setPointSizeF(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    initial.setUnderline(FontUnderline);
    initial.setStrikeOut(FontStrikethru);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, m_owner, DialogTitle);
    if (!ok)
        return false;
    FontName = chosen.family();
    double size = chosen.pointSizeF();
    // Clamps only when the size-limit flag is set and Min and Max form a real range; e.g. 96 with
    // a range of 8 to 80 becomes 80.
    if ((Flags & CFLimitSize) && Min > 0 && Max >= Min)
        size = qBound(double(Min), size, double(Max));
    FontSize = size;
    FontBold = chosen.bold();
    FontItalic = chosen.italic();
    FontUnderline = chosen.underline();
    FontStrikethru = chosen.strikeOut();
    return true;
}
