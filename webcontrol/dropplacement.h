#pragma once

#include <QString>

enum class Placement {
    Placed,   // `to` now holds the file that was `from`
    Occupied, // something already lies at `to`; nothing changed
    Failed,   // see the message
};

struct PlacementResult {
    Placement placement = Placement::Failed;
    QString error; // the system's words, when Failed
};

// Gives the closed file `from` the name `to` in one step that fails when
// `to` exists, whatever it is (a file, a folder, a link, even a dangling
// one), so nothing that lies there is ever replaced or written through.
// Both names must lie in the same folder.
PlacementResult PlaceWithoutReplacing(const QString& from, const QString& to);
