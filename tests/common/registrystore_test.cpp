/*
 * Tests RegistryStore, whose data lives in a JSON file. String values keep their trailing zero
 * byte, and the unnamed default value is kept apart from named ones. Lookups ignore case, values
 * need an existing key, a DWORD survives reopening, and an unwritable path makes writes return
 * false.
 */
#include "common/registrystore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kKey = "CLSID\\{6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62}";

TEST(RegistryStore, StringValuesKeepTheirZeroAndDefaultIsSeparate) {
    QTemporaryDir dir;
    RegistryStore store(dir.filePath("reg.json"));
    ASSERT_TRUE(store.createKey(kKey + "\\InprocServer32"));
    ASSERT_TRUE(store.setString(kKey + "\\InprocServer32", "ThreadingModel", "Both"));
    ASSERT_TRUE(store.setString(kKey + "\\InprocServer32", "", "/opt/s/sonvela.ocx"));

    const auto both = store.value(kKey + "\\InprocServer32", "ThreadingModel");
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(both->type, RegistryStore::REG_SZ);
    // The data holds the terminating zero: 5 bytes for the 4 characters of Both.
    EXPECT_EQ(both->data, QByteArray("Both\0", 5));
    EXPECT_EQ(store.stringValue(kKey + "\\InprocServer32", ""), "/opt/s/sonvela.ocx");
    // Keys and value names are case-insensitive; another name is not the default.
    EXPECT_EQ(store.stringValue(kKey.toLower() + "\\inprocserver32", "threadingmodel"), "Both");
    EXPECT_FALSE(store.value(kKey + "\\InprocServer32", "Other").has_value());
}

TEST(RegistryStore, DwordAndMissingKey) {
    QTemporaryDir dir;
    RegistryStore store(dir.filePath("sub/reg.json"));
    EXPECT_FALSE(store.keyExists(kKey));
    EXPECT_FALSE(store.setString(kKey, "AppID", "x")); // the key must exist first
    ASSERT_TRUE(store.createKey(kKey));
    EXPECT_TRUE(store.keyExists(kKey));
    ASSERT_TRUE(store.setDword(kKey, "Count", -2));
    // A fresh store on the same file, so the value must have been written to disk.
    const auto v = RegistryStore(dir.filePath("sub/reg.json")).value(kKey, "Count");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->type, RegistryStore::REG_DWORD);
    // -2 as a 32-bit two's-complement number in little-endian byte order.
    EXPECT_EQ(v->data, QByteArray("\xfe\xff\xff\xff", 4));
    EXPECT_FALSE(store.stringValue(kKey, "Count").has_value());
}

TEST(RegistryStore, UnwritableStoreReportsFailure) {
    RegistryStore store("/proc/sonvela-no-such/reg.json");
    EXPECT_FALSE(store.createKey(kKey));
}

} // namespace
