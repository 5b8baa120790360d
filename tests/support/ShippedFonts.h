#pragma once

// The client's shipped fonts (resources/fonts) loaded into Qt's font
// database, once per process, on the offscreen GUI application, as the
// application core loads them at start-up. Tests that measure or match fonts
// call it before their first font is built: font descriptions read the
// installed families only once.

#include "support/GuiApplication.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QStringList>

namespace testsupport {

inline QString shippedFontsFolder()
{
    return QDir::cleanPath(QStringLiteral(CLIENT_TESTS_DIR "/../resources/fonts"));
}

// The families the shipped fonts brought.
inline const QStringList& ensureShippedFonts(const char* programName)
{
    ensureGuiApplication(programName);
    static const QStringList families = [] {
        QStringList loaded;
        QDirIterator files(shippedFontsFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const int id = QFontDatabase::addApplicationFont(files.next());
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (!loaded.contains(family))
                    loaded.append(family);
            }
        }
        return loaded;
    }();
    return families;
}

} // namespace testsupport
