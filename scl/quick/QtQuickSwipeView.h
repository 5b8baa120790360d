#pragma once

// The item wrapper of the quick swipe view: the QML type QtQuickSwipeView.
// It finds the view and the page indicator in the item and shows the
// control's background image and, when the skin gives them, the indicator
// dots' images.

#include "scl/quick/QtQuickControl.h"

namespace Vivor::scl {

class CQuickSwipeView;

class QtQuickSwipeView : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickSwipeView(CQuickSwipeView* owner);
    ~QtQuickSwipeView() override;

    bool createItem(QObject* parent) override;
    // Opacity, background and the dots' images.
    void updateItem() override;

    // The SwipeView item ("view"), or the root item when it has none.
    QQuickItem* viewItem() const { return m_viewItem; }
    // The PageIndicator item ("pageIndicator"), or the root item.
    QQuickItem* pageIndicatorItem() const { return m_pageIndicatorItem; }

private:
    void updateIndicatorDots();

    CQuickSwipeView* m_view;
    QQuickItem* m_viewItem = nullptr;
    QQuickItem* m_pageIndicatorItem = nullptr;
};

} // namespace Vivor::scl
