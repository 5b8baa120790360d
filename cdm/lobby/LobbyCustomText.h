#pragma once

// The lobby's custom text messages (LobbyCustomTextMessage): an XML fragment
// from the operator with a "text" element whose attributes say where and how
// long to show the message, and whose content is text mixed with "link"
// elements. The fragment becomes a display text in which each link is an
// anchor to a client address ("vivor://<type>/<id>/<parentId>/<gt>") that the
// custom text message panel follows, and a display word that tells the panel
// where to show the message and for how many seconds.
//
// Every text the server sends is escaped (&, <, >, ") before it goes into the
// display text, so that only the anchors built here are markup. A display text
// that needed escaping is wrapped in a span that keeps line feeds and spaces, so
// a label that guesses the format shows it as rich text ("&amp;" reads "&").
//
// The handler of the message only calls processLobbyCustomTextMessage with the
// message's fields, its logger and its way of posting notifications.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qal::base::logging {
class CLogger;
}

namespace qal::base::xml {
class CXmlElem;
}

namespace Vivor::cdm {

class CNotification;

// The message kinds the client shows: 1911 in the lobby, at the tables or both
// (by the "lobby" and "table" attributes), 1912 at the tables only.
constexpr std::int32_t kLobbyCustomTextKindLobbyOrTables = 1911;
constexpr std::int32_t kLobbyCustomTextKindTables = 1912;

// Bits of the display word above its low 16 bits, the display time in seconds.
constexpr std::uint32_t kLobbyCustomTextInLobby = 0x10000;
constexpr std::uint32_t kLobbyCustomTextAtTables = 0x20000;
constexpr std::uint32_t kLobbyCustomTextTablesKind = 0x40000;
constexpr std::uint32_t kLobbyCustomTextSecondsMask = 0xFFFF;

// What a shown message becomes.
struct CLobbyCustomText
{
    std::uint32_t objectId = 0;     // "objectId" attribute, 0 when absent
    std::uint32_t tournamentId = 0; // "tournamentId" attribute, 0 when absent
    std::uint32_t displayWord = 0;  // goes out as "intParam"
    qal::base::CStringUtf8 text;    // the display text, goes out as "tag"
};

using TPostNotification = std::function<void(std::unique_ptr<CNotification>)>;

// True for the kinds the client shows (1911 and 1912).
bool isShownLobbyCustomTextKind(std::int32_t kind) noexcept;

// The display word of a shown kind: the low 16 bits of timeout, then for 1912
// the tables bits 0x60000; for 1911 the lobby bit when lobby is set, the tables
// bit when table is set, and both when neither is.
std::uint32_t lobbyCustomTextDisplayWord(std::int32_t kind, std::int32_t timeout, bool lobby, bool table) noexcept;

// The display text built from the content of a "text" element: its child nodes
// in document order, one space before each node unless the text so far is empty
// or ends with a space or a line feed; text nodes as their text, "link"
// elements as anchors around their text, other elements as their text, other
// nodes as nothing. A link without a "type" attribute throws EAttributeNotFound.
qal::base::CStringUtf8 buildLobbyCustomText(const qal::base::xml::CXmlElem& textElement);

// Parses a message of a shown kind: "<xml>" + message + "</xml>", the "text"
// element of the root or of the root's first child element, its attributes and
// its display text. XML faults throw the qal::base::xml::EXmlException family;
// an "objectId", "tournamentId" or "timeout" that is not a decimal number
// throws qal::base::EConversionException.
CLobbyCustomText parseLobbyCustomText(std::int32_t kind, const qal::base::CStringUtf8& message);

// The ntLobbyCustomTextMessage notification of a parsed message: "objectId",
// "tournamentId", "confirmationId", "intParam" (the display word) and "tag".
std::unique_ptr<CNotification> makeLobbyCustomTextNotification(const CLobbyCustomText& text,
                                                                std::uint32_t confirmationId);

// The whole handling of one LobbyCustomTextMessage ("type", "message",
// "confirmationId"): an unsupported kind and an XML fault are logged at error
// level to the given logger and post nothing; a shown message is posted.
// EConversionException (a bad number in an attribute) is not caught.
void processLobbyCustomTextMessage(std::int32_t kind, const qal::base::CStringUtf8& message,
                                   std::uint32_t confirmationId, qal::base::logging::CLogger& logger,
                                   const TPostNotification& post);

} // namespace Vivor::cdm
