#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/IDefaultStrings.h"
#include "core/net/NetTestSupport.h"
#include "core/net/NetworkClient.h"
#include "core/update/LoadThread.h"
#include "core/update/UpdateProgressNotifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using Vivor::fromQString;
using Vivor::toQString;
using namespace Vivor::cc;

namespace loadthreadtest {
namespace {

class CStrings : public IDefaultStrings
{
public:
    void loadFromFile(const CStringUtf8&) override {}
    CStringUtf8 languageCode() const override { return {}; }
    void setLanguageCode(const CStringUtf8&) override {}
    CStringUtf8 getText(const CStringUtf8& key) const override
    {
        if (key == "common-string.ask-install-new-version")
            return CStringUtf8("Please install the new %1.");
        if (key == "common-string.incorrect-update-server-response")
            return CStringUtf8("The update server answered wrongly.");
        return key;
    }
    std::vector<CLanguageEntry> languagesList() const override { return {}; }
};

// Records every report; the tests read it from the GUI thread.
class CRecorder : public IUpdateProgressNotifier
{
public:
    std::function<void()> onFilesStarted;

    void updateProgress(std::int32_t state, const CStringUtf8& text, std::int64_t index, std::int64_t count,
                        std::int32_t position, std::int32_t range) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (text.empty())
            m_steps.push_back(std::to_string(state) + ":" + std::to_string(position) + "/" + std::to_string(range));
        else
            m_fileProgress.push_back(text.toStdString<char>() + " " + std::to_string(index) + "/"
                                     + std::to_string(count));
    }
    void updateResult(std::int32_t code, const CStringUtf8& text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_results.emplace_back(code, text.toStdString<char>());
    }
    void updateFailed() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_failed;
    }
    void filesDownloadStarted(std::int32_t count) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_filesStarted.push_back(count);
        }
        if (onFilesStarted)
            onFilesStarted();
    }
    void fileDownloaded(const CStringUtf8& name, std::int32_t done, std::int32_t count) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_downloaded.push_back(name.toStdString<char>() + " " + std::to_string(done) + "/" + std::to_string(count));
    }

    std::vector<std::pair<int, std::string>> results() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_results;
    }
    std::vector<std::string> steps() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }
    std::vector<std::string> downloaded() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_downloaded;
    }
    std::vector<int> filesStarted() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_filesStarted;
    }
    std::vector<std::string> fileProgress() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fileProgress;
    }
    int failed() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failed;
    }
    bool hasResult(int code) const
    {
        for (const auto& result : results())
            if (result.first == code)
                return true;
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_steps;
    std::vector<std::string> m_fileProgress;
    std::vector<std::pair<int, std::string>> m_results;
    std::vector<int> m_filesStarted;
    std::vector<std::string> m_downloaded;
    int m_failed = 0;
};

const QByteArray kServerList = "[Version]\nMajor=4\n[Content]\na.txt=2\nb.txt=1\nc/d.txt=1\nLoader.ini=9\n";

class LoadThreadTest : public nettest::CWebServerSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path() + "/cache"));
        m_content = toQString(sectionFolder(CStringUtf8("Content")));
        prepareUpdate();
        m_client = std::make_unique<CNetworkClient>(std::chrono::milliseconds(3000));
        m_savedParallel = Vivor::common::CVivorConfiguration::instance().m_maxLoaderParallelDownloads;
    }
    void TearDown() override
    {
        Vivor::common::CVivorConfiguration::instance().m_maxLoaderParallelDownloads = m_savedParallel;
        m_client.reset();
        qputenv("XDG_CACHE_HOME", m_oldCache);
    }

    // The installed content and the server's answers, below a path of their own.
    void prepareUpdate()
    {
        QDir(m_content).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_content));
        m_prefix = "/run" + QByteArray::number(++s_run);
        write(m_content + "Loader.ini", "[Version]\nMajor=4\n[Content]\na.txt=1\nb.txt=1\n[Loader]\nx=y\n");
        write(m_content + "a.txt", "A1");
        write(m_content + "b.txt", "B1");
        server().setRoute("/lobby.kestrav.com/status.json", CTestWebServer::Answer{200, {}, "{\"status\":0}"});
        route("content/Loader.ini", kServerList);
        route("content/a.txt", "A2");
        route("content/c/d.txt", "D");
    }

    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void route(const QByteArray& path, const QByteArray& body) { route(path, CTestWebServer::Answer{200, {}, body}); }
    void route(const QByteArray& path, const CTestWebServer::Answer& answer)
    {
        server().setRoute(m_prefix + "/" + path, answer);
    }
    CStringUtf8 serverUrl() const { return fromQString(server().httpsUrl(QString::fromUtf8(m_prefix)).toString()); }
    std::unique_ptr<CLoadThread> makeThread(CRecorder& recorder)
    {
        auto thread = std::make_unique<CLoadThread>(&recorder, *m_client, m_strings);
        thread->setServer(serverUrl(), CStringUtf8());
        thread->setStatusHost(fromQString(server().httpsUrl("").authority()));
        thread->setPageOpener([this](const CStringUtf8& page) { m_opened.push_back(page.toStdString<char>()); });
        thread->setRelauncher([](const std::vector<CStringUtf8>&) { return false; });
        return thread;
    }
    // Runs the thread until the condition holds; the GUI thread serves the
    // HTTP client meanwhile.
    bool runUntil(CLoadThread& thread, const std::function<bool()>& condition, std::thread& worker)
    {
        worker = std::thread([&thread] { thread.run(); });
        return nettest::runEventsUntil(condition, 20000);
    }
    void finish(CLoadThread& thread, std::thread& worker)
    {
        thread.cancel();
        nettest::runEventsUntil([&thread] { return !thread.isRunning(); }, 20000);
        if (worker.joinable())
            worker.join();
    }
    std::vector<QByteArray> pathsRequested() const
    {
        std::vector<QByteArray> paths;
        for (const auto& request : server().requests())
            if (request.path.startsWith(m_prefix) || request.path.endsWith("status.json"))
                paths.push_back(request.path.startsWith(m_prefix) ? request.path.mid(m_prefix.size()) : request.path);
        return paths;
    }

    static inline int s_run = 0;
    QTemporaryDir m_dir;
    QByteArray m_oldCache;
    QString m_content;
    QByteArray m_prefix;
    std::unique_ptr<CNetworkClient> m_client;
    CStrings m_strings;
    std::vector<std::string> m_opened;
    int m_savedParallel = 1;
};

TEST_F(LoadThreadTest, AnUpdateFromStartToEndAndASecondRunWithNothingToDo)
{
    CRecorder recorder;
    auto thread = makeThread(recorder);
    std::thread worker;
    ASSERT_TRUE(runUntil(*thread, [&] { return !recorder.results().empty() && !thread->isRunning(); }, worker));
    worker.join();

    EXPECT_EQ(recorder.results(), (std::vector<std::pair<int, std::string>>{{6, ""}}));
    EXPECT_EQ(recorder.steps(), (std::vector<std::string>{"1:0/9", "3:2/9", "3:3/9", "3:4/9", "3:5/9", "3:6/9",
                                                          "4:7/9", "5:8/9", "5:9/9"}));
    EXPECT_EQ(recorder.filesStarted(), std::vector<int>{3});
    // One download at a time: each is counted when it is in, the skipped
    // list counts as handled.
    const auto downloaded = recorder.downloaded();
    ASSERT_EQ(downloaded.size(), 2u);
    EXPECT_EQ(std::count(downloaded.begin(), downloaded.end(), "a.txt 1/3")
                  + std::count(downloaded.begin(), downloaded.end(), "a.txt 2/3"),
              1);
    EXPECT_EQ(read(m_content + "a.txt"), "A2");
    EXPECT_EQ(read(m_content + "b.txt"), "B1");
    EXPECT_EQ(read(m_content + "c/d.txt"), "D");
    EXPECT_EQ(read(m_content + "Loader.ini"), kServerList);
    EXPECT_FALSE(QFile::exists(toQString(updateFileListPath())));
    EXPECT_TRUE(QDir(m_content).entryList({"*.tmp"}, QDir::Files).isEmpty());
    EXPECT_FALSE(thread->isRestartScheduled());

    std::vector<QByteArray> paths = pathsRequested();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), QByteArray("/content/Loader.ini")), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), QByteArray("/content/b.txt")), 0);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), QByteArray("/content/a.txt")), 1);
    for (const auto& request : server().requestsTo(m_prefix + "/content/a.txt"))
        EXPECT_EQ(request.query, "version=2");

    CRecorder again;
    auto second = makeThread(again);
    ASSERT_TRUE(runUntil(*second, [&] { return !again.results().empty() && !second->isRunning(); }, worker));
    worker.join();
    EXPECT_EQ(again.results(), (std::vector<std::pair<int, std::string>>{{6, ""}}));
    EXPECT_TRUE(again.filesStarted().empty());
    paths = pathsRequested();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), QByteArray("/content/a.txt")), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), QByteArray("/content/Loader.ini")), 2);
}

TEST_F(LoadThreadTest, AFailedDownloadPausesAndAResumeStartsAgainWithTheStatusCheck)
{
    CTestWebServer::Answer dropped;
    dropped.drop = true;
    struct Row
    {
        const char* name;
        CTestWebServer::Answer answer;
    };
    for (const Row& row : {Row{"not found", CTestWebServer::Answer{404, {}, "missing"}}, Row{"dropped", dropped}}) {
        SCOPED_TRACE(row.name);
        prepareUpdate();
        route("content/c/d.txt", row.answer);
        CRecorder recorder;
        auto thread = makeThread(recorder);
        std::thread worker;
        ASSERT_TRUE(runUntil(*thread, [&] { return recorder.failed() == 1; }, worker));
        ASSERT_EQ(recorder.results().size(), 1u);
        EXPECT_EQ(recorder.results()[0].first, 7);
        EXPECT_EQ(recorder.results()[0].second.find(serverUrl().toStdString<char>()), std::string::npos);
        // The old files are whole, the downloads' temporary files gone.
        EXPECT_EQ(read(m_content + "a.txt"), "A1");
        EXPECT_EQ(read(m_content + "c/d.txt"), "<missing>");
        EXPECT_TRUE(QDir(m_content).entryList({"*.tmp", "*.downloading"}, QDir::Files).isEmpty());
        EXPECT_FALSE(QFile::exists(m_content + "c/d.txt.tmp"));

        const auto statusRequests = server().requestsTo("/lobby.kestrav.com/status.json").size();
        route("content/c/d.txt", "D");
        thread->resume();
        ASSERT_TRUE(nettest::runEventsUntil([&] { return recorder.hasResult(6); }, 20000));
        worker.join();
        EXPECT_EQ(server().requestsTo("/lobby.kestrav.com/status.json").size(), statusRequests + 1);
        EXPECT_EQ(read(m_content + "c/d.txt"), "D");
        EXPECT_EQ(read(m_content + "a.txt"), "A2");
    }
}

TEST_F(LoadThreadTest, CancelDuringTheDownloadsRemovesTheirTemporaryFiles)
{
    CTestWebServer::Answer hang;
    hang.hang = true;
    route("content/a.txt", hang);
    route("content/c/d.txt", hang);
    Vivor::common::CVivorConfiguration::instance().m_maxLoaderParallelDownloads = 3;
    CRecorder recorder;
    auto thread = makeThread(recorder);
    std::thread worker;
    ASSERT_TRUE(runUntil(*thread, [&] { return !recorder.filesStarted().empty(); }, worker));
    ASSERT_TRUE(nettest::runEventsUntil([&] { return recorder.fileProgress().size() >= 2; }, 10000));
    thread->cancel();
    ASSERT_TRUE(nettest::runEventsUntil([&] { return !thread->isRunning(); }, 20000));
    worker.join();
    EXPECT_EQ(recorder.results(), (std::vector<std::pair<int, std::string>>{{8, ""}}));
    EXPECT_EQ(m_client->requestsInFlight(), 0u);
    EXPECT_FALSE(QFile::exists(m_content + "a.txt.tmp"));
    EXPECT_FALSE(QFile::exists(m_content + "c/d.txt.tmp"));
    EXPECT_EQ(read(m_content + "a.txt"), "A1");
}

TEST_F(LoadThreadTest, ResultsThatEndTheRun)
{
    struct Row
    {
        const char* name;
        QByteArray status;
        QByteArray serverList;
        int result;
        const char* text;
        std::vector<std::string> opened;
    };
    const std::vector<Row> rows = {
        {"maintenance with a page", "{\"status\":2,\"message\":\"Back at six\",\"redirect-url\":\"https://x.example/m\"}",
         kServerList, 9, "Back at six", {"https://x.example/m"}},
        {"maintenance without a page", "{\"status\":2,\"message\":\"Back soon\"}", kServerList, 9, "Back soon", {}},
        {"another major version", "{\"status\":0}", "[Version]\nMajor=5\n[Content]\na.txt=2\n", 8,
         "Please install the new Kestrav Clubs.", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_opened.clear();
        server().setRoute("/lobby.kestrav.com/status.json", CTestWebServer::Answer{200, {}, row.status});
        route("content/Loader.ini", row.serverList);
        CRecorder recorder;
        auto thread = makeThread(recorder);
        std::thread worker;
        ASSERT_TRUE(runUntil(*thread, [&] { return !thread->isRunning() && !recorder.results().empty(); }, worker));
        worker.join();
        EXPECT_EQ(recorder.results(), (std::vector<std::pair<int, std::string>>{{row.result, row.text}}));
        EXPECT_EQ(m_opened, row.opened);
        EXPECT_EQ(read(m_content + "a.txt"), "A1");
    }
}

TEST_F(LoadThreadTest, FailuresBeforeTheDownloads)
{
    struct Row
    {
        const char* name;
        bool plainHttp;
        QByteArray serverList;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"an http update server is refused", true, kServerList, "error-message.operation-failed"},
        {"a list without content files", false, "[Version]\nMajor=4\n[App]\nx=1\n",
         "The update server answered wrongly."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        route("content/Loader.ini", row.serverList);
        const std::size_t before = server().requestsTo(m_prefix + "/content/Loader.ini").size();
        CRecorder recorder;
        auto thread = makeThread(recorder);
        if (row.plainHttp)
            thread->setServer(fromQString(server().httpUrl(QString::fromUtf8(m_prefix)).toString()), CStringUtf8());
        std::thread worker;
        ASSERT_TRUE(runUntil(*thread, [&] { return recorder.failed() == 1; }, worker));
        EXPECT_EQ(recorder.results(), (std::vector<std::pair<int, std::string>>{{7, row.text}}));
        if (row.plainHttp) {
            EXPECT_EQ(server().requestsTo(m_prefix + "/content/Loader.ini").size(), before);
        }
        finish(*thread, worker);
        EXPECT_EQ(recorder.results().back(), (std::pair<int, std::string>{8, ""}));
    }
}

TEST_F(LoadThreadTest, ServerCheckFailureIsReportedOnceAfterThePause)
{
    route("check", "nope");
    CRecorder recorder;
    auto thread = makeThread(recorder);
    thread->setServer(serverUrl(), fromQString(server().httpsUrl(QString::fromUtf8(m_prefix + "/check")).toString()));
    std::thread worker;
    ASSERT_TRUE(runUntil(*thread, [&] { return !recorder.results().empty(); }, worker));
    EXPECT_EQ(recorder.results(), (std::vector<std::pair<int, std::string>>{{7, "error-message.operation-failed"}}));
    EXPECT_EQ(recorder.failed(), 0);

    route("check", " OK ");
    thread->resume();
    ASSERT_TRUE(nettest::runEventsUntil([&] { return recorder.hasResult(6); }, 20000));
    worker.join();
    EXPECT_EQ(recorder.results(),
              (std::vector<std::pair<int, std::string>>{{7, "error-message.operation-failed"}, {2, ""}, {6, ""}}));
}

TEST_F(LoadThreadTest, ParallelDownloadsAreCountedInTheOrderTheyFinish)
{
    QByteArray list = "[Version]\nMajor=4\n[Content]\n";
    for (int i = 1; i <= 5; ++i) {
        const QByteArray name = "p" + QByteArray::number(i) + ".txt";
        list += name + "=1\n";
        route("content/" + name, CTestWebServer::Answer{200, {}, name, 50 * (6 - i)});
    }
    route("content/Loader.ini", list);
    Vivor::common::CVivorConfiguration::instance().m_maxLoaderParallelDownloads = 3;
    CRecorder recorder;
    auto thread = makeThread(recorder);
    std::thread worker;
    ASSERT_TRUE(runUntil(*thread, [&] { return !thread->isRunning() && recorder.hasResult(6); }, worker));
    worker.join();
    EXPECT_EQ(recorder.filesStarted(), std::vector<int>{5});
    const auto downloaded = recorder.downloaded();
    ASSERT_EQ(downloaded.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(downloaded[static_cast<std::size_t>(i)].find(" " + std::to_string(i + 1) + "/5"), std::string::npos)
            << downloaded[static_cast<std::size_t>(i)];
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(read(m_content + "p" + QString::number(i) + ".txt"), "p" + QByteArray::number(i) + ".txt");
}

TEST_F(LoadThreadTest, AWaitingDownloadEndsAtItsLimitOrWhenCancelled)
{
    CTestWebServer::Answer hang;
    hang.hang = true;
    route("slow", hang);
    const CStringUtf8 url = fromQString(server().httpsUrl(QString::fromUtf8(m_prefix + "/slow")).toString());
    struct Row
    {
        const char* name;
        bool cancel;
        const char* text;
    };
    for (const Row row : {Row{"wait limit", false, "The request took too long: "}, Row{"cancel", true, ""}}) {
        SCOPED_TRACE(row.name);
        CFileDownload download(*m_client, url, CStringUtf8(), nullptr);
        download.setWaitLimit(row.cancel ? std::chrono::milliseconds(60000) : std::chrono::milliseconds(300));
        std::atomic<bool> returned{false};
        std::thread worker([&] {
            download.startRequest(true);
            returned = true;
        });
        ASSERT_TRUE(nettest::runEventsUntil([&] { return download.isStarted(); }, 5000));
        if (row.cancel) {
            nettest::runEventsUntil([] { return false; }, 200);
            download.requestCancel();
        }
        ASSERT_TRUE(nettest::runEventsUntil([&] { return returned.load(); }, 10000));
        worker.join();
        EXPECT_TRUE(download.isFinished());
        EXPECT_FALSE(download.errorText().empty());
        EXPECT_EQ(download.errorText().toStdString<char>().rfind(row.text, 0), 0u)
            << download.errorText().toStdString<char>();
        EXPECT_EQ(m_client->requestsInFlight(), 0u);
    }
}

} // namespace
} // namespace loadthreadtest
