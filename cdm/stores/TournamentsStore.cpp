#include "cdm/stores/TournamentsStore.h"

#include "base/errors/Exception.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "config/common/VivorConfiguration.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

// The flags bits a list row may not clear on a tournament known from a full
// record while it is neither cancelled nor done: the list's view of them lags
// behind the full record's.
constexpr std::uint32_t kRowPreservedFlags = 0x1 | 0x20 | 0x200 | 0x1000 | 0x2000 | 0x4000 | 0x400000;
// The final tournament of a multi-phase series.
constexpr std::uint32_t kFlagMultiPhaseFinal = 0x40000000;

// The order in which tournament states follow each other; 0 for states
// outside it.
int stateRank(std::int32_t state)
{
    switch (state) {
    case 'A': return 1;
    case 'G': return 2;
    case 'S': return 3;
    case 'R': return 4;
    case 'D': return 5;
    default: return 0;
    }
}

// The number before "#" of a colour mark; 0 when there is none or it is not
// an unsigned decimal number (such a prefix counts as no number).
std::uint32_t colorMarkNumber(const std::string& prefix)
{
    if (prefix.empty())
        return 0;
    try {
        return CStringUtf8(prefix).toUInt32(10);
    } catch (const qal::base::EConversionException&) {
        return 0;
    }
}

// A colour mark is an optional number, "#" and a colour. The number is kept
// only when it is not 0, and a black colour ("000000" or "00000000") is
// dropped: "3#FF0000" stays, "0#FF0000" becomes "#FF0000", "3#000000"
// becomes "3#" and "0#00000000" becomes empty.
void normalizeColorMark(CStringUtf8& colorMark)
{
    const std::string text(colorMark.c_str(), colorMark.size());
    const std::size_t hash = text.find('#');
    if (hash == std::string::npos)
        return;
    const std::string prefix = text.substr(0, hash);
    const std::string colour = text.substr(hash + 1);
    std::string result;
    if (colorMarkNumber(prefix) != 0)
        result = prefix + "#";
    if (!colour.empty() && colour != "000000" && colour != "00000000") {
        if (result.empty())
            result = "#";
        result += colour;
    }
    colorMark = CStringUtf8(result);
}

bool isSpinAndGo(const CTournamentInfo& record, std::int32_t moneyType)
{
    return record.TT == 'G' && record.prizeDistribution == 'P' && record.balanced == 2
           && (moneyType == '_' || record.MT == moneyType);
}

} // namespace

std::set<std::uint32_t> getPrizePlaces(const std::vector<CTournamentPrizeDistribution>& rows)
{
    std::set<std::uint32_t> places;
    for (const CTournamentPrizeDistribution& row : rows) {
        const bool pays = row.mainPrizeAmount > 0 || row.secondPrizeAmount > 0 || row.secondPrizeHasGrantTicket
                          || row.satteliteTicket || row.specialPrize || row.tokenPrize || row.mainPrizePercent > 0
                          || row.secondPrizePercent > 0;
        if (!pays)
            continue;
        for (std::uint64_t place = row.placeFrom; place <= row.placeTo; ++place)
            places.insert(static_cast<std::uint32_t>(place));
    }
    return places;
}

CTournamentsStore::CTournamentsStore(ITournamentsStoreServices& services, CNotificationQueue& notifications,
                                     const IModelClock& clock, const common::CVivorConfiguration& configuration)
    : m_services(services), m_notifications(notifications), m_clock(clock), m_configuration(configuration)
{
}

CTournamentsStore::~CTournamentsStore()
{
    CMutexLock lock(m_mutex.native());
    m_entries.clear();
    m_playerTournaments.clear();
}

CTournamentsStore::CTournamentEntry& CTournamentsStore::getOrCreateEntry(std::uint32_t tournamentId)
{
    auto found = m_entries.find(tournamentId);
    if (found == m_entries.end()) {
        found = m_entries.emplace(tournamentId, CTournamentEntry()).first;
        found->second.record.id = tournamentId;
    }
    return found->second;
}

CTournamentsStore::CTournamentEntry* CTournamentsStore::findEntry(std::uint32_t tournamentId)
{
    const auto found = m_entries.find(tournamentId);
    return found == m_entries.end() ? nullptr : &found->second;
}

const CTournamentsStore::CTournamentEntry* CTournamentsStore::findEntry(std::uint32_t tournamentId) const
{
    const auto found = m_entries.find(tournamentId);
    return found == m_entries.end() ? nullptr : &found->second;
}

void CTournamentsStore::applyNameRule(CTournamentInfoEx& record) const
{
    if (m_configuration.m_anonymizeTablesAndTournamentsName)
        record.name.clear();
}

CTournamentInfoEx CTournamentsStore::getTournamentInfoEx(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry ? entry->record : CTournamentInfoEx();
}

bool CTournamentsStore::hasTournamentInfoEx(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry && !entry->removed && entry->hasInfoEx;
}

std::vector<CTournamentInfo> CTournamentsStore::getTournamentsList() const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CTournamentInfo> list;
    list.reserve(m_entries.size());
    for (const auto& [id, entry] : m_entries) {
        if (!entry.removed)
            list.emplace_back(entry.record);
    }
    return list;
}

std::vector<std::uint32_t> CTournamentsStore::getTournamentIds() const
{
    CMutexLock lock(m_mutex.native());
    std::vector<std::uint32_t> ids;
    ids.reserve(m_entries.size());
    for (const auto& [id, entry] : m_entries) {
        if (!entry.removed)
            ids.push_back(id);
    }
    return ids;
}

std::vector<CTournamentInfoEx> CTournamentsStore::getTournamentsInfoEx(bool includeAll) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CTournamentInfoEx> list;
    for (const auto& [id, entry] : m_entries) {
        if (!entry.removed && (includeAll || entry.hasInfoEx))
            list.push_back(entry.record);
    }
    return list;
}

std::vector<CTournamentInfo> CTournamentsStore::getSpinAndGoTournaments(std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CTournamentInfo> list;
    for (const auto& [id, entry] : m_entries) {
        if (!entry.removed && isSpinAndGo(entry.record, moneyType))
            list.emplace_back(entry.record);
    }
    return list;
}

template <typename TRecord>
std::vector<TRecord> CTournamentsStore::relatedTournaments(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<TRecord> list;
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return list;
    for (std::uint32_t relatedId : entry->relatedTournamentIds) {
        const CTournamentEntry* related = findEntry(relatedId);
        if (related && !related->removed)
            list.emplace_back(related->record);
    }
    return list;
}

std::vector<CTournamentInfo> CTournamentsStore::getRelatedTournaments(std::uint32_t tournamentId) const
{
    return relatedTournaments<CTournamentInfo>(tournamentId);
}

std::vector<CTournamentInfoEx> CTournamentsStore::getRelatedTournamentsEx(std::uint32_t tournamentId) const
{
    return relatedTournaments<CTournamentInfoEx>(tournamentId);
}

template <typename TRecord>
std::vector<TRecord> CTournamentsStore::phaseTournaments(std::uint32_t finalTournamentId) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<TRecord> list;
    const CTournamentEntry* finalEntry = findEntry(finalTournamentId);
    if (!finalEntry || (finalEntry->record.flags & kFlagMultiPhaseFinal) == 0)
        return list;
    for (const auto& [id, entry] : m_entries) {
        if (id != finalTournamentId && !entry.removed && entry.record.mphTemplateTournamentId != 0
            && entry.record.mphFinalTournamentId == finalTournamentId)
            list.emplace_back(entry.record);
    }
    return list;
}

std::vector<CTournamentInfo> CTournamentsStore::getPhaseTournaments(std::uint32_t finalTournamentId) const
{
    return phaseTournaments<CTournamentInfo>(finalTournamentId);
}

std::vector<CTournamentInfoEx> CTournamentsStore::getPhaseTournamentsEx(std::uint32_t finalTournamentId) const
{
    return phaseTournaments<CTournamentInfoEx>(finalTournamentId);
}

void CTournamentsStore::updateTournament(const CTournamentInfo& row)
{
    if (row.isUnchanged())
        return;
    CMutexLock lock(m_mutex.native());
    CTournamentEntry& entry = getOrCreateEntry(row.id);
    CTournamentInfoEx& stored = entry.record;

    // A list row may lag behind the full record: a row whose state comes
    // earlier than the stored one is stale. Cancellation is never stale.
    bool stale = false;
    if (entry.hasInfoEx && stored.state != 'C' && row.state != 'C') {
        const int storedRank = stateRank(stored.state);
        const int rowRank = stateRank(row.state);
        stale = storedRank != 0 && rowRank != 0 && rowRank < storedRank;
    }

    if (!stale) {
        const CStringUtf8 keptTicketName = stored.grantTicketTName;
        const std::uint32_t keptFlags = entry.hasInfoEx ? (stored.flags & kRowPreservedFlags) : 0;

        static_cast<CTournamentInfo&>(stored) = row;

        if (stored.grantTicketTName.empty() && !keptTicketName.empty())
            stored.grantTicketTName = keptTicketName;
        if (entry.hasInfoEx && stored.state != 'C' && stored.state != 'D')
            stored.flags |= keptFlags;
        normalizeColorMark(stored.colorMark);
        applyNameRule(stored);
    }
    entry.removed = false;
}

void CTournamentsStore::updateTournamentEx(const CTournamentInfoEx& record)
{
    if (record.isUnchanged())
        return;
    CMutexLock lock(m_mutex.native());
    CTournamentEntry& entry = getOrCreateEntry(record.id);
    const CStringUtf8 keptTicketName = entry.record.grantTicketTName;

    entry.record = record;
    entry.hasInfoEx = true;

    if (entry.record.grantTicketTName.empty() && !keptTicketName.empty())
        entry.record.grantTicketTName = keptTicketName;
    normalizeColorMark(entry.record.colorMark);
    applyNameRule(entry.record);
}

void CTournamentsStore::setTournamentState(std::uint32_t tournamentId, std::int32_t state)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tournamentId).record.state = state;
}

void CTournamentsStore::setRebuyAddonReentryCounters(std::uint32_t tournamentId, std::uint32_t rebuysMade,
                                                     std::uint32_t addonsMade, std::uint32_t reEntries)
{
    CMutexLock lock(m_mutex.native());
    CTournamentInfoEx& record = getOrCreateEntry(tournamentId).record;
    record.numberOfRebuyMade = rebuysMade;
    record.numberOfAddonMade = addonsMade;
    record.numReEntries = reEntries;
}

void CTournamentsStore::removeTournament(std::uint32_t tournamentId)
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_entries.find(tournamentId);
    if (found == m_entries.end())
        return;
    if (found->second.hasInfoEx)
        found->second.removed = true;
    else
        m_entries.erase(found);
}

bool CTournamentsStore::restoreTournament(std::uint32_t tournamentId)
{
    CMutexLock lock(m_mutex.native());
    CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return false;
    entry->removed = false;
    return true;
}

CTournamentLevelState CTournamentsStore::getTournamentLevelState(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry ? entry->levelState : CTournamentLevelState();
}

void CTournamentsStore::setTournamentLevelState(std::uint32_t tournamentId, const CTournamentLevelState& state)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tournamentId).levelState = state;
}

std::vector<std::uint32_t> CTournamentsStore::getTournamentTables(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry ? entry->tableIds : std::vector<std::uint32_t>();
}

void CTournamentsStore::setTournamentTables(std::uint32_t tournamentId, const std::vector<std::uint32_t>& tableIds)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tournamentId).tableIds = tableIds;
}

void CTournamentsStore::addTournamentTable(std::uint32_t tournamentId, std::uint32_t tableId)
{
    CMutexLock lock(m_mutex.native());
    CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return;
    if (std::find(entry->tableIds.begin(), entry->tableIds.end(), tableId) == entry->tableIds.end())
        entry->tableIds.push_back(tableId);
}

std::uint32_t CTournamentsStore::removeTableFromTournaments(std::uint32_t tableId)
{
    CMutexLock lock(m_mutex.native());
    for (auto& [id, entry] : m_entries) {
        const auto found = std::find(entry.tableIds.begin(), entry.tableIds.end(), tableId);
        if (found != entry.tableIds.end()) {
            entry.tableIds.erase(found);
            return id;
        }
    }
    return 0;
}

void CTournamentsStore::setRelatedTournaments(std::uint32_t tournamentId,
                                              const std::vector<std::uint32_t>& tournamentIds)
{
    CMutexLock lock(m_mutex.native());
    if (CTournamentEntry* entry = findEntry(tournamentId))
        entry->relatedTournamentIds = tournamentIds;
}

std::vector<CTournamentPrizeDistribution> CTournamentsStore::getPrizeDistribution(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry ? entry->prizeRows : std::vector<CTournamentPrizeDistribution>();
}

std::vector<CTournamentFuturePrizeDistribution>
CTournamentsStore::getFuturePrizeDistribution(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry ? entry->futurePrizeRows : std::vector<CTournamentFuturePrizeDistribution>();
}

void CTournamentsStore::setPrizeDistribution(std::uint32_t tournamentId,
                                             const std::vector<CTournamentPrizeDistribution>& rows,
                                             const std::vector<CTournamentFuturePrizeDistribution>& futureRows)
{
    CMutexLock lock(m_mutex.native());
    if (CTournamentEntry* entry = findEntry(tournamentId)) {
        entry->prizeRows = rows;
        entry->futurePrizeRows = futureRows;
    }
}

std::vector<CTournamentShootoutRoundInfo> CTournamentsStore::getShootoutRounds(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry ? entry->shootoutRounds : std::vector<CTournamentShootoutRoundInfo>();
}

void CTournamentsStore::mergeShootoutRounds(std::uint32_t tournamentId,
                                            const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    CMutexLock lock(m_mutex.native());
    CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return;

    // The incoming rounds by id; of two with one id the first counts.
    std::unordered_map<std::uint32_t, const CTournamentShootoutRoundInfo*> incoming;
    for (const CTournamentShootoutRoundInfo& round : rounds)
        incoming.emplace(round.roundId, &round);

    // Stored rounds the update no longer names go; the named ones take the
    // update's data when it carries any.
    std::vector<CTournamentShootoutRoundInfo> merged;
    merged.reserve(rounds.size());
    for (CTournamentShootoutRoundInfo& stored : entry->shootoutRounds) {
        const auto found = incoming.find(stored.roundId);
        if (found == incoming.end())
            continue;
        if (found->second->updateKind == CTournamentShootoutRoundInfo::kFullRecord)
            stored = *found->second;
        incoming.erase(found);
        merged.push_back(std::move(stored));
    }

    // New rounds that carry data are appended in the order received.
    for (const CTournamentShootoutRoundInfo& round : rounds) {
        const auto found = incoming.find(round.roundId);
        if (found == incoming.end() || found->second != &round)
            continue;
        if (round.updateKind == CTournamentShootoutRoundInfo::kFullRecord)
            merged.push_back(round);
        incoming.erase(found);
    }
    entry->shootoutRounds = std::move(merged);
}

void CTournamentsStore::clearTournamentDetails()
{
    CMutexLock lock(m_mutex.native());
    bool cleared = false;
    for (auto& [id, entry] : m_entries) {
        const bool hasDetails = !entry.levelState.isZero() || !entry.myEntries.empty() || !entry.players.empty()
                                || !entry.tableIds.empty() || !entry.awaitingRebuyTables.empty();
        if (!hasDetails)
            continue;
        entry.levelState = CTournamentLevelState();
        entry.players.clear();
        entry.tableIds.clear();
        entry.awaitingRebuyTables.clear();
        entry.myEntries.clear();
        entry.playersById.clear();
        cleared = true;
    }
    if (cleared)
        m_notifications.post(std::make_unique<CNotification>(ntTournamentsListUpdated));
}

} // namespace Vivor::cdm
