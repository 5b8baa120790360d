#pragma once

// The club and union records list their fields once, as pointers to members
// with their log labels, and these visitors turn that list into the wire
// transfer (write, read, size), the log text and the comparison:
//
//     template <typename TVisitor>
//     void visitFields(TVisitor& v)
//     {
//         v.u32("id=", &CClubInfo::id);
//         v.code(", playerAgentType=", &CClubInfo::playerAgentType, SGate{247, false});
//     }
//
// A gated field travels only from its version on; a read for an older version
// gives it the value of a new record. The log text shows it from the same
// version, or at every version when the gate says so.

#include "base/strings/StringUtf8.h"
#include "protocol/money/BalanceListDump.h"
#include "protocol/records/BalanceList.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

#include <cstdint>
#include <type_traits>

namespace Vivor::clubfields {

struct SGate
{
    std::uint32_t since = 0;
    // Shown in the log text even for versions that do not carry it.
    bool dumpedAtEveryVersion = false;
};

inline void transferBalances(wire::CRecordFieldWriter& writer, const CBalanceList& list)
{
    list.write(writer.stream());
}

inline void transferBalances(wire::CRecordFieldReader& reader, CBalanceList& list)
{
    list.read(reader.stream());
}

inline void transferBalances(wire::CRecordFieldSizer& sizer, const CBalanceList& list)
{
    sizer.addBytes(list.serializedSize());
}

// Field forms: u32 ids; counters and limits held in 64 bits travel as their
// low 32 bits (small ones as their low byte); one-character codes as one byte; commission parts as doubles;
// flags; money amounts; texts; balance lists.
template <typename TRecord, typename TTransfer>
class CWireFields
{
public:
    CWireFields(TRecord& record, TTransfer& transfer) : m_record(record), m_transfer(transfer) {}

    template <typename TMember>
    void u32(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.u32(m_record.*member);
    }
    template <typename TMember>
    void counter(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.u64AsU32(m_record.*member);
    }
    template <typename TMember>
    void smallCounter(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.u64AsU8(m_record.*member);
    }
    template <typename TMember>
    void code(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.character(m_record.*member);
    }
    template <typename TMember>
    void f64(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.f64(m_record.*member);
    }
    template <typename TMember>
    void flag(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.flag(m_record.*member);
    }
    template <typename TMember>
    void money(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.money(m_record.*member);
    }
    template <typename TMember>
    void text(const char*, TMember member, SGate gate = {})
    {
        if (present(gate, member))
            m_transfer.text(m_record.*member);
    }
    template <typename TMember>
    void balances(const char*, TMember member)
    {
        transferBalances(m_transfer, m_record.*member);
    }

private:
    // An absent field takes the value a new record holds (only a read acts).
    template <typename TMember>
    bool present(SGate gate, TMember member)
    {
        if (m_transfer.version() >= gate.since)
            return true;
        static const std::remove_const_t<TRecord> fresh;
        m_transfer.absent(m_record.*member, fresh.*member);
        return false;
    }

    TRecord& m_record;
    TTransfer& m_transfer;
};

// The log text: each label directly followed by its value; a field listed with
// a null label is left out.
template <typename TRecord>
class CDumpFields
{
public:
    CDumpFields(const TRecord& record, std::uint32_t version, const char* opening)
        : m_record(record), m_version(version), m_text(opening)
    {
    }

    template <typename TMember>
    void u32(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.number(label, m_record.*member);
    }
    template <typename TMember>
    void counter(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.number(label, m_record.*member);
    }
    template <typename TMember>
    void smallCounter(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.number(label, m_record.*member);
    }
    // The code's byte in decimal: 'X' shows as 88.
    template <typename TMember>
    void code(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.number(label, static_cast<unsigned char>(m_record.*member));
    }
    template <typename TMember>
    void f64(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.real(label, m_record.*member);
    }
    template <typename TMember>
    void flag(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.digit(label, m_record.*member);
    }
    template <typename TMember>
    void money(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.number(label, m_record.*member);
    }
    template <typename TMember>
    void text(const char* label, TMember member, SGate gate = {})
    {
        if (shown(label, gate))
            m_text.text(label, m_record.*member);
    }
    template <typename TMember>
    void balances(const char* label, TMember member)
    {
        m_text.raw(balanceListDump(label, m_record.*member));
    }

    qal::base::CStringUtf8 finish() { return m_text.raw(" )").take(); }

private:
    // A field listed without a label travels but is not shown.
    bool shown(const char* label, SGate gate) const
    {
        return label != nullptr && (gate.dumpedAtEveryVersion || m_version >= gate.since);
    }

    const TRecord& m_record;
    std::uint32_t m_version;
    CRecordText m_text;
};

// Member by member; doubles compare as numbers, so a NaN is never equal.
template <typename TRecord>
class CEqualFields
{
public:
    CEqualFields(const TRecord& a, const TRecord& b) : m_a(a), m_b(b) {}

    template <typename TMember>
    void u32(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void counter(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void smallCounter(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void code(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void f64(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void flag(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void money(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void text(const char*, TMember member, SGate = {})
    {
        compare(member);
    }
    template <typename TMember>
    void balances(const char*, TMember member)
    {
        compare(member);
    }

    bool equal() const noexcept { return m_equal; }

private:
    template <typename TMember>
    void compare(TMember member)
    {
        m_equal = m_equal && m_a.*member == m_b.*member;
    }

    const TRecord& m_a;
    const TRecord& m_b;
    bool m_equal = true;
};

// The operations of a record whose fields a generic callable lists, for
// instance [](auto& v) { visitFields(v); }.
template <typename TRecord, typename TList>
void writeRecord(const TRecord& record, CBinaryOutStream& out, TList list)
{
    wire::CRecordFieldWriter writer(out);
    CWireFields<const TRecord, wire::CRecordFieldWriter> fields(record, writer);
    list(fields);
}

template <typename TRecord, typename TList>
void readRecord(TRecord& record, CBinaryInStream& in, TList list)
{
    wire::CRecordFieldReader reader(in);
    CWireFields<TRecord, wire::CRecordFieldReader> fields(record, reader);
    list(fields);
}

template <typename TRecord, typename TList>
std::uint64_t recordSize(const TRecord& record, std::uint32_t version, TList list)
{
    wire::CRecordFieldSizer sizer(version);
    CWireFields<const TRecord, wire::CRecordFieldSizer> fields(record, sizer);
    list(fields);
    return sizer.size();
}

template <typename TRecord, typename TList>
qal::base::CStringUtf8 dumpRecord(const TRecord& record, std::uint32_t version, const char* opening, TList list)
{
    CDumpFields<TRecord> text(record, version, opening);
    list(text);
    return text.finish();
}

template <typename TRecord, typename TList>
bool recordsEqual(const TRecord& a, const TRecord& b, TList list)
{
    CEqualFields<TRecord> fields(a, b);
    list(fields);
    return fields.equal();
}

} // namespace Vivor::clubfields
