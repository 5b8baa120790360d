#pragma once

// What the widget touch list needs of the QML list hosted in a quick
// widget, which the Qt Quick back end supplies: the widget implements this
// interface, and the back end registers how to make one. Without a maker,
// or when the widget could not build its QML item, the list has no native
// widget.

#include <QWidget>

#include <functional>

namespace Vivor::scl {

class CWidgetTouchedListView;

class IQuickListHost
{
public:
    virtual ~IQuickListHost() = default;

    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual void clearSelection() = 0;
    virtual void clearSelectionAnimated(int postSelectedIndex) = 0;
    virtual void clearSelectionDelayed() = 0;
    virtual void reload() = 0;
    virtual void scrollToStart() = 0;
    virtual void showBackground() = 0;
    virtual void clearBackground() = 0;
    virtual void repaintVisibleCells() = 0;
    // The hosted list object's "usePullToRefresh" property.
    virtual void setUsePullToRefresh(bool use) = 0;
};

// Makes the quick widget for a list under a parent widget (or none); null
// when its QML item could not be made. The widget is an IQuickListHost.
using QuickListWidgetMaker = std::function<QWidget*(CWidgetTouchedListView* list, QWidget* parent)>;

void setQuickListWidgetMaker(QuickListWidgetMaker maker);
const QuickListWidgetMaker& quickListWidgetMaker();

} // namespace Vivor::scl
