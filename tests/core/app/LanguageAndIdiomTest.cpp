#include "core/app/AppTestSupport.h"

#include "support/ScopedTimeZone.h"

#include "core/app/CoreAppPaths.h"
#include "core/app/UiIdiom.h"

namespace languagetest {
namespace {

using apptest::CAppFixture;
using apptest::q;
using apptest::writeFile;
using qal::base::CStringUtf8;

class LanguageSelectionTest : public CAppFixture
{
protected:
    QString clientIni() const { return contentFolder() + "Client.ini"; }
};

TEST_F(LanguageSelectionTest, TheStoredOrSystemLanguageIsMatchedAgainstTheLanguageList)
{
    struct Row
    {
        const char* name;
        const char* iniText;       // null: no Client.ini
        const char* systemLanguage; // null: the system lists none
        const char* currentCode;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"absent key, Brazilian system", "[Settings]\n", "pt-BR", "", "pt"},
        {"no file, Georgian system", nullptr, "ka", "", "ge"},
        {"present but empty", "[Settings]\nlocale2=\n", "de", "ru", ""},
        {"stored KA", "[Settings]\nlocale2=KA\n", "de", "", "ge"},
        {"stored with blanks, long", "[Settings]\nlocale2=\"  Deutsch \"\n", "ru", "", "de"},
        {"stored en", "[Settings]\nlocale2=en\n", "de", "ru", ""},
        {"unknown keeps a listed language", "[Settings]\nlocale2=fr\n", "de", "cz", "cz"},
        {"unknown with an unlisted one", "[Settings]\nlocale2=fr\n", "de", "xx", ""},
        {"absent key, no system language", "[Settings]\n", nullptr, "it", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(clientIni());
        if (row.iniText != nullptr) {
            writeFile(clientIni(), row.iniText);
            // Qt keeps INI files it has read until their time or size changes.
            apptest::setModified(clientIni(), 1600000000 + (&row - rows.data()));
        }
        m_platform.systemLanguages.clear();
        if (row.systemLanguage != nullptr)
            m_platform.systemLanguages = {row.systemLanguage, "en"};
        m_strings.setLanguageCode(row.currentCode);

        m_manager->selectLanguage();

        EXPECT_EQ(m_strings.languageCode(), CStringUtf8(row.expected));
    }
}

TEST_F(LanguageSelectionTest, TheChosenLanguageIsWrittenToTheClientSettingsFile)
{
    QDir().mkpath(contentFolder());
    m_strings.setLanguageCode("es");
    m_manager->applyLanguage();
    EXPECT_EQ(QSettings(clientIni(), QSettings::IniFormat).value("Settings/locale2").toString(), "es");

    // English is kept as an empty value, so that the system language is not
    // asked again.
    m_strings.setLanguageCode("");
    m_manager->applyLanguage();
    m_platform.systemLanguages = {"de"};
    m_manager->selectLanguage();
    EXPECT_EQ(m_strings.languageCode(), "");
}

TEST(UiIdiomTest, TheFirstIdiomArgumentDecides)
{
    struct Row
    {
        QStringList arguments;
        std::int32_t expected;
    };
    const std::vector<Row> rows = {
        {{"app", "ui_idiom=Tablet", "ui_idiom=phone"}, 2},
        {{"app", "ui_idiom=mobile"}, 3},
        {{"app", "ui_idiom=PHONE"}, 3},
        {{"app", "ui_idiom=pad"}, 2},
        {{"app", "ui_idiom=desktop"}, 1},
        {{"app", "ui_idiom=watch", "ui_idiom=phone"}, 0},
        {{"app", "UI_IDIOM=phone"}, 0},
        {{"app", "x"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        EXPECT_EQ(Vivor::cc::idiomFromArguments(row.arguments), row.expected);
    }
}

TEST(UiIdiomTest, TheScreenDiagonalTellsPhoneFromTablet)
{
    EXPECT_EQ(Vivor::cc::idiomFromScreen(1280, 800, 227, 227), 3); // about 6.65 inches
    EXPECT_EQ(Vivor::cc::idiomFromScreen(1280, 800, 113, 113), 2); // about 13.4 inches
    EXPECT_EQ(Vivor::cc::idiomFromScreen(1280, 800, 216, 216), 3); // about 6.988 inches
    EXPECT_EQ(Vivor::cc::idiomFromScreen(1280, 800, 215, 215), 2); // about 7.02 inches
}

TEST_F(LanguageSelectionTest, TheIdiomIsDeterminedOnceAndSetOnlyOnRequest)
{
    Vivor::cc::setUiIdiom(0);
    // The test program has no idiom argument; the offscreen screen measures
    // more than 6.99 inches.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const std::int32_t expected = Vivor::cc::idiomFromScreen(
        screen->size().width(), screen->size().height(), screen->physicalDotsPerInchX(), screen->physicalDotsPerInchY());
    EXPECT_EQ(Vivor::cc::getUiIdiom(), expected);

    Vivor::cc::setUiIdiom(3);
    EXPECT_TRUE(Vivor::cc::isPhoneIdiom());
    EXPECT_FALSE(Vivor::cc::isTabletIdiom());
    EXPECT_FALSE(Vivor::cc::isDesktopIdiom());
    Vivor::cc::setUiIdiom(2);
    EXPECT_TRUE(Vivor::cc::isTabletIdiom());
    Vivor::cc::setUiIdiom(1);
    EXPECT_TRUE(Vivor::cc::isDesktopIdiom());
    Vivor::cc::setUiIdiom(0);
}

TEST_F(LanguageSelectionTest, TheOverrideDecidesThePortraitTestWhateverTheDevice)
{
    Vivor::cc::setSimpleAppManager(m_manager.get());
    m_manager->setDeviceOrientation(1, true);
    EXPECT_TRUE(m_manager->isPortraitOrientation());
    m_manager->setOrientationOverride(2);
    EXPECT_FALSE(m_manager->isPortraitOrientation());
    m_manager->setOrientationOverride(0);
    EXPECT_TRUE(m_manager->isPortraitOrientation());
    // Only a change is applied, and only when asked.
    m_manager->setDeviceOrientation(1, true);
    m_manager->setDeviceOrientation(2, false);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "orientation applied"), 1);
}

TEST(CoreAppPathsTest, LaunchArgumentsLeaveOutTheProgramAndSessionArguments)
{
    const auto arguments = Vivor::cc::launchArgumentsOf({"app", "-s=abc", "x", "from-loader"});
    const std::vector<CStringUtf8> expected = {"x", "from-loader"};
    EXPECT_EQ(arguments, expected);
}

TEST(CoreAppPathsTest, TheUtcOffsetIsInMinutesEastOfGreenwich)
{
    {
        testsupport::CScopedTimeZone zone("IST-5:30");
        EXPECT_EQ(Vivor::cc::getUtcOffsetMinutes(), 330);
    }
    {
        testsupport::CScopedTimeZone zone("BRT3");
        EXPECT_EQ(Vivor::cc::getUtcOffsetMinutes(), -180);
    }
}

TEST_F(LanguageSelectionTest, TheContentFolderLiesInTheCacheFolder)
{
    EXPECT_EQ(q(Vivor::cc::getAppFolderPath()), contentFolder());
    EXPECT_EQ(q(Vivor::cc::getCachePath("avatars/")), cacheFolder() + "avatars/");
    EXPECT_TRUE(Vivor::cc::getApplicationDirPath().endsWith("/"));
    EXPECT_TRUE(m_manager->appsFlyerId().empty());
}

} // namespace
} // namespace languagetest
