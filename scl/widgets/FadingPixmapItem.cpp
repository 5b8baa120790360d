#include "scl/widgets/FadingPixmapItem.h"

namespace Vivor::scl {

CFadingPixmapItem::CFadingPixmapItem(const QPixmap& pixmap) : QGraphicsPixmapItem(pixmap) {}

} // namespace Vivor::scl
