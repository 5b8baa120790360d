#include "config/common/CommonHelpers.h"

#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/records/TournamentInfo.h"

#include <QStandardPaths>
#include <QUrl>

#include <cmath>
#include <ctime>

namespace Vivor::common {

using qal::base::CStringUtf8;

namespace {



} // namespace

CStringUtf8 withTrailingNewline(const CStringUtf8& text)
{
    if (text.empty() || text.endsWith("\n"))
        return text;
    return concat(text, "\n");
}

void replaceAll(CStringUtf8& text, const CStringUtf8& from, const CStringUtf8& to)
{
    if (from.empty())
        return;
    std::string result;
    const std::string source = text.toStdString();
    const std::string needle = from.toStdString();
    std::size_t position = 0;
    for (std::size_t found = source.find(needle); found != std::string::npos; found = source.find(needle, position)) {
        result.append(source, position, found - position);
        result.append(to.c_str(), to.size());
        position = found + needle.size();
    }
    result.append(source, position, std::string::npos);
    text = CStringUtf8(result.data(), result.size());
}

CStringUtf8 urlScheme(const CStringUtf8& text)
{
    if (text.empty())
        return CStringUtf8();
    const QString scheme = QUrl(toQString(text), QUrl::TolerantMode).scheme();
    if (scheme.isEmpty())
        return CStringUtf8();
    for (const QChar c : scheme) {
        const bool asciiLetter =
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        if (!asciiLetter && (c.unicode() < 0x80 || !c.isLetter()))
            return CStringUtf8();
    }
    return fromQString(scheme);
}

int roundToInt(double value)
{
    constexpr double kBelowHalf = 0.49999999999999994;
    return static_cast<int>(std::signbit(value) ? value - kBelowHalf : value + kBelowHalf);
}

bool toBool(int value)
{
    return value != 0;
}

CStringUtf8 avatarImagePath(std::uint32_t avatarId)
{
    CStringUtf8 path = CStringUtf8::fromUInt32(avatarId % 1000);
    path += "/";
    path += CStringUtf8::fromUInt32(avatarId);
    path += ".png";
    return path;
}

CStringUtf8 avatarUrl(const CStringUtf8& base, std::uint32_t avatarId)
{
    CStringUtf8 url = base;
    if (!url.endsWith("/"))
        url += "/";
    if (!url.endsWith("avatars/"))
        url += "avatars/";
    url += avatarImagePath(avatarId);
    return url;
}

bool documentsFolder(CStringUtf8& folder)
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (locations.isEmpty())
        return false;
    folder = fromQString(locations.first());
    return true;
}

bool picturesFolder(CStringUtf8& folder)
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (locations.isEmpty())
        return false;
    folder = fromQString(locations.last());
    return true;
}

QDateTime parseUtcDateTime(const CStringUtf8& text)
{
    if (text.empty() || text == "0000-00-00 00:00:00")
        return QDateTime();
    QDateTime dateTime = QDateTime::fromString(toQString(text), Qt::ISODate);
    if (!dateTime.isValid())
        return QDateTime();
    dateTime.setTimeSpec(Qt::UTC);
    return dateTime.toLocalTime();
}

CStringUtf8 formatDateTimeText(const QDateTime& dateTime)
{
    tzset();
    const QString text = dateTime.addSecs(-static_cast<qint64>(timezone)).toString(Qt::ISODate);
    return fromQString(QString(text).replace(QLatin1Char('T'), QLatin1Char(' ')));
}

int seatRatingIndex(const CClientSeat& seat)
{
    if (CVivorConfiguration::instance().m_usePlayerLevelAsRaiting)
        return static_cast<int>(seat.level) + 1;
    return static_cast<int>(seat.pr);
}

bool isPinnedToTop(const CTournamentInfo& tournament)
{
    return tournament.attributeInt("pinToTop", 0) == 1;
}

} // namespace Vivor::common
