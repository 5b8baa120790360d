#include "game/text/FoldText.h"

#include <array>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kFoldTableSize = 4096;
constexpr std::uint32_t kSpace = ' ';

using TFoldTable = std::array<std::uint32_t, kFoldTableSize>;

constexpr void foldRange(TFoldTable& table, std::uint32_t first, std::uint32_t last, std::uint32_t folded)
{
    for (std::uint32_t codePoint = first; codePoint <= last; ++codePoint)
        table[codePoint] = folded;
}

constexpr TFoldTable buildFoldTable()
{
    TFoldTable table{};
    for (std::uint32_t codePoint = 0; codePoint < kFoldTableSize; ++codePoint)
        table[codePoint] = codePoint;

    // ASCII: controls and punctuation become spaces, '$' and '&' look like S,
    // the zero like O, small letters become capitals.
    foldRange(table, 1, 31, kSpace);
    foldRange(table, 33, 35, kSpace);
    foldRange(table, 37, 37, kSpace);
    foldRange(table, 39, 47, kSpace);
    foldRange(table, 58, 63, kSpace);
    foldRange(table, 91, 96, kSpace);
    foldRange(table, 123, 127, kSpace);
    table['$'] = 'S';
    table['&'] = 'S';
    table['0'] = 'O';
    for (std::uint32_t codePoint = 'a'; codePoint <= 'z'; ++codePoint)
        table[codePoint] = codePoint - ('a' - 'A');

    // Latin-1: controls and the no-break space become spaces; signs and
    // accented letters become the Latin capital they look like.
    foldRange(table, 128, 160, kSpace);
    table[161] = 'I';
    table[162] = 'C';
    table[163] = 'L';
    table[165] = 'Y';
    table[169] = 'C';
    table[170] = 'A';
    table[174] = 'R';
    foldRange(table, 192, 198, 'A');
    table[199] = 'C';
    foldRange(table, 200, 203, 'E');
    foldRange(table, 204, 207, 'I');
    table[208] = 'D';
    table[209] = 'N';
    foldRange(table, 210, 214, 'O');
    table[215] = 'X';
    table[216] = 'O';
    foldRange(table, 217, 220, 'U');
    table[221] = 'Y';
    table[223] = 'B';
    foldRange(table, 224, 230, 'A');
    table[231] = 'C';
    foldRange(table, 232, 235, 'E');
    foldRange(table, 236, 239, 'I');
    table[240] = 'D';
    table[241] = 'N';
    foldRange(table, 242, 246, 'O');
    table[248] = 'O';
    foldRange(table, 249, 252, 'U');
    table[253] = 'Y';
    table[255] = 'Y';

    // Cyrillic capitals that look like Latin letters or digits.
    table[1025] = 'E';
    table[1040] = 'A';
    table[1042] = 'B';
    table[1045] = 'E';
    table[1047] = '3';
    table[1049] = 1048;
    table[1050] = 'K';
    table[1052] = 'M';
    table[1053] = 'H';
    table[1054] = 'O';
    table[1056] = 'P';
    table[1057] = 'C';
    table[1058] = 'T';
    table[1059] = 'Y';
    table[1061] = 'X';
    table[1063] = '4';

    // Cyrillic small letters: the Latin look-alike, else their own capital.
    table[1072] = 'A';
    table[1073] = 1041;
    table[1074] = 'B';
    table[1075] = 1043;
    table[1076] = 1044;
    table[1077] = 'E';
    table[1078] = 1046;
    table[1079] = '3';
    table[1080] = 1048;
    table[1081] = 1048;
    table[1082] = 'K';
    table[1083] = 1051;
    table[1084] = 'M';
    table[1085] = 'H';
    table[1086] = 'O';
    table[1087] = 1055;
    table[1088] = 'P';
    table[1089] = 'C';
    table[1090] = 'T';
    table[1091] = 'Y';
    table[1092] = 1060;
    table[1093] = 'X';
    table[1094] = 1062;
    table[1095] = '4';
    for (std::uint32_t codePoint = 1096; codePoint <= 1103; ++codePoint)
        table[codePoint] = codePoint - 32;
    table[1105] = 'E';
    return table;
}

// Built by the compiler: ready before any code of the program runs.
constexpr TFoldTable kFoldTable = buildFoldTable();

} // namespace

std::uint32_t foldCodePoint(std::uint32_t codePoint) noexcept
{
    return codePoint < kFoldTableSize ? kFoldTable[codePoint] : codePoint;
}

CStringUtf8 foldText(const CStringUtf8& text)
{
    CStringUtf8 result(text.size());
    const char* p = text.begin();
    const char* const end = text.end();
    while (p != nullptr && p < end) {
        result.appendCodePoint(foldCodePoint(CStringUtf8::decodeChar(p)));
        p += CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
    }
    return result;
}

} // namespace Vivor
