#include "protocol/messages/MessageDefinition.h"

#include "base/errors/Exception.h"
#include "protocol/fields/FieldDescriptors.h"

#include <cstring>

namespace Vivor {

using qal::base::CStringUtf8;

CMessageDefinition::CMessageDefinition(int typeId, const char* name, std::size_t fieldCount,
                                       CFieldDescriptor* const* fields)
    : m_typeId(typeId), m_name(name)
{
    m_fields.reserve(fieldCount);
    for (std::size_t i = 0; i < fieldCount; ++i) {
        m_fields.emplace_back(fields[i]);
        if (dynamic_cast<const CMessageWrapperDescriptor*>(fields[i]))
            m_carriesMessages = true;
    }
}

CMessageDefinition::CMessageDefinition(int typeId, const char* name, std::initializer_list<CFieldDescriptor*> fields)
    : CMessageDefinition(typeId, name, fields.size(), fields.begin())
{
}

CMessageDefinition::CMessageDefinition(int typeId, const char* name) : m_typeId(typeId), m_name(name) {}

CMessageDefinition::~CMessageDefinition() = default;

const CFieldDescriptor* CMessageDefinition::findField(const char* fieldName, std::size_t& index) const noexcept
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (std::strcmp(m_fields[i]->name(), fieldName) == 0) {
            index = i;
            return m_fields[i].get();
        }
    }
    return nullptr;
}

bool CMessageDefinition::hasField(const char* fieldName) const noexcept
{
    std::size_t index = 0;
    return findField(fieldName, index) != nullptr;
}

std::size_t CMessageDefinition::fieldIndex(const char* fieldName) const
{
    std::size_t index = 0;
    if (!findField(fieldName, index)) {
        CStringUtf8 text("ERROR: unknown field: ");
        text += m_name;
        text += ".";
        text += fieldName;
        throw qal::base::ELogicError(text);
    }
    return index;
}

void CMessageDefinition::createHolders(const CMessageFactory& factory,
                                       std::vector<std::unique_ptr<CHolder>>& holders) const
{
    holders.reserve(holders.size() + m_fields.size());
    for (const auto& field : m_fields)
        holders.push_back(field->createHolder(factory));
}

} // namespace Vivor
