#pragma once

// A banner over the real widget control whose web view is a record of what
// it was asked to do, a listener that records what it heard, and a capture
// of Qt's debug output.

#include "scl/banner/BannerImpl.h"
#include "scl/banner/IBannerEvents.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetControl.h"
#include "scl/widgets/WidgetWindow.h"

#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bannerdoubles {

using Vivor::scl::CBannerImpl;
using Vivor::scl::CImage;
using Vivor::scl::CPoint;
using Vivor::scl::CPosition;
using Vivor::scl::CWidgetControl;
using Vivor::scl::IBanner;
using Vivor::scl::IWindow;
using qal::base::CStringUtf8;

class CRecordingBanner : public CBannerImpl<CWidgetControl>
{
public:
    CRecordingBanner() : CBannerImpl(Vivor::scl::wsWidgets) {}

    // Binds a plain widget under the parent.
    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID) override
    {
        Vivor::scl::SavedParams saved = destroyAndSaveParams(style);
        QWidget* parentWidget = parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
        postCreateControlAndRestoreParams(new QWidget(parentWidget), dlgCtrlID, saved);
        IBanner::create(parent, position, style, dlgCtrlID);
    }

    void loadHtml(const CStringUtf8& html, const CStringUtf8& baseUrl) override
    {
        htmlLoads.emplace_back(html.c_str());
        htmlBases.emplace_back(baseUrl.c_str());
    }
    CStringUtf8 runJavaScript(const CStringUtf8& script, bool async) override
    {
        scripts.emplace_back(script.c_str());
        scriptsAsync.push_back(async);
        return CStringUtf8();
    }
    void loadUrl(const CStringUtf8& url) override { urlLoads.emplace_back(url.c_str()); }
    void takeSnapshot(CImage& image) override
    {
        ++snapshots;
        image = snapshotImage;
    }

    // The page timer's interval; -1 when none is pending.
    int pageTimerInterval() const
    {
        const Vivor::scl::CTimer* timer = findTimer(pageTimerId);
        return timer != nullptr && timer->isAlive() ? timer->intervalMs() : -1;
    }

    std::vector<std::string> htmlLoads;
    std::vector<std::string> htmlBases;
    std::vector<std::string> scripts;
    std::vector<bool> scriptsAsync;
    std::vector<std::string> urlLoads;
    int snapshots = 0;
    CImage snapshotImage;
};

// A recording banner at (10, 20, 200 x 100) on a 300 x 200 form; the form
// is shown before the banner is made when asked for.
class CBannerOnFormTest : public testing::Test
{
protected:
    explicit CBannerOnFormTest(bool shownForm = false) : m_shownForm(shownForm) {}

    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        Vivor::scl::registerWidgetBackEnd();
    }

    void SetUp() override
    {
        m_form.resize(300, 200);
        if (m_shownForm)
            m_form.show();
        m_formWindow = std::make_unique<Vivor::scl::CWidgetWindow>(&m_form, false);
        m_banner = std::make_unique<CRecordingBanner>();
        m_banner->create(m_formWindow.get(), CPosition(10, 20, 200, 100, 0, 0), 0, 5);
    }

    QWidget m_form;
    std::unique_ptr<Vivor::scl::CWidgetWindow> m_formWindow;
    std::unique_ptr<CRecordingBanner> m_banner;

private:
    bool m_shownForm;
};

struct CHeard
{
    std::string kind;
    IBanner* banner = nullptr;
    std::string command;
    CPoint point;
    bool trusted = false;
};

class CRecordingListener : public Vivor::scl::IBannerEvents
{
public:
    explicit CRecordingListener(bool accepts = true) : m_accepts(accepts) {}

    void webViewCloseRequested(IBanner* banner) override { heard.push_back({"close", banner, {}, {}, false}); }
    bool webViewCustomCommandIssued(IBanner* banner, const CStringUtf8& command) override
    {
        const bool trusted = banner != nullptr && banner->isCommandSourceTrusted();
        heard.push_back({"command", banner, command.c_str(), {}, trusted});
        return m_accepts;
    }
    void webViewContextMenuRequested(IBanner* banner, const CPoint& point) override
    {
        heard.push_back({"menu", banner, {}, point, false});
    }

    std::vector<CHeard> heard;

private:
    bool m_accepts;
};

// Sets the program-wide listener for the scope.
class CScopedGlobalEvents
{
public:
    explicit CScopedGlobalEvents(Vivor::scl::IBannerEvents* events) { IBanner::setGlobalEvents(events); }
    ~CScopedGlobalEvents() { IBanner::setGlobalEvents(nullptr); }
};

// Qt's debug output of the scope.
class CDebugCapture
{
public:
    CDebugCapture()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&CDebugCapture::handle);
    }
    ~CDebugCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtDebugMsg && s_lines != nullptr)
            s_lines->append(message);
    }

    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    return testsupport::runEventsUntil(condition, timeoutMs);
}

inline void processPendingEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace bannerdoubles
