/*
 * Copies the current font into the common dialog's font fields, opens its screen-font dialog, then
 * builds the result from those fields as the dialog left them.
 */
#include "common/dialogs/fontselect.h"

#include "common/dialogs/commondialog.h"
#include "common/fontstyle.h"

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

    return MakeFont(cd.FontName, cd.FontSize, cd.FontBold, cd.FontItalic, cd.FontUnderline,
                    cd.FontStrikethru);
}
