#include "gui/display/AvatarPictures.h"

#include "gui/SkinTestFolders.h"
#include "base/errors/Exception.h"
#include "config/common/CommonHelpers.h"
#include "core/app/UiIdiom.h"
#include "core/settings/CacheFolder.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "gui/skins/NLSTagProvider.h"
#include "scl/images/Image.h"
#include "support/ShippedFonts.h"

#include <QImage>
#include <QPixmap>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace avatarpicturestest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;
using Vivor::scl::CImage;

constexpr QRgb kAvatarColour = 0xFF2040A0;

// A pixel of white text: captions are drawn at 95 % opacity, so the
// avatar's colour shows through a little.
bool isDrawnWhite(QRgb pixel)
{
    return qRed(pixel) >= 235 && qGreen(pixel) >= 235 && qBlue(pixel) >= 235;
}

constexpr QRgb kFlagColour = 0xFFE03131;

// The idiom and the avatars element name for the scope.
class CScopedAvatarSettings
{
public:
    explicit CScopedAvatarSettings(std::int32_t idiom, const char* elementName = "")
        : m_idiom(Vivor::cc::getUiIdiom()), m_name(getAvatarsElementName())
    {
        Vivor::cc::setUiIdiom(idiom);
        setAvatarsElementName(elementName);
    }
    ~CScopedAvatarSettings()
    {
        Vivor::cc::setUiIdiom(m_idiom);
        setAvatarsElementName(m_name);
        setAvatarFileLookup(nullptr);
    }
    CScopedAvatarSettings(const CScopedAvatarSettings&) = delete;
    CScopedAvatarSettings& operator=(const CScopedAvatarSettings&) = delete;

private:
    std::int32_t m_idiom;
    CStringUtf8 m_name;
};

// A skin of one layout document with its pictures.
class CTestSkin
{
public:
    explicit CTestSkin(const std::string& layout)
    {
        testsupport::ensureShippedFonts("gui_tests");
        m_folder.write("res.xml", layout);
        m_folder.writePng("img/avatar.png", 100, 100, kAvatarColour);
        m_provider.setRootPath(m_folder.path());
        m_loader = std::make_unique<CResLoader>(&m_provider, &m_tags);
        m_loader->loadXml(skintest::fileText(m_folder.path("res.xml")));
    }

    const CResLoader& loader() const { return *m_loader; }
    const skintest::CSkinFolder& folder() const { return m_folder; }

private:
    skintest::CSkinFolder m_folder;
    CResFSDataProviderWithNLS m_provider;
    CNLSTagProvider m_tags;
    std::unique_ptr<CResLoader> m_loader;
};

CImage filled(int width, int height, QRgb colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor::fromRgba(colour));
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

QRgb pixel(const CImage& image, int x, int y)
{
    return image.pixmap().toImage().pixel(x, y);
}

// Writes the picture for a look when CLIENT_SKIN_RENDER_DIR is set.
void keepRender(const CImage& image, const char* name)
{
    const QString folder = QProcessEnvironment::systemEnvironment().value(QStringLiteral("CLIENT_SKIN_RENDER_DIR"));
    if (!folder.isEmpty())
        image.pixmap().save(folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"), "PNG");
}

struct CResolveCase
{
    std::int32_t idiom;
    const char* elementName;
    const char* elements;
    const char* resolved;
};

TEST(AvatarPicturesTest, TheAvatarsElementFollowsTheIdiomAndTheSkin)
{
    const CResolveCase cases[] = {
        {Vivor::cc::kIdiomPhone, "", "<avatars/><avatars_xphone/>", "avatars_xphone"},
        {Vivor::cc::kIdiomPhone, "", "<avatars/><avatars_xpad/>", "avatars"},
        {Vivor::cc::kIdiomTablet, "", "<avatars/><avatars_xpad/><avatars_xphone/>", "avatars_xpad"},
        {Vivor::cc::kIdiomTablet, "", "<avatars_xphone/>", "avatars"},
        {Vivor::cc::kIdiomDesktop, "", "<avatars/><avatars_xphone/><avatars_xpad/>", "avatars"},
        {Vivor::cc::kIdiomDesktop, "club_avatars", "<avatars/>", "avatars"},
        {Vivor::cc::kIdiomDesktop, "club_avatars", "<club_avatars/>", "club_avatars"},
        {Vivor::cc::kIdiomPhone, "club_avatars", "<club_avatars_xphone/><avatars_xphone/>", "club_avatars_xphone"},
        {Vivor::cc::kIdiomPhone, "club_union_avatars", "<club_union_avatars/>", "club_union_avatars"},
    };
    for (const CResolveCase& c : cases) {
        CScopedAvatarSettings settings(c.idiom, c.elementName);
        const CTestSkin skin(std::string("<skin>") + c.elements + "</skin>");
        EXPECT_EQ(resolveAvatarsElementName(skin.loader()), c.resolved) << c.idiom << " " << c.elements;
    }
}

TEST(AvatarPicturesTest, APlayerWithoutACachedFileGetsTheDefaultPicture)
{
    CScopedAvatarSettings settings(Vivor::cc::kIdiomDesktop);
    const CTestSkin skin("<skin><avatars><default_avatar src=\"img/avatar.png\"/></avatars></skin>");
    skintest::CSkinFolder cache;
    cache.writePng("456/123456.png", 40, 30, kFlagColour);
    const Vivor::cc::CCacheFolder avatars(cache.path());
    setAvatarFileLookup([&](const CStringUtf8& relative) { return avatars.getCacheFilePath(relative, true); });

    CImage image = filled(5, 5, kFlagColour);
    EXPECT_FALSE(loadPlayerAvatarImage(777, image, skin.loader()));
    EXPECT_EQ(image.width(), 100);
    EXPECT_EQ(pixel(image, 50, 50), kAvatarColour);

    EXPECT_TRUE(loadPlayerAvatarImage(123456, image, skin.loader()));
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(pixel(image, 20, 15), kFlagColour);

    setAvatarFileLookup(nullptr);
    EXPECT_FALSE(loadPlayerAvatarImage(123456, image, skin.loader()));
    EXPECT_EQ(image.width(), 100);
}

TEST(AvatarPicturesTest, ASkinWithoutTheAvatarsElementThrowsToTheCaller)
{
    CScopedAvatarSettings settings(Vivor::cc::kIdiomDesktop);
    const CTestSkin skin("<skin><other/></skin>");
    CImage image = filled(10, 10, kAvatarColour);
    EXPECT_THROW(loadDefaultAvatarImage(image, skin.loader()), qal::base::xml::EElementNotFound);
    EXPECT_THROW(loadNickTextSettings(image, "bob", "", skin.loader()), qal::base::xml::EElementNotFound);
    CImage flag = filled(3, 2, kFlagColour);
    EXPECT_THROW(loadAvatarFlagSettings(image, flag, "", skin.loader()), qal::base::xml::EElementNotFound);
    EXPECT_THROW(loadPlayerAvatarImage(1, image, skin.loader()), qal::base::xml::EElementNotFound);

    // Without a default picture in an existing element, the picture stays.
    const CTestSkin bare("<skin><avatars/></skin>");
    CImage kept = filled(10, 10, kAvatarColour);
    loadDefaultAvatarImage(kept, bare.loader());
    EXPECT_EQ(kept.width(), 10);
}

struct CMinSizeCase
{
    const char* name;
    const char* sizes; // children of /lobby/avatars; null for no such element
    bool own;
    int width;
    int height;
    // The square's top-left corner on the canvas, or -1 when it is not extended.
    int squareX;
    int squareY;
};

TEST(AvatarPicturesTest, AvatarsAreBroughtToTheSkinsSize)
{
    const CMinSizeCase cases[] = {
        {"equal ratios", "<avatar-min-size w=\"50\" h=\"40\"/>", false, 50, 40, -1, -1},
        {"wider box", "<avatar-min-size w=\"60\" h=\"40\"/>", false, 60, 40, 10, 0},
        {"taller box", "<avatar-min-size w=\"40\" h=\"60\"/>", false, 40, 60, 0, 10},
        {"own size", "<avatar-min-size w=\"50\" h=\"40\"/><own-avatar-min-size w=\"100\" h=\"80\"/>", true, 100, 80,
         -1, -1},
        {"own falls back", "<avatar-min-size w=\"50\" h=\"40\"/>", true, 50, 40, -1, -1},
        {"no sizes", "", false, 100, 80, -1, -1},
        {"zero width", "<avatar-min-size w=\"0\" h=\"40\"/>", false, 100, 80, -1, -1},
        {"no element", nullptr, false, 100, 80, -1, -1},
    };
    for (const CMinSizeCase& c : cases) {
        const std::string layout = c.sizes == nullptr
                                       ? std::string("<skin><lobby/></skin>")
                                       : std::string("<skin><lobby><avatars>") + c.sizes + "</avatars></lobby></skin>";
        const CTestSkin skin(layout);
        CImage image = filled(100, 80, kAvatarColour);
        applyAvatarMinSize(image, c.own, "/lobby", skin.loader());
        EXPECT_EQ(image.width(), c.width) << c.name;
        EXPECT_EQ(image.height(), c.height) << c.name;
        if (c.squareX >= 0) {
            const int side = std::min(c.width, c.height);
            EXPECT_EQ(qAlpha(pixel(image, c.squareX - (c.squareX > 0 ? 1 : 0), c.squareY - (c.squareY > 0 ? 1 : 0))),
                      0)
                << c.name;
            EXPECT_EQ(pixel(image, c.squareX, c.squareY), kAvatarColour) << c.name;
            EXPECT_EQ(pixel(image, c.squareX + side - 1, c.squareY + side - 1), kAvatarColour) << c.name;
        }
    }
    CImage empty;
    const CTestSkin skin("<skin><lobby><avatars><avatar-min-size w=\"50\" h=\"40\"/></avatars></lobby></skin>");
    applyAvatarMinSize(empty, false, "/lobby", skin.loader());
    EXPECT_TRUE(empty.isNull());
}

struct CInitialCase
{
    const char* nick;
    const char* initial;
};

TEST(AvatarPicturesTest, TheInitialIsTheFirstLetterOrDigit)
{
    const CInitialCase cases[] = {
        {"_bob", "B"}, {"__", "_"},   {"", "?"},        {"42x", "4"},  {"\xC3\xA9lan", "\xC3\x89"},
        {"!!", "!"},   {"-\xD0\xB6", "\xD0\x96"}, {"  x", "X"}, {"zed", "Z"},
    };
    for (const CInitialCase& c : cases)
        EXPECT_EQ(nickInitial(c.nick), c.initial) << c.nick;
}

TEST(AvatarPicturesTest, TheInitialIsDrawnOnlyWhenTheSkinAsksForIt)
{
    CScopedAvatarSettings settings(Vivor::cc::kIdiomDesktop);
    const CTestSkin asks("<skin><avatars use-nick-abbreviation=\"true\">"
                         "<font face=\"Roboto\" size=\"40\" bold=\"true\" color=\"#FFFFFF\"/></avatars></skin>");
    CImage image = filled(96, 96, kAvatarColour);
    loadNickTextSettings(image, "_bob", "", asks.loader());
    keepRender(image, "nick_initial");
    const QImage drawn = image.pixmap().toImage();
    int white = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x)
            white += isDrawnWhite(drawn.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(white, 40);
    EXPECT_EQ(drawn.pixel(2, 2), kAvatarColour);

    const CTestSkin declines("<skin><avatars use-nick-abbreviation=\"false\"><font size=\"40\"/></avatars></skin>");
    CImage plain = filled(96, 96, kAvatarColour);
    loadNickTextSettings(plain, "bob", "", declines.loader());
    EXPECT_EQ(plain.pixmap().toImage(), filled(96, 96, kAvatarColour).pixmap().toImage());

    CImage empty;
    loadNickTextSettings(empty, "bob", "", asks.loader());
    EXPECT_TRUE(empty.isNull());
}

int whitePixels(const CImage& image)
{
    const QImage drawn = image.pixmap().toImage();
    int white = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            white += isDrawnWhite(drawn.pixel(x, y)) ? 1 : 0;
    }
    return white;
}

TEST(AvatarPicturesTest, TheCallersElementMayGiveTheInitialsFont)
{
    CScopedAvatarSettings settings(Vivor::cc::kIdiomDesktop);
    const CTestSkin skin("<skin><avatars use-nick-abbreviation=\"true\">"
                         "<font face=\"Roboto\" size=\"10\" color=\"#FFFFFF\"/></avatars>"
                         "<seat><font face=\"Roboto\" size=\"40\" color=\"#FFFFFF\"/></seat><bare/></skin>");
    CImage small = filled(96, 96, kAvatarColour);
    loadNickTextSettings(small, "mia", "", skin.loader());
    CImage large = filled(96, 96, kAvatarColour);
    loadNickTextSettings(large, "mia", "/seat", skin.loader());
    CImage fallback = filled(96, 96, kAvatarColour);
    loadNickTextSettings(fallback, "mia", "/bare", skin.loader());
    EXPECT_GT(whitePixels(small), 0);
    EXPECT_GT(whitePixels(large), 4 * whitePixels(small));
    EXPECT_EQ(whitePixels(fallback), whitePixels(small));
}

struct CFlagCase
{
    const char* name;
    const char* flagElement;
    const char* elementPath;
    // The flag's rectangle in the avatar.
    int left;
    int top;
    int width;
    int height;
};

TEST(AvatarPicturesTest, TheFlagIsPlacedAndSizedByTheSkin)
{
    const CFlagCase cases[] = {
        {"no flag element", "", "", 0, 67, 50, 33},
        {"flag without pos", "<flag/>", "", 0, 67, 50, 33},
        {"width only", "<flag><pos x=\"100\" y=\"100\" w=\"30\" align=\"right\" valign=\"bottom\"/></flag>", "", 70,
         80, 30, 20},
        {"height only", "<flag><pos x=\"0\" y=\"0\" h=\"10\"/></flag>", "", 0, 0, 15, 10},
        {"both", "<flag><pos x=\"10\" y=\"20\" w=\"20\" h=\"20\"/></flag>", "", 10, 20, 20, 20},
        {"element path", "", "/seat", 60, 0, 40, 27},
    };
    for (const CFlagCase& c : cases) {
        CScopedAvatarSettings settings(Vivor::cc::kIdiomDesktop);
        const CTestSkin skin(std::string("<skin><avatars>") + c.flagElement +
                             "</avatars><seat><flag><pos x=\"100\" y=\"0\" w=\"40\" align=\"right\"/></flag></seat>"
                             "</skin>");
        CImage avatar = filled(100, 100, kAvatarColour);
        const CImage flag = filled(30, 20, kFlagColour);
        loadAvatarFlagSettings(avatar, flag, c.elementPath, skin.loader());
        if (std::string(c.name) == "no flag element")
            keepRender(avatar, "avatar_flag");
        const QImage drawn = avatar.pixmap().toImage();
        EXPECT_EQ(drawn.pixel(c.left, c.top), kFlagColour) << c.name;
        EXPECT_EQ(drawn.pixel(c.left + c.width - 1, c.top + c.height - 1), kFlagColour) << c.name;
        if (c.left + c.width < 100) {
            EXPECT_EQ(drawn.pixel(c.left + c.width, c.top + c.height - 1), kAvatarColour) << c.name;
        }
        if (c.top > 0) {
            EXPECT_EQ(drawn.pixel(c.left, c.top - 1), kAvatarColour) << c.name;
        }
    }

    const CTestSkin skin("<skin><avatars/></skin>");
    CImage avatar = filled(100, 100, kAvatarColour);
    CImage noFlag;
    loadAvatarFlagSettings(avatar, noFlag, "", skin.loader());
    EXPECT_EQ(avatar.pixmap().toImage(), filled(100, 100, kAvatarColour).pixmap().toImage());
}

// The shipped client skin's avatars: the default picture with an initial
// and a flag, as a player list shows it.
TEST(AvatarPicturesTest, TheShippedSkinComposesAPlayersPicture)
{
    CScopedAvatarSettings settings(Vivor::cc::kIdiomDesktop);
    testsupport::ensureShippedFonts("gui_tests");
    CResFSDataProviderWithNLS provider;
    provider.setRootPath(concat(skintest::shippedContentFolder(), "skins_mobile/client/base"));
    CNLSTagProvider tags;
    CResLoader loader(&provider, &tags);
    loader.loadXml(skintest::fileText(concat(provider.rootPath(), "/res.xml")));

    CImage avatar;
    EXPECT_FALSE(loadPlayerAvatarImage(5, avatar, loader));
    ASSERT_FALSE(avatar.isNull());
    EXPECT_EQ(avatar.width(), 96);
    loadNickTextSettings(avatar, "kestrel", "", loader);
    loadAvatarFlagSettings(avatar, filled(30, 20, kFlagColour), "", loader);
    keepRender(avatar, "shipped_avatar");
    applyAvatarMinSize(avatar, false, "/lobby", loader);
    EXPECT_EQ(avatar.width(), 48);
    EXPECT_EQ(avatar.height(), 48);

    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomPhone);
    EXPECT_EQ(resolveAvatarsElementName(loader), "avatars_xphone");
    CImage phone;
    loadDefaultAvatarImage(phone, loader);
    EXPECT_EQ(phone.width(), 72);
    loadAvatarFlagSettings(phone, filled(30, 20, kFlagColour), "", loader);
    const QImage drawn = phone.pixmap().toImage();
    // The phone's flag: 27 wide, its bottom right corner at the avatar's.
    EXPECT_EQ(drawn.pixel(45, 54), kFlagColour);
    EXPECT_EQ(drawn.pixel(71, 71), kFlagColour);
    EXPECT_NE(drawn.pixel(44, 60), kFlagColour);
    EXPECT_NE(drawn.pixel(50, 53), kFlagColour);

    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomTablet);
    EXPECT_EQ(resolveAvatarsElementName(loader), "avatars_xpad");
    CImage pad;
    loadDefaultAvatarImage(pad, loader);
    EXPECT_EQ(pad.width(), 84);
}

} // namespace
} // namespace avatarpicturestest
