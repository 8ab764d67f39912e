#pragma once

#include <QString>
#include <QStringList>

// The files the programs share in the player's folder, each named once.
namespace ProgramFiles {

QString settings(const QString& folder);     // sonvela.ini: the player's settings
QString playerPrefs(const QString& folder);  // sonvela-prefs.json: the player's own choices
QString marker(const QString& folder);       // sonvela.tmp: present while the player runs
QString lock(const QString& folder);         // sonvela.lock: held by the running player
QString dropFile(const QString& folder);     // sonvela.dat: a song handed to the player
QString archive(const QString& folder);      // sonvex: the song archive
QString defaultVideo(const QString& folder); // sonvela.wav: the background video
QString songControl(const QString& folder);  // sonvela.ocx: the web page song control
// The display fonts "VNAVANB.ttf" and "vknt.fon".
QStringList fonts(const QString& folder);
// The player program.
QString player(const QString& folder);

} // namespace ProgramFiles
