#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Search keys that ignore letter case and Vietnamese tone and vowel marks:
// "Đừng Làm" and "dung lam" have the same key ("dung lam"); đ and Đ fold to d.
QString FoldForSearch(const QString& text);

// The playlist's search: the titles' keys made once, then each query's
// matches. A title matches when it holds every word of the query.
class TitleSearch {
public:
    void setTitles(const QStringList& titles);
    qsizetype size() const { return m_keys.size(); }
    void removeAt(qsizetype row) { m_keys.removeAt(row); }

    // The rows whose titles match `query`, in order; every row for a query
    // without words.
    QList<qsizetype> matches(const QString& query) const;
    bool matches(qsizetype row, const QStringList& foldedWords) const;
    static QStringList foldedWords(const QString& query);

private:
    QStringList m_keys;
};
