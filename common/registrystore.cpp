/*
 * Keeps values under HKEY_CLASSES_ROOT in two builds. On Windows each call opens the real key,
 * acts, and closes it. Elsewhere each call reads the whole JSON file, and each write rewrites the
 * file in full through QSaveFile. The JSON maps a lowercased, backslash-separated key id to an
 * object of lowercased value names, each holding its type and its Base64 data. Values can only be
 * written into a key that createKey made first, and stringValue decodes REG_SZ bytes with the same
 * encoding setString used.
 */
#include "common/registrystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Text is stored as local 8-bit on Windows and as UTF-8 elsewhere, followed by one zero byte;
// stringValue reverses both steps.
QByteArray ansiWithZero(const QString& text) {
#ifdef Q_OS_WIN
    QByteArray bytes = text.toLocal8Bit();
#else
    QByteArray bytes = text.toUtf8();
#endif
    bytes.append('\0');
    return bytes;
}

// Four little-endian bytes, the REG_DWORD layout; e.g. 1 becomes 01 00 00 00.
QByteArray dwordBytes(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Keys compare without regard to case, as in the registry.
QString keyId(const QString& key) {
    // E.g. Foo/Bar and FOO\bar both give foo\bar.
    return QDir::fromNativeSeparators(key).replace(QLatin1Char('/'), QLatin1Char('\\')).toLower();
}

#ifndef Q_OS_WIN
// A missing or unparsable file reads as an empty store, in which no key exists.
QJsonObject readStore(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool writeStore(const QString& file, const QJsonObject& store) {
    // Creates the folder on the first write; QSaveFile writes beside the file and renames it into
    // place on commit.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(store).toJson());
    return f.commit();
}

bool setValue(const QString& file, const QString& key, const QString& name,
              RegistryStore::Type type, const QByteArray& data) {
    QJsonObject store = readStore(file);
    const QString id = keyId(key);
    // Writing into a key that createKey never made fails, as opening a missing registry key does.
    if (!store.contains(id))
        return false;
    QJsonObject values = store.value(id).toObject();
    QJsonObject value;
    value.insert("type", int(type));
    // Bytes are kept as Base64 text because JSON holds no raw bytes; value names are lowercased so
    // they compare without case, like keys.
    value.insert("data", QString::fromLatin1(data.toBase64()));
    values.insert(name.toLower(), value);
    store.insert(id, values);
    return writeStore(file, store);
}
#endif

} // namespace

RegistryStore::RegistryStore(const QString& storeFile)
    : m_file(storeFile.isEmpty() ? defaultStoreFile() : storeFile) {}

QString RegistryStore::defaultStoreFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/sonvela/classes-registry.json";
}

#ifdef Q_OS_WIN

namespace {

bool writeWin(const QString& key, const QString& name, DWORD type, const QByteArray& data) {
    HKEY handle = nullptr;
    // Opening fails for a missing key, so values need createKey first here as well.
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, reinterpret_cast<LPCWSTR>(key.utf16()), 0, KEY_SET_VALUE,
                      &handle) != ERROR_SUCCESS)
        return false;
    const QByteArray ansiName = name.toLocal8Bit();
    const LONG status =
        RegSetValueExA(handle, name.isEmpty() ? nullptr : ansiName.constData(), 0, type,
                       reinterpret_cast<const BYTE*>(data.constData()), DWORD(data.size()));
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

} // namespace

bool RegistryStore::createKey(const QString& key) {
    HKEY handle = nullptr;
    DWORD disposition = 0;
    // Creates the key or opens it if it is already there; both count as success.
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, reinterpret_cast<LPCWSTR>(key.utf16()), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &handle,
                        &disposition) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool RegistryStore::keyExists(const QString& key) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, reinterpret_cast<LPCWSTR>(key.utf16()), 0, KEY_READ,
                      &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool RegistryStore::setString(const QString& key, const QString& name, const QString& text) {
    return writeWin(key, name, REG_SZ, ansiWithZero(text));
}

bool RegistryStore::setDword(const QString& key, const QString& name, qint32 value) {
    return writeWin(key, name, REG_DWORD, dwordBytes(value));
}

std::optional<RegistryStore::Value> RegistryStore::value(const QString& key,
                                                         const QString& name) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, reinterpret_cast<LPCWSTR>(key.utf16()), 0, KEY_READ,
                      &handle) != ERROR_SUCCESS)
        return std::nullopt;
    const QByteArray ansiName = name.toLocal8Bit();
    const char* valueName = name.isEmpty() ? nullptr : ansiName.constData();
    DWORD type = 0;
    DWORD size = 0;
    std::optional<Value> result;
    // The first call asks only for the size and the second fills the buffer; the data is cut to
    // the size the second call reports.
    if (RegQueryValueExA(handle, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        QByteArray data(int(size), '\0');
        if (RegQueryValueExA(handle, valueName, nullptr, &type,
                             reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS)
            result = Value{Type(type), data.left(int(size))};
    }
    RegCloseKey(handle);
    return result;
}

#else

bool RegistryStore::createKey(const QString& key) {
    QJsonObject store = readStore(m_file);
    const QString id = keyId(key);
    // An existing key is left alone, so the values already in it survive.
    if (store.contains(id))
        return true;
    store.insert(id, QJsonObject());
    return writeStore(m_file, store);
}

bool RegistryStore::keyExists(const QString& key) const {
    return readStore(m_file).contains(keyId(key));
}

bool RegistryStore::setString(const QString& key, const QString& name, const QString& text) {
    return setValue(m_file, key, name, REG_SZ, ansiWithZero(text));
}

bool RegistryStore::setDword(const QString& key, const QString& name, qint32 value) {
    return setValue(m_file, key, name, REG_DWORD, dwordBytes(value));
}

std::optional<RegistryStore::Value> RegistryStore::value(const QString& key,
                                                         const QString& name) const {
    // A missing key gives an empty object, so the lookup ends in nullopt.
    const QJsonObject values = readStore(m_file).value(keyId(key)).toObject();
    const auto found = values.constFind(name.toLower());
    if (found == values.constEnd())
        return std::nullopt;
    const QJsonObject v = found->toObject();
    return Value{Type(v.value("type").toInt()),
                 QByteArray::fromBase64(v.value("data").toString().toLatin1())};
}

#endif

std::optional<QString> RegistryStore::stringValue(const QString& key, const QString& name) const {
    const auto v = value(key, name);
    // Any type other than REG_SZ, such as a REG_DWORD value, gives nothing.
    if (!v || v->type != REG_SZ)
        return std::nullopt;
    QByteArray data = v->data;
    // Only one trailing zero is dropped: the one setString appends.
    if (data.endsWith('\0'))
        data.chop(1);
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(data);
#else
    return QString::fromUtf8(data);
#endif
}
