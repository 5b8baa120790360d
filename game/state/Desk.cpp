#include "game/state/Desk.h"

#include "base/errors/Exception.h"
#include "protocol/cards/CardText.h"
#include "protocol/money/FundsText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// A board's count travels in one byte.
constexpr std::size_t kMaxBoardCards = 255;
constexpr std::size_t kBoardCapacity = 5;
// Amounts in desk dumps: no currency.
constexpr std::int32_t kDumpMoneyType = -1;

void checkBoardSize(const CDesk::TCards& board)
{
    if (board.size() > kMaxBoardCards)
        throw qal::base::ELogicError("vector size too long");
}

void writeBoard(CBinaryOutStream& out, const CDesk::TCards& board)
{
    out.write(static_cast<std::uint8_t>(board.size()));
    for (int card : board)
        out.write(static_cast<std::uint8_t>(card));
}

void readBoard(CBinaryInStream& in, CDesk::TCards& board)
{
    std::uint8_t count = 0;
    in.read(count);
    board.resize(count);
    for (int& card : board) {
        std::uint8_t byte = static_cast<std::uint8_t>(card);
        in.read(byte);
        card = static_cast<signed char>(byte);
    }
}

CStringUtf8 moneyText(long long amount)
{
    return formatFunds(amount, kDumpMoneyType, true, true, false, '_');
}

} // namespace

CDesk::CDesk()
{
    m_tableCards.reserve(kBoardCapacity);
    m_secondTableCards.reserve(kBoardCapacity);
}

CDesk::~CDesk() = default;

void CDesk::write(CBinaryOutStream& out) const
{
    // Both boards are checked first, so that a refused desk leaves nothing of
    // itself in the stream.
    checkBoardSize(m_tableCards);
    checkBoardSize(m_secondTableCards);
    writeBoard(out, m_tableCards);
    writeBoard(out, m_secondTableCards);
    wire::money().write(out, m_pot);
    wire::money().write(out, m_rake);
    wire::flag().write(out, m_rh);
}

void CDesk::read(CBinaryInStream& in)
{
    readBoard(in, m_tableCards);
    readBoard(in, m_secondTableCards);
    wire::money().read(in, m_pot);
    wire::money().read(in, m_rake);
    wire::flag().read(in, m_rh);
}

std::uint64_t CDesk::serializedSize(std::uint32_t /*version*/) const
{
    return 1 + m_tableCards.size() + 1 + m_secondTableCards.size() + wire::money().size(m_pot) +
        wire::money().size(m_rake) + 1;
}

CStringUtf8 CDesk::dump(std::uint32_t /*version*/) const
{
    CStringUtf8 text(std::size_t(128));
    text.append("CDesk(");
    text.append(cardsToString(m_tableCards));
    text.append(", ");
    text.append(cardsToString(m_secondTableCards));
    text.append(" pot = ");
    text.append(moneyText(m_pot));
    text.append(", rake = ");
    text.append(moneyText(m_rake));
    text.append(", rh = ");
    text.append(m_rh ? "1" : "0");
    text.append(")");
    return text;
}

void CDesk::addFundsToPot(long long funds)
{
    if (funds < 0)
        throw qal::base::ELogicError("CDesk::addFundsToPot funds < 0");
    m_pot += funds;
}

void CDesk::moveFundsFromPot(long long funds)
{
    if (funds < 0)
        throw qal::base::ELogicError("CDesk::moveFundsFromPot funds < 0");
    if (funds > m_pot)
        throw qal::base::ELogicError("CDesk::moveFundsFromPot funds > m_pot");
    m_pot -= funds;
}

void CDesk::moveFundsFromPotToRake(long long funds)
{
    if (funds > m_pot)
        throw qal::base::ELogicError("CDesk::moveFundsFromPotToRake funds > m_pot");
    m_pot -= funds;
    m_rake += funds;
}

void CDesk::addFundsToRake(long long funds)
{
    m_rake += funds;
}

void CDesk::addTableCard(int card)
{
    m_tableCards.push_back(card);
}

void CDesk::addSecondTableCard(int card)
{
    m_secondTableCards.push_back(card);
}

const CDesk::TCards& CDesk::tableCards(int index) const noexcept
{
    return index == 1 ? m_secondTableCards : m_tableCards;
}

void CDesk::clear()
{
    m_tableCards.clear();
    m_secondTableCards.clear();
    m_pot = 0;
    m_rake = 0;
}

bool CDesk::operator==(const CDesk& other) const
{
    return m_tableCards == other.m_tableCards && m_secondTableCards == other.m_secondTableCards &&
        m_pot == other.m_pot && m_rake == other.m_rake && m_rh == other.m_rh;
}

} // namespace Vivor
