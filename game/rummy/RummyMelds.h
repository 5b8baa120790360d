#pragma once

// How a rummy hand is judged under the table's wild joker: which cards act as
// jokers, which meld a group of cards forms and how many penalty points
// (deadwood) a grouped hand carries. The rummy table drawing labels each group
// by its meld kind and shows the hand's points; the table window refuses a
// wild joker taken from the open deck with isRummyWildCard.

#include "protocol/cards/CardsSet.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor {

// The kind of meld a group of cards forms.
enum ERummyMeldKind : int {
    kRummyNoMeld = 0,
    kRummyPureSequence = 1,
    // A sequence whose gaps are filled by jokers.
    kRummyImpureSequence = 2,
    kRummySet = 3,
};

// A hand never carries more penalty points than this.
constexpr int kRummyMaxHandPoints = 80;

// Points per card value: the face value for 2 to 9, 10 for the ten, the court
// cards and the ace, 0 for a printed joker (value 13).
const std::map<int, int>& rummyCardPoints();

// The card is a wild card: its value is the wild joker's, or it is an ace
// while the wild joker is a printed joker. Nothing is wild without a wild
// joker (-1).
bool isRummyWildCard(int card, int wildJoker);
// A printed joker, or a wild card.
bool isRummyJoker(int card, int wildJoker);

// Sorting order of card codes by value; with acesLow an ace sorts below the 2.
// Cards of equal rank are in no particular order.
bool rummyCardOrder(int first, int second, bool acesLow);

// The meld kind (ERummyMeldKind) of one group of cards. A sequence does not
// run on from the ace to the 2.
int rummyMeldKind(const std::vector<std::int32_t>& cards, int wildJoker);

// The penalty points of a grouped hand, 0 to 80. Cards behind the last group
// do not count. A face-down card (-1) scores nothing; another code without a
// value in rummyCardPoints throws std::out_of_range.
int rummyHandPoints(const CCardsSet& hand, int wildJoker);

} // namespace Vivor
