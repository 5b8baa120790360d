#include "core/store/ClubPurchasingRecords.h"

namespace Vivor::cc {

bool isTableGoodsLetter(char letter)
{
    switch (letter) {
    case 'I':
    case 'K':
    case 'O':
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
    case 'T':
    case 'V':
        return true;
    default:
        return false;
    }
}

int CClubPurchasingProduct::category() const
{
    if (m_type.empty())
        return 0;
    const char letter = m_type.c_str()[0];
    if (letter == 'M')
        return 1;
    if (letter == 'L')
        return 3;
    return isTableGoodsLetter(letter) ? 2 : 0;
}

} // namespace Vivor::cc
