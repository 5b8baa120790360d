#include "config/common/VivorConfiguration.h"

#include "base/errors/Exception.h"

#include <QtGlobal>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace Vivor::common {

namespace {

std::mutex g_reporterMutex;
CVivorConfiguration::TScriptErrorReporter g_scriptErrorReporter;

void reportScriptError(const QString& message)
{
    CVivorConfiguration::TScriptErrorReporter reporter;
    {
        std::lock_guard<std::mutex> lock(g_reporterMutex);
        reporter = g_scriptErrorReporter;
    }
    if (reporter)
        reporter(message);
    else
        qWarning("%s", qPrintable(message));
}

QVariantMap sortColumn(const char* role, bool ascending)
{
    return QVariantMap{{QStringLiteral("sortRole"), QString::fromLatin1(role)},
                       {QStringLiteral("ascendingOrder"), ascending}};
}

QVariantList buttonsAsVariants(const TBuyInSliderButtons& buttons)
{
    QVariantList list;
    list.reserve(static_cast<int>(buttons.size()));
    for (const BuyInSliderButton& button : buttons) {
        list.append(QVariantMap{{QStringLiteral("type"), BuyInSliderButton::typeKey(button.type)},
                                {QStringLiteral("value"), button.value}});
    }
    return list;
}

} // namespace

CVivorConfiguration::CVivorConfiguration()
{
    // The value lists are standard vectors; the meta-object reads and writes
    // them only once their types are registered.
    static const bool s_registered = [] {
        qRegisterMetaType<std::vector<int>>();
        qRegisterMetaType<std::vector<double>>();
        qRegisterMetaType<std::vector<QString>>();
        return true;
    }();
    (void)s_registered;

    const std::vector<int> playTimes = {3600, 7200, 10800, 14400, 18000, 21600, 28800, 43200, 86400, 172800, 259200};
    m_clubGameAllowedPlayTimeSeconds = playTimes;
    m_clubGameExtendPlayTimeSeconds = playTimes;
    m_clubTableAllowedBuyInsInBb = {50, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 800};
    m_clubTournamentAllowedBuyIns = {10, 20, 50, 100, 200, 500, 750, 1000, 2000, 5000, 10000};
    m_clubTournamentAllowedChips = {50, 100, 150, 200, 300, 500, 750, 1000, 2000, 5000};
    m_clubTournamentAllowedLevelTimeSeconds = {180, 300, 480, 600};
    m_clubTournamentAllowedLevelsBeforeBreak = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    m_clubTournamentAllowedMaxPlayers = {2, 5, 10, 15, 20, 25, 50, 75, 100, 150, 200, 500};
    m_tableAllowedStakeTypes = {0, 4, 3, 2, 1};
    m_tournamentAllowedStakeTypes = {0, 4, 3, 2, 1};
    m_tournamentAllowedMaxPlayers = {2, 4, 6, 9, 12, 18, 27, 45, 90};
    m_tournamentSpeeds = {std::numeric_limits<int>::max()};

    m_defaultColumnsToSortCashTablesList = {sortColumn("TableName", true)};
    m_defaultColumnsToSortTournamentsList = {sortColumn("State", true), sortColumn("Name", true)};
    m_defaultColumnsToSortSitAndGoList = m_defaultColumnsToSortTournamentsList;
    m_defaultColumnForSortPlayersListInTournamentLobby = {
        {QStringLiteral("waitstart"),
         QVariantMap{{QStringLiteral("sortRole"), QStringLiteral("Name")}, {QStringLiteral("sortOrder"), 0}}},
        {QStringLiteral("started"),
         QVariantMap{{QStringLiteral("sortRole"), QStringLiteral("Place")}, {QStringLiteral("sortOrder"), 0}}},
    };

    m_buyInSliderButtons = {{BuyInSliderButton::Min, 0.0},
                            {BuyInSliderButton::Percent, 1.0 / 3.0},
                            {BuyInSliderButton::Percent, 2.0 / 3.0},
                            {BuyInSliderButton::Max, 0.0}};
    m_buyInSliderButtonsWithBlinds = {{BuyInSliderButton::Min, 0.0},
                                      {BuyInSliderButton::BigBlind, 50.0},
                                      {BuyInSliderButton::BigBlind, 100.0},
                                      {BuyInSliderButton::BigBlind, 150.0},
                                      {BuyInSliderButton::Max, 0.0}};

    m_gamesConfiguration = new CVivorGamesConfiguration();
    m_scheduledBuyInPlusEntryFeeLevelConfiguration = new CVivorStakesConfiguration();
    m_sngBuyInPlusEntryFeeLevelConfiguration = new CVivorStakesConfiguration();
    m_tableStakesConfiguration = new CVivorStakesConfiguration();
}

CVivorConfiguration::~CVivorConfiguration()
{
    // Whatever the pointer properties hold now is the configuration's.
    delete m_gamesConfiguration;
    delete m_scheduledBuyInPlusEntryFeeLevelConfiguration;
    delete m_sngBuyInPlusEntryFeeLevelConfiguration;
    delete m_tableStakesConfiguration;
}

void CVivorConfiguration::setReadOnly()
{
    if (m_readOnly)
        return;
    m_readOnly = true;
    connect(this, &CVivorConfiguration::configurationChanged, this, &CVivorConfiguration::onConfigurationChanged);
}

void CVivorConfiguration::onConfigurationChanged()
{
    if (!m_readOnly)
        return;
    qCritical("!!!! CVivorConfiguration: a property value changed in read-only mode, exiting...");
    m_readOnly = false;
    // Leaves without running static destructors: the configuration itself is
    // a function-local static and is still inside one of its own calls.
    std::_Exit(69);
}

void CVivorConfiguration::checkConsistency()
{
    if (m_useGeoLocationCheckForLogin) {
        if (!m_useGeoLocationCheckForLoginWithCountries.empty()) {
            // The list of countries takes over the role of the plain check.
            m_useGeoLocationCheckForLogin = false;
        } else if (m_useGeoLocationStartAtLogin || m_useGeoLocationStartAtTableOpen) {
            throw qal::base::ELogicError(
                "Vivor Configuration error: useGeoLocationStartAtLogin and useGeoLocationStartAtTableOpen must be "
                "disabled while useGeoLocationCheckForLogin enabled!");
        }
    }
    if (m_clientSkinKey.isEmpty())
        m_clientSkinKey = m_webApiClientId;
}

QVariantList CVivorConfiguration::buyInSliderButtons() const
{
    return buttonsAsVariants(m_buyInSliderButtons);
}

QVariantList CVivorConfiguration::buyInSliderButtonsWithBlinds() const
{
    return buttonsAsVariants(m_buyInSliderButtonsWithBlinds);
}

void CVivorConfiguration::setBuyInSliderButtons(const QVariantList& buttons)
{
    storeButtons("buyInSliderButtons", buttons, m_buyInSliderButtons);
}

void CVivorConfiguration::setBuyInSliderButtonsWithBlinds(const QVariantList& buttons)
{
    storeButtons("buyInSliderButtonsWithBlinds", buttons, m_buyInSliderButtonsWithBlinds);
}

void CVivorConfiguration::storeButtons(const char* propertyName, const QVariantList& buttons,
                                       TBuyInSliderButtons& target)
{
    const QString name = QString::fromLatin1(propertyName);
    const QString prefix = QStringLiteral("Invalid object is passed to %1 property. ").arg(name);
    TBuyInSliderButtons converted;
    converted.reserve(static_cast<std::size_t>(buttons.size()));
    QString error;
    for (const QVariant& element : buttons) {
        const QVariantMap map = element.toMap();
        const auto type = map.constFind(QStringLiteral("type"));
        const auto value = map.constFind(QStringLiteral("value"));
        if (type == map.constEnd() || value == map.constEnd()) {
            error = prefix + QStringLiteral("The object must have fields: type (string) and value (double)");
            break;
        }
        bool ok = false;
        const double number = value->toDouble(&ok);
        if (!ok) {
            error = prefix + QStringLiteral("Can't convert %1 to double").arg(value->toString());
            break;
        }
        BuyInSliderButton::Type buttonType = BuyInSliderButton::Min;
        if (!BuyInSliderButton::typeFromKey(type->toString(), buttonType)) {
            error = prefix + QStringLiteral("Wrong type value %1").arg(type->toString());
            break;
        }
        converted.emplace_back(buttonType, number);
    }
    if (!error.isEmpty()) {
        target.clear();
        reportScriptError(error);
        return;
    }
    target = std::move(converted);
}

void CVivorConfiguration::setScriptErrorReporter(TScriptErrorReporter reporter)
{
    std::lock_guard<std::mutex> lock(g_reporterMutex);
    g_scriptErrorReporter = std::move(reporter);
}

} // namespace Vivor::common
