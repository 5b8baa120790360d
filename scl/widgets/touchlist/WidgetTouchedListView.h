#pragma once

// The widgets back end's touch list: the library's own graphics-view list,
// or, once switched, the QML list hosted in a quick widget. The control
// never keeps the native widget; every operation looks at the bound object.

#include "scl/touchlist/TouchedListViewImpl.h"
#include "scl/widgets/WidgetControl.h"

namespace Vivor::scl {

class IQuickListHost;
class QtTouchedListView;

class CWidgetTouchedListView : public CTouchedListViewImpl<CWidgetControl>
{
public:
    CWidgetTouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar);
    ~CWidgetTouchedListView() override;

    void setUsePullToRefresh(bool use) override;
    // Builds the list widget under the parent's widget (none when the parent
    // is not a widget window) in place of any earlier one.
    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void clearSelection() override;
    void clearSelectionAnimated(int postSelectedIndex) override;
    void clearSelectionDelayed() override;
    void clearSelectionAnimatedTo(int postSelectedIndex) override;
    void scrollToTop() override;
    void reloadData(int row) override;
    void updateBackground() override;
    void clearBackground() override;
    void refreshBackground() override;

    void update() override;
    void invalidate() override;

    // Switches between the graphics-view list and the QML list; a live
    // window is re-created in place with its position, font, style and id.
    void setUseQuickListView(bool use);
    bool useQuickListView() const { return m_useQuickListView; }

    // The bound native widget of the kind the switch names; none otherwise.
    QtTouchedListView* listView() const;
    IQuickListHost* quickList() const;

private:
    bool m_useQuickListView = false;
};

} // namespace Vivor::scl
