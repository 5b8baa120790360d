#pragma once

// Binds a touch list to a back end's control base (the widgets or the Qt
// Quick control); both instances behave the same. The back end builds its
// list object in create and then calls completeCreate.

#include "scl/control/IControl.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/touchlist/ITouchedListView.h"

#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CTouchedListViewImpl : public ITouchedListView, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a touch list's back end is a control window");

public:
    CTouchedListViewImpl(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar)
        : ITouchedListView(eventProcessor, useSystemScrollBar)
    {
    }
    ~CTouchedListViewImpl() override = default;

    // Each pass starts from the descriptions' design values.
    void relayoutContents(const CSize& design, const CSize& target, bool alternate) override
    {
        CScaler scaler(design, target, alternate ? this->altScaling() : this->scaling());
        applyScaling(scaler, alternate);
        WIN(this)->invalidate();
    }

    // The first item of every description that has items writes in the
    // list's normal font.
    void setFont(const CFont& font) override
    {
        Base::setFont(font);
        for (CTouchedListViewCellDesc& desc : m_cellDesc)
            if (!desc.items.empty())
                desc.items.front().font = this->font();
        if (this->isWindow() && !this->isHidden())
            this->invalidate();
    }

    // The background image's size, scaled with the form; else the size the
    // control has now.
    bool getControlSize(CSize& size) override
    {
        const CImage background = backgroundImage();
        if (background.isNull()) {
            size = this->m_position.size();
            return true;
        }
        size = CSize(background.width(), background.height());
        this->scaleByForm(size);
        return true;
    }

    // Every image follows the size it is shown at: the background the
    // control's, cell backgrounds their description's, items their slot's.
    void updatePosition() override
    {
        Base::updatePosition();
        fitImagesToPosition(m_images, this->m_position);
        for (CTouchedListViewCellDesc& desc : m_cellDesc) {
            fitImagesToPosition(desc.backgroundImages, shownAt(desc.size));
            fitItems(desc.items);
        }
        CTouchedListViewHeaderCellDesc& header = headerCellDesc(qal::base::CStringUtf8());
        fitImagesToPosition(header.backgroundImages, shownAt(header.size));
        fitItems(header.items);
    }

protected:
    // The shared part of creation, once the back end has bound its object.
    void completeCreate(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                        int dlgCtrlID)
    {
        if (!this->isWindow())
            return;
        setFont(font);
        ITouchedListView::create(parent, position, font, style, dlgCtrlID);
        this->setPosition(position);
    }

private:
    static CPosition shownAt(const CSize& size)
    {
        CPosition position(0, 0, size.width, size.height);
        position.widthGiven = true;
        position.heightGiven = true;
        return position;
    }

    static void fitItems(CTouchedListViewItemDescs& items)
    {
        for (CTouchedListViewItemDesc& item : items)
            fitImagesToPosition(item.images, shownAt(item.position.size()));
    }
};

} // namespace Vivor::scl
