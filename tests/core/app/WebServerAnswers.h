#pragma once

// Small helpers for the answers the tests' web server gives and the
// requests it records.

#include "support/TestWebServer.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <string>

namespace webserveranswers {

// A JSON answer with this body.
inline qal::test::CTestWebServer::Answer json(const QByteArray& body)
{
    qal::test::CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = body;
    return answer;
}

// The decoded value of one query item of a recorded request; empty when absent.
inline std::string queryValue(const qal::test::CTestWebServer::Request& request, const char* name)
{
    return QUrlQuery(QString::fromLatin1(request.query))
        .queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded)
        .toStdString();
}

} // namespace webserveranswers
