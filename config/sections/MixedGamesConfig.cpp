#include "config/sections/MixedGamesConfig.h"

#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/SectionValues.h"
#include "game/rules/GameParameters.h"
#include "game/text/ValueTextConverters.h"

#include <cstring>

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Config.MixedGames");

// Game types that support a feature, as one-character codes.
constexpr const char* kAllinOrFoldGames = "6GHOPXYZ[]";
constexpr const char* kStraddleGames = "6BCDEGHJKOPQXYZ[]^";
constexpr const char* kRunItTwiceGames = "6GHJOPXYZ[]_a";

bool supports(const char* games, std::int32_t gameType)
{
    return gameType > 0 && gameType < 128 && std::strchr(games, static_cast<char>(gameType)) != nullptr;
}

void warnUnsupported(const char* text, const CXmlElem& game)
{
    if (!s_logger.isEnabled(qal::base::logging::kLogWarn))
        return;
    CStringUtf8 message(text);
    message += requiredText(game, "type");
    message += ", pot=";
    message += requiredText(game, "pot-type");
    s_logger.write(qal::base::logging::kLogWarn, message);
}

bool isRequested(const CXmlElem& game, const char* name)
{
    const auto text = optionalText(game, name);
    return text && *text == "true";
}

CMixedGamesConfig::GameItem readGame(const CXmlElem& game)
{
    CMixedGamesConfig::GameItem item;
    item.gameType = requiredEnum(game, "type", converter_names::kGameType);
    item.potType = requiredEnum(game, "pot-type", converter_names::kPotType);
    if (const auto lowBet = optionalText(game, "low-bet"))
        item.lowBet = lowBet->toInt64();
    if (const auto cap = optionalText(game, "cap-in-bb"))
        item.capInBb = cap->toInt64();

    // Refuses an unknown game type with "Unknown game type: %1".
    if (item.lowBet > 0)
        CGameParameters(item.gameType, item.potType, item.lowBet);
    else
        CGameParameters(item.gameType, item.potType);

    if (isRequested(game, "allin-or-fold")) {
        item.allinOrFold = supports(kAllinOrFoldGames, item.gameType);
        if (!item.allinOrFold)
            warnUnsupported("Allin or fold used for unsupported mixed game: type=", game);
    }
    if (isRequested(game, "straddle")) {
        item.straddle = supports(kStraddleGames, item.gameType);
        if (!item.straddle)
            warnUnsupported("Straddle used for unsupported mixed game: type=", game);
    }
    if (const auto restraddle = optionalText(game, "num-restraddle")) {
        item.numRestraddle = restraddle->toUInt32();
        if (!item.straddle) {
            warnUnsupported("numRestraddle used without straddle: type=", game);
            item.numRestraddle = 0;
        }
    }
    if (const auto mode = optionalText(game, "run-it-twice")) {
        item.runItTwiceMode = static_cast<char>(enumValue(converter_names::kRunItTwiceMode, *mode));
        const bool potAllows = item.potType == 'P' || item.potType == 'U';
        if (item.runItTwiceMode != '_' && (!supports(kRunItTwiceGames, item.gameType) || !potAllows)) {
            warnUnsupported("runItTwiceMode used for unsupported mixed game: type=", game);
            item.runItTwiceMode = '_';
        }
    }
    if (const auto ante = optionalText(game, "ante-in-bb"))
        item.anteInBb = ante->toFloat();
    if (const auto anteType = optionalText(game, "ante-type"))
        item.anteType = enumValue(converter_names::kAnteType, *anteType);
    return item;
}

void writeGame(CXmlWriter& writer, const CMixedGamesConfig::GameItem& game)
{
    writer.writeStartElement("game");
    writer.writeAttribute("type", enumKey(converter_names::kGameType, game.gameType));
    writer.writeAttribute("pot-type", enumKey(converter_names::kPotType, game.potType));
    if (game.lowBet > 0)
        writer.writeAttribute("low-bet", CStringUtf8::fromInt64(game.lowBet));
    if (game.capInBb > 0)
        writer.writeAttribute("cap-in-bb", CStringUtf8::fromInt64(game.capInBb));
    if (game.allinOrFold)
        writer.writeAttribute("allin-or-fold", "true");
    if (game.straddle)
        writer.writeAttribute("straddle", "true");
    if (game.numRestraddle != 0)
        writer.writeAttribute("num-restraddle", CStringUtf8::fromUInt32(game.numRestraddle));
    if (game.runItTwiceMode != '_')
        writer.writeAttribute("run-it-twice", enumKey(converter_names::kRunItTwiceMode, game.runItTwiceMode));
    if (game.anteInBb > 0)
        writer.writeAttribute("ante-in-bb", realText(game.anteInBb));
    if (game.anteType != '_')
        writer.writeAttribute("ante-type", enumKey(converter_names::kAnteType, game.anteType));
    writer.writeEndElement();
}

const char* const kExampleComment =
    "<mixed-game name=\"Example\">\n"
    "      <game type=\"gt.holdem\" pot-type=\"pt.pot-limit\" low-bet=\"100\" allin-or-fold=\"false\" "
    "straddle=\"true\" num-restraddle=\"1\" run-it-twice=\"rit.always-on\" ante-in-bb=\"0.2\" "
    "ante-type=\"ant.ante-before-blinds\"/>\n"
    "    </mixed-game>\n";

} // namespace

CMixedGamesConfig::CMixedGamesConfig() = default;

void CMixedGamesConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
        throw qal::base::xml::EXmlNullNode();
    // Read aside: a failure part-way leaves the section as it was.
    std::vector<MixedGame> read;
    for (const CXmlElem& child : element.children("mixed-game")) {
        MixedGame mixedGame;
        mixedGame.name = requiredText(child, "name");
        for (const CXmlElem& game : child.children("game"))
            mixedGame.games.push_back(readGame(game));
        read.push_back(std::move(mixedGame));
    }
    m_mixedGames = std::move(read);
}

void CMixedGamesConfig::reset()
{
    m_mixedGames.clear();
}

void CMixedGamesConfig::save(CXmlWriter& writer)
{
    for (const MixedGame& mixedGame : m_mixedGames) {
        writer.writeStartElement("mixed-game");
        writer.writeAttribute("name", mixedGame.name);
        for (const GameItem& game : mixedGame.games)
            writeGame(writer, game);
        writer.writeEndElement();
    }
    writer.writeComment(kExampleComment);
}

CStringUtf8 CMixedGamesConfig::toXml()
{
    CXmlWriter writer = sectionWriter("mixed-games");
    save(writer);
    return closeAndTakeText(writer);
}

const CMixedGamesConfig::MixedGame* CMixedGamesConfig::find(const CStringUtf8& name) const
{
    for (const MixedGame& mixedGame : m_mixedGames) {
        if (mixedGame.name == name)
            return &mixedGame;
    }
    return nullptr;
}

std::vector<CMixedGamesConfig::GameItem> CMixedGamesConfig::gamesOf(const CStringUtf8& name) const
{
    const MixedGame* mixedGame = find(name);
    return mixedGame != nullptr ? mixedGame->games : std::vector<GameItem>();
}

bool CMixedGamesConfig::containsAnyGameType(const CStringUtf8& name, const std::set<std::int32_t>& gameTypes) const
{
    const MixedGame* mixedGame = find(name);
    if (mixedGame == nullptr)
        return false;
    for (const GameItem& game : mixedGame->games) {
        if (gameTypes.count(game.gameType) != 0)
            return true;
    }
    return false;
}

bool CMixedGamesConfig::containsAnyGameType(const CStringUtf8& name, const std::set<std::int32_t>& gameTypes,
                                            std::int32_t potType) const
{
    const MixedGame* mixedGame = find(name);
    if (mixedGame == nullptr)
        return false;
    for (const GameItem& game : mixedGame->games) {
        if (gameTypes.count(game.gameType) != 0)
            return potType == 0 || potType == game.potType;
    }
    return false;
}

} // namespace Vivor
