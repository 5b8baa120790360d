#include "scl/quick/touchlist/QuickTouchedListView.h"

#include "scl/quick/touchlist/QtQuickListView.h"

#include <QtGlobal>

namespace Vivor::scl {

CQuickTouchedListView::CQuickTouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar)
    : CTouchedListViewImpl(eventProcessor, useSystemScrollBar)
{
}

CQuickTouchedListView::~CQuickTouchedListView()
{
    // While the list's data is still whole: the item calls into it as it goes.
    if (isWindow())
        destroyWindow();
}

QtQuickListView* CQuickTouchedListView::listWrapper() const
{
    return isWindow() ? quickControl<QtQuickListView>() : nullptr;
}

void CQuickTouchedListView::setUsePullToRefresh(bool use)
{
    ITouchedListView::setUsePullToRefresh(use);
    if (QtQuickListView* wrapper = listWrapper()) {
        if (QQuickItem* listView = wrapper->listViewItem())
            listView->setProperty("usePullToRefresh", use);
        reloadData(-1);
    }
}

void CQuickTouchedListView::create(IWindow* parent, const CPosition& position, const CFont& font,
                                   std::uint32_t style, int dlgCtrlID)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("create", "m_eventProcessor != nullptr", __FILE__, __LINE__);
    if (!createQuickItem(std::make_unique<QtQuickListView>(this, this), parent, style, dlgCtrlID))
        return;
    completeCreate(parent, position, font, style, dlgCtrlID);
}

int CQuickTouchedListView::selectedIndex() const
{
    QtQuickListView* wrapper = listWrapper();
    return wrapper != nullptr ? wrapper->selectedIndex() : -1;
}

void CQuickTouchedListView::setSelectedIndex(int index)
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->setSelectedIndex(index);
}

void CQuickTouchedListView::clearSelection()
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->clearSelection();
}

void CQuickTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->clearSelectionAnimated(postSelectedIndex);
}

void CQuickTouchedListView::clearSelectionDelayed()
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->clearSelectionDelayed();
}

void CQuickTouchedListView::clearSelectionAnimatedTo(int postSelectedIndex)
{
    clearSelectionAnimated(postSelectedIndex);
}

void CQuickTouchedListView::scrollToTop()
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->scrollToTop();
}

void CQuickTouchedListView::reloadData(int /*row*/)
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->reloadData();
}

void CQuickTouchedListView::updateBackground()
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->updateBackground();
}

void CQuickTouchedListView::clearBackground()
{
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->clearBackground();
}

void CQuickTouchedListView::refreshBackground()
{
    updateBackground();
}

void CQuickTouchedListView::update()
{
    CQuickControl::update();
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->refreshVisibleCells();
}

void CQuickTouchedListView::invalidate()
{
    CQuickControl::invalidate();
    if (QtQuickListView* wrapper = listWrapper())
        wrapper->refreshVisibleCells();
}

} // namespace Vivor::scl
