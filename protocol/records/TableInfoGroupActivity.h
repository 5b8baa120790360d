#pragma once

// The group-activity part of a table: a word of group-activity flags and the
// set of group activities the table belongs to.

#include "base/strings/StringUtf8.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <set>

namespace Vivor {

class CTableInfoGroupActivity
{
public:
    CTableInfoGroupActivity() = default;
    CTableInfoGroupActivity(const CTableInfoGroupActivity&) = default;
    CTableInfoGroupActivity& operator=(const CTableInfoGroupActivity&) = default;
    virtual ~CTableInfoGroupActivity() = default;

    // gaFlags u32, a u32 count (at most 10000), then the activities ascending.
    virtual void write(CBinaryOutStream& out) const;
    // Replaces the set with the activities read.
    virtual void read(CBinaryInStream& in);
    virtual std::uint64_t serializedSize(std::uint32_t version) const;
    // ", gaFlags=5, gactivities=2" and, when there are any, a line feed and one
    // line "[index] (value)" per activity.
    virtual qal::base::CStringUtf8 dump(std::uint32_t version) const;

    static constexpr std::uint32_t maxGroupActivityValue() noexcept { return 32; }
    void clearGroupActivityFlags() noexcept { gaFlags = 0; }
    // Sets bit (value mod 32), so 32 shares bit 0; a value above 32 throws
    // ELogicError "Wrong group activity value" and changes nothing.
    void setGroupActivityFlag(std::uint32_t value);
    bool hasGroupActivityFlag(std::uint32_t value) const noexcept;
    void clearGroupActivities() noexcept { gactivities.clear(); }
    void addGroupActivity(std::uint32_t value) { gactivities.insert(value); }
    bool hasGroupActivity(std::uint32_t value) const { return gactivities.count(value) != 0; }

    bool operator==(const CTableInfoGroupActivity& other) const;
    bool operator!=(const CTableInfoGroupActivity& other) const { return !(*this == other); }

    std::uint32_t gaFlags = 0;
    std::set<std::uint32_t> gactivities;
};

} // namespace Vivor
