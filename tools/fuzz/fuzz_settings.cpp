// The player's settings file: any bytes read without failing, and what
// the player writes back reads as the same settings.
#include "suite/playersettings.h"

#include <cstdlib>

// Each pass reads arbitrary bytes, writes the result back and reads it again; only the fields
// below must survive, so the check holds for what parsing produced, not for the input itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    // German writes decimals with a comma, so locale-dependent numbers are checked with both '.'
    // and ','.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        const PlayerSettings first = ParsePlayerSettings(content, QStringLiteral("/p"), locale);
        const PlayerSettings again =
            ParsePlayerSettings(FormatPlayerSettings(first, locale), QStringLiteral("/p"), locale);
        if (again.fontName != first.fontName || again.fontSize != first.fontSize ||
            again.bold != first.bold || again.italic != first.italic ||
            again.underline != first.underline || again.strikethrough != first.strikethrough ||
            again.inactiveColor.value() != first.inactiveColor.value() ||
            again.activeColor != first.activeColor ||
            again.textBackground != first.textBackground ||
            again.backgroundVideo != first.backgroundVideo)
            std::abort();
    }
    return 0;
}
