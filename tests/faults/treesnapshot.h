#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// What a folder tree holds: every path under the root (relative, with "/")
// mapped to what it is: "dir", "link:<target>", or "file:<size>:<sha1>".
using TreeSnapshot = QMap<QString, QByteArray>;

TreeSnapshot SnapshotTree(const QString& root);

// Paths added, removed or changed between two snapshots, sorted.
QStringList ChangedPaths(const TreeSnapshot& before, const TreeSnapshot& after);

// The changed paths that are not in `allowed`.
QStringList UnexpectedChanges(const TreeSnapshot& before, const TreeSnapshot& after,
                              const QStringList& allowed);
