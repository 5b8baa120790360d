#pragma once

// A compact notation for registering message types with the factory:
//
//   b.add(1, "Result", {u32("srcMsgId"), int8("resultCode"), i32("resultCodeExt").since(233).def(-1), str("text")});
//
// Each field function names one field kind and gives the field's name; the
// modifiers add the version bound (since N: from version N on; before N: only
// below N), the starting value of a numeric, bool or one-byte field, and the
// field's comment. add() makes the descriptors in field order, builds the
// definition and hands it to the factory.

#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/FieldTypeNames.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace Vivor {

class CMessageDefinition;
class CMessageFactory;

namespace catalog {

class CFieldSpec;

using DescriptorMaker = std::unique_ptr<CFieldDescriptor> (*)(const CFieldSpec& spec);

// One field as the catalog writes it; a value that makes its descriptor.
class CFieldSpec
{
public:
    constexpr CFieldSpec(const char* name, DescriptorMaker maker) noexcept : m_name(name), m_maker(maker) {}

    // Present from protocol version N on.
    constexpr CFieldSpec since(std::uint32_t version) const noexcept
    {
        CFieldSpec spec = *this;
        spec.m_version = version;
        spec.m_beforeVersion = false;
        return spec;
    }

    // Present only below protocol version N.
    constexpr CFieldSpec before(std::uint32_t version) const noexcept
    {
        CFieldSpec spec = *this;
        spec.m_version = version;
        spec.m_beforeVersion = true;
        return spec;
    }

    // The starting value of every new holder, for the numeric, bool8 and int8
    // kinds; converted to the field's own type (an int8 keeps the whole int).
    constexpr CFieldSpec def(long long value) const noexcept
    {
        CFieldSpec spec = *this;
        spec.m_defaultValue = value;
        spec.m_hasDefault = true;
        return spec;
    }

    constexpr CFieldSpec comment(const char* text) const noexcept
    {
        CFieldSpec spec = *this;
        spec.m_comment = text;
        return spec;
    }

    constexpr const char* name() const noexcept { return m_name; }
    constexpr const char* commentText() const noexcept { return m_comment; }
    constexpr std::uint32_t version() const noexcept { return m_version; }
    constexpr bool isBeforeVersion() const noexcept { return m_beforeVersion; }
    constexpr bool hasDefault() const noexcept { return m_hasDefault; }
    constexpr long long defaultValue() const noexcept { return m_defaultValue; }

    std::unique_ptr<CFieldDescriptor> makeDescriptor() const { return m_maker(*this); }

private:
    const char* m_name;
    DescriptorMaker m_maker;
    const char* m_comment = "";
    std::uint32_t m_version = 0;
    bool m_beforeVersion = false;
    bool m_hasDefault = false;
    long long m_defaultValue = 0;
};

// Plain values.
CFieldSpec u32(const char* name) noexcept;
CFieldSpec i32(const char* name) noexcept;
// A money amount in the compact signed form.
CFieldSpec i64(const char* name) noexcept;
CFieldSpec dbl(const char* name) noexcept;
CFieldSpec str(const char* name) noexcept;
// A bool and an int carried in one byte.
CFieldSpec bool8(const char* name) noexcept;
CFieldSpec int8(const char* name) noexcept;
// A text that carries a password, an authentication text, a token or a code.
CFieldSpec pwd(const char* name) noexcept;
CFieldSpec cards(const char* name) noexcept;
// A whole message carried inside the field.
CFieldSpec msg(const char* name) noexcept;

// Lists of plain values and of client seats.
CFieldSpec u32List(const char* name) noexcept;
CFieldSpec i32List(const char* name) noexcept;
CFieldSpec i64List(const char* name) noexcept;
CFieldSpec dblList(const char* name) noexcept;
CFieldSpec strList(const char* name) noexcept;
// A list of texts each of which is a secret: a list<string> in its kind and on
// the wire, masked in logs as a password field is.
CFieldSpec pwdList(const char* name) noexcept;
CFieldSpec seatList(const char* name) noexcept;

// One record R carried whole, and a list of records R. They exist for the
// record types of the catalog, instantiated in RecordFieldKinds.cpp and
// RecordListFieldKinds.cpp.
template <typename R>
CFieldSpec rec(const char* name) noexcept;
template <typename R>
CFieldSpec recList(const char* name) noexcept;

} // namespace catalog

class CCatalogBuilder
{
public:
    explicit CCatalogBuilder(CMessageFactory& factory) noexcept : m_factory(factory) {}

    // A type without fields.
    void add(int typeId, const char* name);
    // A type with its fields in wire order. A type id that is already
    // registered throws qal::base::ELogicError, as the factory does.
    void add(int typeId, const char* name, std::initializer_list<catalog::CFieldSpec> fields);
    // A type that only the client makes for itself; the framing refuses one
    // that arrives from a server.
    void addClientMade(int typeId, const char* name, std::initializer_list<catalog::CFieldSpec> fields);

private:
    static std::unique_ptr<CMessageDefinition> build(int typeId, const char* name,
                                                     std::initializer_list<catalog::CFieldSpec> fields);

    CMessageFactory& m_factory;
};

} // namespace Vivor
