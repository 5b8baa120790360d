#include "cdm/core/Notification.h"

#include "base/errors/Exception.h"
#include "cdm/core/NotificationParams.h"
#include "protocol/messages/Message.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CStringUtf8;
using namespace ntparam;

namespace {

// The text parsed by the member parser; an empty or refused text gives 0.
template <typename T>
T parsedOrZero(const CStringUtf8& text, T (CStringUtf8::*parse)(int) const)
{
    if (text.empty())
        return 0;
    try {
        return (text.*parse)(10);
    } catch (const qal::base::EConversionException&) {
        return 0;
    }
}

} // namespace

CNotification::CNotification(int type) : m_type(type) {}

CNotification::CNotification(int type, std::uint32_t objectId) : m_type(type)
{
    setObjectId(objectId);
}

CNotification::CNotification(int type, std::uint32_t objectId, void* requester)
    : CNotification(type, objectId)
{
    m_requester = requester;
}

void CNotification::setParam(const CStringUtf8& name, const CStringUtf8& value)
{
    m_params[name] = value;
}

void CNotification::setIntParam(const CStringUtf8& name, std::int32_t value)
{
    setParam(name, CStringUtf8::fromInt32(value));
}

void CNotification::setUIntParam(const CStringUtf8& name, std::uint32_t value)
{
    setParam(name, CStringUtf8::fromUInt32(value));
}

void CNotification::setInt64Param(const CStringUtf8& name, std::int64_t value)
{
    setParam(name, CStringUtf8::fromInt64(value));
}

const CStringUtf8& CNotification::getParam(const CStringUtf8& name) const
{
    static const CStringUtf8 s_empty;
    const auto found = m_params.find(name);
    return found == m_params.end() ? s_empty : found->second;
}

std::int32_t CNotification::getIntParam(const CStringUtf8& name) const
{
    return parsedOrZero<std::int32_t>(getParam(name), &CStringUtf8::toInt32);
}

std::uint32_t CNotification::getUIntParam(const CStringUtf8& name) const
{
    return parsedOrZero<std::uint32_t>(getParam(name), &CStringUtf8::toUInt32);
}

std::int64_t CNotification::getInt64Param(const CStringUtf8& name) const
{
    return parsedOrZero<std::int64_t>(getParam(name), &CStringUtf8::toInt64);
}

bool CNotification::hasParam(const CStringUtf8& name) const
{
    return m_params.find(name) != m_params.end();
}

CStringUtf8 CNotification::param(const CStringUtf8& name) const
{
    return getParam(name);
}

void CNotification::setObjectId(std::uint32_t id)
{
    setUIntParam(kObjectId, id);
}

std::uint32_t CNotification::getObjectId() const
{
    return getUIntParam(kObjectId);
}

void CNotification::setTag(const CStringUtf8& tag)
{
    setParam(kTag, tag);
}

const CStringUtf8& CNotification::getTag() const
{
    return getParam(kTag);
}

void CNotification::setIntParamValue(std::int32_t value)
{
    setIntParam(kIntParam, value);
}

std::int32_t CNotification::getIntParamValue() const
{
    return getIntParam(kIntParam);
}

void CNotification::setUIntParamValue(std::uint32_t value)
{
    setUIntParam(kUIntParam, value);
}

std::uint32_t CNotification::getUIntParamValue() const
{
    return getUIntParam(kUIntParam);
}

void CNotification::setFundsParam(std::int64_t amount)
{
    setInt64Param(kFundsParam, amount);
}

std::int64_t CNotification::getFundsParam() const
{
    return getInt64Param(kFundsParam);
}

bool CNotification::hasGameType(std::int32_t gameType) const
{
    return std::find(m_ids.begin(), m_ids.end(), gameType) != m_ids.end();
}

} // namespace Vivor::cdm
