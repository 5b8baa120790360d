#pragma once

// The field lists of a table's player records (see FieldTransfer.h): the
// player, and the player with the chat flag, which the club's table player
// extends.

#include "protocol/records/FieldDumper.h"
#include "protocol/records/TablePlayerInfo.h"
#include "protocol/records/Tag2Attribute.h"
#include "protocol/serialization/CountedList.h"

#include <cstdint>
#include <vector>

namespace Vivor::tableplayerfields {

using namespace fields;

// The stickers: a u32 count (at most 10000), then each sticker id as u32. A
// read replaces the list.
struct SStickers
{
    using Value = std::vector<std::uint32_t>;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const std::vector<std::uint32_t>& stickers)
    {
        wire::u32().writeCount(out, static_cast<unsigned int>(stickers.size()), 0);
        for (std::uint32_t sticker : stickers)
            wire::u32().write(out, sticker);
    }
    static void read(CBinaryInStream& in, std::vector<std::uint32_t>& stickers)
    {
        stickers.clear();
        unsigned int count = 0;
        wire::u32().readCount(in, count, 0, 0);
        stickers.reserve(elementsToMake(count, in));
        for (unsigned int i = 0; i < count; ++i) {
            std::uint32_t sticker = 0;
            wire::u32().read(in, sticker);
            stickers.push_back(sticker);
        }
    }
    static std::uint64_t size(const std::vector<std::uint32_t>& stickers, std::uint32_t)
    {
        return 4 + 4 * static_cast<std::uint64_t>(stickers.size());
    }
};

// The count, then the ids joined by "," in brackets.
inline void appendStickers(CRecordText& text, const std::vector<std::uint32_t>& stickers)
{
    text.number("", stickers.size()).raw("[");
    for (std::size_t i = 0; i < stickers.size(); ++i)
        text.number(i == 0 ? "" : ",", stickers[i]);
    text.raw("]");
}

// The entry fields follow the bounty; the stickers come last.
inline constexpr const char* kDumpOrder[] = {
    "playerId",
    "playerNick",
    "cash",
    "playerRate",
    "playerAvatar",
    "playerLevel",
    "pro",
    "proColor",
    "displayName",
    "playerCountryId",
    "bounty",
    "bntyKnockoutReward",
    "playerEntryIdx",
    "entryState",
    "leavedEntriesMask",
    "entryCnt",
    "extraEntryIdx",
    "seatIdx",
    "isSeatReserved",
    "playerName",
    "playerFamilyName",
    "lastPlayerActivity",
    "is-rabbit-hunting-purchased",
    "attributes",
};

inline constexpr auto kPlayer = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.text("playerNick", r.playerNick);
    t.money("cash", r.cash);
    t.u32("playerRate", r.playerRate);
    t.varU32("playerAvatar", r.playerAvatar);
    t.varU32("playerLevel", r.playerLevel);
    t.flag("pro", r.pro, asTrueFalse);
    t.i32("proColor", r.proColor);
    t.text("displayName", r.displayName);
    t.u32("playerCountryId", r.playerCountryId);
    t.u64AsU8("entryCnt", r.entryCnt);
    t.u64AsU8("extraEntryIdx", r.extraEntryIdx);
    t.flag("bounty", r.bounty, asTrueFalse);
    t.money("bntyKnockoutReward", r.bntyKnockoutReward);
    t.u64AsU8("playerEntryIdx", r.playerEntryIdx);
    t.charCode("entryState", r.entryState);
    t.u8("leavedEntriesMask", r.leavedEntriesMask);
    t.u64AsU8("seatIdx", r.seatIdx);
    t.flag("isSeatReserved", r.isSeatReserved, asTrueFalse);
    t.text("playerName", r.playerName);
    t.text("playerFamilyName", r.playerFamilyName);
    t.field("tag2", r, STag2Text{});
    t.text("lastPlayerActivity", r.lastPlayerActivity);
    t.flag("is-rabbit-hunting-purchased", r.isRabbitHuntingPurchased);
    t.field("stickerListSize", r.stickerList, SStickers{}, since(kTablePlayerStickersSinceVersion).keep(),
            dumpedAs(appendStickers));
    t.attributes("attributes", r, since(kAttributeBagSinceVersion).keep().dumpedAlways());
};

// The player with the chat flag.
inline constexpr auto kPlayerEx = [](auto& r, auto& t) {
    kPlayer(r, t);
    t.flag("chatDisabled", r.chatDisabled, asTrueFalse);
};

// The text between a record's opening and its " )".
inline constexpr wire::SDumpStyle kCompactDump = wire::SDumpStyle().unframed().ordered(kDumpOrder);

} // namespace Vivor::tableplayerfields
