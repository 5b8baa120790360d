#include "core/settings/SavedValueCipher.h"
#include "core/settings/SettingsSession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Vivor::cc;
using Vivor::fromQString;
using Vivor::toQString;
using qal::base::CStringUtf8;

namespace settingssessiontest {
namespace {

// The user settings of the tests live in a temporary folder: the native
// store on Linux is an INI file below the configuration path.
class UserSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Kestrav"));
        QCoreApplication::setApplicationName(QStringLiteral("Kestrav Clubs Mobile"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    }

    CStringUtf8 iniPath(const char* name) const { return fromQString(m_folder.filePath(QString::fromLatin1(name))); }
    QString userSettingsFile() const { return m_folder.filePath(QStringLiteral("Kestrav/Kestrav Clubs Mobile.conf")); }

    // The file as QSettings would read it from disk in a later run.
    static QString fileText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static unsigned permissionsOf(const QString& path)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return 0xFFFF;
        return status.st_mode & 0777;
    }

    QTemporaryDir m_folder;
};

TEST_F(UserSettingsTest, TypedValuesOutliveTheSession)
{
    {
        CSettingsSession session = openSettings();
        EXPECT_FALSE(session.syncOnClose());
        settingsSetString(session, "LastRunningRevision", "180109");
        settingsSetInt(session, "Lobby/DisplayMoneyType", -7);
        settingsSetUInt(session, "MaxTableDialogsNumber", 4000000000u);
        settingsSetInt64(session, "Sounds/MasterVolume", -5000000000LL);
        settingsSetDouble(session, "Ratio", 0.25);
        settingsSetBool(session, "SaveUser", true);
        settingsSetString(session, "UserNick", "J\xC3\xBCrgen");
    }
    EXPECT_EQ(permissionsOf(userSettingsFile()), 0600u);
    EXPECT_TRUE(fileText(userSettingsFile()).contains(QStringLiteral("LastRunningRevision=180109")));

    CSettingsSession session = openSettings();
    EXPECT_EQ(settingsGetString(session, "LastRunningRevision"), "180109");
    EXPECT_EQ(settingsGetInt(session, "Lobby/DisplayMoneyType", 3), -7);
    EXPECT_EQ(settingsGetUInt(session, "MaxTableDialogsNumber"), 4000000000u);
    EXPECT_EQ(settingsGetInt64(session, "Sounds/MasterVolume"), -5000000000LL);
    EXPECT_DOUBLE_EQ(settingsGetDouble(session, "Ratio"), 0.25);
    EXPECT_TRUE(settingsGetBool(session, "SaveUser"));
    EXPECT_EQ(settingsGetString(session, "UserNick"), "J\xC3\xBCrgen");
    // A group key removes the whole group.
    EXPECT_TRUE(settingsHasValue(session, "Sounds/MasterVolume"));
    settingsRemove(session, "Sounds");
    EXPECT_FALSE(settingsHasValue(session, "Sounds/MasterVolume"));
    EXPECT_TRUE(settingsHasValue(session, "Lobby/DisplayMoneyType"));
}

TEST_F(UserSettingsTest, ConversionsFollowQtWithoutASuccessCheck)
{
    const CStringUtf8 ini = iniPath("Conversions.ini");
    {
        QFile file(QString::fromUtf8(ini.c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nabc=abc\nfalseText=FaLsE\nzero=0\nno=no\nempty=\nnumber=42\n");
    }
    CSettingsSession session = openIniSettings(ini);
    EXPECT_TRUE(session.syncOnClose());

    // Text that is not a number reads as 0, not as the default.
    EXPECT_EQ(settingsGetInt(session, "abc", 9), 0);
    EXPECT_EQ(settingsGetUInt(session, "abc", 9), 0u);
    EXPECT_EQ(settingsGetInt64(session, "abc", 9), 0);
    EXPECT_EQ(settingsGetDouble(session, "abc", 9.5), 0.0);
    EXPECT_EQ(settingsGetInt(session, "number", 9), 42);
    EXPECT_EQ(settingsGetInt(session, "missing", 9), 9);
    EXPECT_EQ(settingsGetString(session, "missing", "fallback"), "fallback");

    struct CBoolRow
    {
        const char* key;
        bool expected;
    };
    for (const CBoolRow row : {CBoolRow{"falseText", false}, CBoolRow{"zero", false}, CBoolRow{"empty", false},
                               CBoolRow{"no", true}, CBoolRow{"abc", true}}) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(settingsGetBool(session, row.key, !row.expected), row.expected);
    }
    EXPECT_TRUE(settingsGetBool(session, "missing", true));
    EXPECT_FALSE(settingsGetValue(session, "missing").isValid());
    EXPECT_EQ(settingsGetValue(session, "missing", 5).toInt(), 5);
}

TEST_F(UserSettingsTest, ByteArraysUpToTheFirstNulOrOfTheirLength)
{
    const CStringUtf8 ini = iniPath("Bytes.ini");
    const char bytes[] = {'a', 'b', '\0', 'c', '\xFF'};
    {
        CSettingsSession session = openIniSettings(ini);
        settingsSetByteArray(session, "toNul", bytes, -1);
        settingsSetByteArray(session, "counted", bytes, 5);
    }
    CSettingsSession session = openIniSettings(ini);
    EXPECT_EQ(settingsGetByteArray(session, "toNul"), QByteArray("ab"));
    EXPECT_EQ(settingsGetByteArray(session, "counted"), QByteArray(bytes, 5));
    EXPECT_TRUE(settingsGetByteArray(session, "missing").isEmpty());
}

TEST_F(UserSettingsTest, AnIniFileIsMadeOnTheFirstWriteOwnerOnly)
{
    const CStringUtf8 ini = iniPath("content/Client.ini");
    const QString file = QString::fromUtf8(ini.c_str());
    {
        CSettingsSession session = openIniSettings(ini);
        EXPECT_FALSE(settingsHasValue(session, "Settings/locale2"));
        EXPECT_EQ(settingsGetString(session, "Connection/LobbyAddress"), "");
    }
    EXPECT_FALSE(QFileInfo::exists(file));

    CSettingsSession session = openIniSettings(ini);
    settingsSetString(session, "Settings/locale2", "de");
    closeSettings(session);
    EXPECT_FALSE(session.isOpen());
    closeSettings(session); // closing twice does nothing
    EXPECT_TRUE(fileText(file).contains(QStringLiteral("[Settings]\nlocale2=de")));
    EXPECT_EQ(permissionsOf(file), 0600u);
}

TEST_F(UserSettingsTest, AFileOthersCouldReadBecomesOwnerOnlyWhenWritten)
{
    const CStringUtf8 ini = iniPath("Loader.ini");
    const QString file = QString::fromUtf8(ini.c_str());
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("[Update]\nversion=1\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    {
        CSettingsSession session = openIniSettings(ini);
        EXPECT_EQ(settingsGetInt(session, "Update/version"), 1);
    }
    EXPECT_EQ(permissionsOf(file), 0644u); // only read
    {
        CSettingsSession session = openIniSettings(ini);
        settingsSetInt(session, "Update/version", 2);
    }
    EXPECT_EQ(permissionsOf(file), 0600u);
    CSettingsSession session = openIniSettings(ini);
    EXPECT_EQ(settingsGetInt(session, "Update/version"), 2);
}

TEST_F(UserSettingsTest, EncipheredValuesAreTheRawCipherBytes)
{
    {
        CSettingsSession session = openSettings();
        EXPECT_TRUE(settingsSetEncrypted(session, "InfoData", "http://updates.example/list", "hash", "salt"));
    }
    CSettingsSession session = openSettings();
    CSavedValueCipher cipher;
    ASSERT_TRUE(cipher.init("hash", "salt"));
    const std::string expected = cipher.encrypt("http://updates.example/list").value();
    const QByteArray stored = settingsGetByteArray(session, "InfoData");
    EXPECT_EQ(stored, QByteArray(expected.data(), static_cast<int>(expected.size())));
    EXPECT_EQ(settingsGetEncrypted(session, "InfoData", "hash", "salt"), "http://updates.example/list");
    EXPECT_FALSE(fileText(userSettingsFile()).contains(QStringLiteral("updates.example")));

    // An empty text removes the value and says so.
    EXPECT_FALSE(settingsSetEncrypted(session, "InfoData", "", "hash", "salt"));
    EXPECT_FALSE(settingsHasValue(session, "InfoData"));
    EXPECT_EQ(settingsGetEncrypted(session, "InfoData", "hash", "salt"), "");
}

TEST_F(UserSettingsTest, EncipheredReadsThatFindNoTextAreEmpty)
{
    CSettingsSession session = openSettings();
    settingsSetByteArray(session, "Empty", "", 0);
    EXPECT_EQ(settingsGetEncrypted(session, "Empty", "hash", "salt"), "");
    EXPECT_EQ(settingsGetEncrypted(session, "Missing", "hash", "salt"), "");

    // Values that decipher to bytes that are not UTF-8.
    CSavedValueCipher cipher;
    ASSERT_TRUE(cipher.init("hash", "salt"));
    for (const char* plain : {"\xFF\xFE", "ab\xC3\x28", "\x80\x80\x80"}) {
        SCOPED_TRACE(plain);
        const std::string bytes = cipher.encrypt(plain).value();
        settingsSetByteArray(session, "NotUtf8", bytes.data(), static_cast<std::int32_t>(bytes.size()));
        EXPECT_EQ(settingsGetEncrypted(session, "NotUtf8", "hash", "salt"), "");
    }
}

} // namespace
} // namespace settingssessiontest
