#include "scl/widgets/touchlist/WidgetTouchedListView.h"

#include "scl/widgets/touchlist/QtTouchedListView.h"
#include "scl/widgets/touchlist/QuickListHost.h"

#include <QVariant>

namespace Vivor::scl {

namespace {

QuickListWidgetMaker& storedMaker()
{
    static QuickListWidgetMaker s_maker;
    return s_maker;
}

} // namespace

void setQuickListWidgetMaker(QuickListWidgetMaker maker)
{
    storedMaker() = std::move(maker);
}

const QuickListWidgetMaker& quickListWidgetMaker()
{
    return storedMaker();
}

CWidgetTouchedListView::CWidgetTouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar)
    : CTouchedListViewImpl(eventProcessor, useSystemScrollBar)
{
}

CWidgetTouchedListView::~CWidgetTouchedListView()
{
    destroyWindow();
}

QtTouchedListView* CWidgetTouchedListView::listView() const
{
    if (m_useQuickListView || !isWindow())
        return nullptr;
    return qobject_cast<QtTouchedListView*>(qObject());
}

IQuickListHost* CWidgetTouchedListView::quickList() const
{
    if (!m_useQuickListView || !isWindow())
        return nullptr;
    return dynamic_cast<IQuickListHost*>(qObject());
}

void CWidgetTouchedListView::setUsePullToRefresh(bool use)
{
    ITouchedListView::setUsePullToRefresh(use);
    if (IQuickListHost* quick = quickList()) {
        quick->setUsePullToRefresh(use);
        reloadData(-1);
    }
}

void CWidgetTouchedListView::create(IWindow* parent, const CPosition& position, const CFont& font,
                                    std::uint32_t style, int dlgCtrlID)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("create", "m_eventProcessor != nullptr", __FILE__, __LINE__);
    SavedParams saved = destroyAndSaveParams(style);
    QWidget* parentWidget =
        parent != nullptr && parent->isWindow() ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
    QWidget* widget = nullptr;
    if (m_useQuickListView) {
        if (const QuickListWidgetMaker& maker = quickListWidgetMaker())
            widget = maker(this, parentWidget);
    } else {
        auto* view = new QtTouchedListView(this, parentWidget);
        view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        widget = view;
    }
    if (widget == nullptr)
        return;
    postCreateControlAndRestoreParams(widget, dlgCtrlID, saved);
    completeCreate(parent, position, font, style, dlgCtrlID);
}

void CWidgetTouchedListView::setUseQuickListView(bool use)
{
    if (use == m_useQuickListView)
        return;
    m_useQuickListView = use;
    if (!isWindow())
        return;
    IWindow* parent = parentWindow(true);
    const CPosition position = m_position;
    const CFont font = this->font();
    const std::uint32_t style = m_style;
    const int id = dlgCtrlID();
    destroyWindow();
    create(parent, position, font, style, id);
}

int CWidgetTouchedListView::selectedIndex() const
{
    if (IQuickListHost* quick = quickList())
        return quick->selectedIndex();
    if (QtTouchedListView* view = listView())
        return view->selectedIndex();
    return -1;
}

void CWidgetTouchedListView::setSelectedIndex(int index)
{
    if (IQuickListHost* quick = quickList())
        quick->setSelectedIndex(index);
    else if (QtTouchedListView* view = listView())
        view->setSelectedIndex(index);
}

void CWidgetTouchedListView::clearSelection()
{
    if (IQuickListHost* quick = quickList())
        quick->clearSelection();
    else if (QtTouchedListView* view = listView())
        view->clearSelection();
}

void CWidgetTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (IQuickListHost* quick = quickList())
        quick->clearSelectionAnimated(postSelectedIndex);
    else if (QtTouchedListView* view = listView())
        view->clearSelectionAnimated(postSelectedIndex);
}

void CWidgetTouchedListView::clearSelectionDelayed()
{
    if (IQuickListHost* quick = quickList())
        quick->clearSelectionDelayed();
    else if (QtTouchedListView* view = listView())
        view->clearSelectionDelayed();
}

void CWidgetTouchedListView::clearSelectionAnimatedTo(int postSelectedIndex)
{
    clearSelectionAnimated(postSelectedIndex);
}

void CWidgetTouchedListView::scrollToTop()
{
    if (IQuickListHost* quick = quickList())
        quick->scrollToStart();
    else if (QtTouchedListView* view = listView())
        view->scrollToTop();
}

void CWidgetTouchedListView::reloadData(int row)
{
    if (IQuickListHost* quick = quickList())
        quick->reload();
    else if (QtTouchedListView* view = listView())
        view->reloadData(row);
}

void CWidgetTouchedListView::updateBackground()
{
    if (IQuickListHost* quick = quickList())
        quick->showBackground();
    else if (QtTouchedListView* view = listView())
        view->updateBackground();
}

void CWidgetTouchedListView::clearBackground()
{
    if (IQuickListHost* quick = quickList())
        quick->clearBackground();
    else if (QtTouchedListView* view = listView())
        view->clearBackground();
}

void CWidgetTouchedListView::refreshBackground()
{
    if (IQuickListHost* quick = quickList())
        quick->showBackground();
    else if (QtTouchedListView* view = listView())
        view->refreshBackground();
}

void CWidgetTouchedListView::update()
{
    CWidgetControl::update();
    if (IQuickListHost* quick = quickList())
        quick->repaintVisibleCells();
    else if (QtTouchedListView* view = listView())
        view->invalidateScene();
}

void CWidgetTouchedListView::invalidate()
{
    // The window's invalidate is its update; called by name, so that the
    // list's own update does not run as well.
    CWidgetWindow::update();
    if (IQuickListHost* quick = quickList())
        quick->repaintVisibleCells();
    else if (QtTouchedListView* view = listView())
        view->updateScene();
}

} // namespace Vivor::scl
