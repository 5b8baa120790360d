#include "core/net/NetworkRequest.h"

#include "config/common/QtText.h"

#include <QHttpMultiPart>

namespace Vivor::cc {

using qal::base::CStringUtf8;

CNetworkRequest::CNetworkRequest(int method, const CStringUtf8& url) : m_method(method), m_url(url) {}

CNetworkRequest::~CNetworkRequest() = default;

QHttpMultiPart& CNetworkRequest::ensureMultiPart()
{
    if (!m_multiPart)
        m_multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    return *m_multiPart;
}

void CNetworkRequest::addFormDataPart(const CStringUtf8& name, const QByteArray& value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(toQString(name)));
    part.setBody(value);
    ensureMultiPart().append(part);
}

void CNetworkRequest::addFileDataPart(const CStringUtf8& name, const char* data, std::size_t size,
                                      const CStringUtf8& fileName, const CStringUtf8& contentType)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, toQString(contentType));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(toQString(name), toQString(fileName)));
    part.setBody(QByteArray(data, static_cast<int>(size)));
    ensureMultiPart().append(part);
}

void CNetworkRequest::addRawHeader(const QByteArray& name, const QByteArray& value)
{
    m_rawHeaders.emplace_back(name, value);
}

} // namespace Vivor::cc
