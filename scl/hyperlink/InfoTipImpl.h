#pragma once

// The info tip over a back end's static label (the widgets or the Qt Quick
// static).

#include "scl/hyperlink/IInfoTip.h"
#include "scl/static/IStatic.h"
#include "scl/static/StaticImpl.h"

#include <type_traits>

namespace Vivor::scl {

template <class StaticBase>
class CInfoTipImpl : public IInfoTip, public StaticBase
{
    static_assert(std::is_base_of_v<IStatic, StaticBase>, "an info tip is a static label");

public:
    CInfoTipImpl() : StaticBase(nullptr) {}
    ~CInfoTipImpl() override = default;

    // A one-line text is centred on the tip's point; a longer one starts
    // there.
    void setText(const qal::base::CStringUtf8& text) override
    {
        StaticBase::setText(text);
        const int alignment = hasLineFeed(text) ? haLeft : haCenter;
        this->m_position.hAlign = alignment;
        this->m_designPosition.hAlign = alignment;
        if (this->isWindow())
            this->invalidate();
    }

    // Placing the tip shows it.
    void setPosition(const CPosition& position) override
    {
        StaticBase::setPosition(position);
        if (this->isWindow())
            this->setVisible(true);
    }

    void hideInfo() override
    {
        this->m_position.vAlign = vaMiddle;
        this->m_designPosition.vAlign = vaMiddle;
        if (this->isWindow())
            this->setVisible(false);
    }

    // The text's size with the balloon's padding around it.
    using StaticBase::textSize;
    CSize textSize(const qal::base::CStringUtf8& text, int maxWidth, const CFont* font = nullptr) const override
    {
        const CSize size = StaticBase::textSize(text, maxWidth, font);
        return CSize(size.width + 14, size.height + 10);
    }
};

} // namespace Vivor::scl
