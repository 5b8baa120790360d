#pragma once

// One notification of the data model: a type, named text parameters, and for
// request outcomes the reply, the request and the requester. Notifications are
// made on the worker thread (and by requests on the GUI thread), queued by the
// data model and read by the forms; the messages they carry are copies of
// their own, never shared with the worker thread. A notification is filled by
// one thread before it is posted and only read after it is delivered, so it
// has no lock of its own.
//
// Parameters are texts; numbers are stored in decimal ("-" first when
// negative) and read back as numbers. Reading never fails: a parameter that is
// absent, empty or not a number of the accessor's width reads as 0.

#include "base/strings/StringUtf8.h"
#include "cdm/core/NotificationTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CNotification
{
public:
    using TParams = std::map<qal::base::CStringUtf8, qal::base::CStringUtf8>;

    // A notification of the type without parameters.
    explicit CNotification(int type);
    // The same with "objectId" set to the id: a change of one table,
    // tournament, club or game.
    CNotification(int type, std::uint32_t objectId);
    // The same with its requester recorded (the dispatcher's ntBeginRequest).
    CNotification(int type, std::uint32_t objectId, void* requester);

    int type() const noexcept { return m_type; }

    // General parameters; every setter inserts the parameter or replaces its text.
    void setParam(const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);
    void setIntParam(const qal::base::CStringUtf8& name, std::int32_t value);
    void setUIntParam(const qal::base::CStringUtf8& name, std::uint32_t value);
    void setInt64Param(const qal::base::CStringUtf8& name, std::int64_t value);

    // The stored text, or an empty text when the parameter is absent. The
    // reference stays valid while the notification lives and the parameter is
    // not replaced.
    const qal::base::CStringUtf8& getParam(const qal::base::CStringUtf8& name) const;
    // The text as a decimal number of the width; 0 when absent, empty or refused.
    std::int32_t getIntParam(const qal::base::CStringUtf8& name) const;
    std::uint32_t getUIntParam(const qal::base::CStringUtf8& name) const;
    std::int64_t getInt64Param(const qal::base::CStringUtf8& name) const;

    bool hasParam(const qal::base::CStringUtf8& name) const;
    // A copy of the parameter's text; empty when it is absent.
    qal::base::CStringUtf8 param(const qal::base::CStringUtf8& name) const;
    // Ordered by the bytes of the names.
    const TParams& params() const noexcept { return m_params; }

    // The parameters with names of their own.
    void setObjectId(std::uint32_t id);
    std::uint32_t getObjectId() const;
    void setTag(const qal::base::CStringUtf8& tag);
    const qal::base::CStringUtf8& getTag() const;
    void setIntParamValue(std::int32_t value);
    std::int32_t getIntParamValue() const;
    void setUIntParamValue(std::uint32_t value);
    std::uint32_t getUIntParamValue() const;
    void setFundsParam(std::int64_t amount);
    std::int64_t getFundsParam() const;

    const std::shared_ptr<CMessage>& reply() const noexcept { return m_reply; }
    void setReply(std::shared_ptr<CMessage> reply) { m_reply = std::move(reply); }
    const std::shared_ptr<CMessage>& request() const noexcept { return m_request; }
    void setRequest(std::shared_ptr<CMessage> request) { m_request = std::move(request); }

    // Whoever asked for the request (a notification sink of the forms); never
    // dereferenced by the data model.
    void* requester() const noexcept { return m_requester; }
    void setRequester(void* requester) noexcept { m_requester = requester; }

    // The game-type codes of the server a response came from.
    const std::vector<std::int32_t>& ids() const noexcept { return m_ids; }
    void setIds(std::vector<std::int32_t> ids) { m_ids = std::move(ids); }
    bool hasGameType(std::int32_t gameType) const;

private:
    int m_type;
    TParams m_params;
    std::shared_ptr<CMessage> m_reply;
    std::shared_ptr<CMessage> m_request;
    void* m_requester = nullptr;
    std::vector<std::int32_t> m_ids;
};

} // namespace Vivor::cdm
