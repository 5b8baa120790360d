#pragma once

// What one typed web API call sends: its method, its path under the base URL,
// its query parameters and its form fields. The texts are kept as given; the
// URL and the form are made from them by Qt's URL, query and multipart
// classes, which encode every value.

#include "base/strings/StringUtf8.h"
#include "core/net/WebServiceRequestType.h"
#include "core/net/WebServicesDataItem.h"

#include <utility>
#include <vector>

namespace Vivor::cc {

struct CWebServiceCall
{
    using TNameValue = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>;

    enum Method { Get = 0, Post = 1 };

    int m_method = Get;
    // Relative to the base URL; may carry a fixed query of its own.
    qal::base::CStringUtf8 m_path;
    // Set on the URL before the web-page decoration.
    std::vector<TNameValue> m_pathQuery;
    // Set on the URL after the client id.
    std::vector<TNameValue> m_urlQuery;
    // The fields of a POST form, in order; none gives an empty POST body.
    std::vector<TNameValue> m_formFields;
    // Always sent as a multipart form.
    bool m_alwaysMultiPart = false;
};

// The call of a type with its parameter item and path arguments; false when
// the type is unknown or yields no path.
bool buildWebServiceCall(int type, const CWebServicesDataItem& params, int a, int b, CWebServiceCall& call);

// The types sent on the "ServicesURL" instance; the others go to "webApiUrl".
bool isServicesUrlType(int type) noexcept;

} // namespace Vivor::cc
