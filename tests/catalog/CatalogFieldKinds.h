#pragma once

// The kind of a field, found from its descriptor object as the catalog
// registered it: the notation of the protocol's field lists ("u32", "int8",
// "list<string>", ...), "list<R>" for a list of records and "R" for one record
// carried whole, with the record's class name.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/FieldDescriptors.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "protocol/serialization/Serializer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace catalog_test {

struct FieldKind
{
    std::string notation;
    // The record class of "list<R>" and "R"; empty for the other kinds.
    std::string record;
};

inline std::string demangledName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The template argument of "Vivor::CVectorFieldDescriptor<Vivor::CTableInfo>"
// without its namespace; empty when the name does not start with prefix.
inline std::string recordOf(const std::string& className, const std::string& prefix)
{
    if (className.compare(0, prefix.size(), prefix) != 0 || className.back() != '>')
        return {};
    std::string record = className.substr(prefix.size(), className.size() - prefix.size() - 1);
    const std::string ns = "Vivor::";
    if (record.compare(0, ns.size(), ns) == 0)
        record.erase(0, ns.size());
    return record;
}

inline FieldKind fieldKindOf(const Vivor::CFieldDescriptor& field)
{
    using namespace Vivor;
    using qal::base::CStringUtf8;
    const CFieldDescriptor* d = &field;
    if (dynamic_cast<const CValueFieldDescriptor<unsigned int>*>(d))
        return {"u32", {}};
    if (dynamic_cast<const CValueFieldDescriptor<int>*>(d))
        return {"i32", {}};
    if (dynamic_cast<const CValueFieldDescriptor<long long>*>(d))
        return {"i64", {}};
    if (dynamic_cast<const CValueFieldDescriptor<double>*>(d))
        return {"double", {}};
    if (dynamic_cast<const CValueFieldDescriptor<CStringUtf8>*>(d))
        return {"string", {}};
    if (dynamic_cast<const CValueAsFieldDescriptor<bool, char>*>(d))
        return {"bool8", {}};
    if (dynamic_cast<const CValueAsFieldDescriptor<int, char>*>(d))
        return {"int8", {}};
    if (dynamic_cast<const CPasswordStringDescriptor*>(d))
        return {"password", {}};
    if (dynamic_cast<const CCardsSetDescriptor*>(d))
        return {"cards", {}};
    if (dynamic_cast<const CMessageWrapperDescriptor*>(d))
        return {"message", {}};
    if (dynamic_cast<const CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>*>(d))
        return {"list<u32>", {}};
    if (dynamic_cast<const CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>*>(d))
        return {"list<i32>", {}};
    if (dynamic_cast<const CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>*>(d))
        return {"list<i64>", {}};
    if (dynamic_cast<const CSimpleVectorFieldDescriptor<double, CListSpecificSerializer<double>>*>(d))
        return {"list<double>", {}};
    if (dynamic_cast<const CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>*>(d))
        return {"list<string>", {}};
    if (dynamic_cast<const CSimpleVectorFieldDescriptor<CClientSeat, CSerializerAsNonObject>*>(d))
        return {"list<CClientSeat>", {}};

    // The record kinds are one class template each over many records.
    const std::string className = demangledName(typeid(field));
    std::string record = recordOf(className, "Vivor::CVectorFieldDescriptor<");
    if (!record.empty())
        return {"list<R>", record};
    record = recordOf(className, "Vivor::CSelfFieldDescriptor<");
    if (!record.empty())
        return {"R", record};
    return {"unknown " + className, {}};
}

} // namespace catalog_test
