#include "cdm/framing/FramingPoll.h"

#include "cdm/framing/Distiler.h"
#include "cdm/framing/FramingError.h"

namespace Vivor {

CPollResult pollFraming(IDistiler& distiler, qal::base::net::ISocket& socket, const CPollShare& share,
                        const std::function<bool()>& stillReadable,
                        const std::function<void(const std::shared_ptr<CMessage>&)>& take)
{
    CPollResult result;
    const std::uint64_t startBytes = distiler.bytesConsumed();
    while (stillReadable()) {
        if (result.messages >= share.maxMessages || distiler.bytesConsumed() - startBytes >= share.maxBytes) {
            result.end = EPollEnd::ShareUsed;
            return result;
        }
        const std::uint64_t before = distiler.bytesConsumed();
        std::shared_ptr<CMessage> message;
        try {
            message = distiler.read(socket, nullptr);
        } catch (const EFramingError& error) {
            result.end = EPollEnd::Failed;
            result.failure = error.message();
            return result;
        }
        if (distiler.isFailed()) {
            result.end = EPollEnd::Failed;
            result.failure = "the framing failed";
            return result;
        }
        if (!message) {
            // A frame skipped or answered lets the next one be read at once;
            // a read that consumed nothing has nothing more to give.
            if (distiler.bytesConsumed() == before)
                break;
            continue;
        }
        ++result.messages;
        take(message);
    }
    result.end = EPollEnd::Drained;
    return result;
}

} // namespace Vivor
