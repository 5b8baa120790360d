#include "gui/resources/ResDataProvider.h"

#include "gui/SkinTestFolders.h"
#include "scl/geometry/Size.h"
#include "scl/images/Image.h"
#include "gui/resources/LoaderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resdataprovidertest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;
using Vivor::scl::CImage;
using Vivor::scl::CSize;

class ResDataProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loaderfixture::ensureWidgetsApplication();
        m_skin.writePng("img/ok.png", 20, 10, qRgb(0, 0, 255));
        m_skin.writePng("img/only.png", 8, 8, qRgb(0, 255, 0));
        m_skin.writePng("img/ok.ru.png", 30, 12, qRgb(255, 0, 0));
        m_skin.write("texts/hello.txt", "hello");
        m_skin.write("texts/hello.ru.txt", "privet!");
        m_skin.write("texts/empty.txt", "");
        m_plain.setRootPath(m_skin.path());
        m_nls.setRootPath(m_skin.path());
        Vivor::scl::CImage::clearImageCaches();
    }

    std::string read(const IResDataProvider& provider, const char* relative) const
    {
        const int size = provider.fileSize(relative);
        if (size <= 0)
            return "<none>";
        std::vector<char> buffer(static_cast<std::size_t>(size));
        if (!provider.readFile(relative, buffer.data()))
            return "<failed>";
        return std::string(buffer.begin(), buffer.end());
    }

    skintest::CSkinFolder m_skin;
    CResFSDataProvider m_plain;
    CResFSDataProviderWithNLS m_nls;
};

TEST_F(ResDataProviderTest, PathsAreJoinedToTheRoot)
{
    EXPECT_EQ(m_plain.rootPath(), m_skin.path());
    EXPECT_EQ(m_plain.fullPath("img/ok.png"), concat(m_skin.path(), "/img/ok.png"));
    CResFSDataProvider provider;
    EXPECT_EQ(provider.rootPath(), "");
    EXPECT_EQ(provider.fullPath("a.png"), "a.png");
    provider.setRootPath("/skins/base/");
    EXPECT_EQ(provider.fullPath("a.png"), "/skins/base/a.png");
    EXPECT_EQ(provider.fullPath(""), "/skins/base/");
}

TEST_F(ResDataProviderTest, FileSizesAndReadsOfThePlainProvider)
{
    skintest::CScopedLanguage language("ru");
    EXPECT_EQ(m_plain.fileSize("texts/hello.txt"), 5);
    EXPECT_EQ(m_plain.fileSize("texts/empty.txt"), -1);
    EXPECT_EQ(m_plain.fileSize("texts/missing.txt"), -1);
    EXPECT_EQ(m_plain.fileSize("texts"), -1);
    EXPECT_EQ(read(m_plain, "texts/hello.txt"), "hello");
    char byte = 0;
    EXPECT_FALSE(m_plain.readFile("texts/missing.txt", &byte));
}

TEST_F(ResDataProviderTest, TheLanguageVariantIsPreferredWhenItExists)
{
    {
        skintest::CScopedLanguage language("ru");
        EXPECT_EQ(m_nls.fileSize("texts/hello.txt"), 7);
        EXPECT_EQ(read(m_nls, "texts/hello.txt"), "privet!");
        EXPECT_EQ(m_nls.fileSize("texts/empty.txt"), -1);
    }
    {
        skintest::CScopedLanguage language("de");
        EXPECT_EQ(m_nls.fileSize("texts/hello.txt"), 5);
        EXPECT_EQ(read(m_nls, "texts/hello.txt"), "hello");
    }
    {
        skintest::CScopedLanguage language("");
        EXPECT_EQ(read(m_nls, "texts/hello.txt"), "hello");
    }
}

struct CImageCase
{
    const char* language;
    const char* file;
    bool loaded;
    int width;
    int height;
};

TEST_F(ResDataProviderTest, ImagesLoadInTheirLanguageVariantOrElseThePlainFile)
{
    const CImageCase cases[] = {
        {"ru", "img/ok.png", true, 30, 12},  {"de", "img/ok.png", true, 20, 10}, {"", "img/ok.png", true, 20, 10},
        {"ru", "img/only.png", true, 8, 8},  {"ru", "img/none.png", false, 0, 0},
    };
    for (const CImageCase& c : cases) {
        skintest::CScopedLanguage language(c.language);
        CImage image;
        EXPECT_EQ(m_nls.loadImage(c.file, image), c.loaded) << c.language << " " << c.file;
        EXPECT_EQ(image.width(), c.width) << c.language << " " << c.file;
        EXPECT_EQ(image.height(), c.height) << c.language << " " << c.file;

        CSize size(99, 99);
        EXPECT_EQ(m_nls.imageSize(c.file, size), c.loaded) << c.language << " " << c.file;
        EXPECT_EQ(size.width, c.width) << c.language << " " << c.file;
        EXPECT_EQ(size.height, c.height) << c.language << " " << c.file;
    }
}

TEST_F(ResDataProviderTest, ThePlainProviderNeverLooksForVariants)
{
    skintest::CScopedLanguage language("ru");
    CImage image;
    EXPECT_TRUE(m_plain.loadImage("img/ok.png", image));
    EXPECT_EQ(image.width(), 20);
    CSize size;
    EXPECT_FALSE(m_plain.imageSize("img/none.png", size));
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
    EXPECT_FALSE(m_plain.imageSize("texts/hello.txt", size));
}

} // namespace
} // namespace resdataprovidertest
