#include "scl/hyperlink/IHyperLink.h"

#include "core/app/WebPageUrl.h"
#include "core/common/DesktopHelpers.h"
#include "scl/control/ControlFactory.h"
#include "scl/control/IControl.h"
#include "scl/hyperlink/LinkHtml.h"
#include "scl/static/IStatic.h"
#include "scl/window/IWindow.h"

#include <QUrl>

namespace Vivor::scl {

IHyperLink* IHyperLink::createInstance(int subsystem, IHyperLinkEvents* listener)
{
    return CControlFactory<IHyperLink, IHyperLinkEvents*>::create(subsystem, listener);
}

void IHyperLink::checkListener(const IHyperLinkEvents* eventProcessor)
{
    if (eventProcessor == nullptr)
        qt_assert_x("CHyperLinkImpl", "eventProcessor != nullptr", __FILE__, __LINE__);
}

void IHyperLink::create(IWindow* /*parent*/, const CPosition& position, const qal::base::CStringUtf8& text,
                        const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont)
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->setFont(font);
    window->setDownFont(hoverFont);
    if (!text.empty() || !url.empty())
        setLinkText(text, url);
    CTRL(this)->setPosition(position);
}

void IHyperLink::updateHoverState()
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    const bool hot = (CTRL(this)->controlState() & stHot) != 0;
    window->applyFont(*(hot ? window->downFont() : window->font()).qFont());
    window->applyTextStyle();
    const CLabelLink link = readLabelLink(dynamic_cast<const IStatic&>(*this).storedText());
    setLinkText(link.text, link.address);
}

void IHyperLink::openInBrowser(const QUrl& url)
{
    if (!cc::isBrowserLink(url))
        return;
    common::openUrlInBrowser(url);
}

} // namespace Vivor::scl
