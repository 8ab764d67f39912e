#pragma once

#include <QString>

// `text` in composed form (NFC), in time that grows with the text's length
// alone. Qt composes a whole text at once and moves the rest of it for each
// character it decomposes or composes, and puts a run of marks in order one
// swap at a time: a long text needing work would take time growing with
// the square of its length. Here the text is composed piece by piece, cut
// where no composing reaches across, and a long piece has its marks put in
// order first.
QString ComposedText(const QString& text);

// Where the first character stands that composes with what comes before it
// (a combining mark, a Hangul vowel...), in UTF-16 units; -1 when none does.
// A composed text without one stays as it is, whatever composes it again.
qsizetype FirstComposingCharacter(const QString& text);
