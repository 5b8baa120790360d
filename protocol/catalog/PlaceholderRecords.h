#pragma once

// PLACEHOLDERS, to be replaced one by one by the real records.
//
// The catalog defines message fields of these record types before the records
// themselves are written. Each stand-in carries no bytes: it writes and reads
// nothing, has the size 0 and dumps as its own name followed by "()".
//
// To put a real record in place, delete its line from the list below and
// include its header in CatalogRecords.h. A stand-in left in the list next to
// its real record fails the link of any program that uses both (two
// definitions of one vtable), instead of silently mixing two classes of one
// name: the stand-ins' destructors are defined once, in Catalog.cpp.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

// clang-format off
#define VIVOR_PLACEHOLDER_RECORDS(X) \
// clang-format on

namespace Vivor {

class CPlaceholderRecord : public ISerializable
{
public:
    void write(CBinaryOutStream& /*out*/) const override {}
    void read(CBinaryInStream& /*in*/) override {}
    std::uint64_t serializedSize(std::uint32_t /*version*/) const override { return 0; }
    qal::base::CStringUtf8 dump(std::uint32_t /*version*/) const override
    {
        qal::base::CStringUtf8 text(m_name);
        text += "()";
        return text;
    }

protected:
    explicit CPlaceholderRecord(const char* name) noexcept : m_name(name) {}

private:
    const char* m_name;
};

#define VIVOR_DECLARE_PLACEHOLDER_RECORD(Name)                        \
    class Name : public CPlaceholderRecord                            \
    {                                                                 \
    public:                                                           \
        Name() noexcept : CPlaceholderRecord(#Name) {}                \
        Name(const Name&) = default;                                  \
        Name& operator=(const Name&) = default;                       \
        ~Name() override;                                             \
    };

VIVOR_PLACEHOLDER_RECORDS(VIVOR_DECLARE_PLACEHOLDER_RECORD)

#undef VIVOR_DECLARE_PLACEHOLDER_RECORD

} // namespace Vivor
