#pragma once

#include <QString>

// Writes the bytes of a resource the program carries (a Qt resource path
// such as ":/maker/template.gif") into the file at `path`, replacing its
// content. Returns true only when the whole resource was written.
bool SaveResourceToFile(const QString& path, const QString& resource);
