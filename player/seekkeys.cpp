/*
 * Binds the three seek keys to the player core as window shortcuts and builds a tooltip naming the
 * same keys. Both take their keys from SeekKeys, so they share the order back, on, start.
 */
#include "player/seekkeys.h"

#include "player/playercore.h"

#include <QShortcut>
#include <QWidget>

QList<QKeySequence> SeekKeys() {
    return {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Home)};
}

void AddSeekShortcuts(PlayerCore& core, QWidget* window) {
    const QList<QKeySequence> keys = SeekKeys();
    // The shortcuts are children of the window and go with it. The lambdas capture the core by
    // reference, and using &core as the context object disconnects them if the core is destroyed
    // first.
    auto* back = new QShortcut(keys[0], window);
    QObject::connect(back, &QShortcut::activated, &core,
                     [&core] { core.seekBy(-PlayerCore::kSeekStep); });
    auto* on = new QShortcut(keys[1], window);
    QObject::connect(on, &QShortcut::activated, &core,
                     [&core] { core.seekBy(PlayerCore::kSeekStep); });
    auto* start = new QShortcut(keys[2], window);
    QObject::connect(start, &QShortcut::activated, &core, [&core] { core.seekToStart(); });
}

QString SeekToolTip() {
    const QList<QKeySequence> keys = SeekKeys();
    const auto name = [](const QKeySequence& key) {
        return key.toString(QKeySequence::NativeText);
    };
    return QStringLiteral("Playing time (%1 / %2: %3 s back / on, %4: start)")
        .arg(name(keys[0]), name(keys[1]), QString::number(PlayerCore::kSeekStep), name(keys[2]));
}
