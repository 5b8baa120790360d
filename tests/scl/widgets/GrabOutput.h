#pragma once

// Keeps a grab as a PNG in the folder named by SCL_WIDGETS_GRAB_DIR, so that
// a developer can look at what a widget drew; nothing when it is not set.

#include <QDir>
#include <QImage>
#include <QString>

namespace widgetgrabs {

inline void keepGrab(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("SCL_WIDGETS_GRAB_DIR");
    if (folder.isEmpty())
        return;
    image.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

} // namespace widgetgrabs
