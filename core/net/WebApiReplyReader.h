#pragma once

// Reads the answer of a finished web API call: decides the success the
// requestor's listeners see and builds the two forms of the answer they
// receive, the reply item and the reply JSON object.
//
// The server answers in one of two envelopes: an object with "code" and
// "error", or an object with "data", "attributes", "included" and "errors"
// (each error with its "detail"). Each request type reads its own entries.

#include "base/strings/StringUtf8.h"
#include "core/net/WebServicesDataItem.h"

#include <QJsonObject>
#include <QJsonValue>

#include <functional>

namespace Vivor::cc {

struct CWebApiReply
{
    bool m_succeeded = false;
    CWebServicesDataItem m_item;
    QJsonObject m_json;
    // Set for a banner places answer that was read: the answer escaped for a
    // single-quoted script string.
    bool m_hasBannerPlacesJson = false;
    qal::base::CStringUtf8 m_bannerPlacesJson;
};

// Looks a text key up in the default strings bundle.
using TWebApiTextLookup = std::function<qal::base::CStringUtf8(const qal::base::CStringUtf8& key)>;

// The reading of one answer: the type of the call, the HTTP client's verdict
// and its text (the body, or its error text after a failed transfer).
CWebApiReply readWebApiReply(int type, bool transferSucceeded, const qal::base::CStringUtf8& text,
                             const TWebApiTextLookup& lookupText);

// A JSON value as a data item: null and missing give an empty item, a boolean
// "true" or "false", a number its "%0.13g" text, a string itself, an object
// one entry per key, an array one entry per element keyed "0", "1", ...
CWebServicesDataItem webServicesItemFromJson(const QJsonValue& value);

// The compact JSON of a banner places answer, escaped for use inside a
// single-quoted script string.
qal::base::CStringUtf8 escapeBannerPlacesJson(const QJsonObject& answer);

} // namespace Vivor::cc
