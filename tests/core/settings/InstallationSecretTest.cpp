#include "core/settings/InstallationSecret.h"
#include "core/settings/SettingsSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace Vivor::cc;
using Vivor::fromQString;
using Vivor::toQString;
using qal::base::CStringUtf8;

namespace secrettest {
namespace {

class InstallationSecretTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    CStringUtf8 folder() const { return fromQString(m_folder.path()); }
    QString secretFile() const { return m_folder.filePath(QString::fromLatin1(CInstallationSecret::kFileName)); }

    QByteArray secretBytes() const
    {
        QFile file(secretFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    unsigned permissions() const
    {
        struct stat status {};
        if (::lstat(QFile::encodeName(secretFile()).constData(), &status) != 0)
            return 0xFFFF;
        return status.st_mode & 0777;
    }

    static std::optional<CStringUtf8> reopen(const CInstallationSecret& secret, const QByteArray& sealed)
    {
        return secret.open("UserPwd", "Alice", sealed, "Kestrav Clubs");
    }

    QTemporaryDir m_folder;
};

TEST_F(InstallationSecretTest, MadeOnFirstUseOwnerOnlyAndKept)
{
    const auto first = CInstallationSecret::loadOrCreate(folder());
    ASSERT_NE(first, nullptr);
    const QByteArray bytes = secretBytes();
    EXPECT_EQ(bytes.size(), 32);
    EXPECT_EQ(permissions(), 0600u);
    const QByteArray sealed = first->seal("UserPwd", "Alice", "pa55word", "Kestrav Clubs").value();

    // A later start reads the same secret; the folder path may end with "/".
    const auto second = CInstallationSecret::loadOrCreate(concat(folder(), "/"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(secretBytes(), bytes);
    EXPECT_EQ(reopen(*second, sealed), CStringUtf8("pa55word"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(InstallationSecretTest, EveryInstallationHasItsOwn)
{
    QTemporaryDir otherFolder;
    ASSERT_TRUE(otherFolder.isValid());
    const auto mine = CInstallationSecret::loadOrCreate(folder());
    const auto other = CInstallationSecret::loadOrCreate(fromQString(otherFolder.path()));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    const QByteArray sealed = mine->seal("UserPwd", "Alice", "pa55word", "Kestrav Clubs").value();
    EXPECT_EQ(reopen(*other, sealed), std::nullopt);
}

TEST_F(InstallationSecretTest, AFileOthersCouldReadIsMadeOwnerOnly)
{
    const auto first = CInstallationSecret::loadOrCreate(folder());
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(::chmod(QFile::encodeName(secretFile()).constData(), 0644), 0);
    const QByteArray sealed = first->seal("UserPwd", "Alice", "pa55word", "Kestrav Clubs").value();
    const auto again = CInstallationSecret::loadOrCreate(folder());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(permissions(), 0600u);
    EXPECT_EQ(reopen(*again, sealed), CStringUtf8("pa55word"));
}

TEST_F(InstallationSecretTest, AFileThatHoldsNoSecretIsReplaced)
{
    QFile outside(m_folder.filePath(QStringLiteral("outside")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(QByteArray(32, 'x'));
    outside.close();

    struct CRow
    {
        const char* name;
        std::function<void()> make;
    };
    const QString file = secretFile();
    const CRow rows[] = {
        {"short", [&] { QFile f(file); f.open(QIODevice::WriteOnly); f.write("abc"); }},
        {"long", [&] { QFile f(file); f.open(QIODevice::WriteOnly); f.write(QByteArray(33, 'a')); }},
        {"empty", [&] { QFile f(file); f.open(QIODevice::WriteOnly); }},
        {"link", [&] { QFile::link(outside.fileName(), file); }},
        {"folder", [&] { QDir().mkdir(file); }},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        row.make();
        const auto secret = CInstallationSecret::loadOrCreate(folder());
        if (std::string(row.name) == "folder") {
            // A folder in its place cannot be replaced by a file.
            EXPECT_EQ(secret, nullptr);
            QDir().rmdir(file);
            continue;
        }
        ASSERT_NE(secret, nullptr);
        EXPECT_EQ(permissions(), 0600u);
        EXPECT_EQ(secretBytes().size(), 32);
        EXPECT_NE(secretBytes(), QByteArray(32, 'x'));
        QFile::remove(file);
    }
    // The file a link pointed to is left as it was.
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), QByteArray(32, 'x'));
}

TEST_F(InstallationSecretTest, NoSecretWithoutItsFolder)
{
    EXPECT_EQ(CInstallationSecret::loadOrCreate(""), nullptr);
    EXPECT_EQ(CInstallationSecret::loadOrCreate(concat(folder(), "/missing")), nullptr);
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0500), 0);
        EXPECT_EQ(CInstallationSecret::loadOrCreate(folder()), nullptr);
        ::chmod(QFile::encodeName(m_folder.path()).constData(), 0700);
    }
}

TEST_F(InstallationSecretTest, SealedValuesOpenOnlyWhereTheyWereSealed)
{
    const auto secret = CInstallationSecret::loadOrCreate(folder());
    ASSERT_NE(secret, nullptr);
    const QByteArray sealed = secret->seal("UserPwd", "Alice", "pa55word", "Kestrav Clubs").value();
    // Nonce, cipher bytes of the text's length, tag.
    EXPECT_EQ(sealed.size(), 16 + 8 + 32);
    EXPECT_FALSE(sealed.contains("pa55word"));
    // A fresh nonce each time: the same text never gives the same bytes.
    EXPECT_NE(secret->seal("UserPwd", "Alice", "pa55word", "Kestrav Clubs").value(), sealed);
    EXPECT_EQ(secret->open("UserPwd", "Alice", sealed, "Kestrav Clubs"), CStringUtf8("pa55word"));

    const auto flipped = [&sealed](int at) {
        QByteArray copy = sealed;
        copy[at] = static_cast<char>(copy[at] ^ 0x01);
        return copy;
    };
    struct CRow
    {
        const char* name;
        const char* key;
        const char* binding;
        QByteArray bytes;
    };
    const CRow rows[] = {
        {"other key", "GuestUserPwd", "Alice", sealed},
        {"other nick", "UserPwd", "Bob", sealed},
        {"nonce changed", "UserPwd", "Alice", flipped(0)},
        {"cipher changed", "UserPwd", "Alice", flipped(16)},
        {"tag changed", "UserPwd", "Alice", flipped(sealed.size() - 1)},
        {"cut short", "UserPwd", "Alice", sealed.left(sealed.size() - 1)},
        {"too short for a tag", "UserPwd", "Alice", sealed.left(47)},
        {"empty", "UserPwd", "Alice", QByteArray()},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(secret->open(row.key, row.binding, row.bytes, "Kestrav Clubs"), std::nullopt);
    }
}

TEST_F(InstallationSecretTest, TextsOfEveryLengthComeBack)
{
    const auto secret = CInstallationSecret::loadOrCreate(folder());
    ASSERT_NE(secret, nullptr);
    for (const int length : {0, 1, 2047, 2048, 10000}) {
        SCOPED_TRACE(length);
        const CStringUtf8 text(std::string(static_cast<std::size_t>(length), 'k'));
        const QByteArray sealed = secret->seal("UserLoginToken", "", text, nullptr).value();
        EXPECT_EQ(sealed.size(), 48 + length);
        EXPECT_EQ(secret->open("UserLoginToken", "", sealed, nullptr), text);
    }
}

} // namespace
} // namespace secrettest
