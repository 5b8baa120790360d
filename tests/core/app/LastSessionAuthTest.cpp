#include "core/app/LastSessionAuth.h"

#include "config/common/QtText.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SettingsSession.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

namespace lastsessionauthtest {
namespace {

using qal::base::CStringUtf8;
using Vivor::fromQString;
using namespace Vivor::cc;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// The value sits in an INI file of the test's folder; the installation's
// secret in a folder beside it.
class LastSessionAuthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_secret = CInstallationSecret::loadOrCreate(fromQString(m_folder.path()));
        ASSERT_NE(m_secret, nullptr);
    }

    CStringUtf8 iniPath() const { return fromQString(m_folder.filePath(QStringLiteral("user.ini"))); }

    CStringUtf8 read(const CInstallationSecret* secret)
    {
        CSettingsSession session = openIniSettings(iniPath());
        return readLastSessionAuth(session, secret);
    }
    void write(const CInstallationSecret* secret, const CStringUtf8& auth)
    {
        CSettingsSession session = openIniSettings(iniPath());
        writeLastSessionAuth(session, secret, auth);
    }
    // The value as it lies in the file.
    QVariant stored() const { return QSettings(m_folder.filePath(QStringLiteral("user.ini")), QSettings::IniFormat).value(kLastSessionAuthKey); }
    QByteArray fileBytes() const
    {
        QFile file(m_folder.filePath(QStringLiteral("user.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
    std::shared_ptr<const CInstallationSecret> m_secret;
};

TEST_F(LastSessionAuthTest, IsStoredSealedAndReadBack)
{
    write(m_secret.get(), "session-auth-7f3a");
    EXPECT_EQ(stored().userType(), QMetaType::QByteArray);
    EXPECT_FALSE(fileBytes().contains("session-auth-7f3a"));
    EXPECT_EQ(str(read(m_secret.get())), "session-auth-7f3a");

    // An empty text removes it.
    write(m_secret.get(), "");
    EXPECT_FALSE(stored().isValid());
    EXPECT_EQ(str(read(m_secret.get())), "");
}

TEST_F(LastSessionAuthTest, ClearTextOfEarlierVersionsIsReadOnceAndSealed)
{
    {
        QSettings settings(m_folder.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
        settings.setValue(kLastSessionAuthKey, QStringLiteral("old-clear-auth"));
    }
    EXPECT_EQ(str(read(m_secret.get())), "old-clear-auth");
    EXPECT_FALSE(fileBytes().contains("old-clear-auth"));
    EXPECT_EQ(stored().userType(), QMetaType::QByteArray);
    EXPECT_EQ(str(read(m_secret.get())), "old-clear-auth");
}

TEST_F(LastSessionAuthTest, AValueOfAnotherInstallationDoesNotOpenAndGoes)
{
    write(m_secret.get(), "session-auth");
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const auto otherSecret = CInstallationSecret::loadOrCreate(fromQString(other.path()));
    ASSERT_NE(otherSecret, nullptr);
    EXPECT_EQ(str(read(otherSecret.get())), "");
    EXPECT_FALSE(stored().isValid());
}

TEST_F(LastSessionAuthTest, WithoutASecretNothingIsStoredInTheClear)
{
    write(nullptr, "session-auth");
    EXPECT_FALSE(stored().isValid());
    EXPECT_FALSE(fileBytes().contains("session-auth"));
}

} // namespace
} // namespace lastsessionauthtest
