#include "common/dialogs/fontselect.h"

#include "common/dialogs/commondialog.h"

QFont FontSelect(CommonDialog& cd, const QFont& current) {
    cd.Flags = CommonDialog::CFScreenFonts | CommonDialog::CFEffects | CommonDialog::CFLimitSize |
               CommonDialog::CFForceFontExist;
    cd.Min = 8;
    cd.Max = 80;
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
