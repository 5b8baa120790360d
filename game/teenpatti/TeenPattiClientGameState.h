#pragma once

// The game state of a teen patti table: the base state with a table state of
// its own, the seat of the side show and the current bet; like the poker state
// it carries the acting seat's betting limits. Its animation steps are the
// base's.

#include "base/strings/StringUtf8.h"
#include "game/state/ClientGameStateBase.h"

#include <cstdint>
#include <memory>

namespace Vivor {

// The protocol version from which the betting limits travel.
constexpr std::uint32_t kTeenPattiBetLimitsSinceVersion = 340;

class CTeenPattiClientGameState : public CClientGameStateBase
{
public:
    CTeenPattiClientGameState();
    explicit CTeenPattiClientGameState(std::size_t seatCount);
    CTeenPattiClientGameState(const CTeenPattiClientGameState&) = default;
    CTeenPattiClientGameState& operator=(const CTeenPattiClientGameState&) = default;
    ~CTeenPattiClientGameState() override;

    std::unique_ptr<CClientGameStateBase> clone() const override;

    // The base part, the table state byte, the side-show seat's low 32 bits as
    // a varuint, the current bet as money and, from version 340, the betting
    // limits (read as 0 below it).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    // "skipBase" reads this class's members and the betting limits only, then
    // stamps the receipt time; any other option reads all.
    void readWithOptions(CBinaryInStream& in, const qal::base::CStringUtf8& options) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The teen patti table state, separate from the base part's.
    std::int32_t tableState = 0;
    // 255: no side show.
    std::uint64_t sideShowIdx = kNoSeat;
    long long currentBet = 0;

private:
    // This class's members after the base part, and the log text (see
    // game/state/StateFields.h).
    struct SOwnFields;
};

} // namespace Vivor
