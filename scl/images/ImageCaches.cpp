#include "scl/images/ImageCaches.h"

#include <QSvgRenderer>

namespace Vivor::scl {

namespace {

template <typename Map>
void eraseStartingWith(Map& map, const std::string& prefix)
{
    for (auto it = map.lower_bound(prefix); it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = map.erase(it);
}

} // namespace

CImageCaches& CImageCaches::instance()
{
    static CImageCaches caches;
    return caches;
}

void CImageCaches::clear()
{
    sizes.clear();
    pixmaps.clear();
    renderers.clear();
}

void CImageCaches::removeStartingWith(const qal::base::CStringUtf8& prefix)
{
    const std::string start = key(prefix);
    eraseStartingWith(sizes, start);
    eraseStartingWith(pixmaps, start);
    eraseStartingWith(renderers, start);
}

} // namespace Vivor::scl
