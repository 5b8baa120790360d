#pragma once

// A real web server for the tests: plain HTTP and HTTPS on 127.0.0.1, ports
// chosen by the system, run as a child process (test_web_server.py) with a
// CA and a server certificate made for the occasion. A test scripts answers
// per path (status, headers, body, delay, a dropped or a never answered
// connection) and reads back every request the server took, with its
// headers and its multipart form-data parts.
//
// The client under test trusts the server through the test CA
// (caCertificates, trustCaByDefault); nothing ignores certificate errors.
//
// Needs a Qt application object (QProcess) and the programs python3 and openssl.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrl>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#ifndef CLIENT_TESTS_DIR
#error "CLIENT_TESTS_DIR names the tests folder"
#endif

namespace qal::test {

class CTestWebServer
{
public:
    using THeaders = std::vector<std::pair<QByteArray, QByteArray>>;

    // One scripted answer.
    struct Answer
    {
        int status = 200;
        THeaders headers;
        QByteArray body;
        int delayMs = 0;
        bool drop = false; // close the connection without an answer
        bool hang = false; // keep the connection open and never answer
    };

    // One part of a multipart form-data body.
    struct Part
    {
        THeaders headers;
        QByteArray name;
        QByteArray fileName;
        QByteArray contentType;
        QByteArray body;
    };

    // One request as the server took it.
    struct Request
    {
        QByteArray scheme; // "http" or "https"
        QByteArray method;
        QByteArray path;
        QByteArray query;
        THeaders headers; // in the order they came
        QByteArray body;
        std::vector<Part> parts;

        bool hasHeader(const QByteArray& name) const
        {
            for (const auto& header : headers)
                if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }
        // The first value of the header; empty when absent.
        QByteArray header(const QByteArray& name) const
        {
            for (const auto& header : headers)
                if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                    return header.second;
            return {};
        }
    };

    // Starts the server and waits (at most 30 s) until it listens; throws when it does not.
    explicit CTestWebServer(int lifetimeSeconds = 120)
    {
        if (!m_folder.isValid())
            throw std::runtime_error("test web server: no temporary folder");
        writeRoutes();
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(CLIENT_TESTS_DIR "/support/test_web_server.py"), m_folder.path(),
                         QString::number(lifetimeSeconds)});
        if (!m_process.waitForStarted(10000))
            throw std::runtime_error("test web server: python3 does not start");
        QElapsedTimer timer;
        timer.start();
        QByteArray line;
        while (!line.endsWith('\n')) {
            if (timer.elapsed() > 30000 || m_process.state() == QProcess::NotRunning)
                throw std::runtime_error("test web server does not listen: " +
                                         m_process.readAllStandardError().toStdString());
            m_process.waitForReadyRead(100);
            line += m_process.readAllStandardOutput();
        }
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() != 3 || words[0] != "ports")
            throw std::runtime_error("test web server: unexpected line " + line.toStdString());
        m_httpPort = words[1].toInt();
        m_httpsPort = words[2].toInt();
        QFile ca(m_folder.filePath(QStringLiteral("ca.pem")));
        if (!ca.open(QIODevice::ReadOnly))
            throw std::runtime_error("test web server: no CA certificate");
        m_ca = QSslCertificate::fromData(ca.readAll(), QSsl::Pem);
    }

    ~CTestWebServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    CTestWebServer(const CTestWebServer&) = delete;
    CTestWebServer& operator=(const CTestWebServer&) = delete;

    QUrl httpUrl(const QString& pathAndQuery) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_httpPort).arg(pathAndQuery));
    }
    QUrl httpsUrl(const QString& pathAndQuery) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_httpsPort).arg(pathAndQuery));
    }

    const QList<QSslCertificate>& caCertificates() const { return m_ca; }

    // Adds the test CA to the process's default TLS configuration, which every
    // QNetworkAccessManager request starts from.
    void trustCaByDefault() const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> cas = configuration.caCertificates();
        for (const QSslCertificate& certificate : m_ca)
            if (!cas.contains(certificate))
                cas.append(certificate);
        configuration.setCaCertificates(cas);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    // The answers of a path: the n-th request gets the n-th, later ones the last.
    void setRoute(const QByteArray& path, std::vector<Answer> answers)
    {
        m_routes[path] = std::move(answers);
        writeRoutes();
    }
    void setRoute(const QByteArray& path, const Answer& answer) { setRoute(path, std::vector<Answer>{answer}); }

    // Forgets every route and every request taken, and starts the answer
    // counts of every path again: a server shared by a suite's tests is
    // fresh for each test.
    void reset()
    {
        m_routes.clear();
        writeRoutes();
        QFile::remove(m_folder.filePath(QStringLiteral("requests.jsonl")));
        QSaveFile generation(m_folder.filePath(QStringLiteral("generation")));
        if (!generation.open(QIODevice::WriteOnly))
            throw std::runtime_error("test web server: cannot write the generation");
        generation.write(QByteArray::number(++m_generation));
        if (!generation.commit())
            throw std::runtime_error("test web server: cannot write the generation");
    }

    // Every request taken so far, in arrival order.
    std::vector<Request> requests() const
    {
        std::vector<Request> result;
        QFile log(m_folder.filePath(QStringLiteral("requests.jsonl")));
        if (!log.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray& line : log.readAll().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.isEmpty())
                continue;
            Request request;
            request.scheme = object.value("scheme").toString().toUtf8();
            request.method = object.value("method").toString().toUtf8();
            request.path = object.value("path").toString().toUtf8();
            request.query = object.value("query").toString().toUtf8();
            request.headers = headersOf(object.value("headers").toArray());
            request.body = QByteArray::fromHex(object.value("body_hex").toString().toLatin1());
            for (const QJsonValue& value : object.value("parts").toArray()) {
                const QJsonObject part = value.toObject();
                request.parts.push_back({headersOf(part.value("headers").toArray()),
                                         part.value("name").toString().toUtf8(),
                                         part.value("filename").toString().toUtf8(),
                                         part.value("content_type").toString().toUtf8(),
                                         QByteArray::fromHex(part.value("body_hex").toString().toLatin1())});
            }
            result.push_back(std::move(request));
        }
        return result;
    }

    std::vector<Request> requestsTo(const QByteArray& path) const
    {
        std::vector<Request> result;
        for (Request& request : requests())
            if (request.path == path)
                result.push_back(std::move(request));
        return result;
    }

    // Runs the calling thread's events until the server took that many
    // requests or the time is up.
    bool waitForRequests(std::size_t count, int timeoutMs = 5000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (requests().size() < count) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    QString folder() const { return m_folder.path(); }

private:
    static THeaders headersOf(const QJsonArray& array)
    {
        THeaders headers;
        for (const QJsonValue& pair : array)
            headers.emplace_back(pair.toArray().at(0).toString().toUtf8(), pair.toArray().at(1).toString().toUtf8());
        return headers;
    }

    void writeRoutes() const
    {
        QJsonObject routes;
        for (const auto& [path, answers] : m_routes) {
            QJsonArray list;
            for (const Answer& answer : answers) {
                QJsonArray headers;
                for (const auto& header : answer.headers)
                    headers.append(QJsonArray{QString::fromUtf8(header.first), QString::fromUtf8(header.second)});
                list.append(QJsonObject{{"status", answer.status},
                                        {"headers", headers},
                                        {"body_hex", QString::fromLatin1(answer.body.toHex())},
                                        {"delay_ms", answer.delayMs},
                                        {"drop", answer.drop},
                                        {"hang", answer.hang}});
            }
            routes.insert(QString::fromUtf8(path), list);
        }
        QSaveFile file(m_folder.filePath(QStringLiteral("routes.json")));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("test web server: cannot write the routes");
        file.write(QJsonDocument(routes).toJson(QJsonDocument::Compact));
        if (!file.commit())
            throw std::runtime_error("test web server: cannot write the routes");
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    std::map<QByteArray, std::vector<Answer>> m_routes;
    int m_generation = 0;
    int m_httpPort = 0;
    int m_httpsPort = 0;
    QList<QSslCertificate> m_ca;
};

} // namespace qal::test
