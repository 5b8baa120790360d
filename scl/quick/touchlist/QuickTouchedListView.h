#pragma once

// The Qt Quick touch list control: builds the QML list through its wrapper
// and forwards the list operations to it. It keeps no list data of its own:
// everything shown comes from the interface's descriptions and flags and
// from the events processor.

#include "scl/quick/QuickControl.h"
#include "scl/touchlist/TouchedListViewImpl.h"

namespace Vivor::scl {

class QtQuickListView;

class CQuickTouchedListView : public CTouchedListViewImpl<CQuickControl>
{
public:
    CQuickTouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar);
    ~CQuickTouchedListView() override;

    // Also switches a live list's pull to refresh and reloads it.
    void setUsePullToRefresh(bool use) override;
    // Builds a new wrapper and QML item under the parent in place of any
    // earlier one; without an item the control has no window.
    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void clearSelection() override;
    void clearSelectionAnimated(int postSelectedIndex) override;
    void clearSelectionDelayed() override;
    void clearSelectionAnimatedTo(int postSelectedIndex) override;
    void scrollToTop() override;
    // Always the whole list, whatever the row.
    void reloadData(int row) override;
    void updateBackground() override;
    void clearBackground() override;
    void refreshBackground() override;

    void update() override;
    void invalidate() override;

    // The wrapper while the window lives; none otherwise.
    QtQuickListView* listWrapper() const;
};

} // namespace Vivor::scl
