#include "cdm/tables/HandHistoryWriting.h"

#include <mutex>
#include <utility>

namespace Vivor::cdm {

namespace {

std::mutex& writerMutex()
{
    static std::mutex mutex;
    return mutex;
}

THandHistoryWriter& installedWriter()
{
    static THandHistoryWriter writer;
    return writer;
}

} // namespace

void setHandHistoryWriter(THandHistoryWriter writer)
{
    std::lock_guard<std::mutex> lock(writerMutex());
    installedWriter() = std::move(writer);
}

void writeHandHistory(CClientDataModel& model, const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                      std::uint32_t gameId, const qal::base::CStringUtf8& folder)
{
    // A copy, so that the writer runs without the lock and may itself be replaced meanwhile.
    THandHistoryWriter writer;
    {
        std::lock_guard<std::mutex> lock(writerMutex());
        writer = installedWriter();
    }
    if (writer)
        writer(model, table, tournament, gameId, folder);
}

} // namespace Vivor::cdm
