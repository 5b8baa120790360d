#pragma once

// Card lists written the way a reader checks them: "As Kd 10h", with "-" for
// an empty slot.

#include "game/combinations/Combination.h"
#include "protocol/cards/CardText.h"

#include <sstream>
#include <string>
#include <vector>

namespace handtest {

inline std::vector<int> cards(const std::string& text)
{
    std::vector<int> list;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        list.push_back(token == "-" ? -1 : Vivor::decodeCard(qal::base::CStringUtf8(token.c_str())));
    return list;
}

template <typename List>
std::string text(const List& list)
{
    std::string joined;
    for (int card : list) {
        if (!joined.empty())
            joined += ' ';
        joined += card == -1 ? std::string("-") : std::string(Vivor::encodeCard(card).c_str());
    }
    return joined;
}

// The sign of a three-way comparison's result: -1, 0 or 1.
inline int sign(int value)
{
    return (value > 0) - (value < 0);
}

inline std::string slots(const Vivor::CCombination& combination)
{
    return text(combination.combinationCards());
}

} // namespace handtest
