/*
 * Tests reading a page under a byte limit, from a file with ReadPageFile and from a stream with
 * ReadPageStream. A file must be a regular file, reached directly or through a link; anything else
 * is refused with an error naming the path and the reason. The limit is inclusive: exactly the
 * limit is read, one byte more is refused.
 */
#include "webcontrol/pageinput.h"

#include "tests/support/testfiles.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// With a limit of 10, the 10-byte page is read and the 11-byte one is refused as too large.
TEST(PageInput, OnlyARegularFileOfASaneSizeIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteFileBytes(dir.filePath("page.htm"), "0123456789");
    WriteFileBytes(dir.filePath("big.htm"), "0123456789A");
    ASSERT_TRUE(QFile::link(dir.filePath("page.htm"), dir.filePath("link.htm")));
    ASSERT_TRUE(QDir().mkdir(dir.filePath("folder.htm")));
    // A pipe nobody writes to: opening it would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.htm")).constData(), 0600), 0);

    struct Case {
        QString path;
        QByteArray bytes; // empty: refused
        QString says;
    };
    const Case cases[] = {
        {dir.filePath("page.htm"), "0123456789", {}},
        {dir.filePath("link.htm"), "0123456789", {}},
        {dir.filePath("big.htm"), {}, "too large"},
        {dir.filePath("missing.htm"), {}, "does not exist"},
        {dir.filePath("folder.htm"), {}, "not a file"},
        {dir.filePath("fifo.htm"), {}, "not a file"},
        {"/dev/zero", {}, "not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const PageInput page = ReadPageFile(c.path, 10);
        // An empty expectation marks a case that must be refused.
        if (c.bytes.isEmpty()) {
            EXPECT_FALSE(page.bytes.has_value());
            // The error must give both the reason and the path.
            EXPECT_TRUE(page.error.contains(c.says) && page.error.contains(c.path))
                << page.error.toStdString();
        } else {
            ASSERT_TRUE(page.bytes.has_value()) << page.error.toStdString();
            EXPECT_EQ(*page.bytes, c.bytes);
        }
    }
}

// Empty input and exactly 10 bytes are read whole, while 11 bytes are refused as too large.
TEST(PageInput, StandardInputIsReadUpToTheLimit) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("0123456789")}) {
        QBuffer in;
        in.setData(bytes);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const PageInput page = ReadPageStream(in, 10);
        // Empty input still yields bytes, not an error.
        ASSERT_TRUE(page.bytes.has_value());
        EXPECT_EQ(*page.bytes, bytes);
    }
    QBuffer in;
    in.setData("0123456789A");
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const PageInput page = ReadPageStream(in, 10);
    EXPECT_FALSE(page.bytes.has_value());
    EXPECT_TRUE(page.error.contains("too large")) << page.error.toStdString();
}

} // namespace
