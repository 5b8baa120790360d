#pragma once

// What the view-stack tests share: a shown host window with the widget back
// end in place, panel views that log their closing and deletion, a text
// source of its own, and a listener that records every notification as a
// line of text.

#include "scl/buttons/IButton.h"
#include "scl/viewstack/IViewStackControllerEvents.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/viewstack/ViewStackItemInfo.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetForm.h"
#include "scl/widgets/WidgetWindow.h"

#include "game/text/StringBundle.h"
#include "gui/texts/SkinLSBase.h"
#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"
#include "support/ShippedFonts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace viewstackfixture {

using namespace Vivor::scl;
using qal::base::CStringUtf8;

// The texts of the stacked pages: each key's text is the key in capitals.
class CTestTexts : public Vivor::gui::CSkinLSBase
{
public:
    CTestTexts()
    {
        for (const char* key : {"root.title", "root.back", "one.title", "one.back", "one.right", "two.title",
                                "two.back", "three.title", "three.back", "amp.title"})
            m_bundle.setText(CStringUtf8(key), CStringUtf8(QString::fromLatin1(key).toUpper().toUtf8().constData()));
        m_bundle.setText(CStringUtf8("amp.title"), CStringUtf8("Tom & Jerry: %1 of %1"));
    }
    Vivor::CStringBundle& getSkinStrings() const override { return m_bundle; }

private:
    mutable Vivor::CStringBundle m_bundle;
};

// The shared log of a test: notifications, closes and deletions in order.
using CLog = std::vector<std::string>;

// A panel view that logs its close result and its deletion.
class CLoggedPanel : public CWidgetForm
{
public:
    CLoggedPanel(std::string name, CLog& log) : m_name(std::move(name)), m_log(log) {}
    ~CLoggedPanel() override { m_log.push_back("deleted(" + m_name + ")"); }

    void formClosed(int result) override
    {
        m_log.push_back("closed(" + m_name + "," + std::to_string(result) + ")");
        CWidgetForm::formClosed(result);
    }

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    CLog& m_log;
};

class CRecordingListener : public IViewStackControllerEvents
{
public:
    explicit CRecordingListener(CLog& log) : m_log(log) {}

    void viewStackWillShowView(CViewStackController*, IWindow* view, CViewStackItemInfo* info, bool animated) override
    {
        record("willShow", view, animated, info);
    }
    void viewStackWillHideView(CViewStackController*, IWindow* view, bool animated) override
    {
        record("willHide", view, animated);
    }
    void viewStackDidShowView(CViewStackController*, IWindow* view, CViewStackItemInfo* info, bool animated) override
    {
        record("didShow", view, animated, info);
    }
    void viewStackDidHideView(CViewStackController*, IWindow* view, bool animated) override
    {
        record("didHide", view, animated);
    }
    void viewStackWillRemoveView(CViewStackController*, IWindow* view, bool animated) override
    {
        record("willResize", view, animated);
    }
    void viewStackDidRemoveView(CViewStackController*, IWindow* view, bool animated) override
    {
        record("didResize", view, animated);
    }

    // Shown in the log instead of the view's address.
    std::map<const IWindow*, std::string> names;
    // Item infos of the show notifications by view name.
    std::map<std::string, CViewStackItemInfo*> infos;

private:
    void record(const char* what, IWindow* view, bool animated, CViewStackItemInfo* info = nullptr)
    {
        const auto found = names.find(view);
        const std::string name = found != names.end() ? found->second : std::string("?");
        m_log.push_back(std::string(what) + "(" + name + (animated ? ",animated" : "") + ")");
        if (info != nullptr)
            infos[name] = info;
    }

    CLog& m_log;
};

// The navigation buttons' clicks go nowhere in these tests.
class CNoClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton*) override {}
};

class CViewStackFixture : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        testsupport::ensureShippedFonts("scl_viewstack_tests");
        registerWidgetBackEnd();
    }

    void SetUp() override
    {
        m_host.resize(320, 480);
        m_host.show();
        m_hostWindow = std::make_unique<CWidgetWindow>(&m_host, false);
    }

    // A hidden 320 x 400 panel at (0, 40) of the host, named for the log.
    CLoggedPanel* makePanel(const std::string& name)
    {
        auto* panel = new CLoggedPanel(name, m_log);
        EXPECT_TRUE(panel->createPanel(m_hostWindow.get()));
        panel->moveWindow(CPosition(0, 40, 320, 400));
        m_listener.names[panel] = name;
        return panel;
    }

    CViewStackItemInfo* info(const char* page) const
    {
        // Only page "one" has a right button text.
        const std::string key(page);
        const std::string right = key == "one" ? key + ".right" : std::string();
        return new CViewStackItemInfo(&m_texts, CStringUtf8((key + ".title").c_str()),
                                      CStringUtf8((key + ".back").c_str()), CStringUtf8(right.c_str()));
    }

    static bool visible(IWindow* view) { return view->isWindow() && view->isVisible(); }

    bool waitForAnimationEnd(const CViewStackController& controller) const
    {
        return testsupport::runEventsUntil([&] { return !controller.isAnimating(); }, 5000);
    }

    CTestTexts m_texts;
    CNoClicks m_noClicks;
    CLog m_log;
    CRecordingListener m_listener{m_log};
    QWidget m_host;
    std::unique_ptr<CWidgetWindow> m_hostWindow;
};

// Sets the default bundle's "only back" text for one test and empties the
// bundle afterwards (nothing else of this program keeps texts there).
class CScopedOnlyBackText
{
public:
    explicit CScopedOnlyBackText(const char* text)
    {
        Vivor::defaultStringBundle().setText(CStringUtf8("common-string.only.btn-back"), CStringUtf8(text));
    }
    ~CScopedOnlyBackText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.txt"));
        QFile empty(path);
        empty.open(QIODevice::WriteOnly);
        empty.close();
        Vivor::defaultStringBundle().loadFromFile(CStringUtf8(path.toUtf8().constData()));
    }
};

} // namespace viewstackfixture
