#include "common/dialogs/fontselect.h"

#include "common/dialogs/commondialog.h"

QFont FontSelect(CommonDialog& cd, const QFont& current) {
    cd.setFontDialog(CommonDialog::ChooseScreenFont, 8, 80);
    cd.FontName = current.family();
    cd.FontSize = current.pointSizeF();
    cd.FontBold = current.bold();
    cd.FontItalic = current.italic();
    cd.FontUnderline = current.underline();
    cd.FontStrikethru = current.strikeOut();
    cd.CancelError = false;
    cd.ShowFont();

    QFont chosen(cd.FontName);
    if (cd.FontSize > 0)
        chosen.setPointSizeF(cd.FontSize);
    chosen.setBold(cd.FontBold);
    chosen.setItalic(cd.FontItalic);
    chosen.setUnderline(cd.FontUnderline);
    chosen.setStrikeOut(cd.FontStrikethru);
    return chosen;
}
