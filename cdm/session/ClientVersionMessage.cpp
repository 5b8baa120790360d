#include "cdm/session/ClientVersionMessage.h"

#include "catalog/TypedFields.h"
#include "cdm/connection/Connection.h"
#include "cdm/core/ClientVersion.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"

#include <QByteArray>
#include <QString>

namespace Vivor::cdm {

namespace {

qal::base::CStringUtf8 utf8Text(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return qal::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::shared_ptr<CMessage> makeClientVersionMessage()
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClientVersion>();
    msg::set(*message, msg::ClientVersion::clientVersion, clientVersionText());
    msg::set(*message, msg::ClientVersion::protocolVersion, static_cast<std::uint32_t>(kClientProtocolVersion));
    msg::set(*message, msg::ClientVersion::locale, defaultStringBundle().languageCode());
    msg::set(*message, msg::ClientVersion::skinName, utf8Text(common::CVivorConfiguration::instance().m_clientSkinKey));
    return message;
}

} // namespace Vivor::cdm
