#pragma once

// What the can-change-nick answer tells the nickname forms.

#include "core/net/WebServicesDataItem.h"

namespace Vivor::cc {

struct NickChangeInfo
{
    // Set by the record's user once an answer was read.
    bool m_isKnown = false;
    bool m_canChange = false;
    int m_requiredPoints = 100;
    // At most m_requiredPoints.
    int m_remainingPoints = 100;
    int m_receivedPoints = 0;
};

// The reading of a can-change-nick or change-nick reply item.
NickChangeInfo readNickChangeInfo(const CWebServicesDataItem& reply);

} // namespace Vivor::cc
