/*
 * Runs InstallSequence against scratch folders in a QTemporaryDir: a program folder, a windows
 * folder, a RegistryStore kept in a JSON file, and a font callback that records each path it is
 * given. The first fixture checks the rewritten settings file, the registry values, the removed
 * temporary file, where the dialog control is copied and how failures are reported. The second
 * builds a share-and-home layout through ChooseProgramFolders. It checks that only the user's data
 * folder and the windows folder are written, and that the registry leads back to the same folders.
 */
#include "common/registrystore.h"
#include "installer/installsequence.h"
#include "suite/programfolders.h"
#include "suite/songcontrol.h"

#include "tests/support/testfiles.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kKey = "CLSID\\{6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62}";

// Members are initialised in declaration order, so dir exists before the paths and the registry
// file are built inside it; each test gets a fresh, empty folder.
struct Installer : ::testing::Test {
    QTemporaryDir dir;
    QString program = dir.filePath("program");
    QString windows = dir.filePath("windows");
    RegistryStore registry{dir.filePath("registry.json")};
    QStringList fontsRegistered;

    void SetUp() override {
        QDir().mkpath(program);
        QDir().mkpath(windows);
    }

    // The callback records each font path and reports success, so any failure that run returns
    // comes from another step.
    QStringList install() {
        InstallSequence sequence(program, windows, registry, [this](const QString& path) {
            fontsRegistered << path;
            return true;
        });
        return sequence.run();
    }
};

TEST_F(Installer, WritesRegistrySettingsAndFonts) {
    WriteFileBytes(program + "/sonvela.tmp", "marker");
    WriteFileBytes(program + "/sonvela.ini", "customised\r\n");

    // An empty list from run means no step failed.
    EXPECT_TRUE(install().isEmpty());

    EXPECT_FALSE(QFile::exists(program + "/sonvela.tmp"));
    // The settings file that was there is replaced whole: the expected lines are fixed values,
    // ending in the native-separator path of the video in the program folder, in the local 8-bit
    // encoding.
    EXPECT_EQ(ReadFileBytes(program + "/sonvela.ini"),
              ".VnAvant\r\n14.25\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n49152\r\n16777215\r\n"
              "-2147483630\r\n" +
                  QDir::toNativeSeparators(program + "/sonvela.wav").toLocal8Bit() + "\r\n");
    EXPECT_EQ(registry.stringValue(kKey, ""), "Sonvela 3.0 - Quorvin's Software Corporation");
    EXPECT_EQ(registry.stringValue(kKey, "AppID"), "{6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62}");
    // Names the control in our own folder even though it is not there.
    EXPECT_EQ(registry.stringValue(kKey + "\\InprocServer32", ""),
              QDir::toNativeSeparators(program + "/sonvela.ocx"));
    // The expected bytes are five characters, the last a NUL, so the stored value must keep its
    // terminator.
    EXPECT_EQ(registry.value(kKey + "\\InprocServer32", "ThreadingModel")->data,
              QByteArray("Both\0", 5));
    EXPECT_EQ(fontsRegistered, (QStringList{program + "/VNAVANB.ttf", program + "/vknt.fon"}));
    EXPECT_EQ(InstallSequence::message({}), "Sonvela Player was installed on your system !");
}

TEST_F(Installer, DialogControlIsPlacedOnlyWhereMissing) {
    WriteFileBytes(program + "/comdlg32.ocx", "shipped control");
    WriteFileBytes(windows + "/system32/comdlg32.ocx", "already there");

    EXPECT_TRUE(install().isEmpty());
    // The shipped copy goes to system, where none was, while the copy already in system32 keeps
    // its bytes.
    EXPECT_EQ(ReadFileBytes(windows + "/system/comdlg32.ocx"), "shipped control");
    EXPECT_EQ(ReadFileBytes(windows + "/system32/comdlg32.ocx"), "already there");
}

TEST_F(Installer, WithoutAShippedControlNothingIsWrittenIntoSystemFolders) {
    EXPECT_TRUE(install().isEmpty());
    EXPECT_FALSE(QFile::exists(windows + "/system/comdlg32.ocx"));
    EXPECT_FALSE(QFile::exists(windows + "/system32/comdlg32.ocx"));
}

TEST_F(Installer, FailedStepsAreNamedAndTheRestStillRuns) {
    // The settings file cannot be written: a folder stands in its place.
    QDir().mkpath(program + "/sonvela.ini/x");
    // No folder can be made under /proc, so every registry write fails.
    RegistryStore broken("/proc/no-such-folder/registry.json");
    InstallSequence sequence(program, windows, broken, [this](const QString& path) {
        fontsRegistered << path;
        // The fonts report failure, yet the seven expected failures are only registry and settings
        // steps, so a false result from the callback is not listed; both fonts are still offered.
        return false;
    });
    const QStringList failures = sequence.run();

    EXPECT_EQ(fontsRegistered.size(), 2);
    ASSERT_EQ(failures.size(), 7) << failures.join('\n').toStdString(); // 2 keys, 4 values, ini
    // The settings file is the last failure listed, after the registry steps.
    EXPECT_TRUE(failures.last().contains("sonvela.ini"));
    const QString text = InstallSequence::message(failures);
    EXPECT_FALSE(text.contains("was installed on your system"));
    EXPECT_TRUE(text.contains("ThreadingModel"));
}

// An installation: programs in usr/bin, shipped files in usr/share/sonvela,
// the user's files in the data home.
struct InstalledInstaller : ::testing::Test {
    QTemporaryDir dir;
    QString bin = dir.filePath("usr/bin");
    QString share = dir.filePath("usr/share/sonvela");
    QString home = dir.filePath("home/.local/share");
    QString windows = dir.filePath("windows");
    RegistryStore registry{dir.filePath("registry.json")};
    QStringList fontsRegistered;

    void SetUp() override {
        QDir().mkpath(bin);
        WriteFileBytes(share + "/sonvela.wav", "video");
        WriteFileBytes(share + "/comdlg32.ocx", "shipped control");
    }

    // The layout has an empty bin and a share folder holding the shipped files, and the test
    // asserts that ChooseProgramFolders reads it as an installation.
    ProgramFolders folders() const { return ChooseProgramFolders(bin, home); }

    QStringList install(const ProgramFolders& where) {
        InstallSequence sequence(where, windows, registry, [this](const QString& path) {
            fontsRegistered << path;
            return true;
        });
        return sequence.run();
    }

    // Every path under `folder` with its content, to see that nothing changed.
    static QStringList Tree(const QString& folder) {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            entries << path + '=' + QString::fromLatin1(ReadFileBytes(path).toHex());
        }
        entries.sort();
        return entries;
    }
};

TEST_F(InstalledInstaller, ReadsTheShareFolderAndWritesOnlyTheUsersData) {
    const ProgramFolders where = folders();
    ASSERT_TRUE(where.installed);
    ASSERT_EQ(where.shipped, share);
    const QString data = home + "/sonvela";
    ASSERT_EQ(where.data, data);
    WriteFileBytes(data + "/sonvela.tmp", "left by a killed player");
    WriteFileBytes(data + "/sonvela.ini", "customised\r\n");
    const QStringList shippedBefore = Tree(dir.filePath("usr"));

    EXPECT_TRUE(install(where).isEmpty());

    // Nothing under usr, neither bin nor share, was added, removed or changed by the run.
    EXPECT_EQ(Tree(dir.filePath("usr")), shippedBefore);
    EXPECT_FALSE(QFile::exists(data + "/sonvela.tmp"));
    // The default video is the shipped one.
    EXPECT_EQ(ReadFileBytes(data + "/sonvela.ini"),
              ".VnAvant\r\n14.25\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n49152\r\n16777215\r\n"
              "-2147483630\r\n" +
                  QDir::toNativeSeparators(share + "/sonvela.wav").toLocal8Bit() + "\r\n");
    EXPECT_EQ(fontsRegistered, (QStringList{share + "/VNAVANB.ttf", share + "/vknt.fon"}));
    EXPECT_EQ(ReadFileBytes(windows + "/system/comdlg32.ocx"), "shipped control");
}

TEST_F(InstalledInstaller, TheRegistrationLeadsTheStandInToTheUsersData) {
    const ProgramFolders where = folders();
    EXPECT_TRUE(install(where).isEmpty());

    // The registered control path names the share folder, not the user's data folder.
    EXPECT_EQ(registry.stringValue(kKey + "\\InprocServer32", ""),
              QDir::toNativeSeparators(share + "/sonvela.ocx"));
    const QString registered = SongControl::registeredPlayerFolder(registry);
    EXPECT_EQ(registered, share);
    // Going from the registered folder back through ProgramFoldersFromShipped recovers the folders
    // the install used.
    const ProgramFolders found = ProgramFoldersFromShipped(registered, home);
    EXPECT_TRUE(found.installed);
    EXPECT_EQ(found.shipped, where.shipped);
    EXPECT_EQ(found.data, where.data);
}

} // namespace
