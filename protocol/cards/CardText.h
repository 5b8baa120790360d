#pragma once

// Text forms of cards: the short text of one card ("As", "10h", "Joker",
// "##"), the value and suit names, the compact list form "As;10h;##", the
// brace and bracket forms of plain card lists and the numeric form of a set
// ("51;34;-1-2": the codes, then "-" and each group size).

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// Value and suit of a card code.
constexpr int cardValue(int card) noexcept { return card >> 2; }
constexpr int cardSuit(int card) noexcept { return card & 3; }

// "2" to "10", "J", "Q", "K", "A", "Joker" for the values 0 to 13; empty otherwise.
qal::base::CStringUtf8 cardValueName(int value);
// "clubs", "diamonds", "hearts", "spades"; empty otherwise.
qal::base::CStringUtf8 cardSuitName(int suit);
// "c", "d", "h", "s"; empty otherwise.
qal::base::CStringUtf8 cardSuitLetter(int suit);
// "Deuce" to "Ace"; empty otherwise (the joker has none).
qal::base::CStringUtf8 cardValueLongName(int value);
// "Deuces" to "Aces" ("Sixes"); empty when there is no long name.
qal::base::CStringUtf8 cardValuePluralName(int value);
// The value whose text this is ("T" also gives 8), or -1; "Joker" is refused.
int cardValueFromName(const qal::base::CStringUtf8& name);
// The suit whose letter this is, or -1.
int cardSuitFromLetter(const qal::base::CStringUtf8& letter);

// "##" for a hidden card, "**" when masked, "Joker" for the codes 52 to 55,
// else the value text and the suit letter; a code that is no card shows only
// the suit letter of its two low bits.
qal::base::CStringUtf8 encodeCard(int card, bool masked = false);
// The code of a card text, trimmed first ("Th" and "10h" both give 34).
// Throws qal::base::ELogicError with "Decode card error" (empty text),
// "Decode card suit error" or "Decode card value error"; the suit is tested first.
int decodeCard(const qal::base::CStringUtf8& text);

// The card texts joined by ";".
qal::base::CStringUtf8 encodeCards(const std::vector<int>& cards);
// Empties the set and appends the cards of the compact list form: tokens end at
// ";", spaces are dropped, empty tokens skipped. A token that does not decode
// throws its decodeCard error; the cards before it stay.
void decodeCardsSet(const qal::base::CStringUtf8& text, CCardsSet& set);
// "{As 10h ##}".
qal::base::CStringUtf8 cardsToString(const std::vector<int>& cards);
// "[As 10h ##]".
qal::base::CStringUtf8 cardsToBracketString(const std::vector<int>& cards);

// The numeric form of a set and its reader; the reader never throws and keeps
// what it read before the text stopped making sense.
qal::base::CStringUtf8 cardsSetToNumbers(const CCardsSet& set);
void cardsSetFromNumbers(const qal::base::CStringUtf8& text, CCardsSet& set);

// Integers joined by ";"; the reader takes an integer, one separator character
// of any kind, and so on until a read fails.
qal::base::CStringUtf8 intsToText(const std::vector<int>& values);
void intsFromText(const qal::base::CStringUtf8& text, std::vector<int>& values);
// Zero-based indexes written one-based: {0, 4} gives "1;5", and back.
qal::base::CStringUtf8 indexesToText(const std::vector<std::uint64_t>& indexes);
void indexesFromText(const qal::base::CStringUtf8& text, std::vector<std::uint64_t>& indexes);

} // namespace Vivor
