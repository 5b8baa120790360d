// The application-wide interpreter of the commands that embedded web pages
// send as "vivor://" addresses and that the banner's own listener did not
// take. Pages from many places send commands: the client's own and the
// operator's pages, which the banner trusts, and others (support chat,
// games, pages a page opened). Untrusted pages keep the navigation commands
// but may not touch protected storage, quit the program or send the player
// to another address. Whatever a page sends reaches a script only as a
// string literal (or as digits where the page expects a number).

#include "app/manager/AppManager.h"
#include "app/manager/WebPageCommandTexts.h"
#include "app/bridge/FormFactories.h"
#include "app/forms/BanneredForm.h"

#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "config/common/BuildSettings.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/WebPageUrl.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SettingsSession.h"
#include "gui/dialogs/VivorDialog.h"
#include "scl/banner/IBanner.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.AppManager");

// Notifications of the page commands.
constexpr int kApplicationPageNotification = 112;
constexpr int kPromotionItemNotification = 113;

// What protected web storage values are bound to.
const char* const kStorageBinding = "WebStorage";

CStringUtf8 storageValueKey(const QString& key)
{
    return fromQString(QStringLiteral("WebStorage/%1/value").arg(key));
}

CStringUtf8 storageProtectKey(const QString& key)
{
    return fromQString(QStringLiteral("WebStorage/%1/protect").arg(key));
}

// The Qt object behind a banner, which tells whether the banner still lives.
QObject* bannerObject(scl::IBanner* banner)
{
    if (auto* window = dynamic_cast<scl::IWindow*>(banner))
        return window->isWindow() ? window->qObject() : nullptr;
    return dynamic_cast<QObject*>(banner);
}

// Runs the script in the banner from the event loop, when the banner still
// lives then.
void runScriptLater(scl::IBanner* banner, const QString& script)
{
    if (banner == nullptr)
        return;
    QPointer<QObject> guard(bannerObject(banner));
    if (guard.isNull())
        return;
    QTimer::singleShot(0, [banner, guard, script] {
        if (!guard.isNull())
            banner->runJavaScript(fromQString(script), true);
    });
}

// The banner's window still exists.
bool bannerAlive(const QPointer<QObject>& guard, scl::IBanner* banner)
{
    if (guard.isNull())
        return false;
    auto* window = dynamic_cast<scl::IWindow*>(banner);
    return window == nullptr || window->isWindow();
}

// The dialog is still a live poker dialog with a window.
bool dialogAlive(gui::IVivorDialog* dialog)
{
    if (!gui::IVivorDialog::isVivorDialog(dialog))
        return false;
    scl::IWindow* window = dialog->dialogWindow();
    return window != nullptr && window->isWindow();
}

// The text a page received through a single-quoted script literal made of
// it: what the banner information text means to the page.
QString unescapeScriptText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            result.append(c);
            continue;
        }
        const QChar next = text.at(++i);
        switch (next.unicode()) {
        case 'n': result.append(QLatin1Char('\n')); break;
        case 'r': result.append(QLatin1Char('\r')); break;
        case 't': result.append(QLatin1Char('\t')); break;
        case 'v': result.append(QLatin1Char('\v')); break;
        case 'f': result.append(QLatin1Char('\f')); break;
        case 'b': result.append(QLatin1Char('\b')); break;
        case '0': result.append(QChar(0)); break;
        case 'u':
            if (i + 4 < text.size()) {
                bool ok = false;
                const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
                if (ok) {
                    result.append(QChar(code));
                    i += 4;
                    break;
                }
            }
            result.append(next);
            break;
        default: result.append(next); break;
        }
    }
    return result;
}

} // namespace

bool CAppManager::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    const QString text = toQString(command);
    // A text link of the server's own message has no banner; a page has the
    // banner's trust test.
    const bool trusted = banner == nullptr || banner->isCommandSourceTrusted();

    if (command.startsWith("open-link") || command.startsWith("open-iframe")) {
        const std::optional<QString> query = pageCommandQuery(text);
        if (!query)
            return true;
        const std::optional<CPageLink> link = pageLinkFromQuery(*query);
        if (!link)
            return true;
        if (command.startsWith("open-link")) {
            if (!trusted) {
                QAL_LOG_WARN(s_logger, "A page that is not trusted asked to open a link; refused");
                return true;
            }
            if (!isBrowserLink(QUrl(link->address, QUrl::TolerantMode))) {
                QAL_LOG_WARN(s_logger, "A page asked to open a link that is no web or mail address; refused");
                return true;
            }
            openWebPageWithParams(fromQString(link->address), link->params);
        } else {
            openPagePopup(CStringUtf8("/popup_banner_dialog"), fromQString(link->address));
        }
        return true;
    }

    const CPageCommandContext context = pageCommandContext(banner);

    if (command == CStringUtf8("open-luckyspin") || command == CStringUtf8("open-luckyspin-lite")) {
        main::logFormNotBuilt(command == CStringUtf8("open-luckyspin") ? "lucky spin dialog" : "lucky spin light dialog");
        closeBanneredForm(context, banner);
        return true;
    }
    if (command == CStringUtf8("open-client-support")) {
        main::logFormNotBuilt("support dialog");
        return true;
    }
    if (command == CStringUtf8("close-app")) {
        if (!trusted) {
            QAL_LOG_WARN(s_logger, "A page that is not trusted asked to quit the program; refused");
            return true;
        }
        QCoreApplication::quit();
        return true;
    }
    if (command == CStringUtf8("open-superprobattle")) {
        const CStringUtf8 address = dataModel() != nullptr
                                        ? getWebPageUrl(dataModel()->miniConfig().getUrlValue("SuperProBattleURL", false))
                                        : CStringUtf8();
        openPagePopup(CStringUtf8("/super-pro-battle"), address);
        closeBanneredForm(context, banner);
        return false;
    }
    if (command == CStringUtf8("open-tickets")) {
        main::logFormNotBuilt("tournament tickets dialog");
        closeBanneredForm(context, banner);
        return false;
    }
    if (command.startsWith("open_confirmation?")) {
        const CStringUtf8 base = dataModel() != nullptr
                                     ? getWebPageUrl(dataModel()->miniConfig().getUrlValue("WithdrawalURL", false))
                                     : CStringUtf8();
        const QString rest = text.mid(QStringLiteral("open_confirmation?").size());
        openPagePopup(CStringUtf8("/cash-out-confirmation"), fromQString(toQString(base) + QLatin1Char('&') + rest));
        return false;
    }
    if (command == CStringUtf8("close_parent")) {
        if (context.banneredDialog != nullptr && context.banneredDialog != mainDialog()) {
            scl::IWindow* window = context.banneredDialog->dialogWindow();
            scl::IWindow* parent = window != nullptr ? window->parentWindow(true) : nullptr;
            auto* parentDialog = dynamic_cast<gui::IVivorDialog*>(parent);
            if (parentDialog != nullptr && gui::IVivorDialog::isVivorDialog(parentDialog))
                parentDialog->closeDialog(0);
        }
        return false;
    }
    if (command.startsWith("open-in-browser")) {
        const QStringList parts = pageCommandParts(text);
        if (parts.size() == 3) {
            if (isBrowserLink(QUrl(parts[2], QUrl::TolerantMode)))
                openWebPage(fromQString(parts[2]));
            else
                QAL_LOG_WARN(s_logger, "A page asked to open a link that is no web or mail address; refused");
            if (parts[1] == QLatin1String("1"))
                closeBanneredForm(context, banner);
        }
        return false;
    }
    if (command.startsWith("storage-set")) {
        writeWebStorageItem(pageCommandQuery(text).value_or(QString()), trusted);
        return true;
    }
    if (command.startsWith("storage-get")) {
        readWebStorageItem(banner, pageCommandQuery(text).value_or(QString()), trusted);
        return true;
    }
    if (command.startsWith("show-confirm")) {
        showPageConfirmation(context, banner, text);
        return true;
    }
    if (command.startsWith("alert")) {
        showPageAlert(context, banner, text);
        return true;
    }
    if (command.startsWith("open-new-view"))
        return openNewView(context, text);
    if (command.startsWith("show-application-page")) {
        const std::optional<QString> query = pageCommandQuery(text);
        if (query)
            postApplicationPage(applicationPageFromQuery(*query));
        return true;
    }
    if (command.startsWith("on-rendered")) {
        if (banner == nullptr || banner->bannerPlace().empty())
            return false;
        if (!bannerPlacesJson().empty())
            runScriptLater(banner, bannerInfoScript(unescapeScriptText(toQString(bannerPlacesJson()))));
        return true;
    }
    return false;
}

CAppManager::CPageCommandContext CAppManager::pageCommandContext(scl::IBanner* banner) const
{
    CPageCommandContext context;
    auto* bannerWindow = dynamic_cast<scl::IWindow*>(banner);
    gui::IVivorDialog* topDialog = nullptr;
    if (bannerWindow != nullptr) {
        scl::IWindow* parent = bannerWindow->parentWindow(true);
        context.banneredForm = dynamic_cast<forms::IBanneredFormBase*>(parent);
        if (context.banneredForm != nullptr)
            context.banneredDialog = dynamic_cast<gui::IVivorDialog*>(parent);
        topDialog = dynamic_cast<gui::IVivorDialog*>(bannerWindow->topLevelParent(true));
    }
    context.ownerDialog = topDialog;
    if (topDialog == nullptr || (context.banneredDialog != nullptr && context.banneredDialog == topDialog))
        context.ownerDialog = mainDialog();
    return context;
}

void CAppManager::closeBanneredForm(const CPageCommandContext& context, scl::IBanner* banner)
{
    if (context.banneredForm == nullptr || context.banneredDialog == mainDialog())
        return;
    if (auto* events = dynamic_cast<scl::IBannerEvents*>(context.banneredForm))
        events->webViewCloseRequested(banner);
}

void CAppManager::openPagePopup(const CStringUtf8& skinPath, const CStringUtf8& address)
{
    (void)skinPath;
    (void)address;
    main::logFormNotBuilt("popup banner dialog");
}

bool CAppManager::openNewView(const CPageCommandContext& context, const QString& command)
{
    (void)context;
    // The word and the separator after it.
    const QString rest = command.mid(QStringLiteral("open-new-view").size() + 1);
    QString address = rest;
    bool dialog = false;
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const QString kind = rest.left(slash);
        if (kind == QLatin1String("dialog") || kind == QLatin1String("window")) {
            dialog = kind == QLatin1String("dialog");
            address = rest.mid(slash + 1);
        }
    }
    if (address.isEmpty())
        return true;
    main::logFormNotBuilt(dialog ? "popup banner dialog" : "popup banner window");
    return false;
}

void CAppManager::writeWebStorageItem(const QString& query, bool trusted)
{
    const QUrlQuery items(query);
    const QString key = items.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded);
    // As a Qt string variant turns into a boolean.
    const bool protect = QVariant(items.queryItemValue(QStringLiteral("protect"), QUrl::FullyDecoded)).toBool();
    if (key.isEmpty() || !items.hasQueryItem(QStringLiteral("value")))
        return;
    const QString value = items.queryItemValue(QStringLiteral("value"), QUrl::FullyDecoded);

    CSettingsSession session = openSettings();
    if (!trusted && (protect || settingsGetBool(session, storageProtectKey(key), false))) {
        QAL_LOG_WARN(s_logger, "A page that is not trusted asked to write protected storage; refused");
        return;
    }
    settingsSetBool(session, storageProtectKey(key), protect);
    if (protect) {
        // Sealed with the installation's secret; nothing is written when
        // there is none or sealing fails.
        const std::shared_ptr<const CInstallationSecret> secret = CInstallationSecret::installed();
        std::optional<QByteArray> sealed;
        if (secret != nullptr && !value.isEmpty())
            sealed = secret->seal(storageValueKey(key), kStorageBinding, fromQString(value), nullptr);
        if (sealed)
            settingsSetValue(session, storageValueKey(key), *sealed);
    } else {
        settingsSetString(session, storageValueKey(key), fromQString(value));
    }
    closeSettings(session);
}

void CAppManager::readWebStorageItem(scl::IBanner* banner, const QString& query, bool trusted)
{
    const QString key = QUrlQuery(query).queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded);
    if (key.isEmpty() || banner == nullptr)
        return;
    CSettingsSession session = openSettings();
    const CStringUtf8 valueKey = storageValueKey(key);
    QString script;
    if (!settingsHasValue(session, valueKey)) {
        script = storageItemNullScript(key);
    } else if (settingsGetBool(session, storageProtectKey(key), false)) {
        if (!trusted) {
            QAL_LOG_WARN(s_logger, "A page that is not trusted asked to read protected storage; refused");
            return;
        }
        script = storageItemScript(key, toQString(readProtectedStorageValue(session, key)));
    } else {
        script = storageItemScript(key, toQString(settingsGetString(session, valueKey)));
    }
    closeSettings(session);
    runScriptLater(banner, script);
}

CStringUtf8 CAppManager::readProtectedStorageValue(CSettingsSession& session, const QString& key)
{
    const CStringUtf8 valueKey = storageValueKey(key);
    const std::shared_ptr<const CInstallationSecret> secret = CInstallationSecret::installed();
    if (secret != nullptr) {
        if (const auto opened = secret->open(valueKey, kStorageBinding, settingsGetByteArray(session, valueKey), nullptr))
            return *opened;
    }
    // Earlier versions enciphered with the cipher's default texts only: such
    // a value is read once and saved again sealed. One that is neither (sealed
    // on another installation) never opens and goes.
    const CStringUtf8 earlier = settingsGetEncrypted(session, valueKey);
    std::optional<QByteArray> sealed;
    if (!earlier.empty() && secret != nullptr)
        sealed = secret->seal(valueKey, kStorageBinding, earlier, nullptr);
    if (sealed)
        settingsSetValue(session, valueKey, *sealed);
    else
        settingsRemove(session, valueKey);
    return earlier;
}

void CAppManager::showPageConfirmation(const CPageCommandContext& context, scl::IBanner* banner,
                                       const QString& command)
{
    const std::optional<QString> query = pageCommandQuery(command);
    if (!query || banner == nullptr)
        return;
    const QUrlQuery items(*query);
    const QString id = items.queryItemValue(QStringLiteral("id"));
    const QString title = items.queryItemValue(QStringLiteral("title"));
    const QString content = items.queryItemValue(QStringLiteral("content"), QUrl::FullyDecoded);
    // The page takes the id as a number: digits only, put in bare.
    if (!isDecimalDigits(id))
        return;
    gui::IVivorDialog* dialog = context.banneredDialog;
    if (!dialogAlive(dialog) || dialog->dialogForm() == nullptr)
        return;
    QPointer<QObject> guard(bannerObject(banner));
    dialog->dialogForm()->showQuestionBox(fromQString(content), fromQString(title),
                                          [dialog, banner, guard, id](int answer, bool) {
                                              if (!dialogAlive(dialog) || !bannerAlive(guard, banner))
                                                  return;
                                              banner->runJavaScript(
                                                  fromQString(confirmScript(id, answer == 1 || answer == 5)), true);
                                          });
}

void CAppManager::showPageAlert(const CPageCommandContext& context, scl::IBanner* banner, const QString& command)
{
    if (banner != nullptr && !banner->isPageLoaded())
        return;
    const QStringList parts = pageCommandParts(command);
    if (parts.size() < 2)
        return;
    const CStringUtf8 body = fromQString(parts[1]);
    const CStringUtf8 caption = parts.size() > 2 ? fromQString(parts[2]) : CStringUtf8(kApplicationTitle);
    const QString kind = parts.size() > 3 ? parts[3] : QStringLiteral("info");
    gui::IVivorDialog* dialog = context.banneredForm != nullptr ? context.banneredDialog : context.ownerDialog;
    if (!dialogAlive(dialog) || dialog->dialogForm() == nullptr)
        return;
    scl::IForm* form = dialog->dialogForm();
    if (kind == QLatin1String("warning")) {
        form->showWarningBox(body, caption, nullptr);
    } else if (kind == QLatin1String("error")) {
        const auto& configuration = common::CVivorConfiguration::instance();
        if (configuration.m_useGoogleAnalytics)
            sendAnalyticsException(body, false);
        if (configuration.m_useWebengage)
            sendEventTrackingApplicationFailure(body);
        form->showErrorBox(body, caption, nullptr);
    } else if (kind == QLatin1String("question")) {
        QPointer<QObject> guard(bannerObject(banner));
        form->showQuestionBox(body, caption, [dialog, banner, guard](int answer, bool) {
            if (banner == nullptr || !dialogAlive(dialog) || !bannerAlive(guard, banner))
                return;
            banner->runJavaScript(fromQString(yesNoAlertResultScript(answer == 1 || answer == 5)), true);
        });
    } else {
        form->showInformationBox(body, caption, nullptr);
    }
}

void CAppManager::postApplicationPage(const CApplicationPageRequest& request)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    if (request.hasPromotion) {
        auto promotion = std::make_unique<cdm::CNotification>(kPromotionItemNotification,
                                                              static_cast<std::uint32_t>(request.promotionId));
        promotion->setTag(fromQString(request.promotionName));
        model->postNotification(std::move(promotion));
    }
    auto page = std::make_unique<cdm::CNotification>(kApplicationPageNotification,
                                                     static_cast<std::uint32_t>(request.objectId));
    page->setTag(fromQString(request.pageType));
    model->postNotification(std::move(page));
}

} // namespace Vivor::cc
