#pragma once

// The notice a form lays over itself while the connection to the lobby
// server is lost: a small panel with one label, skinned by an element inside
// the owning form's skin element. The form creates it on first need and
// shows or removes it with the connection state; closing the panel does not
// release it, the form keeps it.

#include "base/strings/StringUtf8.h"
#include "gui/dialogs/VivorDialogsHolder.h"

#include <memory>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {
class CNotificationPumpBase;
}

namespace Vivor::scl {
class IStatic;
}

namespace Vivor::gui {
class IVivorPanel;
}

namespace Vivor::forms {

class IDisconnectPanel : public gui::CVivorDialogsHolder
{
public:
    // The skin path used when none is given.
    static constexpr const char* kDefaultSkinPath = "/disconnect_panel";
    // The label's element below the skin path, and its text.
    static constexpr const char* kLabelElement = "/label-connection-lost";
    static constexpr const char* kLabelTextKey = "dlg.disconnect-panel-connection-lost";

    // Kind 0 gives the widget panel, 1 the quick one, any other none. The
    // caller owns the panel.
    static gui::IVivorPanel* createInstance(int kind, cdm::CClientDataModel* dataModel,
                                            cc::CNotificationPumpBase* pump, const qal::base::CStringUtf8& skinPath);

    ~IDisconnectPanel() override;

    scl::IStatic* connectionLostLabel() const { return m_connectionLost.get(); }

protected:
    // The label is made for the windowing subsystem (0 widgets, 1 quick).
    IDisconnectPanel(int subsystem, const qal::base::CStringUtf8& skinPath);

    // The stored path, or the default one when it is empty.
    qal::base::CStringUtf8 panelSkinPath() const;

    qal::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IStatic> m_connectionLost;
};

} // namespace Vivor::forms
