#pragma once

// One message type: its type id, its name and the ordered list of its field
// descriptors, which it owns. The order of the fields is their order on the
// wire and the order of the holders in every message of the type.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/Holder.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Vivor {

class CMessageFactory;

class CMessageDefinition
{
public:
    // Takes ownership of the fieldCount descriptors, in array order.
    CMessageDefinition(int typeId, const char* name, std::size_t fieldCount, CFieldDescriptor* const* fields);
    // Takes ownership of the descriptors, in list order.
    CMessageDefinition(int typeId, const char* name, std::initializer_list<CFieldDescriptor*> fields);
    // A type without fields.
    CMessageDefinition(int typeId, const char* name);
    ~CMessageDefinition();

    CMessageDefinition(const CMessageDefinition&) = delete;
    CMessageDefinition& operator=(const CMessageDefinition&) = delete;

    int typeId() const noexcept { return m_typeId; }
    const qal::base::CStringUtf8& name() const noexcept { return m_name; }

    std::size_t fieldCount() const noexcept { return m_fields.size(); }
    // True when a field of the type carries a whole message.
    bool carriesMessages() const noexcept { return m_carriesMessages; }
    // True for a type that only the client makes for itself (a connection's
    // notices to the data model); one arriving from a server is refused.
    bool isClientMade() const noexcept { return m_clientMade; }
    void setClientMade(bool clientMade) noexcept { m_clientMade = clientMade; }
    const CFieldDescriptor& field(std::size_t index) const { return *m_fields.at(index); }

    // Field names are exact, case-sensitive keys; the first field of a name counts.
    bool hasField(const char* fieldName) const noexcept;
    // The position of the field; an unknown name throws qal::base::ELogicError
    // "ERROR: unknown field: <type name>.<field name>".
    std::size_t fieldIndex(const char* fieldName) const;

    // Appends one new holder per field, in field order.
    void createHolders(const CMessageFactory& factory, std::vector<std::unique_ptr<CHolder>>& holders) const;

private:
    const CFieldDescriptor* findField(const char* fieldName, std::size_t& index) const noexcept;

    int m_typeId;
    qal::base::CStringUtf8 m_name;
    std::vector<std::unique_ptr<CFieldDescriptor>> m_fields;
    bool m_carriesMessages = false;
    bool m_clientMade = false;
};

} // namespace Vivor
