#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <optional>

// The colour of the display line that is not being sung. Read from the
// settings file it stays the text of line 7, written back unchanged; once
// set during the run it is a number. Turned into a colour at each use.
class InactiveColor {
public:
    static constexpr qint32 Default = 49152; // 0x0000C000, green

    InactiveColor() : m_number(Default) {}
    static InactiveColor fromText(const QString& text, const QLocale& locale = QLocale());
    static InactiveColor fromNumber(qint32 value);

    bool isText() const { return m_isText; }
    const QString& text() const { return m_text; }
    // The colour; a text that reads as no 32-bit integer gives the default.
    qint32 value() const { return m_number; }

private:
    bool m_isText = false;
    QString m_text;
    qint32 m_number;
};

// The ten lines of sonvela.ini.
struct PlayerSettings {
    QString fontName = QStringLiteral(".VnAvant");
    float fontSize = 14.25f;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    InactiveColor inactiveColor;
    qint32 activeColor = 16777215; // 0x00FFFFFF, white
    qint32 textBackground = 0;     // black
    QString backgroundVideo;

    // Defaults; the background video is sonvela.wav in the program folder.
    static PlayerSettings defaults(const QString& programFolder);
};

// The installer's text background: system colour 18 (button text).
constexpr qint32 kInstallerTextBackground = qint32(0x80000012);

// The settings file the installer writes: the defaults, with the installer's
// text background, numbers without blanks, each line ended by CR LF.
QByteArray InstallerSettingsFile(const QString& programFolder);

// Reads the settings file. A missing file gives the defaults; a missing line
// or one that does not read as its value gives that value's default.
PlayerSettings ReadPlayerSettings(const QString& path, const QString& programFolder,
                                  const QLocale& locale = QLocale());
// Parses the file's bytes (lines end with CR LF or LF).
PlayerSettings ParsePlayerSettings(const QByteArray& content, const QString& programFolder,
                                   const QLocale& locale = QLocale());

QByteArray FormatPlayerSettings(const PlayerSettings& settings, const QLocale& locale = QLocale());
// Writes the ten lines, replacing the file. False when it cannot be written.
bool WritePlayerSettings(const QString& path, const PlayerSettings& settings,
                         const QLocale& locale = QLocale());

// Number form: " 14.25 " for a number that is not negative, "-2147483630 "
// for a negative one, with the region's decimal separator.
QString SettingsNumber(double value, const QLocale& locale = QLocale());

// A 32-bit integer as the settings file holds it (blanks ignored, either
// decimal separator, rounded half to even); nullopt when it reads as none.
std::optional<qint32> ReadSettingsInteger(QStringView text, const QLocale& locale = QLocale());
// "True"/"False" in any letter case, or a number (zero is false).
std::optional<bool> ReadSettingsBool(QStringView text, const QLocale& locale = QLocale());

// The display labels' font for these settings.
QFont DisplayFont(const PlayerSettings& settings);
