#pragma once

// A pixmap layer of the cross-fade overlay whose opacity an animation can
// drive through the Qt property "opacity".

#include <QGraphicsPixmapItem>
#include <QObject>

namespace Vivor::scl {

class CFadingPixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit CFadingPixmapItem(const QPixmap& pixmap);
};

} // namespace Vivor::scl
