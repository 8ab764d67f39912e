/*
 * Tests SaveResourceToFile, which copies a Qt resource into a file. An existing longer file must
 * be cut to the resource's 25 bytes. A missing resource or folder returns false, and a missing
 * resource leaves no file.
 */
#include "common/resourcefile.h"

#include "tests/support/testfiles.h"
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ResourceFile, WritesTheWholeResourceOverALongerFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath("out.bin");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    ASSERT_TRUE(SaveResourceToFile(target, ":/test/sample.bin"));
    EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(":/test/sample.bin"));
    EXPECT_EQ(ReadFileBytes(target).size(), 25);
}

TEST(ResourceFile, ReportsFailures) {
    QTemporaryDir dir;
    EXPECT_FALSE(SaveResourceToFile(dir.filePath("a.bin"), ":/test/none.bin"));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.bin")));
    EXPECT_FALSE(SaveResourceToFile(dir.filePath("no/such/folder/a.bin"), ":/test/sample.bin"));
}

} // namespace
