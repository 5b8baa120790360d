// The password restore page: a web page shown modally over the dialog that
// asks for it, addressed by the server's "RestorePasswordURL" with the
// client's standard page parameters, the interface language, the affiliate
// code and, when given, the nick name and the nick mode.

#include "app/bridge/IAppManagerHelper.h"

#include "app/bridge/FormFactories.h"
#include "app/forms/BanneredForm.h"
#include "app/manager/AppManager.h"
#include "app/manager/AppManagerPointers.h"
#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/UiIdiom.h"
#include "game/text/StringBundle.h"
#include "gui/dialogs/VivorDialog.h"
#include "scl/window/IForm.h"

#include <QByteArray>
#include <QUrl>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.AppManager");

// A query value percent-encoded, so that text from outside (a nick name, a
// configured code) stays one value and cannot add parameters of its own or
// end the query.
CStringUtf8 queryValue(const CStringUtf8& value)
{
    const QByteArray encoded = QUrl::toPercentEncoding(QByteArray(value.c_str(), static_cast<int>(value.size())));
    return CStringUtf8(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

} // namespace

void IAppManagerHelper::showRestorePasswordDialog(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                                  gui::IVivorDialog* parent, const CStringUtf8& nick, bool nickMode)
{
    CAppManager* manager = appManager();
    if (dataModel == nullptr || parent == nullptr || manager == nullptr) {
        QAL_LOG_WARN(s_logger, "The password restore page needs a data model, a parent dialog and the manager");
        return;
    }

    TUrlParams params;
    params.emplace_back("lang", parent->skinsData().languageCode());
    params.emplace_back("aff", fromQString(common::CVivorConfiguration::instance().m_bonusCode));
    if (!nick.empty())
        params.emplace_back("widget-forgot-password[nick]", nick);
    if (nickMode)
        params.emplace_back("widget-forgot-password[mode]", "1");

    TUrlParams queryParams;
    queryParams.reserve(params.size());
    for (const TUrlParam& param : params)
        queryParams.emplace_back(param.first, queryValue(param.second));
    const CStringUtf8 address =
        manager->buildWebPageUrl(dataModel->miniConfig().getUrlValue("RestorePasswordURL", false), queryParams);

    CStringUtf8 skinPath("/restore-password");
    if (isPhoneIdiom())
        skinPath += "_xphone";

    gui::IVivorDialog* page = main::buildForm(main::CFormFactories::instance().passwordRestorePage,
                                              "password restore page", dataModel, pump, skinPath, address);
    if (page == nullptr)
        return;
    if (auto* bannered = dynamic_cast<forms::IBanneredFormBase*>(page))
        bannered->setBannerParams(params);
    scl::IForm* form = page->dialogForm();
    if (form != nullptr)
        form->doModalAsync(parent->dialogForm(), [](int, bool) {});
}

} // namespace Vivor::cc
