#pragma once

// One HTTP request as a caller hands it to the HTTP client: method, URL, the
// file that receives a GET body, and the body of a POST (a multipart form, a
// raw body with its headers, or a prepared request). The caller makes it with
// new; from CNetworkClient::executeRequest on the client owns it.

#include "base/strings/StringUtf8.h"

#include <QByteArray>
#include <QNetworkRequest>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class QHttpMultiPart;

namespace Vivor::cc {

class CNetworkRequest
{
public:
    enum Method
    {
        kGet = 0,
        kPost = 1,
    };

    CNetworkRequest(int method, const qal::base::CStringUtf8& url);
    ~CNetworkRequest();

    CNetworkRequest(const CNetworkRequest&) = delete;
    CNetworkRequest& operator=(const CNetworkRequest&) = delete;

    // A form-data part with the name and the value as its body.
    void addFormDataPart(const qal::base::CStringUtf8& name, const QByteArray& value);
    // A form-data part carrying a file: its name, content type and bytes.
    void addFileDataPart(const qal::base::CStringUtf8& name, const char* data, std::size_t size,
                         const qal::base::CStringUtf8& fileName, const qal::base::CStringUtf8& contentType);
    void addRawHeader(const QByteArray& name, const QByteArray& value);
    void setNetworkRequest(const QNetworkRequest& request) { m_request = request; }

    QHttpMultiPart* multiPart() const noexcept { return m_multiPart.get(); }
    // Hands the form over to whoever posts it; the request no longer holds it.
    QHttpMultiPart* takeMultiPart() noexcept { return m_multiPart.release(); }

    int m_method;
    qal::base::CStringUtf8 m_url;
    qal::base::CStringUtf8 m_filePath;
    bool m_ifModifiedSince = false;
    int m_tag = 0;
    bool m_useResult = true;
    QNetworkRequest m_request;
    QByteArray m_body;
    std::vector<std::pair<QByteArray, QByteArray>> m_rawHeaders;

private:
    QHttpMultiPart& ensureMultiPart();

    std::unique_ptr<QHttpMultiPart> m_multiPart;
};

} // namespace Vivor::cc
