#pragma once

// The whole table record: the fixed part, the changing part, the group
// activities and an attribute bag over one table id. It may also travel as an
// unchanged record: the id and the kind byte 2, nothing else.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/records/TableInfoGroupActivity.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TableInfoState.h"

#include <cstdint>

namespace Vivor {

namespace tableversions {
constexpr std::uint32_t kTableAttributes = 217;
} // namespace tableversions

class CTableInfo : public CTableInfoPermanent,
                   public CTableInfoState,
                   public CTableInfoGroupActivity,
                   public CAttributesMixin
{
public:
    static constexpr std::int32_t kUpdateFull = 1;
    static constexpr std::int32_t kUpdateUnchanged = 2;

    CTableInfo() = default;
    CTableInfo(const CTableInfo&) = default;
    CTableInfo& operator=(const CTableInfo&) = default;
    ~CTableInfo() override = default;

    // tableId, updateKind as one byte, and unless the record is unchanged the
    // fixed part, the state, the group activities and, from version 217, the
    // attribute bag. Reading an unchanged record keeps everything else.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "Table[" id "]" then " [UNCHANGED]", or the texts of every part and
    // ", attributes=" with the bag.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool isUnchanged() const noexcept { return updateKind == kUpdateUnchanged; }

    // Seconds of play left: -1 without a play time limit (flag T and a
    // playTimeLimit); the limit itself while the table was never resumed; else
    // the limit less the seconds since resumeStamp, negative once it is passed.
    std::int32_t remainingPlayTime() const;
    // Makes the table a table of no club and forgets its resume state.
    void detachFromClub();

    // Every part; updateKind is not compared.
    bool operator==(const CTableInfo& other) const;
    bool operator!=(const CTableInfo& other) const { return !(*this == other); }

    std::int32_t updateKind = kUpdateFull;
};

} // namespace Vivor
