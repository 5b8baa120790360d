#include "core/net/NickChangeInfo.h"

namespace Vivor::cc {

NickChangeInfo readNickChangeInfo(const CWebServicesDataItem& reply)
{
    NickChangeInfo info;
    const CWebServicesDataItem* data = reply.child("data");
    const CWebServicesDataItem empty;
    const CWebServicesDataItem& entries = data ? *data : empty;
    info.m_canChange = entries.getBool("canChange");
    info.m_requiredPoints = entries.getInt("requiredPoints");
    info.m_remainingPoints = entries.getInt("remainingPoints");
    info.m_receivedPoints = entries.getInt("receivedPoints");
    if (info.m_requiredPoints < 1)
        info.m_requiredPoints = 100;
    if (info.m_remainingPoints < 0)
        info.m_remainingPoints = 0;
    if (info.m_remainingPoints > info.m_requiredPoints)
        info.m_remainingPoints = info.m_requiredPoints;
    return info;
}

} // namespace Vivor::cc
