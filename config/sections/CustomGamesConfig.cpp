#include "config/sections/CustomGamesConfig.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/PropertyElements.h"
#include "config/sections/SectionValues.h"
#include "game/rules/GameParameters.h"
#include "game/text/ValueTextConverters.h"
#include "protocol/cards/CardText.h"
#include "protocol/cards/CardsSet.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;
using qal::base::ELogicError;
using qal::base::formatText;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

using TCount = std::uint64_t CCustomGamesConfig::GameInfo::*;

struct SCountField
{
    const char* name;
    TCount field;
};

using GI = CCustomGamesConfig::GameInfo;

// The eleven counts, in the order they are read and written.
constexpr SCountField kCounts[] = {
    {"minPlayersToStart", &GI::minPlayersToStart},
    {"cardsOnTable", &GI::cardsOnTable},
    {"cardsOnTableFirst", &GI::cardsOnTableFirst},
    {"cardsOnTablePreflop", &GI::cardsOnTablePreflop},
    {"cardsFromTableInCombination", &GI::cardsFromTableInCombination},
    {"cardsOnHand", &GI::cardsOnHand},
    {"cardsOnHandFirst", &GI::cardsOnHandFirst},
    {"cardsOnHandExtra", &GI::cardsOnHandExtra},
    {"cardsFromHandInCombination", &GI::cardsFromHandInCombination},
    {"maxCardsToDraw", &GI::maxCardsToDraw},
    {"numberOfDrawRounds", &GI::numberOfDrawRounds},
};

CCustomGamesConfig::TOrder toHashOrder(const CGameParameters::TOrder& order)
{
    return CCustomGamesConfig::TOrder(order.begin(), order.end());
}

CGameParameters::TOrder toSortedOrder(const CCustomGamesConfig::TOrder& order)
{
    return CGameParameters::TOrder(order.begin(), order.end());
}

// The values of an order, by ascending position.
std::vector<std::int32_t> valuesByPosition(const CCustomGamesConfig::TOrder& order)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> byPosition;
    for (const auto& entry : order)
        byPosition.emplace_back(entry.second, entry.first);
    std::sort(byPosition.begin(), byPosition.end());
    std::vector<std::int32_t> values;
    for (const auto& entry : byPosition)
        values.push_back(entry.second);
    return values;
}

CCustomGamesConfig::TOrder orderFromList(const std::vector<std::int32_t>& values)
{
    CCustomGamesConfig::TOrder order;
    for (std::size_t i = 0; i < values.size(); ++i)
        order[values[i]] = static_cast<std::int32_t>(i);
    return order;
}

std::int32_t readLowerCard(const CStringUtf8& name, const CStringUtf8& text)
{
    CCardsSet cards;
    try {
        decodeCardsSet(text, cards);
    } catch (const ELogicError&) {
        cards.clear();
    }
    if (cards.cardCount() != 1)
        throw ELogicError(
            formatText("Invalid format lowerCardInDeck, must be one card: name=%1, value=%2", name, text));
    return cards.cards().front();
}

void checkGame(const GI& g)
{
    using U = unsigned long long;
    const CStringUtf8& n = g.name;
    if (g.minPlayersToStart < 2)
        throw ELogicError(formatText("Invalid value minPlayersToStart, must be greater or equal 2: name=%1, value=%2",
                                     n, U(g.minPlayersToStart)));
    if (g.cardsOnTableFirst > g.cardsOnTable)
        throw ELogicError(
            formatText("Invalid value cardsOnTableFirst, must be less or equal cardsOnTable: name=%1, value=%2", n,
                       U(g.cardsOnTableFirst)));
    if (g.cardsOnTablePreflop > g.cardsOnTableFirst)
        throw ELogicError(
            formatText("Invalid value cardsOnTablePreflop, must be less or equal cardsOnTableFirst: name=%1, value=%2",
                       n, U(g.cardsOnTablePreflop)));
    if (g.cardsFromTableInCombination > g.cardsOnTable)
        throw ELogicError(formatText(
            "Invalid value cardsFromTableInCombination, must be less or equal cardsOnTable: name=%1, value=%2", n,
            U(g.cardsFromTableInCombination)));
    if (g.cardsOnHand == 0)
        throw ELogicError(
            formatText("Invalid value cardsOnHand, must be greater 1: name=%1, value=%2", n, U(g.cardsOnHand)));
    if (g.cardsOnHandFirst == 0)
        throw ELogicError(formatText("Invalid value cardsOnHandFirst, must be greater 1: name=%1, value=%2", n,
                                     U(g.cardsOnHandFirst)));
    if (g.cardsOnHandExtra != 0 && g.cardsOnHand + g.cardsOnHandExtra != g.cardsOnHandFirst)
        throw ELogicError(formatText("Invalid value cardsOnHandExtra, must be equal cardsOnHandFirst-cardsOnHand: "
                                     "name=%1, cardsOnHandExtra=%2, cardsOnHand=%3, cardsOnHandFirst=%4",
                                     n, U(g.cardsOnHandExtra), U(g.cardsOnHand), U(g.cardsOnHandFirst)));
    if (g.cardsFromHandInCombination == 0)
        throw ELogicError(formatText("Invalid value cardsFromHandInCombination, must be greater 1: name=%1, value=%2",
                                     n, U(g.cardsFromHandInCombination)));
    if (g.cardsFromHandInCombination > g.cardsOnHand)
        throw ELogicError(
            formatText("Invalid value cardsFromHandInCombination, must be less or equal cardsOnHand: name=%1, value=%2",
                       n, U(g.cardsFromHandInCombination)));
    if (g.cardsOnHandExtra == 0 && g.maxCardsToDraw > g.cardsOnHand)
        throw ELogicError(
            formatText("Invalid value maxCardsToDraw, must be less or equal cardsOnHand: name=%1, value=%2", n,
                       U(g.maxCardsToDraw)));
    if (g.maxCardsToDraw != 0 && g.cardsOnHandExtra != 0 && g.maxCardsToDraw != g.cardsOnHandExtra)
        throw ELogicError(formatText("Invalid value maxCardsToDraw, must be equal to cardsOnHandExtra: name=%1, "
                                     "maxCardsToDraw=%2, cardsOnHandExtra=%3",
                                     n, U(g.maxCardsToDraw), U(g.cardsOnHandExtra)));
    if (g.numberOfDrawRounds != 0 && g.cardsOnHandExtra != 0)
        throw ELogicError(formatText("Invalid value numberOfDrawRounds, must be zero then cardsOnHandExtra has value: "
                                     "name=%1, numberOfDrawRounds=%2, cardsOnHandExtra=%3",
                                     n, U(g.numberOfDrawRounds), U(g.cardsOnHandExtra)));
    if (static_cast<std::uint32_t>(g.lowerCardInDeck) >= 52)
        throw ELogicError(formatText("Invalid value lowerCardInDeck, too large: name=%1, value=%2", n,
                                     static_cast<int>(g.lowerCardInDeck)));
}

GI readGame(const CXmlElem& element)
{
    GI game;
    game.name = element.attribute("name").asString();
    game.templateGameType =
        readEnumProperty(element, "templateGameType", valueTextConverter(converter_names::kGameType), 0);
    if (game.templateGameType == 0)
        throw ELogicError(formatText("Unknown custom game type template: name=%1, type=%2", game.name,
                                     static_cast<int>(game.templateGameType)));
    game.takeFrom(CGameParameters(game.templateGameType));

    for (const SCountField& count : kCounts) {
        const std::uint64_t templateValue = game.*count.field;
        game.*count.field = readUIntProperty(element, count.name, static_cast<std::uint32_t>(templateValue));
    }
    if (hasStrProperty(element, "lowerCardInDeck"))
        game.lowerCardInDeck = readLowerCard(game.name, readStrProperty(element, "lowerCardInDeck", ""));

    game.handCardsVisibility.resize(game.cardsOnHand + game.cardsOnHandExtra, false);
    if (hasStrProperty(element, "handCardsVisibility")) {
        const CStringUtf8 text = readStrProperty(element, "handCardsVisibility", "");
        std::size_t bit = 0;
        for (const char* p = text.begin(); p != nullptr && p < text.end() && bit < game.handCardsVisibility.size();
             p = CStringUtf8::nextChar(p), ++bit) {
            if (CStringUtf8::decodeChar(p) == '1')
                game.handCardsVisibility[bit] = true;
        }
    }
    if (hasEnumListProperty(element, "combinationOrder"))
        game.combinationOrder = orderFromList(
            readEnumListProperty(element, "combinationOrder", valueTextConverter(converter_names::kCombination), {}));
    if (hasEnumListProperty(element, "suitOrder"))
        game.suitOrder = orderFromList(
            readEnumListProperty(element, "suitOrder", valueTextConverter(converter_names::kCardSuit), {}));
    checkGame(game);
    return game;
}

GI sampleGame()
{
    GI game;
    game.name = "Example";
    game.templateGameType = 'H';
    game.minPlayersToStart = 2;
    game.cardsOnTable = 5;
    game.cardsOnTableFirst = 3;
    game.cardsOnTablePreflop = 0;
    game.cardsFromTableInCombination = 5;
    game.cardsOnHand = 2;
    game.cardsOnHandFirst = 2;
    game.cardsOnHandExtra = 0;
    game.cardsFromHandInCombination = 2;
    game.handCardsVisibility = {false, false};
    for (std::int32_t i = 0; i <= 9; ++i)
        game.combinationOrder[i] = i;
    for (std::int32_t i = 0; i <= 3; ++i)
        game.suitOrder[i] = i;
    game.lowerCardInDeck = 0;
    return game;
}

} // namespace

void CCustomGamesConfig::GameInfo::takeFrom(const CGameParameters& parameters)
{
    minPlayersToStart = parameters.minPlayersToStart();
    cardsOnTable = parameters.cardsOnTable();
    cardsOnTableFirst = parameters.cardsOnTableFirst();
    cardsOnTablePreflop = parameters.cardsOnTablePreflop();
    cardsFromTableInCombination = parameters.cardsFromTableInCombination();
    cardsOnHand = parameters.cardsOnHand();
    cardsOnHandFirst = parameters.cardsOnHandFirst();
    cardsOnHandExtra = parameters.cardsOnHandExtra();
    cardsFromHandInCombination = parameters.cardsFromHandInCombination();
    maxCardsToDraw = parameters.maxCardsToDraw();
    numberOfDrawRounds = parameters.numberOfDrawRounds();
    handCardsVisibility = parameters.handCardsVisibility();
    combinationOrder = toHashOrder(parameters.combinationOrder());
    suitOrder = toHashOrder(parameters.suitOrder());
    lowerCardInDeck = parameters.lowerCardInDeck();
}

void CCustomGamesConfig::GameInfo::applyTo(CGameParameters& parameters) const
{
    parameters.setMinPlayersToStart(minPlayersToStart);
    parameters.setCardsOnTable(cardsOnTable);
    parameters.setCardsOnTableFirst(cardsOnTableFirst);
    parameters.setCardsOnTablePreflop(cardsOnTablePreflop);
    parameters.setCardsFromTableInCombination(cardsFromTableInCombination);
    parameters.setCardsOnHand(cardsOnHand);
    parameters.setCardsOnHandFirst(cardsOnHandFirst);
    parameters.setCardsOnHandExtra(cardsOnHandExtra);
    parameters.setCardsFromHandInCombination(cardsFromHandInCombination);
    parameters.setMaxCardsToDraw(maxCardsToDraw);
    parameters.setNumberOfDrawRounds(numberOfDrawRounds);
    parameters.setHandCardsVisibility(handCardsVisibility);
    parameters.setCombinationOrder(toSortedOrder(combinationOrder));
    parameters.setSuitOrder(toSortedOrder(suitOrder));
    parameters.setLowerCardInDeck(lowerCardInDeck);
}

CStringUtf8 CCustomGamesConfig::GameInfo::toString() const
{
    CStringUtf8 text;
    bool first = true;
    for (const SCountField& count : kCounts) {
        if (!first)
            text += ", ";
        first = false;
        text += count.name;
        text += "=";
        text += CStringUtf8::fromUInt64(this->*count.field);
    }
    text += ", lowerCardInDeck=";
    text += CStringUtf8::fromInt32(lowerCardInDeck);
    return text;
}

CCustomGamesConfig::CCustomGamesConfig() = default;

CCustomGamesConfig::CCustomGamesConfig(const CCustomGamesConfig& other) : IConfigurable(other)
{
    CMutexLock lock(other.m_mutex.native());
    m_games = other.m_games;
}

CCustomGamesConfig& CCustomGamesConfig::operator=(const CCustomGamesConfig& other)
{
    if (this == &other)
        return *this;
    std::vector<GameInfo> games = other.games();
    CMutexLock lock(m_mutex.native());
    m_games = std::move(games);
    return *this;
}

CCustomGamesConfig::~CCustomGamesConfig() = default;

void CCustomGamesConfig::configure(const CXmlElem& element)
{
    CMutexLock lock(m_mutex.native());
    // Read aside: a refused game leaves the section as it was.
    std::vector<GameInfo> read;
    for (const CXmlElem& child : element.children("game"))
        read.push_back(readGame(child));
    m_games = std::move(read);
}

void CCustomGamesConfig::reset() {}

void CCustomGamesConfig::save(CXmlWriter& writer)
{
    CMutexLock lock(m_mutex.native());
    if (m_games.empty()) {
        writer.setIndentation(true, ' ', 2);
        CXmlWriter sample;
        sample.setIndentation(true, ' ', 2);
        writeGame(sample, sampleGame());
        writer.writeComment(sample.text());
    }
    for (const GameInfo& game : m_games)
        writeGame(writer, game);
}

void CCustomGamesConfig::writeGame(CXmlWriter& writer, const GameInfo& game)
{
    writer.writeStartElement("game");
    writer.writeAttribute("name", game.name);
    writeEnumProperty(writer, "templateGameType", game.templateGameType,
                      valueTextConverter(converter_names::kGameType));
    for (const SCountField& count : kCounts)
        writeUIntProperty(writer, count.name, static_cast<std::uint32_t>(game.*count.field));
    writeStrProperty(writer, "lowerCardInDeck", encodeCard(game.lowerCardInDeck));
    CStringUtf8 visibility;
    for (bool visible : game.handCardsVisibility)
        visibility += visible ? "1" : "0";
    writeStrProperty(writer, "handCardsVisibility", visibility);
    writeEnumListProperty(writer, "combinationOrder", valuesByPosition(game.combinationOrder),
                          valueTextConverter(converter_names::kCombination));
    writeEnumListProperty(writer, "suitOrder", valuesByPosition(game.suitOrder),
                          valueTextConverter(converter_names::kCardSuit));
    writer.writeEndElement();
}

CCustomGamesConfig::GameInfo CCustomGamesConfig::gameByName(const CStringUtf8& name) const
{
    CMutexLock lock(m_mutex.native());
    for (const GameInfo& game : m_games) {
        if (game.name == name)
            return game;
    }
    return GameInfo();
}

std::vector<CCustomGamesConfig::GameInfo> CCustomGamesConfig::games() const
{
    CMutexLock lock(m_mutex.native());
    return m_games;
}

CStringUtf8 CCustomGamesConfig::toXml()
{
    CMutexLock lock(m_mutex.native());
    CXmlWriter writer = section_values::sectionWriter("custom-games");
    save(writer);
    return section_values::closeAndTakeText(writer);
}

} // namespace Vivor
