#pragma once

// What the application manager needs of the forms layer: table windows,
// the tournament lobby inside the clubs main lobby, the login, registration,
// activation, table creation, second-factor, restore-password and
// change-password forms, the money type test and the deep links. The forms
// bridge implements it; the manager calls it whenever a notification or a
// user request needs a form. GUI thread only.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vivor {
class CTableInfoPermanent;
class CTournamentInfo;
}

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::gui {
class CVivorDialogsHolder;
class IVivorDialog;
}

namespace Vivor::cc {

class CNotificationPumpBase;

class IAppManagerHelper
{
public:
    // The completion of a login or a registration confirmation: the result
    // (1 or 5 go on) and a flag.
    using CompletionCallback = std::function<void(int, bool)>;

    virtual ~IAppManagerHelper() = default;

    // The rummy window for the game types 'A', 'V' and 'W', the poker window
    // otherwise; registered with the owner. Null when none could be built.
    virtual gui::IVivorDialog* createTableDialog(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                                 const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                                 gui::CVivorDialogsHolder* owner) = 0;
    // Opens the tournament's lobby inside the clubs main lobby; null when the
    // main dialog is not the clubs main lobby.
    virtual gui::IVivorDialog* goToTournamentLobby(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                                   std::uint32_t tournamentId, std::int32_t value,
                                                   gui::CVivorDialogsHolder* owner) = 0;
    // The open tournament lobby panels of the tournament (0: any), by window
    // stacking order.
    virtual std::vector<gui::IVivorDialog*> tournamentLobbies(std::uint32_t tournamentId,
                                                              gui::CVivorDialogsHolder* registry) = 0;
    virtual void performLogin(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                              CompletionCallback completion, gui::IVivorDialog* parent) = 0;
    virtual void unusedHook6(std::int32_t value1, std::int32_t value2, std::int32_t value3) = 0;
    virtual void confirmTournamentRegistration(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                               const CTournamentInfo* tournament, std::int32_t value,
                                               CompletionCallback completion) = 0;
    virtual void showActivateAccountDialog(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                           gui::IVivorDialog* parent) = 0;
    virtual void showRegistrationDialog(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                        gui::IVivorDialog* parent, const qal::base::CStringUtf8& value1,
                                        const qal::base::CStringUtf8& value2, std::int32_t value3,
                                        std::int32_t value4, std::int32_t value5, bool flag) = 0;
    virtual void requestCreateTable(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                    gui::IVivorDialog* parent, char gameType) = 0;
    // True when the skin has no element for the second-factor code form.
    virtual bool isTfaFormMissing(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump) = 0;
    virtual void sendTfaCode(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                             gui::IVivorDialog* parent) = 0;
    virtual bool isMoneyTypeUsable(cdm::CClientDataModel* dataModel, std::int32_t moneyType) = 0;
    // The password restore page for the nick name.
    virtual void showRestorePasswordDialog(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                           gui::IVivorDialog* parent, const qal::base::CStringUtf8& nick,
                                           bool nickMode);
    virtual void showChangePasswordDialog(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                          gui::IVivorDialog* parent, const qal::base::CStringUtf8& text) = 0;
    virtual void showRegistrationCompletion(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                            gui::IVivorDialog* parent, std::int32_t value1,
                                            std::int32_t value2) = 0;
    virtual void unusedHook17() = 0;
    virtual void handleDeepLink(const qal::base::CStringUtf8& link) = 0;
    virtual void followDeepLink() = 0;
};

} // namespace Vivor::cc
