#include "installsequence.h"

#include "fileutil.h"
#include "registrystore.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>

namespace {

const QString kClsidKey = QStringLiteral("CLSID\\") + InstallSequence::kClassId;
const QString kServerKey = kClsidKey + QStringLiteral("\\InprocServer32");
// The dialog control file, when one is shipped beside the installer.
const QString kDialogControl = QStringLiteral("comdlg32.ocx");

} // namespace

InstallSequence::InstallSequence(QString programFolder, QString windowsFolder,
                                 RegistryStore& registry,
                                 std::function<bool(const QString&)> registerFont)
    : m_folder(std::move(programFolder)), m_windows(std::move(windowsFolder)), m_registry(registry),
      m_registerFont(std::move(registerFont)) {}

QStringList InstallSequence::run() {
    QStringList failures;
    if (!removeMarker())
        failures << QStringLiteral("removing the running marker sonvela.tmp");
    for (const char* system : {"system", "system32"}) {
        if (!placeDialogControl(JoinPath(m_windows, QString::fromLatin1(system))))
            failures << QStringLiteral("writing %1 into %2")
                            .arg(kDialogControl, QString::fromLatin1(system));
    }
    registerControl(failures);
    registerFonts();
    if (!writeSettings())
        failures << QStringLiteral("writing the settings file sonvela.ini");
    return failures;
}

bool InstallSequence::removeMarker() {
    const QString marker = JoinPath(m_folder, QStringLiteral("sonvela.tmp"));
    if (!FileExists(marker))
        return true;
    return QFile::remove(marker);
}

bool InstallSequence::placeDialogControl(const QString& systemFolder) {
    const QString target = JoinPath(systemFolder, kDialogControl);
    if (FileExists(target))
        return true;
    const QString shipped = JoinPath(m_folder, kDialogControl);
    if (!FileExists(shipped))
        return true; // our toolkit needs no such file; nothing to place
    QDir().mkpath(systemFolder);
    const std::optional<QByteArray> bytes = ReadWholeFile(shipped);
    return bytes && WriteWholeFile(target, *bytes);
}

bool InstallSequence::registerControl(QStringList& failures) {
    const int before = int(failures.size());
    for (const QString& key : {kClsidKey, kServerKey}) {
        if (!m_registry.createKey(key))
            failures << QStringLiteral("creating the registry key %1").arg(key);
    }
    struct Entry {
        QString key;
        QString name;
        QString data;
    };
    const Entry entries[] = {
        {kClsidKey, QString(), QStringLiteral("Sonvela 3.0 - Quorvin's Software Corporation")},
        {kClsidKey, QStringLiteral("AppID"), QString::fromLatin1(kClassId)},
        {kServerKey, QString(),
         QDir::toNativeSeparators(JoinPath(m_folder, QStringLiteral("sonvela.ocx")))},
        {kServerKey, QStringLiteral("ThreadingModel"), QStringLiteral("Both")},
    };
    for (const Entry& e : entries) {
        if (!m_registry.setString(e.key, e.name, e.data))
            failures << QStringLiteral("writing the registry value %1 of %2")
                            .arg(e.name.isEmpty() ? QStringLiteral("(default)") : e.name, e.key);
    }
    return failures.size() == before;
}

void InstallSequence::registerFonts() {
    // Font registration results are not reported.
    for (const char* font : {"VNAVANB.ttf", "vknt.fon"})
        m_registerFont(JoinPath(m_folder, QString::fromLatin1(font)));
}

QByteArray InstallSequence::defaultSettings(const QString& programFolder) {
    const QString lines[] = {
        QStringLiteral(".VnAvant"),
        QStringLiteral("14.25"),
        QStringLiteral("True"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("49152"),
        QStringLiteral("16777215"),
        QStringLiteral("-2147483630"),
        QDir::toNativeSeparators(JoinPath(programFolder, QStringLiteral("sonvela.wav"))),
    };
    QByteArray text;
    for (const QString& line : lines)
        text += line.toLocal8Bit() + "\r\n";
    return text;
}

bool InstallSequence::writeSettings() {
    return WriteWholeFile(JoinPath(m_folder, QStringLiteral("sonvela.ini")),
                          defaultSettings(m_folder));
}

QString InstallSequence::message(const QStringList& failures) {
    if (failures.isEmpty())
        return QString::fromLatin1(kSuccessText);
    return QStringLiteral("Sonvela Player was not installed completely. These steps failed:\n\n") +
           failures.join(QLatin1Char('\n'));
}
