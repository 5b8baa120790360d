#include "core/update/FileDownload.h"

#include "core/net/NetworkClient.h"
#include "core/net/NetworkRequest.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kUnknownSize = 2147483647;
constexpr std::chrono::milliseconds kPollStep{100};

std::int32_t clampedSize(std::int64_t value)
{
    if (value < 0)
        return kUnknownSize;
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, kUnknownSize));
}

} // namespace

CFileDownload::CFileDownload(CNetworkClient& client, CStringUtf8 url, CStringUtf8 targetPath,
                             IDownloadNotifier* notifier)
    : m_client(client), m_url(std::move(url)), m_targetPath(std::move(targetPath)), m_notifier(notifier)
{
}

CFileDownload::~CFileDownload()
{
    if (m_started && !isFinished())
        cancelOnClient();
}

void CFileDownload::cancelOnClient()
{
    m_client.cancelRequests(this);
}

void CFileDownload::startRequest(bool wait)
{
    m_started = true;
    m_finished.store(false, std::memory_order_release);
    m_cancelRequested = false;
    m_errorText = CStringUtf8();
    if (m_notifier)
        m_notifier->downloadProgress(this, m_targetPath, 0, kUnknownSize);

    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::kGet, m_url);
    request->m_filePath = m_targetPath;
    m_client.executeRequest(request.release(), this, false, false, true);

    if (!wait)
        return;
    const auto deadline = std::chrono::steady_clock::now() + m_waitLimit;
    while (!isFinished()) {
        std::this_thread::sleep_for(kPollStep);
        if (isFinished())
            break;
        if (m_cancelRequested) {
            cancelOnClient();
        } else if (std::chrono::steady_clock::now() >= deadline) {
            cancelOnClient();
            // The cancel reported its own failure; this says why.
            m_errorText = qal::base::concat(CStringUtf8("The request took too long: "), m_url);
        }
    }
}

void CFileDownload::requestCancel()
{
    if (!isFinished())
        m_cancelRequested = true;
}

void CFileDownload::networkRequestProgress(CNetworkClient* /*client*/, CNetworkRequest* /*request*/,
                                           std::int64_t done, std::int64_t total)
{
    if (m_notifier)
        m_notifier->downloadProgress(this, m_targetPath, clampedSize(done), clampedSize(total));
    if (m_cancelRequested && !isFinished())
        cancelOnClient();
}

void CFileDownload::networkRequestComplete(CNetworkClient* /*client*/, CNetworkRequest* /*request*/, bool succeeded,
                                           const CStringUtf8& text)
{
    if (isFinished())
        return;
    if (!succeeded)
        m_errorText = text.empty() ? CStringUtf8("error-message.operation-failed") : text;
    if (m_notifier)
        m_notifier->downloadComplete(this, !m_targetPath.empty() ? m_targetPath : text);
    m_finished.store(true, std::memory_order_release);
}

} // namespace Vivor::cc
