#pragma once

// The touch-scrolling list of the control library as every form sees it,
// whatever the toolkit: the named cell and header descriptions the skin
// fills, the flags a form sets before the window exists, and the selection,
// scrolling, reload and background operations the back ends carry out.
// CTouchedListViewImpl joins it to a back end's control base.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/geometry/Position.h"
#include "scl/static/ControlBitmap.h"
#include "scl/touchlist/ITouchedListViewEvents.h"
#include "scl/touchlist/TouchedListViewCellData.h"
#include "scl/touchlist/TouchedListViewCellDesc.h"

#include <cstdint>
#include <vector>

namespace Vivor::scl {

class CFont;
class IWindow;

// Overshoot at the ends of the list.
enum TouchedListScrollMode : int {
    // Only when the content is larger than the view.
    lsmOvershootWhenScrollable = 0,
    lsmOvershootNever = 1,
    lsmOvershootAlways = 2,
};

class ITouchedListView : public CControlBitmap
{
public:
    using Factory = CControlFactory<ITouchedListView, ITouchedListViewEvents*, bool>;
    using CellDescs = std::vector<CTouchedListViewCellDesc>;
    using HeaderCellDescs = std::vector<CTouchedListViewHeaderCellDesc>;

    // The listener is not owned; it must be set before the window is created.
    ITouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar);
    ~ITouchedListView() override;

    ITouchedListView(const ITouchedListView&) = delete;
    ITouchedListView& operator=(const ITouchedListView&) = delete;

    // A widget (0) or Qt Quick (1) list the caller owns; none for any other
    // subsystem.
    static ITouchedListView* createInstance(int windowingSubsystem, ITouchedListViewEvents* eventProcessor,
                                            bool useSystemScrollBar);

    // The pixels go, and so does the background; reloading brings both back.
    void releaseImages() override;
    void loadImages() override;

    // A change reloads a live list.
    virtual void setUseSystemScrollBar(bool use);
    // Read at the next reload or scroller set-up.
    virtual void setScrollMode(int mode);
    virtual void setHorizontal(bool horizontal);
    virtual void setUsePullToRefresh(bool use);
    // The back end builds and binds its Qt object, then runs the shared part.
    virtual void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                        int dlgCtrlID);
    virtual void setBackgroundImageIndex(int column, int row);

    // Flat index of the selected cell, -1 for none.
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual void clearSelection() = 0;
    // Fades the selection out; a non-negative index is selected afterwards.
    virtual void clearSelectionAnimated(int postSelectedIndex) = 0;
    virtual void clearSelectionDelayed() = 0;
    virtual void clearSelectionAnimatedTo(int postSelectedIndex) = 0;
    virtual void scrollToTop() = 0;
    // -1 everything, else from that grid row on.
    virtual void reloadData(int row) = 0;
    virtual void updateBackground() = 0;
    virtual void clearBackground() = 0;
    virtual void refreshBackground() = 0;

    ITouchedListViewEvents* eventProcessor() const { return m_eventProcessor; }

    // The description of that name, made when missing: the first named one
    // takes over the unnamed default. The reference lasts until the next
    // description is added.
    CTouchedListViewCellDesc& cellDesc(const qal::base::CStringUtf8& name);
    CTouchedListViewHeaderCellDesc& headerCellDesc(const qal::base::CStringUtf8& name);
    // Looking only: that name's, else the first.
    const CTouchedListViewCellDesc& cellDesc(const qal::base::CStringUtf8& name) const;
    const CTouchedListViewHeaderCellDesc& headerCellDesc(const qal::base::CStringUtf8& name) const;
    bool hasCellDesc(const qal::base::CStringUtf8& name) const;
    bool hasHeaderCellDesc(const qal::base::CStringUtf8& name) const;
    std::vector<qal::base::CStringUtf8> cellDescNames() const;
    std::vector<qal::base::CStringUtf8> headerCellDescNames() const;
    // Never empty.
    const CellDescs& cellDescs() const { return m_cellDesc; }
    CellDescs& cellDescs() { return m_cellDesc; }
    const HeaderCellDescs& headerCellDescs() const { return m_headerCellDesc; }

    // Reload a live list; nothing before the window exists.
    void reloadAll();
    void reloadAll(bool /*ignored*/) { reloadAll(); }
    void reloadRow(int row);

    // The form's scaling pass: every cell description and the header
    // description the empty name finds, from their design copies.
    void applyScaling(CScaler& scaler, bool alternate);

    int backgroundImageColumn() const { return m_backgroundImageColumn; }
    int backgroundImageRow() const { return m_backgroundImageRow; }
    // The image at the background index; null when the index lies outside
    // the control's images.
    CImage backgroundImage() const;
    bool useSystemScrollBar() const { return m_useSystemScrollBar; }
    int scrollMode() const { return m_scrollMode; }
    bool isHorizontal() const { return m_horizontal; }
    bool usePullToRefresh() const { return m_usePullToRefresh; }

    // Grid arithmetic of flat cell indices.
    static int gridRowOf(int index, int columns) { return index / columns; }
    static int subCellOf(int index, int columns) { return index % columns; }
    static int gridRowCount(int cells, int columns) { return cells <= 0 ? 0 : (cells + columns - 1) / columns; }

protected:
    // True while the list's Qt object exists.
    bool hasLiveWindow() const;

    ITouchedListViewEvents* m_eventProcessor;
    int m_backgroundImageColumn = 0;
    int m_backgroundImageRow = 0;
    CellDescs m_cellDesc;
    HeaderCellDescs m_headerCellDesc;
    bool m_useSystemScrollBar;
    int m_scrollMode = lsmOvershootAlways;
    bool m_horizontal = false;
    bool m_usePullToRefresh = false;
};

} // namespace Vivor::scl
