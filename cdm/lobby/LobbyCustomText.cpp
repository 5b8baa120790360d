#include "cdm/lobby/LobbyCustomText.h"
#include "cdm/core/NotificationParams.h"

#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "cdm/core/Notification.h"

#include <cstring>
#include <tinyxml.h>

namespace Vivor::cdm {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;

namespace {

// Wraps a display text that holds escaped server text: a label that guesses
// the format sees an element it knows and renders the entities, and the line
// feeds and spaces show as they would in plain text.
constexpr const char* kEscapedTextOpening = "<span style=\"white-space:pre-wrap\">";
constexpr const char* kEscapedTextClosing = "</span>";

// Appends text with the characters that would make markup replaced by
// entities; returns whether any was replaced. Text is UTF-8: the four
// characters never occur inside a multi-byte sequence.
bool appendEscaped(CStringUtf8& target, const char* text)
{
    bool escaped = false;
    const char* run = text;
    for (const char* p = text; *p != '\0'; ++p) {
        const char* entity = nullptr;
        switch (*p) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        target.append(run, p);
        target.append(entity);
        run = p + 1;
        escaped = true;
    }
    target.append(run);
    return escaped;
}

// Builds the display text. The spacing rule looks at the text as it reads
// before escaping (server text as sent, anchors as markup), so escaping never
// changes where spaces go.
class CDisplayTextBuilder
{
public:
    // One space before the next node unless the text is empty or already ends
    // with a space or a line feed.
    void separate()
    {
        if (m_last != '\0' && m_last != ' ' && m_last != '\n')
            appendMarkup(" ");
    }

    void appendServerText(const char* text)
    {
        if (appendEscaped(m_text, text))
            m_escaped = true;
        noteLast(text);
    }

    void appendMarkup(const char* markup)
    {
        m_text.append(markup);
        noteLast(markup);
    }

    CStringUtf8 result() const
    {
        if (!m_escaped)
            return m_text;
        CStringUtf8 wrapped(kEscapedTextOpening);
        wrapped.append(m_text);
        wrapped.append(kEscapedTextClosing);
        return wrapped;
    }

private:
    void noteLast(const char* text)
    {
        const std::size_t size = std::strlen(text);
        if (size != 0)
            m_last = text[size - 1];
    }

    CStringUtf8 m_text;
    char m_last = '\0'; // last character of the unescaped text; NUL while empty
    bool m_escaped = false;
};

// The text of an element: its first child's when that child is a text node.
// Deeper markup inside the element is not rendered.
const char* elementText(const TiXmlElement& element)
{
    const TiXmlNode* first = element.FirstChild();
    const TiXmlText* text = first != nullptr ? first->ToText() : nullptr;
    return text != nullptr ? text->Value() : "";
}

// An optional link part: the attribute's text, "0" when absent.
const char* linkPart(const TiXmlElement& link, const char* name)
{
    const char* value = link.Attribute(name);
    return value != nullptr ? value : "0";
}

void appendLink(CDisplayTextBuilder& builder, TiXmlElement& link)
{
    // Through CXmlElem for the required attribute, so a missing one throws
    // EAttributeNotFound with the element's path.
    const CStringUtf8 type = CXmlElem(&link).attribute("type").asString();
    builder.appendMarkup("<a href=\"vivor://");
    builder.appendServerText(type.c_str());
    builder.appendMarkup("/");
    builder.appendServerText(linkPart(link, "id"));
    builder.appendMarkup("/");
    builder.appendServerText(linkPart(link, "parentId"));
    builder.appendMarkup("/");
    builder.appendServerText(linkPart(link, "gt"));
    builder.appendMarkup("\">");
    builder.appendServerText(elementText(link));
    builder.appendMarkup("</a>");
}

std::uint32_t optionalUInt(const CXmlElem& element, const char* name)
{
    const CXmlAttr attribute = element.findAttribute(name);
    return attribute ? attribute.asUInt() : 0;
}

bool attributeIsTrue(const CXmlElem& element, const char* name)
{
    const CXmlAttr attribute = element.findAttribute(name);
    return attribute && attribute.asBool();
}

} // namespace

bool isShownLobbyCustomTextKind(std::int32_t kind) noexcept
{
    return kind == kLobbyCustomTextKindLobbyOrTables || kind == kLobbyCustomTextKindTables;
}

std::uint32_t lobbyCustomTextDisplayWord(std::int32_t kind, std::int32_t timeout, bool lobby, bool table) noexcept
{
    const std::uint32_t seconds = static_cast<std::uint32_t>(timeout) & kLobbyCustomTextSecondsMask;
    if (kind == kLobbyCustomTextKindTables)
        return seconds | kLobbyCustomTextAtTables | kLobbyCustomTextTablesKind;
    std::uint32_t word = seconds;
    if (lobby)
        word |= kLobbyCustomTextInLobby;
    if (table)
        word |= kLobbyCustomTextAtTables;
    if (!lobby && !table)
        word |= kLobbyCustomTextInLobby | kLobbyCustomTextAtTables;
    return word;
}

CStringUtf8 buildLobbyCustomText(const CXmlElem& textElement)
{
    CDisplayTextBuilder builder;
    TiXmlElement* element = textElement.handle();
    if (element == nullptr)
        throw qal::base::xml::EXmlNullNode();
    for (TiXmlNode* node = element->FirstChild(); node != nullptr; node = node->NextSibling()) {
        builder.separate();
        if (const TiXmlText* text = node->ToText()) {
            builder.appendServerText(text->Value());
        } else if (TiXmlElement* child = node->ToElement()) {
            if (std::strcmp(child->Value(), "link") == 0)
                appendLink(builder, *child);
            else
                builder.appendServerText(elementText(*child));
        }
        // Comments and other nodes add nothing but the space before them.
    }
    return builder.result();
}

CLobbyCustomText parseLobbyCustomText(std::int32_t kind, const CStringUtf8& message)
{
    CStringUtf8 xml("<xml>");
    xml.append(message);
    xml.append("</xml>");

    TiXmlDocument document;
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    qal::base::xml::checkXmlDocument(document);

    CXmlElem holder(document.RootElement());
    // The "text" element may come wrapped in one further element.
    if (!holder.hasChild("text"))
        holder = holder.firstChildElement();
    const CXmlElem textElement = holder.child("text");

    CLobbyCustomText result;
    result.objectId = optionalUInt(textElement, "objectId");
    result.tournamentId = optionalUInt(textElement, "tournamentId");
    const CXmlAttr timeout = textElement.findAttribute("timeout");
    result.displayWord = lobbyCustomTextDisplayWord(kind, timeout ? timeout.asInt() : 0,
                                                    attributeIsTrue(textElement, "lobby"),
                                                    attributeIsTrue(textElement, "table"));
    result.text = buildLobbyCustomText(textElement);
    return result;
}

std::unique_ptr<CNotification> makeLobbyCustomTextNotification(const CLobbyCustomText& text,
                                                                std::uint32_t confirmationId)
{
    auto notification = std::make_unique<CNotification>(ntLobbyCustomTextMessage);
    notification->setObjectId(text.objectId);
    notification->setUIntParam(ntparam::kTournamentId, text.tournamentId);
    notification->setUIntParam(ntparam::kConfirmationId, confirmationId);
    notification->setIntParamValue(static_cast<std::int32_t>(text.displayWord));
    notification->setTag(text.text);
    return notification;
}

void processLobbyCustomTextMessage(std::int32_t kind, const CStringUtf8& message, std::uint32_t confirmationId,
                                   qal::base::logging::CLogger& logger, const TPostNotification& post)
{
    using qal::base::logging::kLogError;
    if (!isShownLobbyCustomTextKind(kind)) {
        if (logger.isEnabled(kLogError)) {
            CStringUtf8 record("LobbyCustomText message of unsupported type received: ");
            record.append(CStringUtf8::fromInt32(kind));
            logger.write(kLogError, record);
        }
        return;
    }

    CLobbyCustomText text;
    try {
        text = parseLobbyCustomText(kind, message);
    } catch (const qal::base::xml::EXmlException& error) {
        if (logger.isEnabled(kLogError)) {
            CStringUtf8 record("Error parsing XML of LobbyCustomText message: ");
            record.append(error.message());
            logger.write(kLogError, record);
        }
        return;
    }
    post(makeLobbyCustomTextNotification(text, confirmationId));
}

} // namespace Vivor::cdm
