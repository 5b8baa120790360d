#pragma once

// The link over a back end's static label (the widgets or the Qt Quick
// static). The label's HTML is the link's whole state; its listener is the
// label's listener.

#include "scl/control/IControl.h"
#include "config/common/QtText.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/hyperlink/LinkHtml.h"
#include "scl/static/IStatic.h"

#include <QUrl>

#include <algorithm>
#include <any>
#include <type_traits>

namespace Vivor::scl {

template <class StaticBase>
class CHyperLinkImpl : public IHyperLink, public StaticBase
{
    static_assert(std::is_base_of_v<IStatic, StaticBase>, "a link is a static label");

public:
    explicit CHyperLinkImpl(IHyperLinkEvents* eventProcessor) : StaticBase(nullptr)
    {
        checkListener(eventProcessor);
        this->setListener(eventProcessor);
    }
    ~CHyperLinkImpl() override = default;

    qal::base::CStringUtf8 url() const override { return readLabelLink(this->storedText()).address; }
    void setUrl(const qal::base::CStringUtf8& url) override { setLinkText(linkText(), url); }

    void setLinkText(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& url) override
    {
        const QString style = this->isWindow() ? this->styleSheet() : QString();
        StaticBase::setText(composeLinkHtml(style, text, url));
    }

    void linkClicked() override
    {
        auto* events = dynamic_cast<IHyperLinkEvents*>(this->listener());
        if (events != nullptr && events->hyperLinkClicked(this))
            return;
        const qal::base::CStringUtf8 address = url();
        openInBrowser(QUrl(toQString(address), QUrl::TolerantMode));
    }

    // The text of the paragraph that holds the first link, or the whole
    // label text when it holds none.
    qal::base::CStringUtf8 linkText() const { return readLabelLink(this->storedText()).text; }

    void getText(qal::base::CStringUtf8& text) const override { text = linkText(); }
    void setText(const qal::base::CStringUtf8& text) override { setLinkText(text, url()); }

    // As large as the text in the normal or the hover font, whichever is
    // larger, so that hovering never changes the label's size.
    bool getControlSize(CSize& size) override
    {
        const CPosition& position = this->position();
        const int limit = position.widthGiven ? position.width : 0;
        const qal::base::CStringUtf8 text = linkText();
        const CSize normal = this->textSize(text, limit);
        const CSize hover = this->textSize(text, limit, &this->downFont());
        size = CSize(std::max(normal.width, hover.width), std::max(normal.height, hover.height));
        return true;
    }

    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        const qal::base::CStringUtf8 address = url();
        SavedParams saved = StaticBase::destroyAndSaveParams(newStyle);
        if (!saved.empty())
            saved.emplace_front(address);
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        qal::base::CStringUtf8 address;
        if (!savedParams.empty())
            address = IControl::takeFrontSavedParam<qal::base::CStringUtf8>(savedParams);
        StaticBase::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (!address.empty())
            setUrl(address);
    }

    // A link's content is its text and address.
    using StaticBase::setContent;
    void setContent(IWindow* /*parent*/, const CPosition& /*position*/, const qal::base::CStringUtf8& /*text*/,
                    const CFont& /*font*/) override
    {
    }
};

} // namespace Vivor::scl
