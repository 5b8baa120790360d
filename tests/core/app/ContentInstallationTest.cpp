#include "core/app/AppTestSupport.h"

namespace contenttest {
namespace {

using apptest::CAppFixture;
using apptest::hasMessage;
using apptest::modified;
using apptest::readFile;
using apptest::setModified;
using apptest::u;
using apptest::writeFile;

// Whole seconds since the epoch of the shipped files.
constexpr qint64 kShipped = 1600000000;

class ContentInstallationTest : public CAppFixture
{
protected:
    void ship(const QString& name, const QByteArray& content, qint64 time = kShipped)
    {
        writeFile(bundleContent() + name, content);
        setModified(bundleContent() + name, time);
    }

    void install(const QString& name, const QByteArray& content, qint64 time)
    {
        writeFile(contentFolder() + name, content);
        setModified(contentFolder() + name, time);
    }

    QByteArray installed(const QString& name) const { return readFile(contentFolder() + name); }
};

TEST_F(ContentInstallationTest, TheFirstStartCopiesEveryShippedFileWithItsModificationTime)
{
    ship("Loader.ini", "[Update]\n", kShipped);
    ship("skins/default/table.xml", "<table/>", kShipped + 7);
    ship("web/index.html", "<html/>", kShipped - 3600);

    m_manager->installContent();

    for (const QString name : {"Loader.ini", "skins/default/table.xml", "web/index.html"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(installed(name), readFile(bundleContent() + name));
        EXPECT_EQ(modified(contentFolder() + name), modified(bundleContent() + name));
    }
    EXPECT_EQ(storedRevision(), "180109");
    EXPECT_EQ(m_manager->installKinds, std::vector<std::int32_t>{2});
}

// Within one build only shipped files newer than their installed copy (in whole
// seconds) replace it; the updater's newer files stay.
TEST_F(ContentInstallationTest, TheSameBuildCopiesOnlyFilesNewerThanTheInstalledOnes)
{
    struct Row
    {
        const char* name;
        qint64 installedTime;
        bool replaced;
    };
    const std::vector<Row> rows = {
        {"older.txt", kShipped - 1, true},
        {"newer.txt", kShipped + 1, false},
        {"equal.txt", kShipped, false},
    };
    storeRevision("180109");
    for (const Row& row : rows) {
        ship(row.name, "shipped");
        install(row.name, "installed", row.installedTime);
    }
    install("from-updater.txt", "kept", kShipped);
    ship("new.txt", "shipped");

    m_manager->installContent();

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(installed(row.name), row.replaced ? "shipped" : "installed");
        EXPECT_EQ(modified(contentFolder() + row.name), row.replaced ? kShipped : row.installedTime);
    }
    EXPECT_EQ(installed("from-updater.txt"), "kept");
    EXPECT_EQ(installed("new.txt"), "shipped");
    EXPECT_EQ(m_manager->installKinds, std::vector<std::int32_t>{0});
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "clearContent"), 0);
}

TEST_F(ContentInstallationTest, ANewBuildWipesTheInstalledContentAndTheCachedFontsFirst)
{
    storeRevision("170302");
    ship("skins/table.xml", "shipped");
    install("skins/table.xml", "installed by the updater", kShipped + 100);
    install("obsolete.txt", "old", kShipped);
    writeFile(cacheFolder() + "fonts/cached.ttf", "font");
    // Pages directly in the cache folder go whatever the case of their suffix;
    // those in sub-folders and other files stay.
    writeFile(cacheFolder() + "page.html", "x");
    writeFile(cacheFolder() + "PAGE2.HTML", "x");
    writeFile(cacheFolder() + "script.Js", "x");
    writeFile(cacheFolder() + "notes.txt", "x");
    writeFile(cacheFolder() + "avatars/page.html", "x");

    m_manager->installContent();

    EXPECT_EQ(installed("skins/table.xml"), "shipped");
    EXPECT_FALSE(QFileInfo::exists(contentFolder() + "obsolete.txt"));
    EXPECT_FALSE(QFileInfo::exists(cacheFolder() + "fonts"));
    EXPECT_FALSE(QFileInfo::exists(cacheFolder() + "page.html"));
    EXPECT_FALSE(QFileInfo::exists(cacheFolder() + "PAGE2.HTML"));
    EXPECT_FALSE(QFileInfo::exists(cacheFolder() + "script.Js"));
    EXPECT_TRUE(QFileInfo::exists(cacheFolder() + "notes.txt"));
    EXPECT_TRUE(QFileInfo::exists(cacheFolder() + "avatars/page.html"));
    EXPECT_EQ(storedRevision(), "180109");
    EXPECT_EQ(m_manager->installKinds, std::vector<std::int32_t>{1});
    EXPECT_TRUE(hasMessage("CCoreSimpleAppManager::clearContent() - removing the cache folder..."));
}

TEST_F(ContentInstallationTest, TheSameBuildStillDeletesThePagesInTheCacheFolder)
{
    storeRevision("180109");
    ship("a.txt", "shipped");
    writeFile(cacheFolder() + "page.html", "x");
    m_manager->installContent();
    EXPECT_FALSE(QFileInfo::exists(cacheFolder() + "page.html"));
}

TEST_F(ContentInstallationTest, ANewBuildWhoseContentIsTheShippedFolderDeletesNothing)
{
    storeRevision("170302");
    m_platform.bundleContent = u(contentFolder());
    install("shipped.txt", "shipped", kShipped);

    m_manager->installContent();

    EXPECT_EQ(installed("shipped.txt"), "shipped");
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "clearContent"), 0);
    EXPECT_EQ(m_manager->installKinds, std::vector<std::int32_t>{1});
}

TEST_F(ContentInstallationTest, AMissingShippedFolderIsReportedAndNothingIsCopied)
{
    m_manager->installContent();
    EXPECT_TRUE(hasMessage("CAppManager::checkAndInstallFolder(): source content path does not exist ("
                           + bundleContent().toStdString() + ")"));
    EXPECT_TRUE(QFileInfo(contentFolder()).isDir());
    EXPECT_TRUE(QDir(contentFolder()).isEmpty());
    EXPECT_EQ(m_manager->installKinds, std::vector<std::int32_t>{2});
}

TEST_F(ContentInstallationTest, AnInvalidTimeIsReportedAndTheFileKeepsItsTime)
{
    writeFile(path("file.txt"), "x");
    setModified(path("file.txt"), kShipped);
    m_manager->changeFileModificationTime(u(path("file.txt")), QDateTime());
    EXPECT_TRUE(hasMessage("CCoreSimpleAppManager::changeFileModificationTime: cannot change file time of "
                           + path("file.txt").toStdString() + ": src time is invalid!"));
    EXPECT_EQ(modified(path("file.txt")), kShipped);

    m_manager->changeFileModificationTime(u(path("file.txt")), QDateTime::fromSecsSinceEpoch(kShipped + 60));
    EXPECT_EQ(modified(path("file.txt")), kShipped + 60);
}

} // namespace
} // namespace contenttest
