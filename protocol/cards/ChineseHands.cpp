// The Chinese-poker layout of a card set: three hands at the front (front,
// middle, back) and the leaved cards behind them.

#include "protocol/cards/CardsSet.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "protocol/cards/CardOrderings.h"

#include <algorithm>
#include <stdexcept>

namespace Vivor {

namespace {

constexpr std::size_t kHandCount = 3;

void checkHand(std::size_t hand)
{
    if (hand >= kHandCount)
        throw std::out_of_range("CCardsSet: no such Chinese hand");
}

} // namespace

std::uint64_t CCardsSet::chineseHandsCardsCount() const noexcept
{
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < m_groups.size() && i < kHandCount; ++i)
        count += m_groups[i];
    return count;
}

void CCardsSet::setChineseHandSize(std::size_t hand, std::uint64_t size)
{
    checkHand(hand);
    setGroupsMode(kChineseHands);
    m_groups[hand] = size;
}

CCardsSet::TCards CCardsSet::leavedCards() const
{
    const std::uint64_t inHands = chineseHandsCardsCount();
    if (inHands > m_cards.size())
        throw std::length_error("CCardsSet::leavedCards: the hands hold more cards than the set");
    return TCards(m_cards.begin() + static_cast<std::ptrdiff_t>(inHands), m_cards.end());
}

void CCardsSet::moveCardToChineseHand(std::size_t index, std::size_t hand)
{
    checkHand(hand);
    setGroupsMode(kChineseHands);
    const int card = m_cards.at(index);
    removeCard(index);
    // Behind the last card of the hand as the hands now stand; the position
    // cannot pass the end unless the hands claim more cards than there are.
    std::uint64_t position = 0;
    for (std::size_t i = 0; i <= hand; ++i)
        position += m_groups[i];
    position = std::min<std::uint64_t>(position, m_cards.size());
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(position), card);
    ++m_groups[hand];
}

void CCardsSet::moveCardToLeaved(std::size_t index)
{
    setGroupsMode(kChineseHands);
    const int card = m_cards.at(index);
    removeCard(index);
    m_cards.push_back(card);
}

void CCardsSet::moveChineseHandCardToLeaved(std::size_t position, std::size_t hand)
{
    checkHand(hand);
    setGroupsMode(kChineseHands);
    std::uint64_t index = position;
    for (std::size_t i = 0; i < hand; ++i)
        index += m_groups[i];
    moveCardToLeaved(static_cast<std::size_t>(index));
}

void CCardsSet::splitCardsToChineseHands(const TIndexes& front, const TIndexes& middle, const TIndexes& back)
{
    const TIndexes* lists[kHandCount] = {&front, &middle, &back};
    TCards arranged;
    arranged.reserve(m_cards.size());
    for (std::size_t hand = 0; hand < kHandCount; ++hand) {
        const auto handStart = static_cast<std::ptrdiff_t>(arranged.size());
        // Cards already in the hand stay in it.
        if (m_groups.size() > hand) {
            const TCards held = groupCards(hand);
            arranged.insert(arranged.end(), held.begin(), held.end());
        }
        for (std::uint64_t index : *lists[hand])
            arranged.push_back(m_cards.at(static_cast<std::size_t>(index)));
        std::sort(arranged.begin() + handStart, arranged.end(), isHigherCardCode);
    }
    for (int card : m_cards) {
        if (std::find(arranged.begin(), arranged.end(), card) == arranged.end())
            arranged.push_back(card);
    }
    if (arranged.size() != m_cards.size())
        throw qal::base::ELogicError(qal::base::formatText(
            "CCardsSet::splitCardsToChineseHands invalid new cards amount: new=%1, prev=%2",
            static_cast<unsigned long long>(arranged.size()), static_cast<unsigned long long>(m_cards.size())));

    setGroupsMode(kChineseHands);
    for (std::size_t hand = 0; hand < kHandCount; ++hand)
        m_groups[hand] += lists[hand]->size();
    m_cards.swap(arranged);
}

} // namespace Vivor
