#pragma once

// An ordered list of card codes with an optional division of its front into
// groups (Chinese-poker hands, rummy melds). A card code is value * 4 + suit
// (values 0 deuce to 12 ace, 13 the joker; suits 0 clubs, 1 diamonds,
// 2 hearts, 3 spades); -1 is a card that exists but is not shown.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

constexpr int kHiddenCard = -1;
constexpr int kJokerCard = 52;

class CCardsSet : public ISerializable
{
public:
    using TCards = std::vector<int>;
    using TGroups = std::vector<std::uint64_t>;

    // How the groups are used.
    enum EGroupsMode : int { kNoGroups = 0, kChineseHands = 1, kFreeGroups = 2 };

    CCardsSet() = default;
    explicit CCardsSet(const TCards& cards);

    // The card count in one byte, each card as a signed byte, the group count
    // in one byte, each group size as one byte. The mode does not travel.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CCardsSet( {As 10h})".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Cards. setCards and clear drop the groups but keep the mode.
    const TCards& cards() const noexcept { return m_cards; }
    std::size_t cardCount() const noexcept { return m_cards.size(); }
    bool empty() const noexcept { return m_cards.empty(); }
    void setCards(const TCards& cards);
    void clear() noexcept;
    void addCard(int card);
    // Cuts from the end or appends copies of the card; groups unchanged.
    void resize(std::size_t count, int card);
    // Inserts copies of the card before the position; the group holding that
    // position grows. A position past the end throws std::out_of_range.
    void insertCards(std::size_t position, std::size_t count, int card);
    // Erases the card; the group holding it shrinks. A bad index throws
    // std::out_of_range.
    void removeCard(std::size_t index);
    // Drops the last card (nothing on an empty set); when the groups now claim
    // more cards than there are, the last non-empty group shrinks.
    void removeLastCard();
    bool contains(int card) const;
    // The first position of the card, or the card count when it is absent.
    std::size_t indexOf(int card) const;
    // This set's cards, in this order and with repetitions, that occur in cards.
    TCards cardsFoundIn(const TCards& cards) const;

    // Groups: consecutive runs at the front of the cards; cards behind the
    // last group are ungrouped.
    int groupsMode() const noexcept { return m_groupsMode; }
    const TGroups& groups() const noexcept { return m_groups; }
    std::size_t groupCount() const noexcept { return m_groups.size(); }
    // Throws std::out_of_range for an index at or beyond the group count.
    std::uint64_t groupSizeAt(std::size_t index) const;
    // 0 for an index that is negative or at or beyond the group count.
    std::uint64_t groupSize(int index) const noexcept;
    std::uint64_t groupedCardsCount() const noexcept;
    // The cards of the group, stopping at the end of the cards; empty for an
    // index at or beyond the group count.
    TCards groupCards(std::size_t index) const;
    // Free groups (mode 2) with these sizes.
    void setGroups(const TGroups& sizes);
    // Free groups (mode 2), one size replaced; a bad index throws std::out_of_range.
    void setGroupSizeAt(std::size_t index, std::uint64_t size);
    void appendGroup(std::uint64_t size);
    // Mode 1 makes the group list exactly three long, mode 0 empties it.
    void setGroupsMode(int mode);
    // Regroups the cards: each entry is a card index, a negative entry starts a
    // new group; cards not named form a last group. Throws ELogicError for an
    // index out of range or one given twice, the cards then unchanged.
    void setGroupsByIndexes(const std::vector<int>& entries);
    // One to three groups holding at least one card between them (the mode is
    // not consulted).
    bool hasChineseHands() const noexcept;

    // Chinese-poker hands (ChineseHands.cpp): group 0 is the front hand, 1 the
    // middle and 2 the back hand; the cards behind them are the leaved cards.
    // Every change first switches to mode 1 with exactly three groups. Hand
    // numbers beyond 2 throw std::out_of_range.
    using TIndexes = std::vector<std::uint64_t>;
    // The sizes of the first three groups added up.
    std::uint64_t chineseHandsCardsCount() const noexcept;
    void setChineseHandSize(std::size_t hand, std::uint64_t size);
    // The cards behind the hands; std::length_error when the hands claim more
    // cards than there are.
    TCards leavedCards() const;
    // Moves the card to the end of the hand; a bad index throws std::out_of_range.
    void moveCardToChineseHand(std::size_t index, std::size_t hand);
    // Moves the card to the end of the set; a bad index throws std::out_of_range.
    void moveCardToLeaved(std::size_t index);
    void moveChineseHandCardToLeaved(std::size_t position, std::size_t hand);
    // Adds the cards at the indexes to the three hands (each hand sorted by
    // descending code); the other cards follow as leaved cards. Throws
    // ELogicError, the set unchanged, when an index is given twice, names a
    // card already in a hand, or a code occurs twice.
    void splitCardsToChineseHands(const TIndexes& front, const TIndexes& middle, const TIndexes& back);

    // Cards and group sizes; the mode is not compared.
    bool operator==(const CCardsSet& other) const;
    bool operator!=(const CCardsSet& other) const { return !(*this == other); }

private:
    // The record's field list (see FieldTransfer.h).
    struct SFields;

    // The index of the first group whose running total of sizes exceeds the
    // position, or the group count when the position is behind the groups.
    std::size_t groupHolding(std::size_t position) const noexcept;

    TCards m_cards;
    int m_groupsMode = kNoGroups;
    TGroups m_groups;
};

// The brace form: "{Ah Kd 2c}", with the hand sizes " (f=1 m=2 b=0)" or the
// group sizes " (3 3 2 1 )" before the closing brace.
qal::base::CStringUtf8 cardsSetToString(const CCardsSet& set);

} // namespace Vivor
