#pragma once

// The game state of a Big2 table (Big2 and Big2 pool): the base state with a
// table state of its own, the seat that played last, the combinations the
// player may play, the hand's place in its batch and the results of the
// batch's hands. Its animation steps are the base's.

#include "base/strings/StringUtf8.h"
#include "game/big2/Big2HandResults.h"
#include "game/combinations/Combination.h"
#include "game/state/ClientGameStateBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {

// The protocol versions from which the batch numbers, and then the whole hand
// results (in place of the last hand's seat funds), travel.
constexpr std::uint32_t kBig2BatchSinceVersion = 341;
constexpr std::uint32_t kBig2HandResultsSinceVersion = 344;

class CBig2ClientGameState : public CClientGameStateBase
{
public:
    using TCombinations = std::vector<CCombination>;
    using THandResults = std::vector<CBig2HandResults>;

    CBig2ClientGameState();
    explicit CBig2ClientGameState(std::size_t seatCount);
    CBig2ClientGameState(const CBig2ClientGameState&) = default;
    CBig2ClientGameState& operator=(const CBig2ClientGameState&) = default;
    ~CBig2ClientGameState() override;

    std::unique_ptr<CClientGameStateBase> clone() const override;

    // The base part, then the Big2 members. Below version 344 only the seat
    // funds of the last hand result travel, and they read back as one result
    // of hand number 0; below 341 the batch numbers do not travel.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    // "skipBase" reads the Big2 members only; any other option reads all.
    void readWithOptions(CBinaryInStream& in, const qal::base::CStringUtf8& options) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The Big2 table state, separate from the base part's.
    std::int32_t tableState = 0;
    std::uint64_t lastPlayedIdx = kNoSeat;
    TCombinations possibleCombinations;
    std::uint32_t batchHandCount = 0;
    std::uint32_t batchHandNumber = 0;
    THandResults handResults;

private:
    // This class's members after the base part, and the log text (see
    // game/state/StateFields.h).
    struct SOwnFields;
};

} // namespace Vivor
