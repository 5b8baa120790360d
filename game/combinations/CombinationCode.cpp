#include "game/combinations/CombinationCode.h"

#include "game/combinations/Combination.h"
#include "protocol/cards/CardText.h"
#include "protocol/text/CharCodeText.h"

#include <algorithm>
#include <string>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

struct SKindChar
{
    std::int32_t kind;
    char code;
};

constexpr SKindChar kKindChars[] = {
    {9, 'A'},    {8, 'B'},    {7, 'C'},    {6, 'D'},    {5, 'E'},    {4, 'F'},    {3, 'G'},    {2, 'H'},
    {1, 'I'},    {0, 'J'},    {-1, 'K'},   {-2, 'L'},   {-3, 'M'},   {-4, 'N'},   {-79, '1'},  {-86, 'Z'},
    {-87, 'Y'},  {-88, 'X'},  {-89, 'W'},  {-93, 'V'},  {-94, 'U'},  {-95, '&'},  {-96, '+'},  {-97, '#'},
    {-98, '@'},  {-99, '9'},  {-100, 'T'}, {-101, '8'}, {-102, 'S'}, {-103, 'R'}, {-104, '7'}, {-105, '6'},
    {-106, '5'}, {-107, 'Q'}, {-108, '4'}, {-109, '3'}, {-110, '2'}, {-111, 'P'},
};

// Written for every kind without a character; servers send it and stored codes
// hold it for the badeucy low.
constexpr char kOtherKindChar = '0';
constexpr std::int32_t kBadeucyLow = -112;
constexpr char kSeparator = '.';

bool isWhiteSpace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

char kindCodeChar(std::int32_t kind) noexcept
{
    for (const SKindChar& entry : kKindChars) {
        if (entry.kind == kind)
            return entry.code;
    }
    return kOtherKindChar;
}

std::int32_t kindFromCodeChar(char code) noexcept
{
    if (code == kOtherKindChar)
        return kBadeucyLow;
    for (const SKindChar& entry : kKindChars) {
        if (entry.code == code)
            return entry.kind;
    }
    return 0;
}

bool isCombinationCode(const CStringUtf8& text)
{
    if (text.size() < 6)
        return false;
    const char* bytes = text.c_str();
    return bytes[1] == kSeparator && (bytes[0] == 'J' || kindFromCodeChar(bytes[0]) != 0);
}

std::int32_t parseCombinationCode(const CStringUtf8& text, std::vector<int>& cards, std::int32_t& gameType,
                                  bool& low)
{
    const std::string whole(text.c_str(), text.size());
    cards.clear();
    gameType = game_type::kHoldem;
    low = false;
    const std::int32_t kind = whole.empty() ? 0 : kindFromCodeChar(whole[0]);
    if (whole.size() < 2)
        return kind;

    std::string word = whole.substr(2);
    const auto space = std::find_if(word.begin(), word.end(), isWhiteSpace);
    word.erase(space, word.end());

    std::string cardsText = word;
    const std::size_t separator = word.find(kSeparator);
    if (separator != std::string::npos) {
        cardsText = word.substr(0, separator);
        // A code that ends at its separator names the game type 0, as the
        // character behind the text's end reads.
        gameType = separator + 1 < word.size() ? static_cast<unsigned char>(word[separator + 1]) : 0;
        const std::size_t second = word.find(kSeparator, separator + 2);
        if (second != std::string::npos && second + 1 < word.size())
            low = word[second + 1] == 'L';
    }
    intsFromText(CStringUtf8(cardsText.c_str(), cardsText.size()), cards);
    return kind;
}

std::vector<int> cardsOfCombinationCode(const CStringUtf8& text)
{
    std::vector<int> cards;
    if (!isCombinationCode(text))
        return cards;
    std::int32_t gameType = 0;
    bool low = false;
    parseCombinationCode(text, cards, gameType, low);
    return cards;
}

CStringUtf8 CCombination::combinationCode(std::size_t extraCount) const
{
    TCards shown = displayCards();
    shown.insert(shown.end(), extraCount, cards::kEmpty);
    CStringUtf8 code(std::size_t(256));
    code.appendAnsiChar(kindCodeChar(m_kind));
    code.appendAnsiChar(kSeparator);
    code.append(intsToText(shown));
    code.appendAnsiChar(kSeparator);
    // A game type 0 is written "\0".
    appendCharCode(code, rules().gameType());
    code.appendAnsiChar(kSeparator);
    code.append(m_isLow ? "L" : "H");
    return code;
}

CCombination CCombination::fromCombinationCode(const CStringUtf8& code)
{
    if (!isCombinationCode(code))
        return CCombination();
    TCards cards;
    std::int32_t gameType = 0;
    bool low = false;
    const std::int32_t kind = parseCombinationCode(code, cards, gameType, low);
    CCombination combination(CCombinationRules::defaults(gameType));
    combination.m_isLow = low;
    combination.setCards(cards, kind);
    return combination;
}

} // namespace Vivor
