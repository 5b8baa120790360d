#include "protocol/fields/FieldDescriptors.h"

#include "protocol/messages/Message.h"
#include "protocol/messages/MessageHolder.h"

namespace Vivor {

CPasswordStringDescriptor::CPasswordStringDescriptor(const char* name, const char* comment, std::uint32_t version,
                                                     bool beforeVersion)
    : CFieldDescriptor(name, comment, version, beforeVersion)
{
}

const char* CPasswordStringDescriptor::typeName() const
{
    return "PasswordString";
}

std::unique_ptr<CHolder> CPasswordStringDescriptor::createHolder(const CMessageFactory& /*factory*/) const
{
    return std::make_unique<CPasswordStringHolder>(version(), isBeforeVersion());
}

CMessageWrapperDescriptor::CMessageWrapperDescriptor(const char* name, const char* comment, std::uint32_t version,
                                                     bool beforeVersion, std::shared_ptr<CMessage> defaultValue)
    : CFieldDescriptor(name, comment, version, beforeVersion), m_defaultValue(std::move(defaultValue))
{
}

CMessageWrapperDescriptor::~CMessageWrapperDescriptor() = default;

const char* CMessageWrapperDescriptor::typeName() const
{
    return "CMessage";
}

std::unique_ptr<CHolder> CMessageWrapperDescriptor::createHolder(const CMessageFactory& factory) const
{
    return std::make_unique<CMessageHolder>(version(), isBeforeVersion(), factory, m_defaultValue);
}

} // namespace Vivor
