#pragma once

// What the club purchasing service needs of the client around it: the
// default strings, and a refresh of the player's clubs after a purchase.

#include "base/strings/StringUtf8.h"

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {

class IWebServicesHost;

class IClubPurchasingHost
{
public:
    // The text of a key in the default strings bundle.
    virtual qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) = 0;
    // Asks the server again for the clubs list and the player's clubs list.
    virtual void refreshClubs() = 0;

protected:
    ~IClubPurchasingHost() = default;
};

// The host over the client data model and the web services host's strings.
class CDataModelClubPurchasingHost : public IClubPurchasingHost
{
public:
    // Both must outlive the host.
    CDataModelClubPurchasingHost(cdm::CClientDataModel& dataModel, IWebServicesHost& strings);

    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) override;
    // Neither list is forced, and no window asked for them.
    void refreshClubs() override;

private:
    cdm::CClientDataModel& m_dataModel;
    IWebServicesHost& m_strings;
};

} // namespace Vivor::cc
