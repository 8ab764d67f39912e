/*
 * Converts bytes through a lookup table built once from kRows, which pairs single bytes with
 * Unicode letters. Each paired byte becomes either one Windows-1252 byte or a decimal character
 * reference, and every other byte is copied as it is, so the output is never shorter than the
 * input.
 */
#include "suite/tcvn2unicode.h"

#include <array>

namespace {

struct Row {
    unsigned char byte;
    char16_t letter;
};

constexpr Row kRows[] = {
    {181, 0x00E0}, {184, 0x00E1}, {182, 0x1EA3}, {183, 0x00E3}, {185, 0x1EA1}, {168, 0x0103},
    {161, 0x0102}, {187, 0x1EB1}, {190, 0x1EAF}, {188, 0x1EB3}, {189, 0x1EB5}, {198, 0x1EB7},
    {169, 0x00E2}, {162, 0x00C2}, {199, 0x1EA7}, {202, 0x1EA5}, {200, 0x1EA9}, {201, 0x1EAB},
    {203, 0x1EAD}, {204, 0x00E8}, {208, 0x00E9}, {206, 0x1EBB}, {207, 0x1EBD}, {209, 0x1EB9},
    {170, 0x00EA}, {163, 0x00CA}, {210, 0x1EC1}, {213, 0x1EBF}, {211, 0x1EC3}, {212, 0x1EC5},
    {214, 0x1EC7}, {215, 0x00EC}, {221, 0x00ED}, {216, 0x1EC9}, {220, 0x0129}, {222, 0x1ECB},
    {223, 0x00F2}, {227, 0x00F3}, {225, 0x1ECF}, {226, 0x00F5}, {228, 0x1ECD}, {171, 0x00F4},
    {164, 0x00D4}, {229, 0x1ED3}, {232, 0x1ED1}, {230, 0x1ED5}, {231, 0x1ED7}, {233, 0x1ED9},
    {172, 0x01A1}, {165, 0x01A0}, {234, 0x1EDD}, {237, 0x1EDB}, {235, 0x1EDF}, {236, 0x1EE1},
    {238, 0x1EE3}, {239, 0x00F9}, {243, 0x00FA}, {241, 0x1EE7}, {242, 0x0169}, {244, 0x1EE5},
    {173, 0x01B0}, {166, 0x01AF}, {245, 0x1EEB}, {248, 0x1EE9}, {246, 0x1EED}, {247, 0x1EEF},
    {249, 0x1EF1}, {250, 0x1EF3}, {253, 0x00FD}, {251, 0x1EF7}, {252, 0x1EF9}, {254, 0x1EF5},
    {174, 0x0111}, {167, 0x0110},
};

// Output per byte: empty for bytes that pass unchanged.
std::array<QByteArray, 256> buildOutputs() {
    std::array<QByteArray, 256> out;
    for (const Row& row : kRows) {
        // Letters of the Latin-1 block are single Windows-1252 bytes.
        out[row.byte] = row.letter < 0x100 ? QByteArray(1, char(row.letter))
                                           : "&#" + QByteArray::number(int(row.letter)) + ';';
    }
    return out;
}

} // namespace

QByteArray TCVN2UNICODE(const QByteArray& text) {
    // The static is initialised on the first call only, under the language's thread-safe rule for
    // local statics.
    static const std::array<QByteArray, 256> outputs = buildOutputs();
    QByteArray result;
    result.reserve(text.size());
    for (const char c : text) {
        // The cast keeps bytes of 0x80 and above at indexes 128..255, rather than at negative ones
        // where char is signed.
        const QByteArray& replacement = outputs[static_cast<unsigned char>(c)];
        if (replacement.isEmpty())
            result.append(c);
        else
            result.append(replacement);
    }
    return result;
}
