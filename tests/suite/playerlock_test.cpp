#include "suite/playerlock.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(PlayerLock, HeldWhileItsHolderKeepsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(PlayerLock::isHeld(dir.path()));
    auto lock = std::make_unique<PlayerLock>(dir.path());
    ASSERT_TRUE(lock->hold());
    EXPECT_TRUE(lock->hold()); // holding again is no error
    EXPECT_TRUE(PlayerLock::isHeld(dir.path()));
    // A second player in the same folder does not get it.
    EXPECT_FALSE(PlayerLock(dir.path()).hold());
    lock->release();
    EXPECT_FALSE(PlayerLock::isHeld(dir.path()));
    ASSERT_TRUE(lock->hold());
    lock.reset();
    EXPECT_FALSE(PlayerLock::isHeld(dir.path()));
}

TEST(PlayerLock, ALockLeftByADeadProcessIsNotHeld) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // What a killed player leaves: the lock file naming a process that is gone.
    QFile file(PlayerLock::path(dir.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("999999999\nSonvela\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();
    EXPECT_FALSE(PlayerLock::isHeld(dir.path()));
    EXPECT_TRUE(PlayerLock(dir.path()).hold());
}

TEST(PlayerLock, AFolderThatCannotHoldTheLockIsNotHeld) {
    EXPECT_FALSE(PlayerLock::isHeld("/nonexistent-folder/for/sure"));
}

} // namespace
