#pragma once

// The descriptor classes of the message catalog, one per field kind.
//
// Every descriptor takes (name, comment, version bound, direction) and the
// value kinds take the starting value as a fifth argument. The direction is
// kFieldSince (the field exists from the bound on; with bound 0: always) or
// kFieldBefore (the field exists only below the bound). Unmarked fields are
// (name, "", 0, kFieldSince). The message definition owns the descriptors.
//
//   u32           new CValueFieldDescriptor<unsigned int>("srcMsgId", "", 0, kFieldSince, 0)
//   i32           new CValueFieldDescriptor<int>("resultCodeExt", "", 233, kFieldSince, -1)
//   i64           new CValueFieldDescriptor<long long>("amount", "", 0, kFieldSince, 0)
//   double        new CValueFieldDescriptor<double>("rate", "", 0, kFieldSince, 0.0)
//   string        new CValueFieldDescriptor<qal::base::CStringUtf8>("text", "", 0, kFieldSince, "")
//   bool8         new CValueAsFieldDescriptor<bool, char>("needApprove", "", 330, kFieldSince, true)
//   int8          new CValueAsFieldDescriptor<int, char>("gender", "", 0, kFieldSince, 32)
//   password      new CPasswordStringDescriptor("password", "", 0, kFieldSince)
//   cards         new CCardsSetDescriptor("cardsSet", "", 0, kFieldSince)
//   message       new CMessageWrapperDescriptor("payload", "", 0, kFieldSince)
//   list<u32>     new CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>(...4 args)
//   list<i32>     new CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>(...)
//   list<i64>     new CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>(...)
//   list<double>  new CSimpleVectorFieldDescriptor<double, CListSpecificSerializer<double>>(...)
//   list<string>  new CSimpleVectorFieldDescriptor<qal::base::CStringUtf8, CSerializer<qal::base::CStringUtf8>>(...)
//   list<CClientSeat>  new CSimpleVectorFieldDescriptor<CClientSeat, CSerializerAsNonObject>(...)
//   list<R>       new CVectorFieldDescriptor<R>("tables", "", 0, kFieldSince)
//   R             new CSelfFieldDescriptor<R>("info", "", 0, kFieldSince)
//
// A record R is a default-constructible Vivor::ISerializable class of the
// namespace Vivor; its type names come from FieldTypeNames.h (kListTypeName,
// kRecordTypeName), and a descriptor over a type without a name there does not
// compile. The record's full definition is needed where its descriptor is
// created; this header only declares it.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/FieldTypeNames.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/serialization/SharedSerializers.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vivor {

class CMessage;

// Direction of a field's version bound.
constexpr bool kFieldSince = false;
constexpr bool kFieldBefore = true;

// u32, i32, i64, double and string.
template <typename T>
class CValueFieldDescriptor : public CFieldDescriptor
{
    static_assert(std::is_same_v<T, unsigned int> || std::is_same_v<T, int> || std::is_same_v<T, long long> ||
                      std::is_same_v<T, double> || std::is_same_v<T, qal::base::CStringUtf8>,
                  "no value field of this type");

public:
    CValueFieldDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                          bool beforeVersion = kFieldSince, T defaultValue = T())
        : CFieldDescriptor(name, comment, version, beforeVersion), m_defaultValue(std::move(defaultValue))
    {
    }

    const T& defaultValue() const noexcept { return m_defaultValue; }

    const char* typeName() const override
    {
        if constexpr (std::is_same_v<T, unsigned int>)
            return "uint";
        else if constexpr (std::is_same_v<T, int>)
            return "int";
        else if constexpr (std::is_same_v<T, long long>)
            return "Funds";
        else if constexpr (std::is_same_v<T, double>)
            return "double";
        else
            return "string";
    }

    std::unique_ptr<CHolder> createHolder(const CMessageFactory& /*factory*/) const override
    {
        return std::make_unique<CVHolder<T>>(version(), isBeforeVersion(), m_defaultValue);
    }

private:
    const T m_defaultValue;
};

// bool8 (<bool, char>) and int8 (<int, char>): a value of type W carried in one byte.
template <typename W, typename N>
class CValueAsFieldDescriptor : public CFieldDescriptor
{
    static_assert(std::is_same_v<N, char> && (std::is_same_v<W, bool> || std::is_same_v<W, int>),
                  "no one-byte field of this type");

public:
    CValueAsFieldDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                            bool beforeVersion = kFieldSince, W defaultValue = W())
        : CFieldDescriptor(name, comment, version, beforeVersion), m_defaultValue(defaultValue)
    {
    }

    W defaultValue() const noexcept { return m_defaultValue; }

    const char* typeName() const override { return std::is_same_v<W, bool> ? "bool" : "int"; }

    std::unique_ptr<CHolder> createHolder(const CMessageFactory& /*factory*/) const override
    {
        return std::make_unique<CAsHolder<W, N>>(version(), isBeforeVersion(), m_defaultValue);
    }

private:
    const W m_defaultValue;
};

// A list of plain values or client seats; Ser writes one element.
template <typename T, typename Ser>
class CSimpleVectorFieldDescriptor : public CFieldDescriptor
{
    static_assert(kListTypeName<T> != nullptr, "no list type name for this element type");

public:
    CSimpleVectorFieldDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                                 bool beforeVersion = kFieldSince)
        : CFieldDescriptor(name, comment, version, beforeVersion)
    {
    }

    const char* typeName() const override { return kListTypeName<T>; }

    std::unique_ptr<CHolder> createHolder(const CMessageFactory& /*factory*/) const override
    {
        return std::make_unique<CVecHolder<T, Ser>>(version(), isBeforeVersion());
    }
};

// A list of protocol records R.
template <typename R>
class CVectorFieldDescriptor : public CFieldDescriptor
{
    static_assert(kListTypeName<R> != nullptr, "no list type name for this record type");

public:
    CVectorFieldDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                           bool beforeVersion = kFieldSince)
        : CFieldDescriptor(name, comment, version, beforeVersion)
    {
    }

    const char* typeName() const override { return kListTypeName<R>; }

    std::unique_ptr<CHolder> createHolder(const CMessageFactory& /*factory*/) const override
    {
        return std::make_unique<CVecHolder<R, CSerializer<ISerializable>>>(version(), isBeforeVersion());
    }
};

// One protocol record R carried whole.
template <typename R>
class CSelfFieldDescriptor : public CFieldDescriptor
{
    static_assert(kRecordTypeName<R> != nullptr, "no type name for this record type");

public:
    CSelfFieldDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                         bool beforeVersion = kFieldSince)
        : CFieldDescriptor(name, comment, version, beforeVersion)
    {
    }

    const char* typeName() const override { return kRecordTypeName<R>; }

    std::unique_ptr<CHolder> createHolder(const CMessageFactory& /*factory*/) const override
    {
        return std::make_unique<CSelfHolder<R>>(version(), isBeforeVersion());
    }
};

// A card set: a record field of its own kind and type name. The card set type
// is a parameter because it belongs to the game rules; the catalog uses
// CCardsSetDescriptor.
template <typename TCards>
class CCardsFieldDescriptor : public CFieldDescriptor
{
public:
    CCardsFieldDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                          bool beforeVersion = kFieldSince)
        : CFieldDescriptor(name, comment, version, beforeVersion)
    {
    }

    const char* typeName() const override { return "CCardsSet"; }

    std::unique_ptr<CHolder> createHolder(const CMessageFactory& /*factory*/) const override
    {
        return std::make_unique<CSelfHolder<TCards>>(version(), isBeforeVersion());
    }
};

using CCardsSetDescriptor = CCardsFieldDescriptor<CCardsSet>;

// A text that carries a secret; it starts empty and is masked in logs.
class CPasswordStringDescriptor : public CFieldDescriptor
{
public:
    CPasswordStringDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                              bool beforeVersion = kFieldSince);

    const char* typeName() const override;
    std::unique_ptr<CHolder> createHolder(const CMessageFactory& factory) const override;
};

// A whole message carried inside a field. Its holder starts with the default
// message pointer (empty in the catalog).
class CMessageWrapperDescriptor : public CFieldDescriptor
{
public:
    CMessageWrapperDescriptor(const char* name, const char* comment = "", std::uint32_t version = 0,
                              bool beforeVersion = kFieldSince, std::shared_ptr<CMessage> defaultValue = nullptr);
    ~CMessageWrapperDescriptor() override;

    const std::shared_ptr<CMessage>& defaultValue() const noexcept { return m_defaultValue; }

    const char* typeName() const override;
    std::unique_ptr<CHolder> createHolder(const CMessageFactory& factory) const override;

private:
    const std::shared_ptr<CMessage> m_defaultValue;
};

} // namespace Vivor
