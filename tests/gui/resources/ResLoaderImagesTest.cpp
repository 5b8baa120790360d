#include "gui/resources/ResLoader.h"

#include "gui/SkinTestFolders.h"
#include "base/errors/Exception.h"
#include "core/app/UiIdiom.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "scl/graphics/GraphicsText.h"
#include "scl/graphics/ImageWithPoint.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"
#include "gui/resources/LoaderFixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace resloaderimagestest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;
using Vivor::scl::CImage;
using Vivor::scl::CImageMatrix;
using Vivor::scl::CSize;

const QRgb kGrey = qRgb(90, 90, 90);
const QRgb kMark = qRgb(250, 10, 20);

class ResLoaderImagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loaderfixture::ensureWidgetsApplication();
        clearExistenceCaches();
        m_provider.setRootPath(m_skin.path());
    }

    CImage image(const char* path, const char* child = "img")
    {
        CImage result;
        EXPECT_TRUE(m_loader.loadImage(path, result, child, "")) << path;
        return result;
    }

    skintest::CSkinFolder m_skin;
    CResFSDataProviderWithNLS m_provider;
    CResLoader m_loader{&m_provider, nullptr};
};

TEST_F(ResLoaderImagesTest, MatrixCellsAreCutTrimmedByOffsetsAndKeepTheLargestCellSize)
{
    // A 300 x 100 strip whose pixel (202, 54) is marked: the cell at column
    // 2, row 1 starts at (200, 50), so its trimmed cell starts on the mark.
    QImage strip(300, 100, QImage::Format_ARGB32);
    strip.fill(kGrey);
    strip.setPixel(202, 54, kMark);
    m_skin.makeFolder("img");
    ASSERT_TRUE(strip.save(QString::fromUtf8(m_skin.path("img/strip.png").c_str()), "PNG"));
    m_loader.loadXml(R"(<skin>
  <ctl>
    <imgm cols="3" rows="2">
      <img src="img/strip.png"/>
      <offsets>
        <offset row="1" col="2" l="2" t="4" r="6" b="8"/>
        <offset row="2" col="0" l="5"/>
        <offset row="0" col="3" l="5"/>
        <offset row="0" col="0"/>
      </offsets>
    </imgm>
  </ctl>
  <bad><imgm cols="three" rows="2"><img src="img/strip.png"/></imgm></bad>
  <open><imgm cols="3"><img src="img/strip.png"/></imgm></open>
</skin>)");
    CImageMatrix matrix;
    ASSERT_TRUE(m_loader.loadImageMatrix("/ctl", matrix, "imgm", ""));
    EXPECT_EQ(matrix.cols(), 3);
    EXPECT_EQ(matrix.rows(), 2);
    EXPECT_EQ(matrix.cellWidth(), 100);
    EXPECT_EQ(matrix.cellHeight(), 50);
    const CImage& trimmed = matrix.imageAt(2, 1);
    EXPECT_EQ(trimmed.width(), 92);
    EXPECT_EQ(trimmed.height(), 38);
    EXPECT_EQ(trimmed.pixmap().toImage().pixel(0, 0), kMark);
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(matrix.imageAt(col, 0).width(), 100) << col;
        EXPECT_EQ(matrix.imageAt(col, 0).height(), 50) << col;
    }

    EXPECT_THROW(m_loader.loadImageMatrix("/bad", matrix, "imgm", ""), qal::base::EConversionException);
    EXPECT_FALSE(m_loader.loadImageMatrix("/open", matrix, "imgm", ""));

    // Counts below 1 are refused before anything is cut.
    const qal::base::xml::CXmlElem img = m_loader.node("/ctl/imgm/img");
    CImageMatrix untouched;
    EXPECT_FALSE(m_loader.readMatrixCells(img, untouched, 0, 2, ""));
    EXPECT_FALSE(m_loader.readMatrixCells(img, untouched, 3, -1, ""));
    EXPECT_TRUE(untouched.isEmpty());
    EXPECT_TRUE(m_loader.readMatrixCells(img, untouched, 1, 4, ""));
    EXPECT_EQ(untouched.cellHeight(), 25);
}

TEST_F(ResLoaderImagesTest, ImagesAreRescaledOnlyUnderRulesThatApplyToScaled)
{
    m_skin.writePng("img/bg.png", 40, 20, kGrey);
    m_loader.loadXml(R"(<skin>
  <kept><resize w="K" h="K"/><img src="img/bg.png"/><pos w="40" h="20"/></kept>
  <grown><resize w="K" h="K" apply-to-scaled="true"/><img src="img/bg.png"/></grown>
  <strip><resize w="K" h="K" apply-to-scaled="true"/><imgm cols="2" rows="1"><img src="img/bg.png"/></imgm></strip>
</skin>)");
    m_loader.setSizes(CSize(100, 100), CSize(150, 200));
    const CImage kept = image("/kept");
    EXPECT_EQ(kept.sizeRef(), CSize(40, 20));
    Vivor::scl::CPosition position;
    ASSERT_TRUE(m_loader.loadPos("/kept", position, "pos"));
    EXPECT_EQ(position.size(), CSize(60, 40));

    EXPECT_EQ(image("/grown").sizeRef(), CSize(60, 40));
    CImageMatrix matrix;
    ASSERT_TRUE(m_loader.loadImageMatrix("/strip", matrix, "imgm", ""));
    EXPECT_EQ(matrix.cellWidth(), 30);
    EXPECT_EQ(matrix.cellHeight(), 40);
    EXPECT_EQ(matrix.imageAt(1, 0).sizeRef(), CSize(30, 40));

    m_loader.clearSizes();
    EXPECT_EQ(image("/grown").sizeRef(), CSize(40, 20));
}

TEST_F(ResLoaderImagesTest, SourcesAreFoundThroughTheResourceFoldersOfEnclosingElements)
{
    m_skin.writePng("root/images/bg.png", 10, 10, kGrey);
    m_skin.writePng("root/images/only.png", 12, 12, kGrey);
    m_skin.writePng("root/images_hd/bg.png", 20, 20, kGrey);
    m_skin.writePng("root/sub/deep.png", 7, 7, kGrey);
    m_skin.writePng("abs/deep.png", 9, 9, kGrey);
    m_loader.loadXml(R"(<skin>
  <rpath src="root/"/>
  <dlg>
    <rpath src="images/" src-override="images_hd/"/>
    <bg><img src="bg.png"/></bg>
    <only><img src="only.png"/></only>
  </dlg>
  <sub>
    <rpath src="sub/"/>
    <deep><img src="deep.png"/></deep>
    <stopped><rpath src="/abs/"/><deep><img src="deep.png"/></deep></stopped>
  </sub>
</skin>)");
    EXPECT_EQ(image("/dlg/bg").width(), 20);
    EXPECT_EQ(image("/dlg/only").width(), 12);
    EXPECT_EQ(image("/sub/deep").width(), 7);

    struct Row
    {
        const char* path;
        bool overrides;
        const char* folder;
    };
    const Row rows[] = {
        {"/dlg/bg", true, "root/images_hd/"}, {"/dlg/bg", false, "root/images/"},
        {"/sub/deep", false, "root/sub/"},    {"/sub/stopped/deep", false, "/abs/"},
        {"/", false, "root/"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(m_loader.resourceFolder(m_loader.node(row.path), row.overrides), CStringUtf8(row.folder)) << row.path;
    EXPECT_EQ(m_loader.resourceFolderOf("/dlg"), CStringUtf8("root/images/"));
}

TEST_F(ResLoaderImagesTest, ImageSizesComeFromTheElementBeforeTheFile)
{
    m_skin.writePng("img/file.png", 33, 11, kGrey);
    m_skin.writePng("img/other.png", 5, 6, kGrey);
    m_loader.loadXml(R"(<skin>
  <plain w="8" h="9"/>
  <fill w="8" h="0"/>
  <given src="img/file.png" w="3" h="4"/>
  <placed src="img/file.png"><pos w="12" h="13"/></placed>
  <file src="img/file.png"/>
  <missing src="img/none.png"/>
  <nothing/>
</skin>)");
    struct Row
    {
        const char* path;
        const char* source;
        bool found;
        CSize size;
    };
    const Row rows[] = {
        {"/plain", "", true, CSize(8, 9)},     {"/given", "", true, CSize(3, 4)},
        {"/placed", "", true, CSize(12, 13)},  {"/file", "", true, CSize(33, 11)},
        {"/missing", "", false, CSize()},      {"/nothing", "", false, CSize(-1, -1)},
        {"/fill", "", false, CSize(-1, -1)},   {"/given", "img/other.png", true, CSize(5, 6)},
        {"/plain", "img/other.png", true, CSize(8, 9)},
    };
    for (const Row& row : rows) {
        CSize size(-1, -1);
        EXPECT_EQ(m_loader.readImageSize(m_loader.node(row.path), size, row.source), row.found) << row.path;
        if (row.found || row.size == CSize(-1, -1)) {
            EXPECT_EQ(size, row.size) << row.path;
        }
    }
    CSize size;
    EXPECT_FALSE(m_loader.readImageSize(qal::base::xml::CXmlElem(), size, ""));
}

TEST_F(ResLoaderImagesTest, ImagesWithPointsAndGraphicsTextsArePlacedByTheirAlignment)
{
    m_skin.writePng("img/chip.png", 40, 20, kGrey);
    m_loader.loadXml(R"(<skin>
  <chip><img src="img/chip.png"/><pos x="100" y="50" align="center" valign="bottom"/></chip>
  <loose><img src="img/chip.png"/></loose>
  <label capitalize="true">
    <font size="15"/>
    <pos x="10" y="20" w="60" h="30" align="right" valign="middle"/>
  </label>
  <unplaced><font size="15"/></unplaced>
  <icon><img src="img/chip.png"/></icon>
</skin>)");
    Vivor::scl::CImageWithPoint chip;
    ASSERT_TRUE(m_loader.loadImageWithPoint("/chip", chip));
    EXPECT_EQ(chip.point(), Vivor::scl::CPoint(80, 30));
    EXPECT_EQ(chip.width(), 40);
    Vivor::scl::CImageWithPoint loose;
    EXPECT_FALSE(m_loader.loadImageWithPoint("/loose", loose));
    EXPECT_FALSE(m_loader.readImageWithPoint(m_loader.node("/loose"), loose));
    EXPECT_EQ(loose.width(), 40);

    Vivor::scl::CGraphicsText text;
    EXPECT_TRUE(m_loader.loadGraphicsText("/label", "total", text));
    EXPECT_EQ(text.position().x, 70);
    EXPECT_EQ(text.position().y, 35);
    EXPECT_EQ(text.position().topLeft(), Vivor::scl::CPoint(10, 20));
    EXPECT_EQ(text.font().size(), 15.0);
    CStringUtf8 shown;
    text.getText(shown);
    EXPECT_EQ(shown, CStringUtf8("TOTAL"));

    Vivor::scl::CGraphicsText unplaced;
    EXPECT_FALSE(m_loader.loadGraphicsText("/unplaced", "x", unplaced));
    EXPECT_EQ(unplaced.font().size(), 10.0);

    CImage icon(3, 3);
    m_loader.loadFormIcon(icon);
    EXPECT_EQ(icon.width(), 40);
    m_loader.loadXml("<skin><icon/></skin>");
    m_loader.loadFormIcon(icon);
    EXPECT_TRUE(icon.isNull());
    m_loader.loadXml("<skin/>");
    EXPECT_THROW(m_loader.loadFormIcon(icon), qal::base::xml::EElementNotFound);
}

TEST_F(ResLoaderImagesTest, ResourceFilesAreReadWholeOrThrowTheTranslatedText)
{
    Vivor::defaultStringBundle().setText("res-loader.error.resource-file-not-found", "Missing skin file: ");
    m_skin.write("help/help.txt", "plain help");
    m_skin.write("help/help.de.txt", "Hilfe \xC3\xBC");
    m_skin.write("empty.txt", "");
    m_loader.loadXml(R"(<skin>
  <rpath src="help/"/>
  <dlg><help text="help.txt"/><broken/><lost text="lost.txt"/></dlg>
</skin>)");

    std::unique_ptr<char[]> buffer;
    EXPECT_EQ(m_loader.loadResToBuffer(buffer, "help/help.txt"), 10);
    EXPECT_EQ(std::string(buffer.get(), 10), "plain help");

    for (const char* name : {"nothing.txt", "empty.txt"}) {
        try {
            m_loader.loadResToBuffer(buffer, name);
            ADD_FAILURE() << name;
        } catch (const qal::base::EOSError& error) {
            EXPECT_EQ(error.message(), CStringUtf8("Missing skin file: ").append(name));
        }
    }

    EXPECT_EQ(m_loader.loadTextResource("/dlg/help"), CStringUtf8("plain help"));
    {
        skintest::CScopedLanguage language("de");
        EXPECT_EQ(m_loader.loadTextResource("/dlg/help"), CStringUtf8("Hilfe \xC3\xBC"));
    }
    EXPECT_THROW(m_loader.loadTextResource("/dlg/broken"), qal::base::xml::EAttributeNotFound);
    EXPECT_THROW(m_loader.loadTextResource("/dlg/lost"), qal::base::EOSError);
}


TEST_F(ResLoaderImagesTest, TableLoadersFindTheThemeFolderOfTheirBackground)
{
    skintest::CSkinFolder content;
    content.writeSkin("table/wood", "Wood");
    content.writeSkin("table_background/night", "Night");
    content.writeSkin("table_background/dawn", "Dawn");
    content.makeFolder("table/wood/table_backgrounds/night");
    CClientTableSkinsManager& tables = getClientTableSkinsManager();
    CClientTableBackgroundSkinsManager& backgrounds = getClientTableBackgroundSkinsManager();
    tables.addSkin(7);
    backgrounds.addSkin(3);
    backgrounds.findSkin(3)->LoadSkinFromPath(content.path("table_background/night"));
    backgrounds.addSkin(0);
    backgrounds.findSkin(0)->LoadSkinFromPath(content.path("table_background/dawn"));
    CTableSkinsManager& table = *tables.findSkin(7);
    table.LoadSkinFromPath(content.path("table/wood"));

    struct Row
    {
        std::uint32_t backgroundId;
        bool ownFolder;
        const char* theme;
        const char* folder;
    };
    // Background 5 has no skin: the general one (dawn), which the folder lacks.
    const Row rows[] = {
        {3, true, "night", "table_backgrounds/"},
        {5, true, "base", "table_backgrounds/"},
        {3, false, "base", "../../../table_backgrounds_mobile/"},
    };
    const std::int32_t idiom = Vivor::cc::getUiIdiom();
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomPhone);
    for (const Row& row : rows) {
        if (!row.ownFolder)
            QDir(QString::fromUtf8(content.path("table/wood/table_backgrounds").c_str())).removeRecursively();
        clearExistenceCaches();
        table.setBackgroundId(row.backgroundId);
        CStringUtf8 theme("unset");
        CStringUtf8 folder("unset");
        EXPECT_TRUE(table.resLoader().backgroundThemeFolder(theme, folder)) << row.backgroundId;
        EXPECT_EQ(theme, CStringUtf8(row.theme)) << row.backgroundId;
        EXPECT_EQ(folder, CStringUtf8(row.folder)) << row.backgroundId;
    }
    Vivor::cc::setUiIdiom(idiom);

    // A loader of no table or client manager has no theme folder.
    CStringUtf8 theme("unset");
    CStringUtf8 folder("unset");
    EXPECT_FALSE(m_loader.backgroundThemeFolder(theme, folder));
    EXPECT_EQ(theme, CStringUtf8("unset"));
    tables.removeSkin(7);
    backgrounds.removeSkin(3);
    backgrounds.removeSkin(0);
}

} // namespace
} // namespace resloaderimagestest
