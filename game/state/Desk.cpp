#include "game/state/Desk.h"

#include "base/errors/Exception.h"
#include "protocol/cards/CardText.h"
#include "protocol/records/FieldDumper.h"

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

// A board: its count byte, then each card as a byte. A read resizes the board
// to the count and sign-extends each byte.
struct SBoard
{
    using Value = CDesk::TCards;
    using DefaultForm = fields::SNoDefaultForm;

    static void write(CBinaryOutStream& out, const CDesk::TCards& board)
    {
        out.write(static_cast<std::uint8_t>(board.size()));
        for (int card : board)
            out.write(static_cast<std::uint8_t>(card));
    }
    static void read(CBinaryInStream& in, CDesk::TCards& board)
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
    static std::uint64_t size(const CDesk::TCards& board, std::uint32_t) { return 1 + board.size(); }
};

void appendCards(CRecordText& text, const CDesk::TCards& cards)
{
    text.raw(cardsToString(cards));
}

} // namespace

CDesk::CDesk()
{
    m_tableCards.reserve(kBoardCapacity);
    m_secondTableCards.reserve(kBoardCapacity);
}

CDesk::~CDesk() = default;

// The boards, the pot, the rake and the rabbit-hunting flag.
struct CDesk::SFields
{
    template <typename TDesk, typename TTransfer>
    void operator()(TDesk& r, TTransfer& t) const
    {
        using namespace fields;
        t.field("tableCards", r.m_tableCards, SBoard{}, label(""), dumpedAs(appendCards));
        t.field("secondTableCards", r.m_secondTableCards, SBoard{}, label(", "), dumpedAs(appendCards));
        t.money("pot", r.m_pot, label(" pot = "), asFunds(kDumpMoneyType));
        t.money("rake", r.m_rake, label(", rake = "), asFunds(kDumpMoneyType));
        t.flag("rh", r.m_rh, label(", rh = "));
    }
};

namespace {

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CDesk(").closedBy(")");

} // namespace

void CDesk::write(CBinaryOutStream& out) const
{
    // Both boards are checked first, so that a refused desk leaves nothing of
    // itself in the stream.
    checkBoardSize(m_tableCards);
    checkBoardSize(m_secondTableCards);
    wire::writeFields(*this, out, SFields{});
}

void CDesk::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, SFields{});
}

std::uint64_t CDesk::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, SFields{});
}

CStringUtf8 CDesk::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, SFields{});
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
