#include "cdm/requests/ClientVersionMessage.h"

#include "cdm/connection/Connection.h"
#include "cdm/core/ClientVersion.h"
#include "cdm/requests/RequestFields.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"

#include <QByteArray>
#include <QString>

namespace Vivor::cdm {

namespace {

constexpr int kClientVersionType = 6;

qal::base::CStringUtf8 utf8Text(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return qal::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::shared_ptr<CMessage> makeClientVersionMessage()
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClientVersionType);
    writeText(*message, "clientVersion", clientVersionText());
    writeU32(*message, "protocolVersion", static_cast<std::uint32_t>(kClientProtocolVersion));
    writeText(*message, "locale", defaultStringBundle().languageCode());
    writeText(*message, "skinName", utf8Text(common::CVivorConfiguration::instance().m_clientSkinKey));
    return message;
}

} // namespace Vivor::cdm
