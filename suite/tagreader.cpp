/*
 * Scans a page's bytes for tags without building a tree. next() finds each '<' that opens a start
 * or end tag and hands it to readTag, which reads the lowercased name and the attributes up to the
 * tag's end and leaves m_pos where the next search starts. The Tag values are views into the page,
 * so the page must outlive every tag read from it.
 */
#include "suite/tagreader.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
}

bool sameName(QByteArrayView name, QByteArrayView lower) {
    return name.size() == lower.size() && name.compare(lower, Qt::CaseInsensitive) == 0;
}

void keepFirst(std::optional<QByteArrayView>& slot, QByteArrayView value) {
    if (!slot)
        slot = value;
}

} // namespace

std::optional<Tag> TagReader::next() {
    while (m_pos < m_page.size()) {
        const qsizetype lt = m_page.indexOf('<', m_pos);
        if (lt < 0)
            break;
        const bool isEnd = lt + 1 < m_page.size() && m_page[lt + 1] == '/';
        const qsizetype nameAt = lt + 1 + (isEnd ? 1 : 0);
        // Only a letter after "<" or "</" starts a tag, so text such as "a < b" or a "<!" opening
        // is skipped one byte at a time.
        if (nameAt < m_page.size() && isAsciiLetter(m_page[nameAt]))
            return readTag(nameAt, isEnd);
        m_pos = lt + 1;
    }
    m_pos = m_page.size();
    return std::nullopt;
}

std::optional<Tag> TagReader::readTag(qsizetype at, bool isEnd) {
    const QByteArrayView page = m_page;
    const qsizetype n = page.size();
    Tag tag;
    tag.isEnd = isEnd;
    qsizetype i = at;
    while (i < n && !isSpace(page[i]) && page[i] != '/' && page[i] != '>' && page[i] != '<')
        tag.name.append(asciiLower(page[i++]));
    while (true) {
        while (i < n && (isSpace(page[i]) || page[i] == '/'))
            ++i;
        if (i >= n) {
            m_pos = n;
            return std::nullopt;
        }
        if (page[i] == '>' || page[i] == '<') {
            m_pos = page[i] == '>' ? i + 1 : i;
            return tag;
        }
        // Each pass consumes at least one byte (the '=' or a name byte), so the loop always
        // reaches the end of the tag or the end of the page.
        const qsizetype nameFrom = i;
        if (page[i] == '=')
            ++i; // a name may start with '='
        while (i < n && !isSpace(page[i]) && page[i] != '/' && page[i] != '>' && page[i] != '=' &&
               page[i] != '<')
            ++i;
        const QByteArrayView name = page.sliced(nameFrom, i - nameFrom);
        while (i < n && isSpace(page[i]))
            ++i;
        QByteArrayView value;
        // An attribute without '=' keeps an empty value, which still counts as present.
        if (i < n && page[i] == '=') {
            ++i;
            while (i < n && isSpace(page[i]))
                ++i;
            if (i < n && (page[i] == '\'' || page[i] == '"')) {
                // A quoted value runs to the next copy of the same quote character, so "a'b"
                // inside double quotes stays whole; with no closing quote, the rest of the page is
                // given up.
                const qsizetype close = page.indexOf(page[i], i + 1);
                if (close < 0) {
                    m_pos = n;
                    return std::nullopt;
                }
                value = page.sliced(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype from = i;
                while (i < n && !isSpace(page[i]) && page[i] != '>' && page[i] != '<')
                    ++i;
                value = page.sliced(from, i - from);
            }
        }
        if (sameName(name, "id"))
            keepFirst(tag.id, value);
        else if (sameName(name, "classid"))
            keepFirst(tag.classid, value);
        else if (sameName(name, "name"))
            keepFirst(tag.paramName, value);
        else if (sameName(name, "value"))
            keepFirst(tag.value, value);
    }
}
