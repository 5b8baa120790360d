#pragma once

// One player entry at a table as lists show it, and the same with the player's
// chat-disabled flag.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CPlayerInfo;

// The sticker list travels from this version on.
constexpr std::uint32_t kTablePlayerStickersSinceVersion = 243;

class CTablePlayerInfo : public ISerializable, public CAttributesMixin
{
public:
    static constexpr std::uint64_t kNoSeat = 255;
    static constexpr std::int32_t kDefaultProColor = 0xFF0000;

    CTablePlayerInfo();

    // Below version 299 the value of the attribute "tag2" travels in place of
    // the bag (see Tag2Attribute.h); the stickers from 243 on (kept as they
    // were when absent).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CTablePlayerInfo( " and the most derived compact text, then " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    virtual qal::base::CStringUtf8 dumpCompact(std::uint32_t version) const;

    bool isWithinEntryCount() const noexcept { return playerEntryIdx < entryCnt; }
    // Takes the identity and display data and the attributes of the player;
    // the entry's own data stays.
    void assignFromPlayerInfo(const CPlayerInfo& player);

    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    qal::base::CStringUtf8 playerNick;
    long long cash = 0;
    std::uint32_t playerRate = 0;
    std::uint32_t playerAvatar = 0;
    std::uint32_t playerLevel = 0;
    bool pro = false;
    std::int32_t proColor = kDefaultProColor;
    qal::base::CStringUtf8 displayName;
    std::uint32_t playerCountryId = 0;
    std::uint64_t entryCnt = 1;
    std::uint64_t extraEntryIdx = 1;
    qal::base::CStringUtf8 playerName;
    qal::base::CStringUtf8 playerFamilyName;
    std::int32_t entryState = 0;
    bool bounty = false;
    long long bntyKnockoutReward = 0;
    std::uint8_t leavedEntriesMask = 0;
    std::uint64_t seatIdx = kNoSeat;
    bool isSeatReserved = false;
    // Date-time text.
    qal::base::CStringUtf8 lastPlayerActivity;
    std::vector<std::uint32_t> stickerList;
    bool isRabbitHuntingPurchased = false;

protected:
    qal::base::CStringUtf8 dumpNamed(const char* opening, std::uint32_t version) const;
};

class CTablePlayerInfoEx : public CTablePlayerInfo
{
public:
    // The player entry, then chatDisabled as one byte.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    qal::base::CStringUtf8 dumpCompact(std::uint32_t version) const override;

    bool chatDisabled = false;
};

} // namespace Vivor
