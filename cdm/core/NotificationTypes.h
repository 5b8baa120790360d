#pragma once

// The notification types of the data model ("nt" values). The numbers travel
// with every notification and are what the forms switch on; names are given
// here as the data model comes to post them.

namespace Vivor::cdm {

enum ENotificationType {
    ntUnknown = 0,
    ntConnecting = 1,
    ntConnected = 2,
    ntDisconnected = 3,
    ntMessage = 9,
    ntResponse = 10,
    ntBeginRequest = 11,
    ntEndRequest = 12,
    ntServerCertificateViolation = 47,
    ntLast = 117
};

} // namespace Vivor::cdm
