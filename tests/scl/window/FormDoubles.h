#pragma once

// The form logic over the test window: the back end's creation of the Qt
// object (a top-level widget, a QDialog or a child widget) and of the event
// watcher, with the calls of interest recorded.

#include "scl/control/ControlImpl.h"
#include "scl/widgets/QtFormEventWatcherBase.h"
#include "scl/window/FormImpl.h"
#include "scl/window/IForm.h"

#include "scl/window/WindowDoubles.h"

#include <QDialog>
#include <QWidget>

#include <utility>
#include <vector>

namespace formdoubles {

using namespace Vivor::scl;
using windowdoubles::CTestWindow;

class CTestWatcher : public QtFormEventWatcherBase
{
public:
    using QtFormEventWatcherBase::QtFormEventWatcherBase;

    void setSwipeGestureGrabbed(bool grabbed) override
    {
        swipeGrabs.push_back(grabbed);
        if (grabbed)
            m_swipeGestureType = Qt::SwipeGesture;
    }
    void setTapAndHoldGestureGrabbed(bool grabbed) override { tapAndHoldGrabs.push_back(grabbed); }

    std::vector<bool> swipeGrabs;
    std::vector<bool> tapAndHoldGrabs;
};

class CTestLogicForm : public CFormImpl<CTestWindow>
{
public:
    QObject* createUnderlyingObject(IWindow* owner) override
    {
        owners.push_back(owner);
        if (failCreation)
            return nullptr;
        QWidget* parent = owner != nullptr && owner->isWindow() ? qobject_cast<QWidget*>(owner->qObject()) : nullptr;
        QWidget* widget = nullptr;
        if (isDialog())
            widget = new QDialog(parent);
        else if (isPanel())
            widget = new QWidget(parent);
        else
            widget = new QWidget(parent, parent != nullptr ? Qt::Window : Qt::WindowFlags());
        widget->resize(200, 100);
        return widget;
    }
    QtFormEventWatcherBase* createEventWatcher() override
    {
        ++watchersCreated;
        return new CTestWatcher(this);
    }
    CTestWatcher* watcher() const { return static_cast<CTestWatcher*>(eventWatcher()); }

    void setMenuBar(IMenu*) override {}
    void removeMenuBar() override {}
    CPosition frameRect() const override { return windowRect(); }
    QObject* underlyingObject() const override { return nullptr; }
    void checkForScrollable(bool) override {}
    void resetScrollPosition() override {}

    bool canClose(int result) override
    {
        canCloseAsked.push_back(result);
        return allowClose;
    }
    void formClosed(int result) override
    {
        closedResults.push_back(result);
        CFormImpl::formClosed(result);
    }
    void formResizing(const CPosition& current, CPosition& proposed, int kind) override
    {
        resizing.push_back({current, proposed, kind});
        if (adjustProposal)
            proposed.width += 10;
    }
    void beginLayoutUpdate() override
    {
        ++layoutUpdatesBegun;
        CFormImpl::beginLayoutUpdate();
    }
    void endLayoutUpdate(const CPosition& rect, bool sizeChanged) override
    {
        layoutUpdatesEnded.emplace_back(rect, sizeChanged);
        CFormImpl::endLayoutUpdate(rect, sizeChanged);
    }
    bool isInLayoutUpdate() const override { return alternateLayout; }
    bool updateData(bool save) override
    {
        dataExchanges.push_back(save);
        return true;
    }

    struct Resizing
    {
        CPosition current;
        CPosition proposed;
        int kind;
    };

    std::vector<IWindow*> owners;
    bool failCreation = false;
    int watchersCreated = 0;
    bool allowClose = true;
    std::vector<int> canCloseAsked;
    std::vector<int> closedResults;
    std::vector<Resizing> resizing;
    bool adjustProposal = false;
    int layoutUpdatesBegun = 0;
    std::vector<std::pair<CPosition, bool>> layoutUpdatesEnded;
    bool alternateLayout = false;
    std::vector<bool> dataExchanges;
};

// A control over a child widget of a form.
class CTestControl : public CControlImpl<CTestWindow>
{
public:
    qal::base::CStringUtf8 toolTip() const override { return {}; }
    void setToolTip(const qal::base::CStringUtf8&) override {}

    QWidget* createIn(IWindow& parent, const CPosition& position)
    {
        auto* widget = new QWidget(qobject_cast<QWidget*>(parent.qObject()));
        postCreateWindow(widget, 7);
        setPosition(position);
        return widget;
    }
};

} // namespace formdoubles
