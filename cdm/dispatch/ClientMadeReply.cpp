#include "cdm/dispatch/ClientMadeReply.h"

#include "catalog/TypedFields.h"
#include "game/text/StringBundle.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/messages/MessageSource.h"

namespace Vivor::cdm {

const char* const kRequestTimeoutTextKey = "error-message.request-timeout-expired";
const char* const kConnectionLostTextKey = "error-message.connection-lost";

namespace {

// The source of every made-up reply: no connection, session id 0.
class CClientMadeSource : public IMessageSource
{
public:
    std::uint32_t sessionId() const override { return 0; }
};

const std::shared_ptr<IMessageSource>& clientMadeSource()
{
    static const std::shared_ptr<IMessageSource> source = std::make_shared<CClientMadeSource>();
    return source;
}

} // namespace

std::shared_ptr<CMessage> makeClientFailureResult(std::uint32_t srcMsgId, const qal::base::CStringUtf8& textKey)
{
    std::shared_ptr<CMessage> result =
        CMessageFactory::instance().createInstance(msg::Result::kType, clientMadeSource());
    msg::set(*result, msg::Result::srcMsgId, srcMsgId);
    msg::set(*result, msg::Result::resultCode, 1);
    msg::set(*result, msg::Result::resultCodeExt, -1);
    msg::set(*result, msg::Result::text, defaultStringBundle().getText(textKey));
    return result;
}

bool isClientMadeReply(const CMessage& message)
{
    return message.source() == clientMadeSource();
}

} // namespace Vivor::cdm
