#pragma once

// The program-wide registry of the factories of every form of a later
// subsystem that the application layer opens. The forms layer fills the
// slots when the program starts; tests fill them with their own forms. A
// slot that nothing filled builds nothing: buildForm logs that the form is
// not built yet and returns null, and the caller goes on without the form.
// GUI thread only.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QEventLoop;

namespace Vivor {
class CMessage;
class CTableInfoPermanent;
class CTournamentInfoEx;
}

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {
class CNotificationPumpBase;
}

namespace Vivor::gui {
class CVivorDialogsHolder;
class IVivorDialog;
class IVivorPanel;
}

namespace Vivor::main {

using qal::base::CStringUtf8;
using FormModel = cdm::CClientDataModel*;
using FormPump = cc::CNotificationPumpBase*;

struct CFormFactories
{
    // Forms that run in an event loop of their own (or none).
    using LoopForm = std::function<gui::IVivorDialog*(FormModel, FormPump, QEventLoop*)>;
    // Windows of a table, owned by the registry given.
    using TableWindow = std::function<gui::IVivorDialog*(FormModel, FormPump, const CTableInfoPermanent&,
                                                         std::uint32_t entryIndex, gui::CVivorDialogsHolder*)>;
    using RummyTableWindow =
        std::function<gui::IVivorDialog*(FormModel, FormPump, const CTableInfoPermanent&, gui::CVivorDialogsHolder*)>;
    using CasinoWindow = std::function<gui::IVivorDialog*(FormModel, FormPump, const CStringUtf8& game,
                                                          const CStringUtf8& data, bool flag,
                                                          const CStringUtf8& extra, gui::CVivorDialogsHolder*)>;
    // Dialogs over a parent.
    using ParentForm = std::function<gui::IVivorDialog*(FormModel, FormPump, gui::IVivorDialog* parent)>;
    using TableForm =
        std::function<gui::IVivorDialog*(FormModel, FormPump, const CTableInfoPermanent&, gui::IVivorDialog*)>;
    using TextForm =
        std::function<gui::IVivorDialog*(FormModel, FormPump, gui::IVivorDialog*, const CStringUtf8& text)>;
    using TwoTextForm = std::function<gui::IVivorDialog*(FormModel, FormPump, gui::IVivorDialog*, const CStringUtf8&,
                                                         const CStringUtf8&)>;
    using ModeTextForm = std::function<gui::IVivorDialog*(FormModel, FormPump, gui::IVivorDialog*, std::int32_t mode,
                                                          const CStringUtf8& text)>;
    using KindForm = std::function<gui::IVivorDialog*(FormModel, FormPump, gui::IVivorDialog*, std::int32_t kind)>;
    // A web page form: its skin path and the page's address.
    using PageForm = std::function<gui::IVivorDialog*(FormModel, FormPump, const CStringUtf8& skinPath,
                                                      const CStringUtf8& address)>;
    // The table creation navigation panel: the windowing subsystem of the
    // parent, the data model, the pump and the game type.
    using CreationPanel = std::function<gui::IVivorPanel*(int subsystem, FormModel, FormPump, char gameType)>;
    // The login flow of the forms layer: a login over the parent, the
    // second-factor code, a table of a deep link.
    using LoginFlow =
        std::function<void(FormModel, FormPump, gui::IVivorDialog*, std::function<void(int, bool)> completion)>;
    using TfaFlow = std::function<void(FormModel, FormPump, gui::IVivorDialog*)>;
    // ---- Seat offers: the waiting-list confirmation of a reserved seat
    // (the server's time-out in seconds, the table id and the seat).
    using WaitListConfirmation =
        std::function<gui::IVivorDialog*(FormModel, FormPump, std::int32_t timeout, std::uint32_t tableId,
                                         std::int32_t seatIndex)>;

    static CFormFactories& instance();
    // Every slot empty again.
    void clear() { *this = CFormFactories(); }

    LoopForm clubsMainLobby;
    LoopForm initialScreen;
    LoopForm loaderMainWindow;
    TableWindow pokerTableWindow;
    RummyTableWindow rummyTableWindow;
    TableWindow handReplayWindow;
    CasinoWindow casinoGameWindow;
    TableForm playNowConfirmDialog;
    TableForm tablePasswordDialog;
    ParentForm accountActivationDialog;
    TwoTextForm registrationDialog;
    TextForm tfaCodePanel;
    ParentForm tfaCodeDialog;
    ModeTextForm changePasswordDialog;
    CreationPanel tableCreationPanel;
    KindForm contextBannerDialog;
    PageForm passwordRestorePage;
    TwoTextForm oauthAuthenticationDialog;
    LoginFlow loginFlow;
    TfaFlow tfaCodeFlow;

    // ---- Reports the server sends.
    // The game report window of a "GameReport" message, without a parent.
    using MessageForm = std::function<gui::IVivorDialog*(FormModel, FormPump, const std::shared_ptr<CMessage>&)>;
    MessageForm gameReportDialog;
    // ---- Seat offers.
    WaitListConfirmation waitListConfirmationDialog;
    // ---- Tournament registration, banners, replays and finish messages.
    // The tournament password dialog (forms::ITournamentPasswordDialog) of
    // the tournament; the manager runs it modal over the parent.
    using TournamentPasswordForm = std::function<gui::IVivorDialog*(FormModel, FormPump, const CTournamentInfoEx&,
                                                                    gui::IVivorDialog* parent)>;
    // A message box with a skin of its own (skin path, text and caption);
    // the manager runs it modal over the parent.
    using SkinnedMessageBox = std::function<gui::IVivorDialog*(FormModel, FormPump, gui::IVivorDialog* parent,
                                                               const CStringUtf8& skinPath, const CStringUtf8& text,
                                                               const CStringUtf8& caption)>;

    TournamentPasswordForm tournamentPasswordDialog;
    SkinnedMessageBox skinnableMessageBox;
    // The context banner dialog of the parent showing the page address.
    TextForm contextBannerPageDialog;
};

// Logs under "CC.AppManager" that the form of the name is not built yet.
void logFormNotBuilt(const char* name);

// The slot's form, or null (logged) when nothing fills the slot.
template <class Slot, class... Args>
auto buildForm(const Slot& slot, const char* name, Args&&... args) -> decltype(slot(std::forward<Args>(args)...))
{
    if (!slot) {
        logFormNotBuilt(name);
        return nullptr;
    }
    return slot(std::forward<Args>(args)...);
}

} // namespace Vivor::main
