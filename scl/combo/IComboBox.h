#pragma once

// The drop-down list of the control library as every form sees it, whatever
// the toolkit: items with a text, a 64-bit value and an optional image, one
// current item, an optional editable text field, and a skinned look (a
// button image with states, alignments of the shown text, colours of the
// list). The back ends bind it to their combo box through CComboBoxImpl.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"
#include "scl/static/ControlBitmap.h"

#include <cstdint>

namespace Vivor::scl {

class IComboBox;
class IWindow;

// Hears what the player chose and when the list is about to open; never the
// program's own changes.
class IComboBoxEvents
{
public:
    // Also when the player chose the item that was current already.
    virtual void comboSelectionChanged(IComboBox* /*comboBox*/, int /*index*/) {}
    // The listener may refill the items here.
    virtual void comboPopupWillShow(IComboBox* /*comboBox*/) {}

protected:
    ~IComboBoxEvents() = default;
};

class IComboBox : public CControlBitmap
{
public:
    using Factory = CControlFactory<IComboBox, IComboBoxEvents*>;

    // The listener is not owned and must outlive the control.
    explicit IComboBox(IComboBoxEvents* eventProcessor);
    ~IComboBox() override;

    IComboBox(const IComboBox&) = delete;
    IComboBox& operator=(const IComboBox&) = delete;

    // A widget (0) or Qt Quick (1) combo box the caller owns; none for any
    // other subsystem.
    static IComboBox* createInstance(int windowingSubsystem, IComboBoxEvents* eventProcessor);
    // The rows of the button image: normal and pressed, then hot and
    // disabled as the style announces them.
    static int imageCellCount(std::uint32_t style);

    // The back end builds its combo box, then calls this shared part: the
    // font and the position of a live control.
    virtual void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                        int dlgCtrlID);

    // Items live in the back end's combo box; none of these changes is
    // reported to the listener. Indexes out of range are the toolkit's to
    // ignore.
    virtual int count() const = 0;
    // -1 when none.
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual qal::base::CStringUtf8 itemText(int index) const = 0;
    virtual void setItemText(int index, const qal::base::CStringUtf8& text) = 0;
    // 0 when the item has none.
    virtual std::int64_t itemData(int index) const = 0;
    virtual void setItemData(int index, std::int64_t data) = 0;
    // An empty image when the item has none.
    virtual CImage itemImage(int index) const = 0;
    virtual void setItemImage(int index, const CImage& image) = 0;
    // A value of 0 stores none.
    virtual void addItem(const qal::base::CStringUtf8& text, std::int64_t data) = 0;
    virtual void removeItem(int index) = 0;
    virtual void setMaxVisibleItems(int count) = 0;
    virtual void clear() = 0;
    virtual bool isEditable() const = 0;
    virtual void setEditable(bool editable) = 0;
    // Replaces the generated look of the list where the toolkit has style
    // sheets.
    virtual void setCustomStyleSheet(const qal::base::CStringUtf8& styleSheet) = 0;

    // Each setter restyles and repaints a live control when the value
    // changes, and does nothing otherwise.
    int horizontalAlignment() const { return m_horizontalAlignment; }
    void setHorizontalAlignment(int alignment);
    int verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int alignment);
    // The list's colours (0xAABBGGRR; 0 is not set).
    std::uint32_t popupListBgColor() const { return m_popupListBgColor; }
    void setPopupListBgColor(std::uint32_t color);
    std::uint32_t popupListBorderColor() const { return m_popupListBorderColor; }
    void setPopupListBorderColor(std::uint32_t color);
    std::uint32_t popupListTextColor() const { return m_popupListTextColor; }
    void setPopupListTextColor(std::uint32_t color);
    std::uint32_t popupListSelectionColor() const { return m_popupListSelectionColor; }
    void setPopupListSelectionColor(std::uint32_t color);
    std::uint32_t popupListSelectionTextColor() const { return m_popupListSelectionTextColor; }
    void setPopupListSelectionTextColor(std::uint32_t color);
    std::uint32_t popupListPressedColor() const { return m_popupListPressedColor; }
    void setPopupListPressedColor(std::uint32_t color);
    // Clears all six, then restyles and repaints a live control.
    void resetPopupListColors();
    // True from the press that opens the list until the list closes; the
    // button looks pressed meanwhile.
    bool isPopupShown() const { return m_popupShown; }
    void setPopupShown(bool shown);

    IComboBoxEvents* eventProcessor() const { return m_eventProcessor; }

protected:
    std::int32_t m_horizontalAlignment = haCenter;
    std::int32_t m_verticalAlignment = vaMiddle;
    std::uint32_t m_popupListBgColor = 0;
    std::uint32_t m_popupListBorderColor = 0;
    std::uint32_t m_popupListTextColor = 0;
    std::uint32_t m_popupListSelectionColor = 0;
    std::uint32_t m_popupListSelectionTextColor = 0;
    std::uint32_t m_popupListPressedColor = 0;
    bool m_popupShown = false;
    IComboBoxEvents* m_eventProcessor;

private:
    template <class T>
    void setLookValue(T& stored, T value);
    void refreshLook();
};

} // namespace Vivor::scl
