// The per-control image provider: images handed out once, null images
// removing entries, ids unique per control, names of letters and digits.

#include "QuickFixture.h"

#include "scl/images/Image.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/QuickImageProvider.h"
#include "scl/quick/QuickWindow.h"

#include <QQmlEngine>

namespace quickimageprovidertest {
namespace {

using Vivor::scl::CImage;
using Vivor::scl::CQuickWindow;
using Vivor::scl::QtQuickImageProvider;

class QuickImageProviderTest : public quickfixture::CQuickFixture
{
protected:
    void TearDown() override
    {
        QtQuickImageProvider::uninstall(m_provider);
        CQuickFixture::TearDown();
    }

    QtQuickImageProvider* install(CQuickWindow& window)
    {
        m_provider = QtQuickImageProvider::install(&window, Vivor::scl::quickEngine());
        return m_provider;
    }

    CQuickWindow m_window;
    QtQuickImageProvider* m_provider = nullptr;
};

TEST_F(QuickImageProviderTest, AStoredImageIsHandedOutOnce)
{
    QtQuickImageProvider* provider = install(m_window);
    provider->setImage("bg", CImage(12, 8, 0xFF0000FFu));

    QSize size;
    const QPixmap first = provider->requestPixmap(QStringLiteral("bg"), &size, QSize(100, 100));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(12, 8));
    EXPECT_EQ(size, QSize(12, 8));
    EXPECT_EQ(first.toImage().pixelColor(3, 3), QColor(255, 0, 0));

    QSize untouched(-7, -7);
    EXPECT_TRUE(provider->requestPixmap(QStringLiteral("bg"), &untouched, QSize()).isNull());
    EXPECT_EQ(untouched, QSize(-7, -7));
    EXPECT_TRUE(provider->requestPixmap(QStringLiteral("never"), nullptr, QSize()).isNull());
}

TEST_F(QuickImageProviderTest, NullImagesRemoveEntriesAndOthersReplaceThem)
{
    QtQuickImageProvider* provider = install(m_window);
    provider->setImage("a", CImage(4, 4, 0xFF0000FFu));
    provider->setImage("a", CImage(6, 6, 0xFF00FF00u));
    EXPECT_EQ(provider->requestPixmap(QStringLiteral("a"), nullptr, QSize()).size(), QSize(6, 6));

    provider->setImage("b", CImage(4, 4, 0xFF0000FFu));
    provider->setImage("b", CImage());
    EXPECT_FALSE(provider->hasImage("b"));
    provider->setImage("unknown", CImage());
    EXPECT_FALSE(provider->hasImage("unknown"));
    // Keys are compared byte for byte.
    provider->setImage("K", CImage(4, 4, 0xFF0000FFu));
    EXPECT_TRUE(provider->requestPixmap(QStringLiteral("k"), nullptr, QSize()).isNull());
}

TEST_F(QuickImageProviderTest, EachWindowHasItsOwnProviderAndAnInstalledOneIsReused)
{
    CQuickWindow other;
    QtQuickImageProvider* mine = install(m_window);
    QtQuickImageProvider* theirs = QtQuickImageProvider::install(&other, Vivor::scl::quickEngine());
    EXPECT_NE(mine->providerId(), theirs->providerId());
    EXPECT_TRUE(mine->providerId().startsWith(QStringLiteral("N5Vivor3scl12CQuickWindowE-")));
    EXPECT_TRUE(mine->providerId().endsWith(
        QString::number(reinterpret_cast<quintptr>(&m_window), 16).toUpper()));

    theirs->setImage("x", CImage(4, 4, 0xFF0000FFu));
    EXPECT_TRUE(mine->requestPixmap(QStringLiteral("x"), nullptr, QSize()).isNull());
    EXPECT_FALSE(theirs->requestPixmap(QStringLiteral("x"), nullptr, QSize()).isNull());

    EXPECT_EQ(QtQuickImageProvider::install(&m_window, Vivor::scl::quickEngine()), mine);
    const QString theirId = theirs->providerId();
    QtQuickImageProvider::uninstall(theirs);
    EXPECT_EQ(theirs, nullptr);
    EXPECT_EQ(Vivor::scl::quickEngine()->imageProvider(theirId), nullptr);
}

TEST_F(QuickImageProviderTest, NamesKeepOnlyLettersAndDigitsAfterTheLastColonAndUnderscore)
{
    struct SRow
    {
        const char* typeName;
        const char* name;
    };
    const SRow rows[] = {
        {"N5Vivor3scl13CQuickControlE", "N5Vivor3scl13CQuickControlE"},
        {"Vivor::scl::CQuickStatic", "CQuickStatic"},
        {"ns::Outer_inner$Type-2", "innerType2"},
        {"a_b::c", "c"},
        {"Ümlaut+x", "Ümlautx"},
        {"___", ""},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(QtQuickImageProvider::nameFromTypeName(row.typeName), QString::fromUtf8(row.name)) << row.typeName;
}

} // namespace
} // namespace quickimageprovidertest
