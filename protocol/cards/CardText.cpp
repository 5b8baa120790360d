#include "protocol/cards/CardText.h"

#include "base/errors/Exception.h"

#include <sstream>
#include <string>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kValueTexts[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "Joker"};
constexpr const char* kValueLongNames[] = {"Deuce", "Three", "Four", "Five", "Six",  "Seven", "Eight",
                                           "Nine",  "Ten",   "Jack", "Queen", "King", "Ace"};
constexpr const char* kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};
constexpr const char* kSuitLetters[] = {"c", "d", "h", "s"};

constexpr int kAceValue = 12;
constexpr int kJokerValue = 13;
constexpr int kTenValue = 8;

template <std::size_t N>
CStringUtf8 tableText(const char* const (&table)[N], int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return CStringUtf8();
    return CStringUtf8(table[index]);
}

template <typename TList>
CStringUtf8 joinedCardTexts(const TList& cards, const char* separator)
{
    CStringUtf8 text;
    bool first = true;
    for (int card : cards) {
        if (!first)
            text.append(separator);
        first = false;
        text.append(encodeCard(card, false));
    }
    return text;
}

std::istringstream numberReader(const CStringUtf8& text)
{
    return std::istringstream(std::string(text.c_str(), text.size()));
}

} // namespace

CStringUtf8 cardValueName(int value)
{
    return tableText(kValueTexts, value);
}

CStringUtf8 cardSuitName(int suit)
{
    return tableText(kSuitNames, suit);
}

CStringUtf8 cardSuitLetter(int suit)
{
    return tableText(kSuitLetters, suit);
}

CStringUtf8 cardValueLongName(int value)
{
    return tableText(kValueLongNames, value);
}

CStringUtf8 cardValuePluralName(int value)
{
    CStringUtf8 name = cardValueLongName(value);
    if (!name.empty())
        name.append(value == 4 ? "es" : "s");
    return name;
}

int cardValueFromName(const CStringUtf8& name)
{
    if (name == "T")
        return kTenValue;
    for (int value = 0; value <= kAceValue; ++value) {
        if (name == kValueTexts[value])
            return value;
    }
    return -1;
}

int cardSuitFromLetter(const CStringUtf8& letter)
{
    for (int suit = 0; suit < 4; ++suit) {
        if (letter == kSuitLetters[suit])
            return suit;
    }
    return -1;
}

CStringUtf8 encodeCard(int card, bool masked)
{
    if (card == kHiddenCard)
        return CStringUtf8("##");
    if (masked)
        return CStringUtf8("**");
    const int value = cardValue(card);
    if (value == kJokerValue)
        return CStringUtf8(kValueTexts[kJokerValue]);
    CStringUtf8 text = value >= 0 && value < kJokerValue ? CStringUtf8(kValueTexts[value]) : CStringUtf8();
    text.append(kSuitLetters[cardSuit(card)]);
    return text;
}

int decodeCard(const CStringUtf8& text)
{
    const CStringUtf8 trimmed = text.trim();
    if (trimmed.empty())
        throw qal::base::ELogicError("Decode card error");
    if (trimmed == "##")
        return kHiddenCard;
    if (trimmed == "Joker")
        return kJokerCard;
    const std::size_t length = trimmed.length();
    const int suit = cardSuitFromLetter(trimmed.right(1));
    if (suit < 0)
        throw qal::base::ELogicError("Decode card suit error");
    const int value = cardValueFromName(trimmed.substr(std::size_t(0), length - 1));
    if (value < 0)
        throw qal::base::ELogicError("Decode card value error");
    return value * 4 + suit;
}

CStringUtf8 encodeCards(const std::vector<int>& cards)
{
    return joinedCardTexts(cards, ";");
}

void decodeCardsSet(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    CStringUtf8 token;
    auto endToken = [&]() {
        if (!token.empty())
            set.addCard(decodeCard(token));
        token.clear();
    };
    for (const char* p = text.begin(); p != nullptr && p < text.end(); p = CStringUtf8::nextChar(p)) {
        if (*p == ';')
            endToken();
        else if (*p != ' ')
            token.appendChar(p);
    }
    endToken();
}

CStringUtf8 cardsToString(const std::vector<int>& cards)
{
    CStringUtf8 text("{");
    text.append(joinedCardTexts(cards, " "));
    text.append("}");
    return text;
}

CStringUtf8 cardsToBracketString(const std::vector<int>& cards)
{
    return cardsToString(cards).replace('{', '[').replace('}', ']');
}

CStringUtf8 cardsSetToNumbers(const CCardsSet& set)
{
    CStringUtf8 text = intsToText(set.cards());
    for (std::uint64_t size : set.groups()) {
        text.append("-");
        text.append(CStringUtf8::fromUInt64(size));
    }
    return text;
}

void cardsSetFromNumbers(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    std::istringstream in = numberReader(text);
    int card = 0;
    char separator = 0;
    while (in >> card) {
        set.addCard(card);
        if (!(in >> separator))
            return;
        if (separator != '-')
            continue;
        // A "-" straight after a card's digits starts the group sizes; nothing
        // but further group sizes may follow.
        for (;;) {
            std::uint64_t size = 0;
            if (!(in >> size))
                return;
            set.appendGroup(size);
            if (!(in >> separator) || separator != '-')
                return;
        }
    }
}

CStringUtf8 intsToText(const std::vector<int>& values)
{
    CStringUtf8 text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            text.append(";");
        text.append(CStringUtf8::fromInt32(values[i]));
    }
    return text;
}

void intsFromText(const CStringUtf8& text, std::vector<int>& values)
{
    values.clear();
    std::istringstream in = numberReader(text);
    int value = 0;
    char separator = 0;
    while (in >> value) {
        values.push_back(value);
        if (!(in >> separator))
            return;
    }
}

CStringUtf8 indexesToText(const std::vector<std::uint64_t>& indexes)
{
    CStringUtf8 text;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (i != 0)
            text.append(";");
        text.append(CStringUtf8::fromUInt64(indexes[i] + 1));
    }
    return text;
}

void indexesFromText(const CStringUtf8& text, std::vector<std::uint64_t>& indexes)
{
    std::vector<int> values;
    intsFromText(text, values);
    indexes.clear();
    for (int value : values)
        indexes.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(value) - 1));
}

} // namespace Vivor
