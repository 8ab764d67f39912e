#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <optional>

// One start or end tag of a page, with the raw values of the attributes
// the snippet reader looks at.
struct Tag {
    bool isEnd = false; // </name>
    QByteArray name;    // lower case
    std::optional<QByteArrayView> id;
    std::optional<QByteArrayView> classid;
    std::optional<QByteArrayView> paramName;
    std::optional<QByteArrayView> value;
};

// Goes through the tags of a page once, from the start to the end. As in a
// browser, the first of two attributes of one name counts, and a quoted
// value may hold '<' and '>'. A tag that meets a '<' before its '>' ends
// there and the next tag starts at that '<'; one that the page ends inside
// is dropped.
class TagReader {
public:
    explicit TagReader(QByteArrayView page) : m_page(page) {}

    // The next tag; nothing once the page has no more.
    std::optional<Tag> next();

private:
    // Reads the tag whose name starts at m_page[at]; moves m_pos past it.
    std::optional<Tag> readTag(qsizetype at, bool isEnd);

    QByteArrayView m_page;
    qsizetype m_pos = 0;
};
