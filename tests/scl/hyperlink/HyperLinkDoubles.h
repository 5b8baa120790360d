#pragma once

// Links and info tips over real labels for their tests, on the static's test
// back end: the link's label reports link activation and the cursor entering
// and leaving, as the back ends' labels do.

#include "scl/hyperlink/HyperLinkImpl.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/hyperlink/IInfoTip.h"
#include "scl/hyperlink/InfoTipImpl.h"

#include "scl/static/StaticDoubles.h"

#include <QEvent>
#include <QLabel>

#include <vector>

namespace hyperlinkdoubles {

using namespace Vivor::scl;
using staticdoubles::CTestStatic;
using windowdoubles::CTestWindow;

// Tells the link when the cursor enters or leaves its label.
class CHoverWatcher : public QObject
{
public:
    CHoverWatcher(IHyperLink* link, QObject* parent) : QObject(parent), m_link(link) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            m_link->updateHoverState();
        return QObject::eventFilter(watched, event);
    }

private:
    IHyperLink* m_link;
};

class CTestHyperLink : public CHyperLinkImpl<CTestStatic>
{
public:
    using CHyperLinkImpl::CHyperLinkImpl;

    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont) override
    {
        QLabel* label = createLabel(qobject_cast<QWidget*>(parent->qObject()));
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        label->setStyleSheet(QString::fromUtf8(style));
        QObject::connect(label, &QLabel::linkActivated, label, [this](const QString&) { linkClicked(); });
        label->installEventFilter(new CHoverWatcher(this, label));
        IHyperLink::create(parent, position, text, url, font, hoverFont);
    }
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                const qal::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont, std::uint32_t /*style*/,
                int /*dlgCtrlID*/) override
    {
        create(parent, position, text, url, font, hoverFont);
    }

    // The colour style the label is built with.
    const char* style = "color: #1a5fb4;";
};

class CTestQuickHyperLink : public CTestHyperLink
{
public:
    using CTestHyperLink::CTestHyperLink;
};

class CTestInfoTip : public CInfoTipImpl<CTestStatic>
{
public:
    void showInfo(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                  std::uint32_t style, int dlgCtrlID) override
    {
        createStatic(parent, position, text, font, style, dlgCtrlID);
    }
};

class CTestQuickInfoTip : public CTestInfoTip
{
};

// A form that records the clicks on its links and answers them as told.
class CTestLinkEvents : public IHyperLinkEvents
{
public:
    bool hyperLinkClicked(IHyperLink* link) override
    {
        clicked.push_back(link);
        return handles;
    }
    std::vector<IHyperLink*> clicked;
    bool handles = false;
};

inline void registerTestLinks()
{
    CControlFactory<IHyperLink, IHyperLinkEvents*>::setMaker(
        wsWidgets, [](IHyperLinkEvents* listener) { return new CTestHyperLink(listener); });
    CControlFactory<IHyperLink, IHyperLinkEvents*>::setMaker(wsQuick, [](IHyperLinkEvents* listener) {
        auto* quick = new CTestQuickHyperLink(listener);
        quick->subsystem = wsQuick;
        return quick;
    });
    CControlFactory<IInfoTip>::setMaker(wsWidgets, [] { return new CTestInfoTip; });
    CControlFactory<IInfoTip>::setMaker(wsQuick, [] {
        auto* quick = new CTestQuickInfoTip;
        quick->subsystem = wsQuick;
        return quick;
    });
}

} // namespace hyperlinkdoubles
