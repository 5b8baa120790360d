#pragma once

// The item of a quick panel: a clipping item inside its owner form's item
// that takes hover and all mouse buttons, and reports its moves, resizes and
// hovering to the form through the form's event watcher (items send no move
// or resize events of their own).

#include <QQuickItem>

namespace Vivor::scl {

class IForm;

class QtCustomQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    QtCustomQuickItem(IForm* form, QQuickItem* ownerItem);
    ~QtCustomQuickItem() override;

    IForm* form() const { return m_form; }

    // Whole pixels as the panel reports them: to the nearest, halves upward.
    static int roundHalfUp(qreal value);

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    // True while the form's watcher takes events.
    bool isWatching() const;

    IForm* m_form;
};

} // namespace Vivor::scl
