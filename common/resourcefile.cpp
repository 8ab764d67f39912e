/*
 * Reads a carried resource whole and hands it to WriteWholeFile; a resource that cannot be opened
 * writes nothing.
 */
#include "common/resourcefile.h"

#include "common/wholefile.h"

#include <QFile>

bool SaveResourceToFile(const QString& path, const QString& resource) {
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return WriteWholeFile(path, source.readAll());
}
