#pragma once

// The centre of a table in the client game state: the board cards (a second
// board where the board is run twice), the pot and the rake.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CDesk : public ISerializable
{
public:
    using TCards = std::vector<int>;

    CDesk();
    CDesk(const CDesk&) = default;
    CDesk& operator=(const CDesk&) = default;
    ~CDesk() override;

    // Each board as a one-byte count and one signed byte per card, then the
    // pot and the rake as money and the flag as one byte; the same at every
    // version. A board of more than 255 cards cannot travel: write throws
    // qal::base::ELogicError "vector size too long" before writing anything.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CDesk({As Kd 2c}, {} pot = 150, rake = 5, rh = 0)".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Throws qal::base::ELogicError for a negative amount; the pot then stays.
    void addFundsToPot(long long funds);
    // Throws qal::base::ELogicError for a negative amount or more than the pot.
    void moveFundsFromPot(long long funds);
    // Throws qal::base::ELogicError for more than the pot.
    void moveFundsFromPotToRake(long long funds);
    void addFundsToRake(long long funds);

    void addTableCard(int card);
    void addSecondTableCard(int card);
    // The second board for index 1, the first board for any other index.
    const TCards& tableCards(int index = 0) const noexcept;
    bool hasSecondTableCards() const noexcept { return !m_secondTableCards.empty(); }

    long long pot() const noexcept { return m_pot; }
    long long rake() const noexcept { return m_rake; }
    bool rh() const noexcept { return m_rh; }

    // Empties both boards, the pot and the rake; the flag stays.
    void clear();
    // Empties both boards only.
    void clearTableCards();
    // The pot becomes 0; the rake stays.
    void clearPot();

    bool operator==(const CDesk& other) const;
    bool operator!=(const CDesk& other) const { return !(*this == other); }

private:
    // The desk's field list (see FieldTransfer.h).
    struct SFields;

    TCards m_tableCards;
    TCards m_secondTableCards;
    long long m_pot = 0;
    long long m_rake = 0;
    bool m_rh = false;
};

} // namespace Vivor
