#include "suite/snippetpage.h"

#include "suite/charrefs.h"
#include "suite/eightbittext.h"
#include "suite/songcontrol.h"
#include "suite/tagreader.h"

#include <variant>

namespace {

const QByteArray kControlId = "UserControl12";

PageReadResult refused(const QString& why) {
    return {std::nullopt, why};
}

// An attribute that names something: its value with references resolved;
// nothing when it is missing or holds a character no name here has.
std::optional<QByteArray> nameValue(const std::optional<QByteArrayView>& raw) {
    if (!raw)
        return std::nullopt;
    ResolvedValue resolved = ResolveReferences(*raw, AppendRecordCharacter);
    if (resolved.unheld)
        return std::nullopt;
    return resolved.bytes;
}

bool isSongControl(const Tag& tag) {
    if (tag.isEnd || tag.name != "object")
        return false;
    // "clsid:" and the class id without its braces, in any letter case.
    static const QByteArray songControl =
        "clsid:" +
        SongControl::classId().mid(1, SongControl::classId().size() - 2).toLatin1().toLower();
    const std::optional<QByteArray> classid = nameValue(tag.classid);
    return nameValue(tag.id) == kControlId && classid && classid->toLower() == songControl;
}

struct Parameter {
    const char* name;
    QString what; // as a singer knows it
    AppendCharacter append;
    std::optional<QByteArrayView> raw;
};

// The parameter's value as the control receives it, or why it cannot be
// handed to the player.
std::variant<QByteArray, QString> parameterValue(const Parameter& p) {
    if (!p.raw)
        return QStringLiteral("the Sonvela song on the page has no %1 (its %2 parameter is "
                              "missing)")
            .arg(p.what, QLatin1String(p.name));
    const ResolvedValue resolved = ResolveReferences(*p.raw, p.append);
    if (resolved.unheld)
        return QStringLiteral("the song on the page cannot be handed over: its %1 (%2) holds the "
                              "character %3, which the player cannot take")
            .arg(p.what, QLatin1String(p.name), DescribeCharacter(*resolved.unheld));
    // The drop file holds each value on a line of its own.
    if (resolved.bytes.contains('\n') || resolved.bytes.contains('\r'))
        return QStringLiteral("the song on the page cannot be handed over: its %1 (%2) holds a "
                              "line break, which the player cannot take")
            .arg(p.what, QLatin1String(p.name));
    return resolved.bytes;
}

// The control's parameters: its <param> tags up to its end tag, or to the
// end of the page when it has none.
PageReadResult readParameters(TagReader& tags) {
    Parameter music{"nhacnen", QStringLiteral("music path"), AppendMusicCharacter, {}};
    Parameter record{"loibaihat", QStringLiteral("song text"), AppendRecordCharacter, {}};
    while (const std::optional<Tag> tag = tags.next()) {
        if (tag->isEnd && tag->name == "object")
            break;
        if (tag->isEnd || tag->name != "param")
            continue;
        const std::optional<QByteArray> name = nameValue(tag->paramName);
        for (Parameter* p : {&music, &record}) {
            if (name == p->name && !p->raw)
                p->raw = tag->value.value_or(QByteArrayView());
        }
    }
    PageSong song;
    for (const auto& [p, out] : {std::pair{&record, &song.record}, {&music, &song.music}}) {
        auto value = parameterValue(*p);
        if (const QString* why = std::get_if<QString>(&value))
            return refused(*why);
        *out = std::get<QByteArray>(std::move(value));
    }
    return {song, QString()};
}

} // namespace

PageReadResult ReadSnippetPage(const QByteArray& page) {
    TagReader tags(page);
    while (const std::optional<Tag> tag = tags.next()) {
        if (isSongControl(*tag))
            return readParameters(tags);
    }
    return refused(QStringLiteral("the page holds no Sonvela song"));
}
