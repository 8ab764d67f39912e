#include "suite/playersettings.h"

#include "common/fileutil.h"
#include "common/fontstyle.h"
#include "common/wholefile.h"
#include "songdata/numbertext.h"
#include "suite/programfiles.h"

#include <QDir>
#include <QFile>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int LineCount = 10;

// Split leaves an empty piece after a final line end, and only that one is dropped, so "a\n\n"
// keeps an empty second line.
QList<QByteArray> splitLines(const QByteArray& content) {
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// The shortest decimal that reads back as the same single-precision value
// ("10.8", not "10.8000001907"; "16777215", not "1.677722e+07").
double asWritten(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // The float's shortest text is read back as a double, so 10.8f gives 10.8 rather than
    // 10.800000190734863; if reading fails, the float's own value stays.
    double shortest = value;
    std::from_chars(text, end, shortest);
    return shortest;
}

// Point sizes a display line can be drawn at; others read as no size.
constexpr double kLargestFontSize = 400;

} // namespace

InactiveColor InactiveColor::fromText(const QString& text, const QLocale& locale) {
    InactiveColor color;
    color.m_isText = true;
    color.m_text = text;
    // A text that reads as no 32-bit integer is still kept for writing back, but it colours as
    // Default.
    color.m_number = ReadSettingsInteger(text, locale).value_or(Default);
    return color;
}

InactiveColor InactiveColor::fromNumber(qint32 value) {
    InactiveColor color;
    color.m_number = value;
    return color;
}

PlayerSettings PlayerSettings::defaults(const QString& programFolder) {
    PlayerSettings settings;
    settings.backgroundVideo = ProgramFiles::defaultVideo(programFolder);
    return settings;
}

std::optional<qint32> ReadSettingsInteger(QStringView text, const QLocale& locale) {
    const std::optional<double> number = ReadNumber(text, locale);
    if (!number)
        return std::nullopt;
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4; a result outside qint32, such
    // as 3e9, gives nothing rather than a wrapped value.
    const double rounded = std::nearbyint(*number);
    if (rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

std::optional<bool> ReadSettingsBool(QStringView text, const QLocale& locale) {
    const QStringView word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // So "-1" reads as true and "0" as false.
    if (const std::optional<double> number = ReadNumber(word, locale))
        return *number != 0;
    return std::nullopt;
}

PlayerSettings ParsePlayerSettings(const QByteArray& content, const QString& programFolder,
                                   const QLocale& locale) {
    PlayerSettings settings = PlayerSettings::defaults(programFolder);
    const QList<QByteArray> bytes = splitLines(content);
    QStringList lines;
    for (qsizetype i = 0; i < bytes.size() && i < LineCount; ++i)
        lines << QString::fromLocal8Bit(bytes.at(i));
    const auto line = [&](int number) -> std::optional<QString> {
        // Line numbers start at 1; a line past those read gives nothing, so its setting keeps the
        // default.
        if (number > lines.size())
            return std::nullopt;
        return lines.at(number - 1);
    };
    const auto readBool = [&](int number, bool& target) {
        if (const auto text = line(number))
            target = ReadSettingsBool(*text, locale).value_or(target);
    };
    const auto readInteger = [&](int number, qint32& target) {
        if (const auto text = line(number))
            target = ReadSettingsInteger(*text, locale).value_or(target);
    };

    // The font name and the video path take their lines as they are, so an empty line gives an
    // empty value.
    if (const auto text = line(1))
        settings.fontName = *text;
    if (const auto text = line(2)) {
        const std::optional<double> size = ReadNumber(*text, locale);
        // A size that is unreadable or outside 1 to 400 leaves the default 14.25.
        if (size && *size >= 1 && *size <= kLargestFontSize)
            settings.fontSize = static_cast<float>(*size);
    }
    readBool(3, settings.bold);
    readBool(4, settings.italic);
    readBool(5, settings.underline);
    readBool(6, settings.strikethrough);
    if (const auto text = line(7))
        settings.inactiveColor = InactiveColor::fromText(*text, locale);
    readInteger(8, settings.activeColor);
    readInteger(9, settings.textBackground);
    if (const auto text = line(10))
        settings.backgroundVideo = *text;
    return settings;
}

PlayerSettings ReadPlayerSettings(const QString& path, const QString& programFolder,
                                  const QLocale& locale) {
    if (!FileExists(path))
        return PlayerSettings::defaults(programFolder);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PlayerSettings::defaults(programFolder);
    return ParsePlayerSettings(file.readAll(), programFolder, locale);
}

QString SettingsNumber(double value, const QLocale& locale) {
    const QString number = FormatNumber(value, locale);
    // A negative number's minus sign takes the place of the leading blank: -2 gives "-2 " and
    // 14.25 gives " 14.25 ".
    if (value < 0)
        return number + QLatin1Char(' ');
    return QLatin1Char(' ') + number + QLatin1Char(' ');
}

QByteArray FormatPlayerSettings(const PlayerSettings& settings, const QLocale& locale) {
    const auto flag = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    const QStringList lines = {
        settings.fontName,
        SettingsNumber(asWritten(settings.fontSize), locale),
        flag(settings.bold),
        flag(settings.italic),
        flag(settings.underline),
        flag(settings.strikethrough),
        settings.inactiveColor.isText() ? settings.inactiveColor.text()
                                        : SettingsNumber(settings.inactiveColor.value(), locale),
        SettingsNumber(settings.activeColor, locale),
        SettingsNumber(settings.textBackground, locale),
        settings.backgroundVideo,
    };
    QByteArray content;
    for (const QString& line : lines)
        content += line.toLocal8Bit() + "\r\n";
    return content;
}

QByteArray InstallerSettingsFile(const QString& programFolder) {
    PlayerSettings settings = PlayerSettings::defaults(programFolder);
    // QString::number writes in the C locale with no blanks, the inactive colour is always a
    // number, and the video path takes the platform's own separators.
    settings.textBackground = kInstallerTextBackground;
    const auto flag = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    const QStringList lines = {
        settings.fontName,
        QString::number(asWritten(settings.fontSize)),
        flag(settings.bold),
        flag(settings.italic),
        flag(settings.underline),
        flag(settings.strikethrough),
        QString::number(settings.inactiveColor.value()),
        QString::number(settings.activeColor),
        QString::number(settings.textBackground),
        QDir::toNativeSeparators(settings.backgroundVideo),
    };
    QByteArray content;
    for (const QString& line : lines)
        content += line.toLocal8Bit() + "\r\n";
    return content;
}

bool WritePlayerSettings(const QString& path, const PlayerSettings& settings,
                         const QLocale& locale) {
    return WriteWholeFile(path, FormatPlayerSettings(settings, locale));
}

QFont DisplayFont(const PlayerSettings& settings) {
    return MakeFont(settings.fontName, settings.fontSize, settings.bold, settings.italic,
                    settings.underline, settings.strikethrough);
}
