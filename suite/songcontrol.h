#pragma once

#include <QList>
#include <QString>

class RegistryStore;

// The registration of the web page song control: the class id the web
// snippet names, and the registry keys and values the installer writes and
// the control's stand-in reads back.
namespace SongControl {

// "{6A2D9E41-...}", with braces.
QString classId();
// "CLSID\{...}" and its "InprocServer32" subkey.
QString classKey();
QString serverKey();

struct RegistryValue {
    QString key;
    QString name; // empty: the key's default value
    QString data;
};
// Every value of the registration of the control in `playerFolder`.
QList<RegistryValue> registryValues(const QString& playerFolder);

// The player's folder as registered (the folder of the registered control
// file); empty when the control is not registered.
QString registeredPlayerFolder(const RegistryStore& registry);

} // namespace SongControl
