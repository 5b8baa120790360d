#pragma once

// The Qt Quick back end's combo box: the QML item QtQuickComboBox, drawn
// from one row of the box's state images (normal, pressed while the list is
// open, hot and disabled as the style announces them) or in the item's own
// look when there are no images. Its rows live in the wrapper's model; the
// current row, the count, the editable flag and the texts are the item's.
// The listener hears the player's choices and the list about to open, never
// the program's own changes. Item images and the list's height are widget
// matters and do nothing here.

#include "scl/combo/ComboBoxImpl.h"
#include "scl/quick/QuickControl.h"

#include <cstdint>

namespace Vivor::scl {

class QtQuickComboBox;
class QtQuickComboBoxModel;

class CQuickComboBox : public CComboBoxImpl<CQuickControl>
{
public:
    explicit CQuickComboBox(IComboBoxEvents* eventProcessor);
    ~CQuickComboBox() override;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    // These need the control's item (isWindow()).
    int count() const override;
    int currentIndex() const override;
    // Sends no event.
    void setCurrentIndex(int index) override;
    // Rows outside 0..count-1: empty texts and 0 values read, nothing written.
    qal::base::CStringUtf8 itemText(int index) const override;
    void setItemText(int index, const qal::base::CStringUtf8& text) override;
    std::int64_t itemData(int index) const override;
    void setItemData(int index, std::int64_t data) override;
    CImage itemImage(int index) const override;
    void setItemImage(int index, const CImage& image) override;
    // Appends the row.
    void addItem(const qal::base::CStringUtf8& text, std::int64_t data) override;
    void removeItem(int index) override;
    void setMaxVisibleItems(int count) override;
    void clear() override;
    bool isEditable() const override;
    void setEditable(bool editable) override;
    void setCustomStyleSheet(const qal::base::CStringUtf8& styleSheet) override;

    // The item's current text.
    void getText(qal::base::CStringUtf8& text) const override;
    // Makes the row with exactly this text current; else an editable box
    // shows the text in its field and any other box stays as it is. Sends no
    // event.
    void setText(const qal::base::CStringUtf8& text) override;
    QString styleSheet() const override { return QString(); }
    // The font's colour, then paddings, alignments and colour of the shown
    // text, then the images.
    void applyTextStyle() override;

    // The image row and the item's opacity for the box's state now.
    struct SStateRow
    {
        int row;
        double opacity;
    };
    SStateRow stateRow();

    // From the wrapper.
    void notifySelectionChanged(int index);
    void notifyPopupWillShow();

private:
    QtQuickComboBoxModel* model() const;
};

} // namespace Vivor::scl
