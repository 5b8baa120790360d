#pragma once

// A list of texts each of which is a secret, such as the passwords of private
// tables that the servers' table list carries. It is a list of texts in every
// respect (descriptor kind and type name, holder class, wire form) but its log
// text, which masks every element as a password field is masked.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/FieldDescriptors.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/serialization/Serializer.h"

#include <cstdint>
#include <memory>

namespace Vivor {

using CStringListHolder = CVecHolder<qal::base::CStringUtf8, CSerializer<qal::base::CStringUtf8>>;
using CStringListDescriptor = CSimpleVectorFieldDescriptor<qal::base::CStringUtf8, CSerializer<qal::base::CStringUtf8>>;

class CPasswordStringListHolder : public CStringListHolder
{
public:
    CPasswordStringListHolder(std::uint32_t version, bool beforeVersion);

    // The list's log text with every element masked (maskPasswordForDump).
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::unique_ptr<CHolder> clone() const override;

protected:
    CPasswordStringListHolder(const CPasswordStringListHolder&) = default;
};

class CPasswordStringListDescriptor : public CStringListDescriptor
{
public:
    CPasswordStringListDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                                  bool beforeVersion = kFieldSince);

    std::unique_ptr<CHolder> createHolder(const CMessageFactory& factory) const override;
};

} // namespace Vivor
