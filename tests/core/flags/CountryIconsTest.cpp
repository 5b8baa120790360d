#include "base/errors/Exception.h"
#include "cdm/stores/Countries.h"
#include "core/flags/CountryIcons.h"

#include <QColor>

#include <gtest/gtest.h>

using qal::base::CStringUtf8;
using namespace Vivor::cc;

namespace countryiconstest {
namespace {

// Cells of one column, each a colour of its own.
const QColor kCellColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

class CFakeSkin : public IFlagSkin
{
public:
    bool hasElement = true;
    bool hasIcons = true;
    bool hasRows = true;
    std::vector<CFlagRow> rowList;

    bool hasNode(const CStringUtf8& path) const override { return hasElement && path == "/country-flags"; }
    bool loadImageMatrix(const CStringUtf8&, const CStringUtf8& childName, CFlagImageMatrix& matrix) const override
    {
        if (!hasIcons || childName != "icons")
            return false;
        matrix.image = QImage(16, 40, QImage::Format_ARGB32);
        for (int row = 0; row < 4; ++row)
            for (int y = row * 10; y < row * 10 + 10; ++y)
                for (int x = 0; x < 16; ++x)
                    matrix.image.setPixelColor(x, y, kCellColours[row]);
        matrix.cols = 1;
        matrix.rows = 4;
        return true;
    }
    std::vector<CFlagRow> rows(const CStringUtf8& path) const override
    {
        if (!hasRows || path != "/country-flags/rows")
            throw qal::base::xml::EXmlException("Element not found: rows");
        return rowList;
    }
};

CFlagRow row(const char* code, const char* idx = nullptr)
{
    CFlagRow result;
    if (code)
        result.code = CStringUtf8(code);
    if (idx)
        result.idx = CStringUtf8(idx);
    return result;
}

Vivor::CCountryInfo country(std::uint32_t id, const char* code, const char* name)
{
    Vivor::CCountryInfo info;
    info.id = id;
    info.isoCode = CStringUtf8(code);
    info.name = CStringUtf8(name);
    return info;
}

// The colour of a flag, or "null".
std::string colourOf(const TFlagImage& image)
{
    if (!image || image->isNull())
        return "null";
    const QColor colour = image->pixelColor(image->width() / 2, image->height() / 2);
    for (std::size_t i = 0; i < 4; ++i)
        if (colour == kCellColours[i])
            return std::to_string(i);
    return "other";
}

class CountryIconsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_countries.setCountries({country(1, "US", "United States"), country(2, "DE", "Germany"),
                                  country(3, "FR", "France")});
    }
    CCountryIcons load() { return CCountryIcons(m_skin, CStringUtf8("/country-flags"), m_countries); }

    CFakeSkin m_skin;
    Vivor::cdm::CCountries m_countries;
};

TEST_F(CountryIconsTest, RowsTakeTheirCells)
{
    struct Row
    {
        const char* name;
        std::vector<CFlagRow> rows;
        std::map<std::string, std::string> flags; // code -> cell
        std::string defaultFlag;
    };
    const std::vector<Row> rows = {
        {"running number skips rows without code", {row("US"), row(nullptr), row("DE")}, {{"US", "0"}, {"DE", "1"}},
         "null"},
        {"codes are upper-cased", {row("de", "2")}, {{"DE", "2"}}, "null"},
        {"the default flag, replaced by a second", {row("??", "3"), row("US"), row("??", "1")}, {{"US", "1"}}, "1"},
        {"the later row of a code wins", {row("FR", "0"), row("FR", "2")}, {{"FR", "2"}}, "null"},
        {"unknown codes are ignored", {row("XX"), row("US")}, {{"US", "1"}}, "null"},
        {"cells outside the image are skipped", {row("US", "4"), row("DE", "-1"), row("FR", "3")}, {{"FR", "3"}},
         "null"},
        {"a bad cell number stops the loading", {row("US"), row("DE", "two"), row("FR")}, {{"US", "0"}}, "null"},
    };
    for (const Row& test : rows) {
        SCOPED_TRACE(test.name);
        m_skin.rowList = test.rows;
        const CCountryIcons icons = load();
        std::map<std::string, std::string> flags;
        for (const auto& [code, image] : icons.images())
            flags[code.toStdString<char>()] = colourOf(image);
        EXPECT_EQ(flags, test.flags);
        EXPECT_EQ(colourOf(icons.defaultImage()), test.defaultFlag);
    }
}

TEST_F(CountryIconsTest, LookupsAreExactAndFallBackToTheDefault)
{
    m_skin.rowList = {row("DE"), row("??")};
    const CCountryIcons icons = load();
    EXPECT_TRUE(icons.contains(CStringUtf8("DE")));
    EXPECT_FALSE(icons.contains(CStringUtf8("de")));
    EXPECT_EQ(colourOf(icons.getCountryFlagImage(CStringUtf8("DE"))), "0");
    EXPECT_EQ(colourOf(icons.getCountryFlagImage(CStringUtf8("de"))), "1");
    EXPECT_EQ(colourOf(icons.getCountryFlagImage(CStringUtf8("US"))), "1");
    ASSERT_TRUE(icons.getCountryFlagImage(CStringUtf8("DE")));
    EXPECT_EQ(icons.getCountryFlagImage(CStringUtf8("DE"))->size(), QSize(16, 10));
}

TEST_F(CountryIconsTest, NothingIsLoadedWithoutTheParts)
{
    m_skin.rowList = {row("US"), row("??")};
    struct Row
    {
        const char* name;
        std::function<void()> change;
    };
    const Row rows[] = {
        {"no countries", [this] { m_countries.setCountries({}); }},
        {"no skin element", [this] { m_skin.hasElement = false; }},
        {"no icons", [this] { m_skin.hasIcons = false; }},
        {"no rows element", [this] { m_skin.hasRows = false; }},
    };
    for (const Row& test : rows) {
        SCOPED_TRACE(test.name);
        SetUp();
        m_skin = CFakeSkin();
        m_skin.rowList = {row("US"), row("??")};
        test.change();
        CCountryIcons icons = load();
        EXPECT_TRUE(icons.isEmpty());
        EXPECT_EQ(icons.getCountryFlagImage(CStringUtf8("US")), nullptr);
    }
    SetUp();
    m_skin = CFakeSkin();
    m_skin.rowList = {row("US"), row("??")};
    CCountryIcons icons = load();
    EXPECT_FALSE(icons.isEmpty());
    icons.clear();
    EXPECT_TRUE(icons.isEmpty());
    EXPECT_EQ(icons.defaultImage(), nullptr);
}

} // namespace
} // namespace countryiconstest
