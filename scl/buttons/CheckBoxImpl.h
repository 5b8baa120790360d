#pragma once

// Binds a check box to a back end's control base (the widgets or the Qt
// Quick control); both instances behave the same. The back end builds its Qt
// check box or radio button in create, answers isDown, isChecked and click
// on it, sets a state silently with setCheckedSilently, and calls
// notifyChecked when the player toggles it.

#include "scl/buttons/ICheckBox.h"
#include "scl/control/IControl.h"

#include <algorithm>
#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CCheckBoxImpl : public ICheckBox, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a check box's back end is a control window");

public:
    explicit CCheckBoxImpl(ICheckBoxEvents* eventProcessor) : ICheckBox(eventProcessor) {}
    ~CCheckBoxImpl() override = default;

    void setChecked(bool checked, bool byUser) override
    {
        if (!this->isWindow() || isChecked() == checked)
            return;
        if (byUser && this->isWindowEnabled()) {
            click();
            return;
        }
        setCheckedSilently(checked);
        this->invalidate();
    }

    // Pressed while checked or held.
    int controlState() override
    {
        int state = Base::controlState();
        if (isChecked() || static_cast<const ICheckBox&>(*this).isDown())
            state |= stPressed;
        return state;
    }

    // Where the text starts: beside the toolkit's own box, at the paddings,
    // or beside the state image.
    CPoint textOffset() const override
    {
        if (this->isDefaultDrawing())
            return CPoint(20, 0);
        const CTextEdges paddings = this->textPaddings();
        if (paddings.left != 0 || paddings.top != 0)
            return CPoint(paddings.left, paddings.top);
        return CPoint(scaledCellSize().width + 2, 0);
    }

    // The size follows the text.
    void setText(const qal::base::CStringUtf8& text) override
    {
        if (!this->isWindow())
            return;
        this->applyText(this->displayText(text));
        this->invalidate();
        this->updatePosition();
    }

    // The checked state travels in front of the control's own values.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        const bool checked = this->isWindow() && isChecked();
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty())
            saved.emplace_front(checked);
        return saved;
    }

    // The new Qt object takes the saved state back without a report.
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        bool checked = false;
        if (!savedParams.empty())
            checked = IControl::takeFrontSavedParam<bool>(savedParams);
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (isChecked() != checked)
            setChecked(checked, false);
    }

    // The text beside the box or image, at least as high as either.
    bool getControlSize(CSize& size) override
    {
        const CPosition& position = this->m_position;
        const CSize text = this->textSize(this->text(), position.widthGiven ? position.width : 0);
        const CPoint offset = textOffset();
        if (this->isDefaultDrawing()) {
            size = CSize(offset.x + text.width, text.height <= 20 ? 20 : text.height);
            return true;
        }
        const CSize cell = scaledCellSize();
        size = CSize(std::max(cell.width, offset.x + text.width), std::max(cell.height, text.height + offset.y));
        return true;
    }

protected:
    // Sets the state on the Qt object with its signals blocked.
    virtual void setCheckedSilently(bool checked) = 0;

private:
    CSize scaledCellSize() const
    {
        CSize cell(m_images.cellWidth(), m_images.cellHeight());
        this->scaleByForm(cell);
        return cell;
    }
};

} // namespace Vivor::scl
