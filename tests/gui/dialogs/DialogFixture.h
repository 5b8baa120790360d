#pragma once

// What the dialog tests share: the program's QApplication on an X display of
// its own (a private Xvfb when the machine has none) with both back ends, a
// small skin written into a temporary folder and loaded as the client skin,
// a data model with a notification pump that the test drives, and a tiny
// concrete form over each back end.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "core/notifications/NotificationPumpBase.h"
#include "gui/dialogs/QuickVivorDialog.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "gui/dialogs/WidgetVivorDialog.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "scl/quick/QuickBackEnd.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"
#include "support/PrivateXvfb.h"
#include "support/QtEventWait.h"
#include "support/ShippedFonts.h"

#include "../SkinTestFolders.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dialogfixture {

using qal::base::CStringUtf8;

inline void ensureDialogApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        testsupport::ensureXDisplay();
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "gui_dialogs_tests";
        static char* argv[] = {name, nullptr};
        // Kept until the process ends.
        new QApplication(argc, argv);
    }
    testsupport::ensureShippedFonts("gui_dialogs_tests");
    Vivor::scl::registerWidgetBackEnd();
    Vivor::scl::registerQuickBackEnd();
}

// Runs the events that are due now and those posted while they run.
inline void drainEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The layout every test starts from: a dialog with a background image and
// a caption, a second one with a theme background, and one without a
// background.
inline const char* const kDefaultLayout = R"(<res>
  <test_dialog>
    <img src="img/bg.png"/>
    <st-caption><pos x="10" y="5" w="200" h="20"/></st-caption>
  </test_dialog>
  <themed_dialog>
    <img src="img/bg.png"/>
    <bg-theme><img src="img/bg.png"/></bg-theme>
  </themed_dialog>
  <plain_dialog/>
</res>)";

// A skin folder written from a layout and loaded as the client skin; the
// background image is 320 by 200.
class CDialogSkin
{
public:
    explicit CDialogSkin(const std::string& layout = kDefaultLayout)
    {
        m_folder.writePng("img/bg.png", 320, 200, qRgb(30, 90, 60));
        load(layout);
    }

    // Replaces the layout and loads the skin again.
    void load(const std::string& layout)
    {
        m_folder.write("res.xml", layout);
        Vivor::gui::getClientSkinsManager().LoadSkinFromPath(m_folder.path());
    }

    const skintest::CSkinFolder& folder() const { return m_folder; }

private:
    skintest::CSkinFolder m_folder;
};

// A data model without a worker and a pump that the test runs: deliver()
// is one pump cycle and the sinks' queued calls.
class CDialogModel
{
public:
    CDialogModel() : m_model("", "", "", runtime()), m_pump(&m_model, false) { m_pump.resume(); }

    Vivor::cdm::CClientDataModel* model() { return &m_model; }
    Vivor::cc::CNotificationPumpBase* pump() { return &m_pump; }

    void post(std::unique_ptr<Vivor::cdm::CNotification> notification)
    {
        m_model.postNotification(std::move(notification));
    }
    void deliver()
    {
        m_pump.doWork();
        drainEvents();
    }
    std::size_t queued() { return m_model.notifications().size(); }

private:
    static Vivor::cdm::CDataModelRuntime runtime()
    {
        Vivor::cdm::CDataModelRuntime result;
        result.runWorkerThread = false;
        return result;
    }

    Vivor::cdm::CClientDataModel m_model;
    Vivor::cc::CNotificationPumpBase m_pump;
};

// What a test form tells the test, kept outside the form so that it
// outlives a form that deletes itself.
struct CProbe
{
    int enableCalls = 0;
    int loadSkinCalls = 0;
    int destroyed = 0;
    std::vector<int> orientations;
    std::vector<std::string> events;
    // Run inside LoadSkin, after the base's.
    std::function<void()> onLoadSkin;
};

// The concrete test form over a dialog base.
template <class Base>
class CTestDialog : public Base
{
public:
    CTestDialog(CDialogModel& model, Vivor::gui::CVivorDialogsHolder* holder, CStringUtf8 skinPath,
                CStringUtf8 dialogId, CProbe* probe)
        : Base(model.model(), model.pump(), holder, 1),
          m_skinPath(std::move(skinPath)),
          m_dialogId(std::move(dialogId)),
          m_probe(probe)
    {
    }
    ~CTestDialog() override
    {
        if (m_probe != nullptr)
            ++m_probe->destroyed;
    }

    CStringUtf8 skinPath() const override { return m_skinPath; }
    CStringUtf8 dialogId() const override { return m_dialogId; }

    void EnableControls() override
    {
        if (m_probe != nullptr)
            ++m_probe->enableCalls;
        Base::EnableControls();
    }
    void LoadSkin() override
    {
        if (m_probe != nullptr)
            ++m_probe->loadSkinCalls;
        Base::LoadSkin();
        if (m_probe != nullptr && m_probe->onLoadSkin)
            m_probe->onLoadSkin();
    }
    bool ApplyDeviceOrientation(int orientation) override
    {
        if (m_probe != nullptr)
            m_probe->orientations.push_back(orientation);
        return true;
    }

    void setCloseOnEscape(bool on) { this->m_closeOnEscape = on; }
    Vivor::scl::IStatic* captionStatic() const { return this->m_caption.get(); }
    Vivor::scl::IStatic* logoStatic() const { return this->m_logo.get(); }

private:
    CStringUtf8 m_skinPath;
    CStringUtf8 m_dialogId;
    CProbe* m_probe;
};

using CWidgetTestDialog = CTestDialog<Vivor::gui::CWidgetVivorDialog>;
using CQuickTestDialog = CTestDialog<Vivor::gui::CQuickVivorDialog>;

// A new test form over the back end (wsWidgets or wsQuick), without a window.
inline Vivor::gui::IVivorDialog* makeDialog(int backEnd, CDialogModel& model,
                                            Vivor::gui::CVivorDialogsHolder* holder = nullptr,
                                            const CStringUtf8& skinPath = "/test_dialog",
                                            const CStringUtf8& dialogId = "test", CProbe* probe = nullptr)
{
    if (backEnd == Vivor::scl::wsQuick)
        return new CQuickTestDialog(model, holder, skinPath, dialogId, probe);
    return new CWidgetTestDialog(model, holder, skinPath, dialogId, probe);
}

// The caption static of a test form of either back end.
inline Vivor::scl::IStatic* captionOf(Vivor::gui::IVivorDialog* dialog)
{
    if (auto* quick = dynamic_cast<CQuickTestDialog*>(dialog))
        return quick->captionStatic();
    return dynamic_cast<CWidgetTestDialog*>(dialog)->captionStatic();
}

inline void setCloseOnEscape(Vivor::gui::IVivorDialog* dialog, bool on)
{
    if (auto* quick = dynamic_cast<CQuickTestDialog*>(dialog))
        quick->setCloseOnEscape(on);
    else
        dynamic_cast<CWidgetTestDialog*>(dialog)->setCloseOnEscape(on);
}

// Creates the form's window as a top-level window and shows it.
inline bool openTopLevel(Vivor::gui::IVivorDialog* dialog, bool show = true)
{
    if (!dialog->dialogForm()->createTopLevelForm(nullptr))
        return false;
    if (show)
        dialog->dialogWindow()->setVisible(true);
    return true;
}

// A holder that records the results its children closed with.
class CRecordingHolder : public Vivor::gui::CVivorDialogsHolder
{
public:
    void unregisterVivorDialog(Vivor::gui::IVivorDialog* dialog, const CStringUtf8& id, int result) override
    {
        results.push_back(result);
        CVivorDialogsHolder::unregisterVivorDialog(dialog, id, result);
    }

    std::vector<int> results;
};

// Test parameters: the back end, named for the test's name.
inline std::string backEndName(const testing::TestParamInfo<int>& info)
{
    return info.param == Vivor::scl::wsQuick ? "Quick" : "Widgets";
}

inline const auto kBothBackEnds = testing::Values(static_cast<int>(Vivor::scl::wsWidgets),
                                                  static_cast<int>(Vivor::scl::wsQuick));

// A grab of the window as a PNG under the temporary folder; its path.
inline QString grabToPng(Vivor::scl::IWindow* window, const QString& path)
{
    const QImage image = window->grabImage();
    image.save(path, "PNG");
    return path;
}

// Every dialog test: the application, a skin and a model.
class CDialogTest : public testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite() { ensureDialogApplication(); }
    void TearDown() override { drainEvents(); }

    int backEnd() const { return GetParam(); }
    Vivor::gui::IVivorDialog* make(Vivor::gui::CVivorDialogsHolder* holder = nullptr,
                                   const CStringUtf8& skinPath = "/test_dialog", const CStringUtf8& id = "test")
    {
        return makeDialog(backEnd(), m_model, holder, skinPath, id, &m_probe);
    }

    CDialogSkin m_skin;
    CDialogModel m_model;
    CProbe m_probe;
};

} // namespace dialogfixture
