#include "gui/dialogs/DialogSizeSkin.h"

#include "base/errors/Exception.h"
#include "core/app/UiIdiom.h"
#include "DialogFixture.h"
#include "gui/resources/LoaderFixture.h"
#include "gui/resources/ResLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace sizeskintest {
namespace {

using namespace Vivor::gui;
using Vivor::scl::CSize;

std::string text(const CSize& size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The idiom for one test, put back after it.
class CIdiomScope
{
public:
    explicit CIdiomScope(std::int32_t idiom) : m_saved(Vivor::cc::getUiIdiom()) { Vivor::cc::setUiIdiom(idiom); }
    ~CIdiomScope() { Vivor::cc::setUiIdiom(m_saved); }
    CIdiomScope(const CIdiomScope&) = delete;
    CIdiomScope& operator=(const CIdiomScope&) = delete;

private:
    std::int32_t m_saved;
};

// The dialog tests' application (both back ends on their X display) is
// made first, so that the loader fixture does not make one of its own.
class SizeSkinTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { dialogfixture::ensureDialogApplication(); }
};

std::string layout(const std::string& body)
{
    return "<layout>" + body + "</layout>";
}

TEST_F(SizeSkinTest, TheDesignSizeComesFromOriginalSizeThenPosThenTheBackground)
{
    struct Row
    {
        const char* name;
        std::string dialog;
        CSize expected;
    };
    const Row rows[] = {
        {"original-size first", R"(<d><original-size w="800" h="600"/><pos w="300" h="200"/><img src="x.png" w="10" h="10"/></d>)",
         CSize(800, 600)},
        {"original-size without a height", R"(<d><original-size w="800"/><pos w="300" h="200"/></d>)",
         CSize(300, 200)},
        {"pos", R"(<d><pos x="4" y="5" w="300" h="200"/></d>)", CSize(300, 200)},
        {"background image", R"(<d><pos x="4" y="5"/><img src="x.png" w="640" h="480"/></d>)", CSize(640, 480)},
        {"nothing: kept", R"(<d><pos x="4" y="5"/></d>)", CSize(7, 9)},
    };
    for (const Row& row : rows) {
        loaderfixture::CLoaderSkin skin(layout(row.dialog));
        CSize design(7, 9);
        sizeskin::readDesignSize(skin.loader(), "/d", nullptr, design);
        EXPECT_EQ(design, row.expected) << row.name << ": " << text(design);
    }
}

TEST_F(SizeSkinTest, TheDesignSizeIsReadUnscaledAndTheLoaderIsPutBack)
{
    loaderfixture::CLoaderSkin skin(layout(R"(<d><original-size w="800" h="600"/></d>)"));
    CResLoader& loader = skin.loader();
    loader.setSizes(CSize(400, 300), CSize(800, 600));
    loader.setMargins(1, 2, 3, 4);
    CSize design;
    sizeskin::readDesignSize(loader, "/d", nullptr, design);
    EXPECT_EQ(design, CSize(800, 600)) << "a scaled read would give 1600x1200";
    EXPECT_EQ(loader.designSize(), CSize(400, 300));
    EXPECT_EQ(loader.currentSize(), CSize(800, 600));
    EXPECT_EQ(loader.margins().left, 1);
    EXPECT_EQ(loader.margins().bottom, 4);
}

TEST_F(SizeSkinTest, AMalformedDesignSizeThrowsAfterPuttingTheLoaderBack)
{
    loaderfixture::CLoaderSkin skin(layout(R"(<d><original-size w="wide" h="600"/></d>)"));
    CResLoader& loader = skin.loader();
    loader.setSizes(CSize(400, 300), CSize(800, 600));
    CSize design(1, 1);
    EXPECT_THROW(sizeskin::readDesignSize(loader, "/d", nullptr, design), qal::base::EConversionException);
    EXPECT_EQ(design, CSize(1, 1));
    EXPECT_EQ(loader.designSize(), CSize(400, 300));
    EXPECT_EQ(loader.currentSize(), CSize(800, 600));
}

TEST_F(SizeSkinTest, TheMinimumIsTheMinSizeElementElseTheDesign)
{
    loaderfixture::CLoaderSkin skin(layout(R"(<d><min-size w="320" h="240"/></d><e/><f><min-size w="3x" h="2"/></f>)"));
    EXPECT_EQ(sizeskin::readMinSize(skin.loader(), "/d", CSize(800, 600)), CSize(320, 240));
    EXPECT_EQ(sizeskin::readMinSize(skin.loader(), "/e", CSize(800, 600)), CSize(800, 600));
    EXPECT_THROW(sizeskin::readMinSize(skin.loader(), "/f", CSize(800, 600)), qal::base::EConversionException);
}

TEST_F(SizeSkinTest, DefaultSizeCandidatesChooseTheFirstThatFitsElseTheLast)
{
    struct Row
    {
        CSize screen;
        CSize current;
    };
    // A design of 1000x700: the candidate that equals it leaves the loader unscaled.
    const Row rows[] = {
        {CSize(1920, 1080), CSize(1200, 800)},
        {CSize(1024, 768), CSize(800, 600)},
        {CSize(640, 480), CSize(800, 600)},
    };
    loaderfixture::CLoaderSkin skin(
        layout(R"(<d><default-size w="1200" h="800"/><default-size2 w="800" h="600"/><default-size4 w="10" h="10"/></d>)"));
    for (const Row& row : rows) {
        CResLoader& loader = skin.loader();
        loader.clearSizes();
        CSize minSize(500, 400);
        sizeskin::chooseDefaultSize(loader, "/d", {row.screen, CSize(8, 22), row.screen}, CSize(1000, 700), minSize);
        EXPECT_EQ(loader.currentSize(), row.current) << text(row.screen);
        EXPECT_EQ(loader.designSize(), CSize(1000, 700));
        EXPECT_EQ(minSize, CSize(500, 400));
    }

    skin.loader().clearSizes();
    CSize minSize(500, 400);
    sizeskin::chooseDefaultSize(skin.loader(), "/d", {CSize(1920, 1080), CSize(), CSize(1920, 1080)},
                                CSize(1200, 800), minSize);
    EXPECT_FALSE(skin.loader().isScaled()) << "the chosen size is the design size";
}

TEST_F(SizeSkinTest, AScreenAreaFactorShrinksTheScreenTheCandidatesMustFit)
{
    loaderfixture::CLoaderSkin skin(
        layout(R"(<d screen-area-factor="0.5"><default-size w="1200" h="800"/><default-size2 w="800" h="600"/></d>)"
               R"(<bad screen-area-factor="half"><default-size w="1200" h="800"/></bad>)"));
    CSize minSize;
    sizeskin::chooseDefaultSize(skin.loader(), "/d", {CSize(2000, 1400), CSize(), CSize()}, CSize(100, 100), minSize);
    EXPECT_EQ(skin.loader().currentSize(), CSize(800, 600));
    EXPECT_THROW(sizeskin::chooseDefaultSize(skin.loader(), "/bad", {CSize(2000, 1400), CSize(), CSize()},
                                             CSize(100, 100), minSize),
                 qal::base::EConversionException);
}

TEST_F(SizeSkinTest, AMissingTemplateThrowsWithItsId)
{
    const CIdiomScope desktop(Vivor::cc::kIdiomDesktop);
    loaderfixture::CLoaderSkin skin(layout(R"(<d><default-size-template id="wide"/></d>)"
                                           R"(<default-size><template id="narrow"/></default-size>)"));
    CSize minSize;
    try {
        sizeskin::chooseDefaultSize(skin.loader(), "/d", {CSize(1600, 900), CSize(), CSize(1600, 900)},
                                    CSize(800, 600), minSize);
        FAIL() << "no exception";
    } catch (const qal::base::xml::EElementNotFound& error) {
        EXPECT_STREQ(error.what(), "CXmlElem: default-size-template node 'wide' not found!");
    }
}

TEST_F(SizeSkinTest, TemplatesAreLookedUpInTheIdiomsHolder)
{
    // Each holder's template scales the design by a different factor.
    const std::string templates = R"(<default-size><template id="t"><original-size><pos w="400" h="300"/></original-size></template></default-size>)"
                                  R"(<default-size-xphone><template id="t"><original-size><pos w="200" h="150"/></original-size></template></default-size-xphone>)"
                                  R"(<default-size-desktop><template id="t"><original-size><pos w="100" h="75"/></original-size></template></default-size-desktop>)";
    struct Row
    {
        const char* name;
        std::int32_t idiom;
        std::string extra;
        CSize current;
    };
    const Row rows[] = {
        {"desktop", Vivor::cc::kIdiomDesktop, "", CSize(800, 600)},
        {"tablet", Vivor::cc::kIdiomTablet, "", CSize(3200, 2400)},
        {"phone without its desktop holder", Vivor::cc::kIdiomPhone, "", CSize(1600, 1200)},
        {"phone with an empty desktop holder", Vivor::cc::kIdiomPhone, "<default-size-desktop-xphone/>",
         CSize(1600, 1200)},
        {"phone with its desktop holder", Vivor::cc::kIdiomPhone,
         R"(<default-size-desktop-xphone><template id="t"><original-size><pos w="800" h="600"/></original-size></template></default-size-desktop-xphone>)",
         CSize(400, 300)},
    };
    for (const Row& row : rows) {
        const CIdiomScope idiom(row.idiom);
        loaderfixture::CLoaderSkin skin(layout(R"(<d><default-size-template id="t"/></d>)" + templates + row.extra));
        skin.loader().setScaleMode(0);
        CSize minSize(100, 100);
        // A 1600x1200 screen in the reference's own shape: only the frame scales.
        sizeskin::chooseDefaultSize(skin.loader(), "/d", {CSize(1600, 1200), CSize(), CSize(1600, 1200)},
                                    CSize(200, 150), minSize);
        EXPECT_EQ(skin.loader().currentSize(), row.current) << row.name;
    }
}

TEST_F(SizeSkinTest, APortraitTemplateOnAWideScreenUsesTheTurnedArea)
{
    const CIdiomScope desktop(Vivor::cc::kIdiomDesktop);
    loaderfixture::CLoaderSkin skin(layout(
        R"(<d><default-size-template id="p"/><min-size w="100" h="200"/></d>)"
        R"(<default-size><template id="p" save-proportions="true"><original-size orientation="portrait"><pos w="253" h="450"/></original-size></template></default-size>)"));
    skin.loader().setScaleMode(4); // 16:9
    CSize minSize(100, 200);
    sizeskin::chooseDefaultSize(skin.loader(), "/d", {CSize(1600, 900), CSize(), CSize(1600, 900)}, CSize(253, 450),
                                minSize);
    EXPECT_EQ(skin.loader().designSize(), CSize(253, 450));
    EXPECT_EQ(skin.loader().currentSize(), CSize(506, 900));
    EXPECT_EQ(minSize, CSize(100, 200));
}

TEST_F(SizeSkinTest, InitialSizesByAspectChooseASizeAndItsMinimum)
{
    const std::string dialog =
        R"(<d><initial-size>)"
        R"(<aspect ratio="4x3"><size><default><pos w="40" h="30"/></default></size></aspect>)"
        R"(<aspect ratio="16x9">)"
        R"(<size><default><pos w="1600" h="900"/></default><min><pos w="800" h="450"/></min></size>)"
        R"(<size><default><pos w="1280"/></default></size>)"
        R"(<size><default><pos w="960" h="540"/></default></size>)"
        R"(</aspect></initial-size><default-size w="10" h="10"/></d>)";
    struct Row
    {
        const char* name;
        std::int32_t mode;
        CSize screen;
        CSize current;
        CSize minSize;
    };
    const Row rows[] = {
        {"first fits with the frame", 4, CSize(1608, 922), CSize(1600, 900), CSize(800, 450)},
        {"incomplete second skipped; smaller than the minimum", 4, CSize(1607, 922), CSize(960, 540),
         CSize(960, 540)},
        {"none fits: the last", 4, CSize(300, 300), CSize(960, 540), CSize(960, 540)},
        {"another aspect", 9, CSize(300, 300), CSize(40, 30), CSize(40, 30)},
        {"no aspect matches: the candidates", 7, CSize(300, 300), CSize(10, 10), CSize(1000, 600)},
    };
    for (const Row& row : rows) {
        loaderfixture::CLoaderSkin skin(layout(dialog));
        skin.loader().setScaleMode(row.mode);
        CSize minSize(1000, 600);
        sizeskin::chooseDefaultSize(skin.loader(), "/d", {row.screen, CSize(8, 22), row.screen}, CSize(1000, 700),
                                    minSize);
        EXPECT_EQ(skin.loader().currentSize(), row.current) << row.name << ": " << text(skin.loader().currentSize());
        EXPECT_EQ(minSize, row.minSize) << row.name << ": " << text(minSize);
    }
}

} // namespace
} // namespace sizeskintest
