/*
 * Turns titles and queries into search keys by decomposing to NFD, dropping non-spacing marks and
 * case folding. TitleSearch keeps one key per title and matches a query's words as substrings of a
 * key.
 */
#include "player/searchfold.h"

QString FoldForSearch(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Đ and đ do not decompose into d plus a mark, so they are mapped by hand.
        if (c == u'đ' || c == u'Đ')
            key += u'd';
        else
            key += c.toCaseFolded();
    }
    return key;
}

void TitleSearch::setTitles(const QStringList& titles) {
    m_keys.clear();
    m_keys.reserve(titles.size());
    for (const QString& title : titles)
        m_keys.append(FoldForSearch(title));
}

QStringList TitleSearch::foldedWords(const QString& query) {
    // simplified() collapses whitespace, so "  Dung   lam " yields the words "dung" and "lam"; an
    // empty or blank query yields no words.
    return FoldForSearch(query).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool TitleSearch::matches(qsizetype row, const QStringList& words) const {
    const QString& key = m_keys.at(row);
    // Each word must appear somewhere in the key, in any order. With no words the loop is skipped
    // and the row matches.
    for (const QString& word : words) {
        if (!key.contains(word))
            return false;
    }
    return true;
}

QList<qsizetype> TitleSearch::matches(const QString& query) const {
    const QStringList words = foldedWords(query);
    QList<qsizetype> rows;
    for (qsizetype row = 0; row < m_keys.size(); ++row) {
        if (matches(row, words))
            rows.append(row);
    }
    return rows;
}
