#include "scl/widgets/QtSwipeGesture.h"

namespace Vivor::scl {

QtSwipeGesture::QtSwipeGesture(QObject* parent)
    : QGesture(parent)
{
}

} // namespace Vivor::scl
