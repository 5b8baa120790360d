#include "core/settings/InstallationSecret.h"
#include "core/settings/SavedLoginData.h"
#include "core/settings/SettingsSession.h"

#include "config/common/BuildSettings.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <set>
#include <string>

using namespace Vivor::cc;
using Vivor::fromQString;
using Vivor::toQString;
using qal::base::CStringUtf8;

namespace savedlogintest {
namespace {

constexpr const char* kTitle = "Kestrav Clubs";

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// The fields a row saves or expects to load.
struct CLogin
{
    const char* alphaCode = "";
    const char* numericCode = "";
    const char* nick = "";
    const char* password = "";
    bool saveAlphaCode = false;
    bool saveNumericCode = false;
    bool savePassword = false;
    bool saveUser = false;
    const char* guestNick = "";
    const char* guestPassword = "";
    const char* token = "";
};

void fill(CSavedLoginData& data, const CLogin& login)
{
    data.m_alphaCode = login.alphaCode;
    data.m_numericCode = login.numericCode;
    data.m_userNick = login.nick;
    data.m_password = login.password;
    data.m_saveAlphaCode = login.saveAlphaCode;
    data.m_saveNumericCode = login.saveNumericCode;
    data.m_savePassword = login.savePassword;
    data.m_saveUser = login.saveUser;
    data.m_guestNick = login.guestNick;
    data.m_guestPassword = login.guestPassword;
    data.m_loginToken = login.token;
}

void expectLoaded(const CSavedLoginData& data, const CLogin& login)
{
    EXPECT_EQ(str(data.m_alphaCode), login.alphaCode);
    EXPECT_EQ(str(data.m_numericCode), login.numericCode);
    EXPECT_EQ(str(data.m_userNick), login.nick);
    EXPECT_EQ(str(data.m_password), login.password);
    EXPECT_EQ(data.m_saveAlphaCode, login.saveAlphaCode);
    EXPECT_EQ(data.m_saveNumericCode, login.saveNumericCode);
    EXPECT_EQ(data.m_savePassword, login.savePassword);
    EXPECT_EQ(data.m_saveUser, login.saveUser);
    EXPECT_EQ(str(data.m_guestNick), login.guestNick);
    EXPECT_EQ(str(data.m_guestPassword), login.guestPassword);
    EXPECT_EQ(str(data.m_loginToken), login.token);
}

CLogin everything()
{
    CLogin login;
    login.alphaCode = "DE";
    login.numericCode = "49";
    login.nick = "Alice";
    login.password = "pa55word!";
    login.saveAlphaCode = login.saveNumericCode = login.savePassword = login.saveUser = true;
    login.guestNick = "Guest1";
    login.guestPassword = "guest-pw";
    login.token = "token-123";
    return login;
}

// The user settings live in a temporary folder (the native store on Linux is
// an INI file below the configuration path); the installation's secret in
// an application-data folder beside them.
class SavedLoginDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Kestrav"));
        QCoreApplication::setApplicationName(QStringLiteral("Kestrav Clubs Mobile"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.filePath(QStringLiteral("config")));
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("appdata")));
        m_secret = CInstallationSecret::loadOrCreate(fromQString(m_folder.filePath(QStringLiteral("appdata"))));
        ASSERT_NE(m_secret, nullptr);
    }

    CSavedLoginData data() const { return CSavedLoginData(m_secret, kTitle); }

    void save(const CLogin& login) const
    {
        CSavedLoginData saved = data();
        fill(saved, login);
        saved.save();
    }

    CSavedLoginData loaded() const
    {
        CSavedLoginData result = data();
        result.load();
        return result;
    }

    static std::set<std::string> storedKeys()
    {
        CSettingsSession session = openSettings();
        std::set<std::string> keys;
        for (const QString& key : session.settings().allKeys())
            keys.insert(key.toStdString());
        return keys;
    }

    static void clearStore()
    {
        CSettingsSession session = openSettings();
        session.markWritten();
        session.settings().clear();
    }

    static QByteArray storedBytes(const char* key)
    {
        CSettingsSession session = openSettings();
        return settingsGetByteArray(session, key);
    }

    QString settingsText() const
    {
        QFile file(m_folder.filePath(QStringLiteral("config/Kestrav/Kestrav Clubs Mobile.conf")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Writes the values as earlier versions did: the passwords enciphered
    // with the nick beside them as pass text, the token with the defaults.
    static void saveEarlierForm(const CLogin& login, const char* passwordNick)
    {
        CSettingsSession session = openSettings();
        settingsSetBool(session, "SaveUser", login.saveUser);
        settingsSetBool(session, "SavePwd", login.savePassword);
        settingsSetString(session, "UserNick", login.nick);
        settingsSetEncrypted(session, "UserPwd", login.password, passwordNick, kTitle);
        if (*login.guestNick != '\0') {
            settingsSetString(session, "GuestUserNick", login.guestNick);
            settingsSetEncrypted(session, "GuestUserPwd", login.guestPassword, login.guestNick, kTitle);
        }
        settingsSetEncrypted(session, "UserLoginToken", login.token);
    }

    QTemporaryDir m_folder;
    std::shared_ptr<const CInstallationSecret> m_secret;
};

TEST_F(SavedLoginDataTest, SavedAndLoadedAsTheSwitchesSay)
{
    const std::set<std::string> switches = {"SaveAlphaCode", "SaveNumericCode", "SavePwd", "SaveUser",
                                            "SavedSecretsVersion"};
    const auto with = [&switches](std::set<std::string> keys) {
        keys.insert(switches.begin(), switches.end());
        return keys;
    };
    struct CRow
    {
        const char* name;
        CLogin saved;
        std::set<std::string> keys;
        CLogin loaded;
    };
    CLogin allOff = everything();
    allOff.saveAlphaCode = allOff.saveNumericCode = allOff.savePassword = allOff.saveUser = false;
    allOff.guestNick = "";
    allOff.token = "";
    CLogin emptyNick = everything();
    emptyNick.nick = "";
    CLogin nickNotSaved = everything();
    nickNotSaved.saveUser = false;
    CLogin emptyPassword = everything();
    emptyPassword.password = "";
    CLogin passwordNotSaved = everything();
    passwordNotSaved.savePassword = false;
    CLogin guestWithoutPassword = everything();
    guestWithoutPassword.guestPassword = "";

    const auto loadedAs = [](CLogin login, auto change) {
        change(login);
        return login;
    };
    const CRow rows[] = {
        {"everything kept", everything(),
         with({"UserAlphaCode", "UserNumericCode", "UserNick", "UserPwd", "GuestUserNick", "GuestUserPwd",
               "UserLoginToken"}),
         everything()},
        {"every switch off", allOff, with({}), loadedAs(allOff, [](CLogin& l) {
             l.alphaCode = l.numericCode = l.nick = l.password = l.guestPassword = "";
         })},
        // The empty nick is stored; the password goes whatever "SavePwd" says.
        {"empty nick", emptyNick,
         with({"UserAlphaCode", "UserNumericCode", "UserNick", "GuestUserNick", "GuestUserPwd", "UserLoginToken"}),
         loadedAs(emptyNick, [](CLogin& l) { l.password = ""; })},
        // The password is kept under the nick given, but without a saved nick
        // a load does not read it.
        {"nick not saved", nickNotSaved,
         with({"UserAlphaCode", "UserNumericCode", "UserPwd", "GuestUserNick", "GuestUserPwd", "UserLoginToken"}),
         loadedAs(nickNotSaved, [](CLogin& l) { l.nick = l.password = ""; })},
        {"empty password", emptyPassword,
         with({"UserAlphaCode", "UserNumericCode", "UserNick", "GuestUserNick", "GuestUserPwd", "UserLoginToken"}),
         emptyPassword},
        {"password not saved", passwordNotSaved,
         with({"UserAlphaCode", "UserNumericCode", "UserNick", "GuestUserNick", "GuestUserPwd", "UserLoginToken"}),
         loadedAs(passwordNotSaved, [](CLogin& l) { l.password = ""; })},
        {"guest without password", guestWithoutPassword,
         with({"UserAlphaCode", "UserNumericCode", "UserNick", "UserPwd", "GuestUserNick", "UserLoginToken"}),
         guestWithoutPassword},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        clearStore();
        save(row.saved);
        EXPECT_EQ(storedKeys(), row.keys);
        expectLoaded(loaded(), row.loaded);
        // Saving what was loaded changes nothing that a load shows.
        loaded().save();
        expectLoaded(loaded(), row.loaded);
    }
}

TEST_F(SavedLoginDataTest, AnEmptyTokenKeepsTheStoredOne)
{
    save(everything());
    CLogin withoutToken = everything();
    withoutToken.token = "";
    save(withoutToken);
    EXPECT_EQ(str(loaded().m_loginToken), "token-123");
    // Removing it is the core manager's business.
    {
        CSettingsSession session = openSettings();
        settingsRemove(session, "UserLoginToken");
    }
    EXPECT_EQ(str(loaded().m_loginToken), "");
}

TEST_F(SavedLoginDataTest, NothingBesideTheSecretsOpensThem)
{
    save(everything());
    const QString text = settingsText();
    EXPECT_TRUE(text.contains(QStringLiteral("UserNick=Alice")));
    // QSettings quotes a value when its bytes call for it.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("UserPwd=\"?@ByteArray\\("))));
    for (const char* secret : {"pa55word", "guest-pw", "token-123"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(secret))) << secret;
    {
        // Neither the nick beside them nor the cipher's defaults decipher them.
        CSettingsSession session = openSettings();
        EXPECT_NE(str(settingsGetEncrypted(session, "UserPwd", "Alice", kTitle)), "pa55word!");
        EXPECT_NE(str(settingsGetEncrypted(session, "GuestUserPwd", "Guest1", kTitle)), "guest-pw");
        EXPECT_NE(str(settingsGetEncrypted(session, "UserLoginToken")), "token-123");
    }

    // Settings carried to another installation: the secrets read as empty
    // and are dropped; the rest stays.
    QTemporaryDir otherAppData;
    ASSERT_TRUE(otherAppData.isValid());
    CSavedLoginData elsewhere(CInstallationSecret::loadOrCreate(fromQString(otherAppData.path())), kTitle);
    elsewhere.load();
    CLogin expected = everything();
    expected.password = expected.guestPassword = expected.token = "";
    expectLoaded(elsewhere, expected);
    const std::set<std::string> keys = storedKeys();
    for (const char* key : {"UserPwd", "GuestUserPwd", "UserLoginToken"})
        EXPECT_EQ(keys.count(key), 0u) << key;
    EXPECT_EQ(keys.count("UserNick"), 1u);
}

TEST_F(SavedLoginDataTest, ValuesOfTheEarlierFormAreSealedOnTheFirstLoad)
{
    const CLogin login = everything();
    saveEarlierForm(login, login.nick);
    const QByteArray earlierPassword = storedBytes("UserPwd");
    ASSERT_EQ(earlierPassword.size(), 9);

    CLogin expected = login;
    expected.alphaCode = expected.numericCode = "";
    expected.saveAlphaCode = expected.saveNumericCode = false;
    expectLoaded(loaded(), expected);
    {
        CSettingsSession session = openSettings();
        EXPECT_EQ(settingsGetInt(session, "SavedSecretsVersion"), 2);
        EXPECT_EQ(settingsGetByteArray(session, "UserPwd").size(), 48 + 9);
        EXPECT_NE(str(settingsGetEncrypted(session, "UserPwd", "Alice", kTitle)), "pa55word!");
        EXPECT_NE(str(settingsGetEncrypted(session, "UserLoginToken")), "token-123");
    }
    const QByteArray sealed = storedBytes("UserPwd");
    expectLoaded(loaded(), expected);
    EXPECT_EQ(storedBytes("UserPwd"), sealed); // read once, sealed once
}

TEST_F(SavedLoginDataTest, AnEarlierPasswordUnderAnotherNickIsDroppedNotGarbled)
{
    for (const char* password : {"pa55word!", "correct horse battery staple", "\xC3\xA9t\xC3\xA9-2024"}) {
        SCOPED_TRACE(password);
        clearStore();
        CLogin login = everything();
        login.nick = "Bob";
        login.password = password;
        saveEarlierForm(login, "Alice");
        const CSavedLoginData result = loaded();
        EXPECT_EQ(str(result.m_userNick), "Bob");
        EXPECT_EQ(str(result.m_password), "");
        EXPECT_EQ(storedKeys().count("UserPwd"), 0u);
        EXPECT_EQ(str(result.m_guestPassword), "guest-pw");
    }
}

TEST_F(SavedLoginDataTest, ANickChangedBesideItsPasswordDropsThePassword)
{
    save(everything());
    {
        // Another writer changes the nicks without saving the passwords again.
        CSettingsSession session = openSettings();
        settingsSetString(session, "UserNick", "Bob");
        settingsSetString(session, "GuestUserNick", "Guest2");
    }
    const CSavedLoginData result = loaded();
    EXPECT_EQ(str(result.m_userNick), "Bob");
    EXPECT_EQ(str(result.m_password), "");
    EXPECT_EQ(str(result.m_guestNick), "Guest2");
    EXPECT_EQ(str(result.m_guestPassword), "");
    EXPECT_EQ(str(result.m_loginToken), "token-123");
    const std::set<std::string> keys = storedKeys();
    EXPECT_EQ(keys.count("UserPwd"), 0u);
    EXPECT_EQ(keys.count("GuestUserPwd"), 0u);
}

TEST_F(SavedLoginDataTest, ANickChangedThroughASaveKeepsThePasswordReadable)
{
    save(everything());
    CSavedLoginData data = loaded();
    data.m_userNick = "Bob";
    data.m_guestNick = "Guest2";
    data.save();
    const CSavedLoginData result = loaded();
    EXPECT_EQ(str(result.m_userNick), "Bob");
    EXPECT_EQ(str(result.m_password), "pa55word!");
    EXPECT_EQ(str(result.m_guestNick), "Guest2");
    EXPECT_EQ(str(result.m_guestPassword), "guest-pw");
}

TEST_F(SavedLoginDataTest, WithoutASecretNoSecretIsStored)
{
    CSavedLoginData withoutSecret(nullptr, kTitle);
    fill(withoutSecret, everything());
    withoutSecret.save();
    const std::set<std::string> keys = storedKeys();
    for (const char* key : {"UserPwd", "GuestUserPwd", "UserLoginToken", "SavedSecretsVersion"})
        EXPECT_EQ(keys.count(key), 0u) << key;
    EXPECT_EQ(keys.count("GuestUserNick"), 1u);
    withoutSecret.load();
    CLogin expected = everything();
    expected.password = expected.guestPassword = expected.token = "";
    expectLoaded(withoutSecret, expected);

    // Values of the earlier form are read where they are and left so.
    clearStore();
    saveEarlierForm(everything(), "Alice");
    const QByteArray earlier = storedBytes("UserPwd");
    withoutSecret.load();
    EXPECT_EQ(str(withoutSecret.m_password), "pa55word!");
    EXPECT_EQ(str(withoutSecret.m_loginToken), "token-123");
    EXPECT_EQ(storedBytes("UserPwd"), earlier);
    EXPECT_EQ(storedKeys().count("SavedSecretsVersion"), 0u);
}

TEST_F(SavedLoginDataTest, ASaveWithoutALoadSealsTheEarlierToken)
{
    CLogin earlier;
    earlier.token = "token-123";
    saveEarlierForm(earlier, "");
    CLogin login = everything();
    login.token = "";
    save(login);
    EXPECT_EQ(str(loaded().m_loginToken), "token-123");
    CSettingsSession session = openSettings();
    EXPECT_EQ(settingsGetByteArray(session, "UserLoginToken").size(), 48 + 9);
}

TEST_F(SavedLoginDataTest, TheProgramWideSecretAndTitleServeThePlainObject)
{
    CInstallationSecret::install(m_secret);
    CSavedLoginData plain;
    fill(plain, everything());
    plain.save();
    CSavedLoginData explicitOne(m_secret, Vivor::kApplicationTitle);
    explicitOne.load();
    expectLoaded(explicitOne, everything());
    CInstallationSecret::install(nullptr);
    CSavedLoginData withoutSecret;
    withoutSecret.load();
    EXPECT_EQ(str(withoutSecret.m_password), "");
}

} // namespace
} // namespace savedlogintest
