#pragma once

// The widgets back end's combo box: a QComboBox whose list takes its look
// from a generated style sheet (or the skin's own), whose button is painted
// from the skin's state images with the current item's icon and text, and
// which gets a line edit control of the library as its text field while it
// is editable.

#include "scl/combo/ComboBoxImpl.h"
#include "scl/edit/EditEvents.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

#include <memory>

class QComboBox;
class QPainter;

namespace Vivor::scl {

class IEdit;
class QtCustomComboBox;

class CWidgetComboBox : public CComboBoxImpl<CWidgetControl>, public IEditEvents
{
public:
    explicit CWidgetComboBox(IComboBoxEvents* eventProcessor);
    ~CWidgetComboBox() override;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    int count() const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    qal::base::CStringUtf8 itemText(int index) const override;
    void setItemText(int index, const qal::base::CStringUtf8& text) override;
    std::int64_t itemData(int index) const override;
    void setItemData(int index, std::int64_t data) override;
    CImage itemImage(int index) const override;
    void setItemImage(int index, const CImage& image) override;
    void addItem(const qal::base::CStringUtf8& text, std::int64_t data) override;
    void removeItem(int index) override;
    void setMaxVisibleItems(int count) override;
    void clear() override;
    bool isEditable() const override;
    // On: a new line edit control becomes the text field; off: the text
    // field and its control go.
    void setEditable(bool editable) override;
    // Takes effect at the next applyTextStyle.
    void setCustomStyleSheet(const qal::base::CStringUtf8& styleSheet) override;

    // The current item's text.
    void getText(qal::base::CStringUtf8& text) const override;
    // Makes the item with exactly this text current; an editable combo box
    // without such an item shows the text in its field. Nothing is reported.
    void setText(const qal::base::CStringUtf8& text) override;
    // The skin's style sheet when it gave one; else the list's colours and
    // its item height.
    QString textColorStyleSheet() const override;
    // The style sheet, then the list frame's background colour.
    void applyTextStyle() override;
    void editTextChanged(IEdit* edit) override;


    QComboBox* comboBox() const;
    // The line edit control of the text field; none while not editable.
    IEdit* attachedEdit() const { return m_attachedEdit.get(); }

    // For the Qt combo box: paints the skinned button; false when the Qt
    // combo box is to draw itself.
    bool paintButton(QPainter& painter);

private:
    void detachEdit();

    qal::base::CStringUtf8 m_customStyleSheet;
    std::unique_ptr<IEdit> m_attachedEdit;
    CQtOwnerLink<QtCustomComboBox> m_ownerLink;
};

} // namespace Vivor::scl
