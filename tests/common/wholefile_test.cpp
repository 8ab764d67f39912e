/*
 * Tests the whole-file helpers. WholeFileRefusal and ReadWholeFile accept only regular files no
 * larger than a given limit, and name the reason for a refusal. WriteWholeFile refuses to write
 * through a symbolic link, even a dangling one. It replaces a file completely and leaves no other
 * file in the folder.
 */
#include "common/wholefile.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(WholeFile, ReadsOnlyRegularFilesWithinTheLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString small = dir.filePath("small.dat");
    ASSERT_TRUE(WriteWholeFile(small, "12345"));
    const QString sparse = dir.filePath("sparse.dat");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A sparse 16 GiB file, so its size, not its disk use, must trip the song limit.
        ASSERT_TRUE(file.resize(qint64(16) << 30)); // 16 GiB, no blocks used
    }
    const QString fifo = dir.filePath("fifo.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        QString path;
        qint64 limit;
        ReadRefusal refusal;
    };
    const Case cases[] = {
        {small, 5, ReadRefusal::None},
        {small, 4, ReadRefusal::TooLarge},
        {sparse, kMaxSongFileBytes, ReadRefusal::TooLarge},
        {fifo, kMaxSettingsBytes, ReadRefusal::NotAFile}, // never opened: no wait
        {dir.path(), kMaxSettingsBytes, ReadRefusal::NotAFile},
        {"/dev/zero", kMaxSettingsBytes, ReadRefusal::NotAFile},
        {dir.filePath("missing"), kMaxSettingsBytes, ReadRefusal::Missing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WholeFileRefusal(c.path, c.limit), c.refusal) << c.path.toStdString();
        const std::optional<QByteArray> read = ReadWholeFile(c.path, c.limit);
        // The reader must agree with WholeFileRefusal: it returns a value only when the refusal is
        // None.
        EXPECT_EQ(read.has_value(), c.refusal == ReadRefusal::None) << c.path.toStdString();
    }
    EXPECT_EQ(ReadWholeFile(small, 5).value_or(""), "12345");
}

TEST(WholeFile, NeverWritesThroughALink) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("victim.txt");
    ASSERT_TRUE(WriteWholeFile(target, "precious"));
    const QString link = dir.filePath("Evil.dat");
    ASSERT_TRUE(QFile::link(target, link));
    const QString dangling = dir.filePath("dangling.dat");
    const QString danglingTarget = dir.filePath("created-by-nobody");
    ASSERT_TRUE(QFile::link(danglingTarget, dangling));

    EXPECT_FALSE(WriteWholeFile(link, "page content"));
    EXPECT_EQ(ReadFileBytes(target), "precious");
    // The link must still be a link, not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(WriteWholeFile(dangling, "page content"));
    EXPECT_FALSE(QFileInfo::exists(danglingTarget));
}

TEST(WholeFile, ReplacesWholeAndLeavesNoTemporaryBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("song [1].svl");
    ASSERT_TRUE(WriteWholeFile(path, "first version, longer"));
    ASSERT_TRUE(WriteWholeFile(path, "second"));
    EXPECT_EQ(ReadFileBytes(path), "second");
    // Hidden entries are listed too, so a dot-named temporary left behind would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"song [1].svl"}));
}

} // namespace
