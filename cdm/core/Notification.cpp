#include "cdm/core/Notification.h"

#include "protocol/messages/Message.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

CNotification::CNotification(int type, std::uint32_t objectId) : m_type(type)
{
    setObjectId(objectId);
}

void CNotification::setParam(const CStringUtf8& name, const CStringUtf8& value)
{
    m_params[name] = value;
}

void CNotification::setObjectId(std::uint32_t id)
{
    setUIntParam("objectId", id);
}

void CNotification::setTag(const CStringUtf8& tag)
{
    setParam("tag", tag);
}

void CNotification::setIntParamValue(std::int32_t value)
{
    setIntParam("intParam", value);
}

void CNotification::setUIntParamValue(std::uint32_t value)
{
    setUIntParam("uintParam", value);
}

void CNotification::setIntParam(const CStringUtf8& name, std::int32_t value)
{
    setParam(name, CStringUtf8::fromInt32(value));
}

void CNotification::setUIntParam(const CStringUtf8& name, std::uint32_t value)
{
    setParam(name, CStringUtf8::fromUInt32(value));
}

bool CNotification::hasParam(const CStringUtf8& name) const
{
    return m_params.find(name) != m_params.end();
}

CStringUtf8 CNotification::param(const CStringUtf8& name) const
{
    const auto found = m_params.find(name);
    return found == m_params.end() ? CStringUtf8() : found->second;
}

} // namespace Vivor::cdm
