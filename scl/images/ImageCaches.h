#pragma once

// The process-wide caches of the images, keyed by resolved file name (bytes
// compared as they are). GUI thread only, no locks.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Size.h"

#include <QPixmap>

#include <map>
#include <memory>
#include <string>

class QSvgRenderer;

namespace Vivor::scl {

struct CImageCaches
{
    // More entries than this empty the pixmap cache at the start of a load.
    static constexpr std::size_t kPixmapLimit = 2048;

    std::map<std::string, CSize> sizes;
    std::map<std::string, QPixmap> pixmaps;
    std::map<std::string, std::shared_ptr<QSvgRenderer>> renderers;

    static CImageCaches& instance();
    static std::string key(const qal::base::CStringUtf8& name) { return std::string(name.c_str(), name.size()); }

    void clear();
    void removeStartingWith(const qal::base::CStringUtf8& prefix);
};

} // namespace Vivor::scl
