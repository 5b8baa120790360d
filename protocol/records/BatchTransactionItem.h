#pragma once

// One money transaction of a batch sent to the cashier, with its outcome.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CBatchTransactionItem : public ISerializable
{
public:
    // playerId u32, moneyType one character, amount money, subtype i32, notes
    // text, isReverse and isResultSuccess flags, resultText text,
    // resultTransactionId u32; spendingPriority i32 from version 263;
    // entityType zigzag varint and entityId u32 from 309; skipCreation flag
    // from 317; resultCode zigzag varint from 391. A member an older stream
    // does not carry is read as 0 (false).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Every member whatever the version, in an order of its own.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    // A money-type character.
    std::int32_t moneyType = 'P';
    long long amount = 0;
    std::int32_t subtype = 0;
    qal::base::CStringUtf8 notes;
    // The transaction reverses another one.
    bool isReverse = false;
    bool isResultSuccess = false;
    qal::base::CStringUtf8 resultText;
    // The transaction the server created.
    std::uint32_t resultTransactionId = 0;
    std::int32_t spendingPriority = 0;
    // The kind of entity the transaction belongs to, and that entity.
    std::int32_t entityType = 0;
    std::uint32_t entityId = 0;
    bool skipCreation = false;
    std::int32_t resultCode = 0;
};

} // namespace Vivor
