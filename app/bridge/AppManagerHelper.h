#pragma once

// The forms bridge: builds the forms of the forms layer that the application
// manager asks for, through their factories (FormFactories), and either
// returns them or runs them over a parent form. It holds no forms itself;
// only a table id of a deep link that arrived before the login. GUI thread
// only.

#include "app/bridge/IAppManagerHelper.h"

#include <cstdint>

namespace Vivor::main {

class CAppManagerHelper : public cc::IAppManagerHelper
{
public:
    gui::IVivorDialog* createTableDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                         const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                         gui::CVivorDialogsHolder* owner) override;
    gui::IVivorDialog* goToTournamentLobby(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                           std::uint32_t tournamentId, std::int32_t value,
                                           gui::CVivorDialogsHolder* owner) override;
    std::vector<gui::IVivorDialog*> tournamentLobbies(std::uint32_t tournamentId,
                                                      gui::CVivorDialogsHolder* registry) override;
    void performLogin(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                      CompletionCallback completion, gui::IVivorDialog* parent) override;
    void unusedHook6(std::int32_t value1, std::int32_t value2, std::int32_t value3) override;
    void confirmTournamentRegistration(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                       const CTournamentInfo* tournament, std::int32_t value,
                                       CompletionCallback completion) override;
    void showActivateAccountDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                   gui::IVivorDialog* parent) override;
    void showRegistrationDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                gui::IVivorDialog* parent, const qal::base::CStringUtf8& value1,
                                const qal::base::CStringUtf8& value2, std::int32_t value3, std::int32_t value4,
                                std::int32_t value5, bool flag) override;
    void requestCreateTable(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                            gui::IVivorDialog* parent, char gameType) override;
    bool isTfaFormMissing(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump) override;
    void sendTfaCode(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                     gui::IVivorDialog* parent) override;
    bool isMoneyTypeUsable(cdm::CClientDataModel* dataModel, std::int32_t moneyType) override;
    void showChangePasswordDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                  gui::IVivorDialog* parent, const qal::base::CStringUtf8& text) override;
    void showRegistrationCompletion(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                    gui::IVivorDialog* parent, std::int32_t value1, std::int32_t value2) override;
    void unusedHook17() override;
    void handleDeepLink(const qal::base::CStringUtf8& link) override;
    void followDeepLink() override;

    std::uint32_t deepLinkTableId() const noexcept { return m_deepLinkTableId; }

private:
    std::uint32_t m_deepLinkTableId = 0;
};

} // namespace Vivor::main
