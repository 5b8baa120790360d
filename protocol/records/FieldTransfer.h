#pragma once

// One list of a record's fields drives its write, read, serializedSize and
// log text. The list names each field once, in wire order, with its wire form
// and its options (FieldOptions.h), as a generic callable over the record and
// a transfer:
//
//     constexpr auto kFields = [](auto& r, auto& t) {
//         t.u32("tableId", r.tableId);
//         t.charCode("tableMT", r.tableMT, asKey(converters::kMoneyType));
//         t.text("regDate", r.regDate, since(293));
//     };
//
// and the record's operations hand it to the transfers:
//
//     void CX::write(CBinaryOutStream& out) const
//     {
//         wire::writeFields(*this, out, kFields);
//     }
//
// and alike readFields, fieldsSize, dumpFields (FieldDumper.h) and, for
// records that compare by their fields, fieldsEqual (FieldComparer.h). So a
// field cannot be written and forgotten on read, sized or logged. Every
// transfer is a template inlined into the record's own functions: no virtual
// call and no allocation per field; only the dumper builds text.
//
// A field of a wire form no named kind has passes its kind object to
// t.field(name, value, kind, options...) (a kind writes, reads and sizes one
// value; see FieldKinds.h); a derived record takes its base part as one field
// of the kind baseRecord<TBase>. A record whose fields are private lists them
// in a nested function object of the same shape. Besides fields, a list may
// hold parts of the log text alone (shown, dumpText, dumpPiece,
// dumpSeparator; see FieldDumper.h), which the wire transfers skip, and
// ordinary control flow: t.version() is the version being written, read,
// sized or logged, and a field read earlier may decide what follows.

#include "protocol/records/FieldKinds.h"
#include "protocol/records/FieldOptions.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Vivor::wire {

// The field kinds by name, shared by every transfer: each hands the field to
// the transfer's field(name, value, kind, options...).
template <typename TTransfer>
class CFieldKinds
{
public:
#define VIVOR_FIELD_KIND(method, kind)                                                                            \
    template <typename TValue, typename... TOptions>                                                              \
    void method(const char* name, TValue& value, const TOptions&... options)                                      \
    {                                                                                                             \
        self().field(name, value, kinds::kind{}, options...);                                                     \
    }
    VIVOR_FIELD_KIND(u8, U8)
    VIVOR_FIELD_KIND(u32, U32)
    VIVOR_FIELD_KIND(i32, I32)
    VIVOR_FIELD_KIND(f64, F64)
    VIVOR_FIELD_KIND(flag, Flag)
    VIVOR_FIELD_KIND(money, Money)
    VIVOR_FIELD_KIND(text, Text)
    VIVOR_FIELD_KIND(charCode, CharCode)
    VIVOR_FIELD_KIND(character, Character)
    VIVOR_FIELD_KIND(u32AsU8, U32AsU8)
    VIVOR_FIELD_KIND(i8, I8)
    VIVOR_FIELD_KIND(i32AsU8, I32AsU8)
    VIVOR_FIELD_KIND(u32AsU16, U32AsU16)
    VIVOR_FIELD_KIND(i32AsI16, I32AsI16)
    VIVOR_FIELD_KIND(u64AsU8, U64AsU8)
    VIVOR_FIELD_KIND(u64AsU32, U64AsU32)
    VIVOR_FIELD_KIND(varU32, VarU32)
    VIVOR_FIELD_KIND(varI32, VarI32)
    VIVOR_FIELD_KIND(varU64Bits, VarU64Bits)
    VIVOR_FIELD_KIND(u64AsVarU32, U64AsVarU32)
    VIVOR_FIELD_KIND(i32BitsAsVarU32, I32BitsAsVarU32)
    VIVOR_FIELD_KIND(idSet, IdSet)
    VIVOR_FIELD_KIND(balances, Balances)
    VIVOR_FIELD_KIND(cardList, CardList)
    VIVOR_FIELD_KIND(cardSetAsList, CardSetAsList)
#undef VIVOR_FIELD_KIND

    // The attribute bag a record holds as its CAttributesMixin base.
    template <typename TRecord, typename... TOptions>
    void attributes(const char* name, TRecord& record, const TOptions&... options)
    {
        using TBag = std::conditional_t<std::is_const_v<TRecord>, const CAttributesMixin, CAttributesMixin>;
        self().field(name, static_cast<TBag&>(record), kinds::Attributes{}, options...);
    }

    // A nested record in its own wire form.
    template <typename TRecord, typename... TOptions>
    void record(const char* name, TRecord& value, const TOptions&... options)
    {
        self().field(name, value, kinds::Record<std::remove_const_t<TRecord>>{}, options...);
    }

    // A list of records read as kinds::EListRead::kReplaced or kResized.
    template <typename TItems, typename TCountSerializer, typename... TOptions>
    void listReplaced(const char* name, TItems& items, const TCountSerializer& count, const TOptions&... options)
    {
        using TElement = typename std::remove_const_t<TItems>::value_type;
        self().field(name, items, kinds::List<TElement, TCountSerializer, kinds::EListRead::kReplaced>{count},
                     options...);
    }
    template <typename TItems, typename TCountSerializer, typename... TOptions>
    void listResized(const char* name, TItems& items, const TCountSerializer& count, const TOptions&... options)
    {
        using TElement = typename std::remove_const_t<TItems>::value_type;
        self().field(name, items, kinds::List<TElement, TCountSerializer, kinds::EListRead::kResized>{count},
                     options...);
    }

    template <typename TTexts, typename TCountSerializer, typename... TOptions>
    void textList(const char* name, TTexts& texts, const TCountSerializer& count, const TOptions&... options)
    {
        self().field(name, texts, kinds::TextList<TCountSerializer>{count}, options...);
    }

    // A word older peers expect and nobody reads: written as 0, read and dropped.
    template <typename... TOptions>
    void zeroU32(const TOptions&... options)
    {
        std::uint32_t zero = 0;
        self().wireOnly(zero, kinds::U32{}, options...);
    }

    // Parts of the log text alone; the dumper gives them their meaning.
    template <typename TValue, typename... TOptions>
    void shown(const char*, const TValue&, const TOptions&...)
    {
    }
    void dumpText(const char*) {}
    void dumpSeparator(const char*) {}
    template <typename TFunction>
    void dumpPiece(const TFunction&)
    {
    }

private:
    TTransfer& self() { return static_cast<TTransfer&>(*this); }
};

// A field's value must have exactly the type its kind carries.
template <typename TKind, typename TValue>
constexpr void checkFieldType()
{
    if constexpr (!std::is_void_v<typename TKind::Value>)
        static_assert(std::is_same_v<std::remove_const_t<TValue>, typename TKind::Value>,
                      "the field's type is not the one its kind carries");
}

class CFieldWriter : public CFieldKinds<CFieldWriter>
{
public:
    explicit CFieldWriter(CBinaryOutStream& out) : m_out(out) {}

    std::uint32_t version() const noexcept { return m_out.version(); }

    template <typename TValue, typename TKind, typename... TOptions>
    void field(const char*, const TValue& value, const TKind& kind, const TOptions&... options)
    {
        checkFieldType<TKind, TValue>();
        if (fields::carries(version(), options...))
            kind.write(m_out, value);
    }

    template <typename TValue, typename TKind, typename... TOptions>
    void wireOnly(const TValue& value, const TKind& kind, const TOptions&... options)
    {
        if (fields::carries(version(), options...))
            kind.write(m_out, value);
    }

private:
    CBinaryOutStream& m_out;
};

class CFieldReader : public CFieldKinds<CFieldReader>
{
public:
    explicit CFieldReader(CBinaryInStream& in) : m_in(in) {}

    std::uint32_t version() const noexcept { return m_in.version(); }

    template <typename TValue, typename TKind, typename... TOptions>
    void field(const char*, TValue& value, const TKind& kind, const TOptions&... options)
    {
        static_assert(!std::is_const_v<TValue>, "a read needs a record it can change");
        checkFieldType<TKind, TValue>();
        if constexpr (std::is_void_v<typename TKind::Value>)
            static_assert(((!fields::TIsGate<TOptions>::value ||
                            std::is_same_v<TOptions, fields::SGate<fields::SKeep>>)&&...),
                          "a field that is a whole record can only be kept when a version leaves it out");
        if (fields::carries(version(), options...))
            kind.read(m_in, value);
        else
            fields::giveAbsentValue(value, options...);
    }

    template <typename TValue, typename TKind, typename... TOptions>
    void wireOnly(TValue& value, const TKind& kind, const TOptions&... options)
    {
        if (fields::carries(version(), options...))
            kind.read(m_in, value);
    }

private:
    CBinaryInStream& m_in;
};

class CFieldSizer : public CFieldKinds<CFieldSizer>
{
public:
    explicit CFieldSizer(std::uint32_t version) : m_version(version) {}

    std::uint32_t version() const noexcept { return m_version; }
    std::uint64_t size() const noexcept { return m_size; }

    template <typename TValue, typename TKind, typename... TOptions>
    void field(const char*, const TValue& value, const TKind& kind, const TOptions&... options)
    {
        checkFieldType<TKind, TValue>();
        if (fields::carries(m_version, options...))
            m_size += kind.size(value, m_version);
    }

    template <typename TValue, typename TKind, typename... TOptions>
    void wireOnly(const TValue& value, const TKind& kind, const TOptions&... options)
    {
        if (fields::carries(m_version, options...))
            m_size += kind.size(value, m_version);
    }

private:
    std::uint32_t m_version;
    std::uint64_t m_size = 0;
};

// The record's operations over its field list. Each is flattened into one
// function, so that the stream's cursor stays in a register across the
// fields instead of being stored and loaded again for every field.
template <typename TRecord, typename TList>
[[gnu::flatten]] void writeFields(const TRecord& record, CBinaryOutStream& out, const TList& list)
{
    CFieldWriter writer(out);
    list(record, writer);
}

template <typename TRecord, typename TList>
[[gnu::flatten]] void readFields(TRecord& record, CBinaryInStream& in, const TList& list)
{
    CFieldReader reader(in);
    list(record, reader);
}

template <typename TRecord, typename TList>
[[gnu::flatten]] std::uint64_t fieldsSize(const TRecord& record, std::uint32_t version, const TList& list)
{
    CFieldSizer sizer(version);
    list(record, sizer);
    return sizer.size();
}

} // namespace Vivor::wire
