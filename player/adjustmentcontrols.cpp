/*
 * Builds the adjustment widgets on a panel from fixed tables and ties them to one
 * SoundAdjustments. Each stepper image, the voice toggle and each keyboard shortcut calls apply
 * with its Step. The value labels and the voice picture are rewritten by refresh whenever the
 * adjustments emit changed. The Shortcuts table is the one source for both the QShortcut objects
 * and the key names in the tooltips, so a key added there shows up in both.
 */
#include "player/adjustmentcontrols.h"

#include "common/twips.h"
#include "common/widgets/colours.h"
#include "common/widgets/fittinglabel.h"
#include "player/clickimage.h"
#include "player/skinpictures.h"

#include <QShortcut>

namespace {

using Step = SoundAdjustments::Step;

struct Control {
    const char* name;
    int left, top, width, height; // twips, on the panel
    const char* toolTip;
};

struct Stepper {
    Control control;
    const char* picture;
    Step step;
};

// Each row gives a stepper's geometry, its picture name for SkinPictures::skin and the step it
// applies, so adding a row adds a working widget with no other change.
const Stepper Steppers[] = {
    {{"keyDown", 1710, 1950, 255, 255, "Key down"}, "key-down", Step::KeyDown},
    {{"keyUp", 2325, 1950, 255, 255, "Key up"}, "key-up", Step::KeyUp},
    {{"offsetDown", 2640, 1950, 255, 255, "Lyrics earlier"}, "offset-down", Step::OffsetDown},
    {{"offsetUp", 3675, 1950, 255, 255, "Lyrics later"}, "offset-up", Step::OffsetUp},
    {{"tempoDown", 3960, 3000, 255, 255, "Tempo down"}, "tempo-down", Step::TempoDown},
    {{"tempoUp", 4815, 3000, 255, 255, "Tempo up"}, "tempo-up", Step::TempoUp},
};

const Control VoiceToggle = {"voiceRemoval", 1905, 2445, 495, 315, "Voice removal"};
const Control KeyValue = {"keyValue", 1980, 1950, 330, 255, "Key in semitones"};
const Control OffsetValue = {"offsetValue", 2910, 1950, 750, 255, "Lyric sync"};
const Control TempoValue = {"tempoValue", 4230, 3000, 570, 255, "Tempo"};

struct Shortcut {
    Step step;
    Qt::Key key;
};

// The first key of a step is the one its tooltip names.
const Shortcut Shortcuts[] = {
    {Step::KeyDown, Qt::Key_Minus},        {Step::KeyUp, Qt::Key_Plus},
    {Step::KeyUp, Qt::Key_Equal},          {Step::TempoDown, Qt::Key_BracketLeft},
    {Step::TempoUp, Qt::Key_BracketRight}, {Step::TempoReset, Qt::Key_Backslash},
    {Step::VoiceRemoval, Qt::Key_V},       {Step::OffsetDown, Qt::Key_Comma},
    {Step::OffsetUp, Qt::Key_Period},      {Step::OffsetReset, Qt::Key_Slash},
};

// Gives an empty string for a step with no key, because value(0) on an empty list is an empty
// QKeySequence. For KeyUp it names Key_Plus, not Key_Equal, because Plus comes first in Shortcuts.
QString KeyName(Step step) {
    return AdjustmentControls::shortcuts(step).value(0).toString(QKeySequence::NativeText);
}

// Appends the step's first key in parentheses to the tooltip, for example "Key down" followed by
// the native text of Key_Minus.
QString WithKey(const char* toolTip, Step step) {
    return QStringLiteral("%1 (%2)").arg(QLatin1String(toolTip), KeyName(step));
}

// The widget is created as a child of panel, so Qt deletes it with the panel; its geometry is
// converted from the Control's twips.
template <class Widget> Widget* Make(QWidget* panel, const Control& control) {
    auto* widget = new Widget(panel);
    widget->setObjectName(QLatin1String(control.name));
    widget->setGeometry(Twips::rect(control.left, control.top, control.width, control.height));
    return widget;
}

// The tooltip is passed in separately because the tempo and offset labels add their reset key to
// the table's text.
QLabel* MakeValue(QWidget* panel, const Control& control, const QString& toolTip) {
    auto* label = Make<FittingLabel>(panel, control);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(toolTip);
    QFont font = label->font();
    font.setPixelSize(10);
    font.setBold(true);
    label->setFont(font);
    SetColour(label, QPalette::WindowText, QColor(0xff, 0xd9, 0x8c));
    return label;
}

} // namespace

// The panel is the QObject parent, so this object lives as long as the panel widgets it keeps
// pointers to.
AdjustmentControls::AdjustmentControls(SoundAdjustments& adjustments, QWidget* panel)
    : QObject(panel), m_adjustments(adjustments) {
    for (const Stepper& stepper : Steppers) {
        ClickImage* image = Make<ClickImage>(panel, stepper.control);
        image->setPixmap(SkinPictures::skin(QLatin1String(stepper.picture)));
        image->setToolTip(WithKey(stepper.control.toolTip, stepper.step));
        // Each press steps, the second of a double click too.
        const auto step = [this, s = stepper.step] { m_adjustments.apply(s); };
        connect(image, &ClickImage::clicked, this, step);
        connect(image, &ClickImage::doubleClicked, this, step);
    }
    m_voice = Make<ClickImage>(panel, VoiceToggle);
    m_voice->setToolTip(WithKey(VoiceToggle.toolTip, Step::VoiceRemoval));
    // Only clicked is connected, so a double click toggles once, for its first press; the second
    // press emits doubleClicked and its release is no click.
    connect(m_voice, &ClickImage::clicked, this,
            [this] { m_adjustments.apply(Step::VoiceRemoval); });

    m_keyValue = MakeValue(panel, KeyValue, QLatin1String(KeyValue.toolTip));
    // The tempo and offset tooltips name their reset keys, because those steps have no widget and
    // are reached only through the shortcut.
    m_tempoValue = MakeValue(
        panel, TempoValue,
        QStringLiteral("%1 (%2: 100 %)").arg(TempoValue.toolTip, KeyName(Step::TempoReset)));
    m_offsetValue = MakeValue(
        panel, OffsetValue,
        QStringLiteral("%1 (%2: 0 ms)").arg(OffsetValue.toolTip, KeyName(Step::OffsetReset)));

    // Connected before the first refresh, so the labels show the current values at once and then
    // follow every later change.
    connect(&m_adjustments, &SoundAdjustments::changed, this, &AdjustmentControls::refresh);
    refresh();
}

// Each call makes new QShortcut children of window, so call it once per window: two shortcuts with
// the same key there are reported by Qt as ambiguous instead of activated.
void AdjustmentControls::addShortcutsTo(QWidget* window) {
    for (const Shortcut& shortcut : Shortcuts) {
        auto* key = new QShortcut(QKeySequence(shortcut.key), window);
        connect(key, &QShortcut::activated, this,
                [this, s = shortcut.step] { m_adjustments.apply(s); });
    }
}

// Keeps the table's order, so KeyUp gives Plus then Equal, and a step with no key gives an empty
// list.
QList<QKeySequence> AdjustmentControls::shortcuts(SoundAdjustments::Step step) {
    QList<QKeySequence> keys;
    for (const Shortcut& shortcut : Shortcuts)
        if (shortcut.step == step)
            keys << QKeySequence(shortcut.key);
    return keys;
}

// Rewrites all four widgets on every change; signedNumber supplies the sign for key and offset,
// while tempo is shown as a plain percentage.
void AdjustmentControls::refresh() {
    m_keyValue->setText(SoundAdjustments::signedNumber(m_adjustments.key()));
    m_tempoValue->setText(QStringLiteral("%1 %").arg(m_adjustments.tempo()));
    m_offsetValue->setText(SoundAdjustments::signedNumber(m_adjustments.lyricOffsetMs()) +
                           QStringLiteral(" ms"));
    m_voice->setPixmap(SkinPictures::skin(
        m_adjustments.voiceRemoval() ? QStringLiteral("voice-removed") : QStringLiteral("voice")));
}
