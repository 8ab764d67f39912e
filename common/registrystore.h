#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Values under HKEY_CLASSES_ROOT. On Windows the real registry; elsewhere a
// per-user file store with the same keys, value names and types. An empty
// value name addresses the key's default value.
class RegistryStore {
public:
    enum Type { REG_SZ = 1, REG_DWORD = 4 };

    struct Value {
        Type type = REG_SZ;
        QByteArray data; // REG_SZ: ANSI text with its terminating zero; REG_DWORD: 4 bytes
    };

    // `storeFile` overrides where the file store lives (tests); empty means
    // the per-user default. Ignored on Windows.
    explicit RegistryStore(const QString& storeFile = QString());

    static QString defaultStoreFile();

    bool createKey(const QString& key);
    bool keyExists(const QString& key) const;
    // Writes one value into an existing key. REG_SZ takes the text and
    // stores it with a terminating zero; REG_DWORD takes a 32-bit integer.
    bool setString(const QString& key, const QString& name, const QString& text);
    bool setDword(const QString& key, const QString& name, qint32 value);
    std::optional<Value> value(const QString& key, const QString& name) const;
    // The text of a REG_SZ value without its terminating zero.
    std::optional<QString> stringValue(const QString& key, const QString& name) const;

private:
    QString m_file;
};
