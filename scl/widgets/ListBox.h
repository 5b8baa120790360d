#pragma once

// The simple single-column list of the widgets back end: text items, each
// with a 64-bit data value and an optional icon, one current row, and skin
// backgrounds that mark the current item with an image instead of the
// style's highlight. The skins manager dialog lists its skins in one.

#include "scl/fonts/Font.h"
#include "scl/images/ImageMatrix.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

#include <cstdint>

class QListWidget;
class QListWidgetItem;

namespace Vivor::scl {

class QtCustomListBox;

class CListBox;

// Hears the player and setCurrentRow; nothing else the program does.
class IListBoxEvents
{
public:
    // -1 when no item is current.
    virtual void listBoxCurrentRowChanged(CListBox* /*listBox*/, int /*row*/) {}
    virtual void listBoxRowClicked(CListBox* /*listBox*/, int /*row*/) {}

protected:
    ~IListBoxEvents() = default;
};

class CListBox : public CWidgetControl
{
public:
    // The listener is not owned and must outlive the list; none is a
    // programming error.
    explicit CListBox(IListBoxEvents* eventProcessor);
    ~CListBox() override;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style, int dlgCtrlID);

    // Items, appended and removed silently.
    void addItem(const qal::base::CStringUtf8& text, std::int64_t data);
    void clear();
    int count() const;
    bool hasSelection() const;
    int currentRow() const;
    // Tells the listener.
    void setCurrentRow(int row);
    // Every item that was selected gets the normal background back.
    void clearSelection();
    qal::base::CStringUtf8 itemText(int row) const;
    void setItemText(int row, const qal::base::CStringUtf8& text);
    std::int64_t itemData(int row) const;
    void setItemData(int row, std::int64_t data);
    // Icon k of the item images; none for a k outside them.
    void setItemIcon(int row, int k);
    void sortItems(bool ascending);
    void removeItemWidget(int row);

    void setTransparentBackground(bool transparent);
    void setBorderless(bool borderless);
    void setRightToLeft(bool rightToLeft);
    bool isTransparentBackground() const { return m_transparentBackground; }
    bool isBorderless() const { return m_borderless; }
    bool isRightToLeft() const { return m_rightToLeft; }

    // Skin: "item-background" (row 0 every item, row 1 the current one),
    // "item-image" (one icon per column), "item-font" and
    // "selected-item-font".
    CImageMatrix& itemBackgrounds() { return m_itemBackgrounds; }
    CImageMatrix& itemImages() { return m_itemImages; }
    void setItemFont(const CFont& font) { m_itemFont = font; }
    const CFont& itemFont() const { return m_itemFont; }
    void setSelectedItemFont(const CFont& font) { m_selectedItemFont = font; }
    const CFont& selectedItemFont() const { return m_selectedItemFont; }

    QString textColorStyleSheet() const override;
    // The position's size; an open height is the window's.
    bool getControlSize(CSize& size) override;
    // Items and the current row survive a new style.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override;
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override;

    QListWidget* listWidget() const;

    // For the Qt list.
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onRowClicked(QListWidgetItem* item);

private:
    QListWidgetItem* itemAt(int row) const;
    void setItemBackground(QListWidgetItem* item, bool current) const;

    IListBoxEvents* m_eventProcessor;
    CImageMatrix m_itemBackgrounds;
    CImageMatrix m_itemImages;
    CFont m_itemFont;
    CFont m_selectedItemFont;
    bool m_transparentBackground = false;
    bool m_rightToLeft = false;
    bool m_borderless = false;
    CQtOwnerLink<QtCustomListBox> m_ownerLink;
};

} // namespace Vivor::scl
