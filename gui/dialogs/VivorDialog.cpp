#include "gui/dialogs/VivorDialog.h"

#include "config/common/VivorConfiguration.h"
#include "core/app/CoreAppManager.h"
#include "core/notifications/NotificationPumpBase.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/ResLoader.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "scl/images/Image.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/widgets/QtViewStackAnimatorBase.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QMainWindow>
#include <QWidget>

#include <algorithm>

namespace Vivor::gui {

using qal::base::CStringUtf8;

std::unordered_set<const IVivorDialog*> IVivorDialog::sm_vivorDialogs;
int IVivorDialog::sm_defaultWindowType = scl::wsQuick;

namespace {

constexpr auto kUnthrottled = std::chrono::hours(24);

CStringUtf8 withoutSlashes(const CStringUtf8& text)
{
    CStringUtf8 result;
    for (const char* p = text.begin(); p != text.end(); ++p) {
        if (*p != '/')
            result.append(p, p + 1);
    }
    return result;
}

} // namespace

void IVivorDialog::reportScreenView(const CStringUtf8& skinPath)
{
    if (!common::CVivorConfiguration::instance().m_useGoogleAnalytics)
        return;
    auto* manager = dynamic_cast<cc::CCoreAppManager*>(cc::simpleAppManager());
    if (manager != nullptr)
        manager->sendAnalyticsScreenView(qal::base::concatenate("dlg_", withoutSlashes(skinPath)));
}

IVivorDialog::IVivorDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                           CVivorDialogsHolder* dialogsHolder, int sinkOption)
    : m_dialogsHolder(dialogsHolder),
      m_lastControlsRefresh(std::chrono::steady_clock::now() - kUnthrottled),
      m_pump(pump),
      m_notificationSink(dataModel, pump, sinkOption != 0)
{
    if (isVivorDialog(this))
        qt_assert_x("IVivorDialog", "!isVivorDialog( this )", "ipokerdialog", __LINE__);
    sm_vivorDialogs.insert(this);
}

IVivorDialog::~IVivorDialog()
{
    dropDeferredCalls();
    const auto it = sm_vivorDialogs.find(this);
    if (it == sm_vivorDialogs.end())
        qt_assert_x("~IVivorDialog", "it != sm_vivorDialogs.end()", "ipokerdialog", __LINE__);
    sm_vivorDialogs.erase(it);
    m_notificationSink.detachNotifications();
    m_pendingAction = nullptr;
    // A form deleted without closing still owns these.
    delete m_disconnectPanel;
    m_disconnectPanel = nullptr;
    delete m_viewStackController;
    m_viewStackController = nullptr;
}

bool IVivorDialog::isVivorDialog(const IVivorDialog* dialog)
{
    return dialog != nullptr && sm_vivorDialogs.count(dialog) != 0;
}

void IVivorDialog::setDefaultWindowType(int windowType)
{
    sm_defaultWindowType = windowType;
}

int IVivorDialog::defaultWindowType()
{
    return sm_defaultWindowType;
}

bool IVivorDialog::isQuickWindow(const CResLoader& loader, const CStringUtf8& elementPath, bool defaultValue)
{
    if (!loader.hasNode(elementPath))
        return defaultValue;
    const CStringUtf8 type = loader.attribute(elementPath, "windowType").toLower();
    if (type.find("quick") != type.end())
        return true;
    if (type.find("widget") != type.end())
        return false;
    return defaultValue;
}

std::uint32_t IVivorDialog::getNotificationMask()
{
    return kDialogNotificationGroup;
}

void IVivorDialog::updateCaption(bool /*requestsPending*/)
{
    EnableControls();
}

CStringBundle& IVivorDialog::getSkinStrings() const
{
    return skinsData();
}

bool IVivorDialog::isWindow() const
{
    return hasLiveWindow();
}

QObject* IVivorDialog::qObject() const
{
    return hasLiveWindow() ? dialogWindow()->qObject() : nullptr;
}

void IVivorDialog::showErrorBox(const CStringUtf8& text, const CStringUtf8& caption)
{
    if (scl::IForm* form = dialogForm())
        form->showErrorBox(text, caption, [](int, bool) {});
}

CResLoader& IVivorDialog::resLoader() const
{
    return getClientSkinsManager().resLoader();
}

CStringBundle& IVivorDialog::skinsData() const
{
    return getClientSkinsManager().strings();
}

CStringUtf8 IVivorDialog::captionControlPath() const
{
    return "/st-caption";
}

CStringUtf8 IVivorDialog::windowCaption() const
{
    const scl::IWindow* window = dialogWindow();
    return window != nullptr && window->isWindow() ? window->text() : CStringUtf8();
}

CStringUtf8 IVivorDialog::controlSkinPath() const
{
    CStringUtf8 path = skinPath();
    path.append("/");
    path.append(backgroundImageAttribute());
    return path;
}

CStringUtf8 IVivorDialog::backgroundImageAttribute() const
{
    return "img";
}

int IVivorDialog::tableValue() const
{
    return 0;
}

void IVivorDialog::InitDialog()
{
    if (dataModelPtr() == nullptr || pumpPtr() == nullptr)
        qt_assert_x("InitDialog", "dataModelPtr() != nullptr && pumpPtr() != nullptr", "ipokerdialog", __LINE__);
    scl::IForm* form = dialogForm();
    scl::IWindow* window = dialogWindow();
    const bool panel = form->isPanel();
    try {
        isBorderless();
        loadSizeLimits();
        loadDefaultSize();
        if (!isPanelKeepingSafeArea())
            m_safeAreaMargins = formSafeAreaInsets();

        setFormLoading(true);
        LoadSkin();
        lowerBackgroundStatic();
        applyMinimumSize();
        setFormLoading(false);

        if (!panel)
            endScaling(resLoader(), nullptr);

        if (!form->isDialog() && !panel && window->isWindow() && window->windowingSubsystem() == scl::wsWidgets) {
            auto* mainWindow = qobject_cast<QMainWindow*>(window->qObject());
            if (mainWindow != nullptr && mainWindow->centralWidget() != nullptr)
                mainWindow->centralWidget()->lower();
        }

        if (!panel) {
            applyWindowIcon();
            form->centerWindow();
            reportScreenView(skinPath());
        }

        if ((!form->isDialog() || !window->isWindow()) && m_dialogsHolder != nullptr) {
            m_registeredId = dialogId();
            m_dialogsHolder->registerVivorDialog(this, m_registeredId);
        }

        resetActivationTime();
        m_notificationSink.attachNotifications(this);
    } catch (...) {
        setFormLoading(false);
        if (!panel)
            endScaling(resLoader(), nullptr);
        throw;
    }
}

void IVivorDialog::ReinitDialog(bool rescale)
{
    scl::IForm* form = dialogForm();
    scl::IWindow* window = dialogWindow();
    const bool wasHidden = !window->isWindow() || window->isHidden();
    setChildrenFlag(false);
    bool blocked = false;
    try {
        if (rescale)
            beginScaling(resLoader(), nullptr);
        form->blockEvents();
        blocked = true;
        setFormLoading(true);

        bool collapsed = false;
        if (!m_expandingControls.empty()
            && std::all_of(m_expandingControls.begin(), m_expandingControls.end(),
                           [](const scl::IWindow* control) { return control->isHidden(); })) {
            layoutExpandingControls();
            collapsed = true;
        }

        LoadSkin();
        lowerBackgroundStatic();
        applyMinimumSize();
        resetActivationTime();

        if (collapsed
            && (m_expandingControls.empty()
                || std::any_of(m_expandingControls.begin(), m_expandingControls.end(),
                               [](const scl::IWindow* control) { return !control->isHidden(); }))) {
            layoutExpandingControls();
        }

        setFormLoading(false);
        blocked = false;
        form->unblockEvents();
        if (rescale)
            endScaling(resLoader(), nullptr);
        if (!wasHidden && window->isWindow())
            window->setVisible(true);
        setChildrenFlag(true);
    } catch (...) {
        setFormLoading(false);
        if (blocked)
            form->unblockEvents();
        if (rescale)
            endScaling(resLoader(), nullptr);
        setChildrenFlag(true);
        throw;
    }
}

void IVivorDialog::reloadSkin()
{
    scl::IForm* form = dialogForm();
    const bool panel = form->isPanel();
    setChildrenFlag(false);
    form->blockEvents();
    try {
        isBorderless();
        loadSizeLimits();
        loadDefaultSize();
        clearStoredContentSize();
        setFormLoading(true);
        ReinitDialog(false);
        // The sizes chosen for the load end with it, as after InitDialog.
        if (!panel)
            endScaling(resLoader(), nullptr);
        if (!panel) {
            applyWindowIcon();
            form->centerWindow();
        }
        form->unblockEvents();
        setChildrenFlag(true);
    } catch (...) {
        if (!panel) {
            endScaling(resLoader(), nullptr);
            try {
                applyWindowIcon();
            } catch (...) {
            }
        }
        form->unblockEvents();
        setChildrenFlag(true);
        throw;
    }
}

void IVivorDialog::LoadSkin()
{
    m_loadSkinFlag = false;
    if (isPanelKeepingSafeArea()) {
        LoadBackground();
    } else {
        CResLoader& loader = resLoader();
        const CInsets saved = loader.margins();
        if (!saved.isZero()) {
            // The background covers the whole window, the unsafe area included.
            scl::IWindow* window = dialogWindow();
            loader.clearMargins();
            loader.updateScaleMode(window);
            try {
                LoadBackground();
            } catch (...) {
                loader.setMargins(saved.left, saved.top, saved.right, saved.bottom);
                loader.updateScaleMode(window);
                throw;
            }
            loader.setMargins(saved.left, saved.top, saved.right, saved.bottom);
            loader.updateScaleMode(window);
        } else {
            LoadBackground();
        }
    }
    refreshForm(isFormLoading());
    LoadCommonControls();
}

void IVivorDialog::LoadBackground()
{
    resLoader().loadFormBackground(skinPath(), *dialogForm(), backgroundImageAttribute());
}

void IVivorDialog::LoadCommonControls()
{
    CResLoader& loader = resLoader();
    scl::IWindow* window = dialogWindow();
    const CStringUtf8 path = skinPath();
    if (checkSkinElement("/bg-logo", scl::WIN(m_logo.get())))
        loader.loadStatic(window, -1, qal::base::concat(path, "/bg-logo"), 0, CStringUtf8(), m_logo.get());

    CStringUtf8 captionPath = captionControlPath();
    if (captionPath == "/st-caption" && !loader.hasNode(qal::base::concat(path, "/st-caption"))) {
        captionPath = "/st_caption";
        if (!loader.hasNode(qal::base::concat(path, captionPath)))
            captionPath = "/lbl-caption";
    }
    if (checkSkinElement(captionPath, scl::WIN(m_caption.get())))
        loader.loadStatic(window, -1, qal::base::concat(path, captionPath), 0, escapeAmpersands(windowCaption()),
                          m_caption.get());
}

void IVivorDialog::refreshForm(bool loading)
{
    if (loading || !hasLiveWindow())
        return;
    scl::IForm* form = dialogForm();
    if (!form->isPanel())
        form->setWindowFlags(form->windowFlags());
}

bool IVivorDialog::isBorderless()
{
    scl::IForm* form = dialogForm();
    if (form == nullptr || form->isPanel())
        return false;
    if (resLoader().attribute(skinPath(), "borderless") != "true")
        return false;
    form->setBorderless();
    return true;
}

void IVivorDialog::EnableControls()
{
    scl::IWindow* caption = scl::WIN(m_caption.get());
    if (caption == nullptr || !caption->isWindow())
        return;
    const CStringUtf8 text = escapeAmpersands(windowCaption());
    if (!(text == caption->text()))
        caption->setText(text);
}

bool IVivorDialog::checkSkinElement(const CStringUtf8& elementPath, scl::IWindow* control) const
{
    CStringUtf8 path = skinPath();
    const bool slashEnds = path.endsWith("/");
    const bool slashStarts = elementPath.startsWith("/");
    if (!slashEnds && !slashStarts)
        path.append("/");
    // One slash between the two: the root "/" and "/x" give "/x".
    if (slashEnds && slashStarts)
        path.append(elementPath.substr(1));
    else
        path.append(elementPath);
    if (resLoader().hasNode(path))
        return true;
    if (control != nullptr && control->isWindow())
        control->destroyWindow();
    return false;
}

void IVivorDialog::resetActivationTime()
{
    m_lastControlsRefresh = std::chrono::steady_clock::now() - kUnthrottled;
    EnableControls();
}

std::uint32_t IVivorDialog::msSinceControlsRefresh() const
{
    const auto elapsed = std::chrono::steady_clock::now() - m_lastControlsRefresh;
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void IVivorDialog::stampControlsRefresh()
{
    m_lastControlsRefresh = std::chrono::steady_clock::now();
}

CStringUtf8 IVivorDialog::escapeAmpersands(const CStringUtf8& text) const
{
    CStringUtf8 result;
    for (const char* p = text.begin(); p != text.end(); ++p) {
        result.append(p, p + 1);
        if (*p == '&')
            result.append("&");
    }
    return result;
}

void IVivorDialog::setRefusedRegistration(const CVivorDialogsHolder* holder, const CStringUtf8& id)
{
    m_refusedBy = holder;
    m_refusedId = id;
}

void IVivorDialog::clearRefusedRegistration()
{
    m_refusedBy = nullptr;
    m_refusedId.clear();
}

bool IVivorDialog::isRefusedRegistration(const CVivorDialogsHolder* holder, const CStringUtf8& id) const
{
    return m_refusedBy != nullptr && m_refusedBy == holder && m_refusedId == id;
}

cdm::CClientDataModel* IVivorDialog::dataModelPtr() const
{
    return m_notificationSink.dataModelPtr();
}

cc::CNotificationPumpBase* IVivorDialog::pumpPtr() const
{
    return m_pump;
}

scl::IWindow* IVivorDialog::dialogWindow() const
{
    return dynamic_cast<scl::IWindow*>(const_cast<IVivorDialog*>(this));
}

scl::IForm* IVivorDialog::dialogForm() const
{
    return dynamic_cast<scl::IForm*>(const_cast<IVivorDialog*>(this));
}

bool IVivorDialog::hasLiveWindow() const
{
    const scl::IWindow* window = dialogWindow();
    return window != nullptr && window->isWindow();
}

void IVivorDialog::setStoredContentSize(const scl::CSize& size)
{
    m_storedContentSize = size;
}

CDialogMargins IVivorDialog::formSafeAreaInsets() const
{
    const scl::IForm* form = dialogForm();
    if (form == nullptr)
        return {};
    const scl::CScreenInsets insets = form->emulatedSafeAreaInsets();
    return {insets.left, insets.top, insets.right, insets.bottom};
}

bool IVivorDialog::isPanelKeepingSafeArea() const
{
    const scl::IForm* form = dialogForm();
    if (form == nullptr || !form->isPanel())
        return false;
    const auto* panel = dynamic_cast<const ISkinPanel*>(this);
    return panel == nullptr || !panel->ignoreSafeArea();
}

CStringUtf8 IVivorDialog::holderId() const
{
    return m_inDestruction ? m_registeredId : dialogId();
}

void IVivorDialog::applyWindowIcon()
{
    // A skin without an icon leaves the window's icon alone.
    CResLoader& loader = resLoader();
    if (!loader.hasNode("/icon"))
        return;
    scl::CImage image;
    loader.loadFormIcon(image);
    if (!image.isNull())
        setFormIcon(image);
}

void IVivorDialog::setFormIcon(const scl::CImage& /*image*/) {}

void IVivorDialog::lowerBackgroundStatic()
{
    scl::IForm* form = dialogForm();
    scl::IWindow* background = form != nullptr ? scl::WIN(form->backgroundStatic()) : nullptr;
    if (background != nullptr && background->isWindow())
        background->lower();
}

} // namespace Vivor::gui
