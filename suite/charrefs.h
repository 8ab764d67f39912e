#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Appends the bytes that stand for `code` in the text being built; false
// when that text cannot hold the character.
using AppendCharacter = bool (*)(char32_t code, QByteArray& out);

struct ResolvedValue {
    QByteArray bytes;
    // The first character `append` refused; `bytes` then stop before it.
    std::optional<char32_t> unheld;
};

// Resolves the character references of an attribute value as a browser's
// tokenizer does: the longest known name (a legacy name without ';' stays
// text when '=' or a letter or digit follows), decimal and hexadecimal
// numbers with or without ';'. The page's own bytes are kept as they are;
// each character a reference names goes through `append`. Linear in `raw`.
ResolvedValue ResolveReferences(QByteArrayView raw, AppendCharacter append);
