#pragma once

// One notification of the data model: a type, named text parameters, and for
// request outcomes the reply, the request and the requester. Notifications are
// made on the worker thread (and by requests on the GUI thread), queued by the
// data model and read by the forms; the messages they carry are copies of
// their own, never shared with the worker thread.

#include "base/strings/StringUtf8.h"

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
    // A notification of the type with "objectId" set to the id in decimal.
    explicit CNotification(int type, std::uint32_t objectId = 0);

    int type() const noexcept { return m_type; }

    // Named parameters; every setter inserts the parameter or replaces its value.
    void setParam(const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);
    void setObjectId(std::uint32_t id);
    void setTag(const qal::base::CStringUtf8& tag);
    void setIntParamValue(std::int32_t value);
    void setUIntParamValue(std::uint32_t value);
    void setIntParam(const qal::base::CStringUtf8& name, std::int32_t value);
    void setUIntParam(const qal::base::CStringUtf8& name, std::uint32_t value);

    bool hasParam(const qal::base::CStringUtf8& name) const;
    // The parameter's text; empty when it is absent.
    qal::base::CStringUtf8 param(const qal::base::CStringUtf8& name) const;
    const std::map<qal::base::CStringUtf8, qal::base::CStringUtf8>& params() const noexcept { return m_params; }

    const std::shared_ptr<CMessage>& reply() const noexcept { return m_reply; }
    void setReply(std::shared_ptr<CMessage> reply) { m_reply = std::move(reply); }
    const std::shared_ptr<CMessage>& request() const noexcept { return m_request; }
    void setRequest(std::shared_ptr<CMessage> request) { m_request = std::move(request); }

    // Whoever asked for the request (a notification sink of the forms); never
    // dereferenced by the data model.
    void* requester() const noexcept { return m_requester; }
    void setRequester(void* requester) noexcept { m_requester = requester; }

    const std::vector<std::int32_t>& ids() const noexcept { return m_ids; }
    void setIds(std::vector<std::int32_t> ids) { m_ids = std::move(ids); }

private:
    int m_type;
    std::map<qal::base::CStringUtf8, qal::base::CStringUtf8> m_params;
    std::shared_ptr<CMessage> m_reply;
    std::shared_ptr<CMessage> m_request;
    void* m_requester = nullptr;
    std::vector<std::int32_t> m_ids;
};

} // namespace Vivor::cdm
