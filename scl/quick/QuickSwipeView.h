#pragma once

// The Qt Quick back end's swipe view (the only one there is): the QML item
// QtQuickSwipeView, a SwipeView over a background image with a page
// indicator. Each page added is put into a wrapper item of its own inside
// the view; the control keeps a window over each wrapper and one over the
// view, none of which deletes its item, so that pages find their parent
// windows through the usual window links.

#include "scl/quick/QuickControl.h"
#include "scl/swipeview/SwipeViewImpl.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor::scl {

class CQuickSwipeView : public CSwipeViewImpl<CQuickControl>
{
public:
    CQuickSwipeView();
    ~CQuickSwipeView() override;

    // Builds the item under the parent in place of any earlier one (whose
    // pages must be added again), then shows the background and takes the
    // position.
    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID);
    // The same with the style set on the control and no control id yet.
    void create(IWindow* parent, const CPosition& position) override;

    // The page operations need a created view.
    int count() const override;
    int currentIndex() const override;
    IWindow* currentItem() const override;
    // The windows over the pages' wrapper items, in page order.
    std::vector<IWindow*> items() const override;
    // A page of another back end, or none, is not added.
    void addItem(IWindow* page) override;
    void decrementCurrentIndex() override;
    void incrementCurrentIndex() override;
    // An index outside 0 to count appends, as the view does.
    void insertItem(int index, IWindow* page) override;
    IWindow* itemAt(int index) const override;
    void removeItem(IWindow* page) override;
    // The page goes back to the swipe view's parent window.
    IWindow* takeItem(int index) override;
    void setCurrentIndex(int index) override;

    // A swipe view shows no text.
    void getText(qal::base::CStringUtf8& text) const override { text = qal::base::CStringUtf8(); }
    void setText(const qal::base::CStringUtf8& /*text*/) override {}
    QString styleSheet() const override { return QString(); }
    // The root's and the view's font.
    void applyFont(const QFont& font) override;
    // The text paddings become the view's; then the images.
    void applyTextStyle() override;

    // The view item; asserts that the control was created.
    QQuickItem* qSwipeViewItem() const;

private:
    // The window of the page in the wrapper item; none for an item that is
    // no page wrapper of this view or has lost its page.
    IWindow* pageWindowOf(const QQuickItem* wrapper) const;
    int wrapperIndexOf(const QQuickItem* wrapper) const;
    // Wraps the page through the QML function (with the index, when one is
    // given) and keeps a window over the wrapper at the index.
    void wrapPage(IWindow* page, const char* function, int index, bool atIndex);
    void dropWindows();

    std::unique_ptr<CQuickWindow> m_viewWindow;
    std::vector<std::unique_ptr<CQuickWindow>> m_pageWindows;
};

} // namespace Vivor::scl
