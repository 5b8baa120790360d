#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "gui/resources/LoaderFixture.h"
#include "scl/static/IStatic.h"
#include "scl/text/ControlText.h"
#include "scl/window/IWindow.h"

#include <memory>

#include <gtest/gtest.h>

#include <string>

namespace resloadertest {
namespace {

using qal::base::CStringUtf8;
using loaderfixture::CLoaderSkin;
using namespace Vivor::gui;

std::string idOf(CResLoader& loader, const char* path)
{
    return loader.node(path).attribute("id").asString().c_str();
}

TEST(ResLoaderTest, LayoutTextsReplaceTheDocumentAndBadOnesLeaveItEmpty)
{
    CLoaderSkin skin("<skin><panel id=\"p\"/></skin>");
    CResLoader& loader = skin.loader();
    EXPECT_TRUE(loader.hasNode("/panel"));

    try {
        loader.loadXml("<skin>\n  <a>\n</skin>");
        FAIL() << "no error";
    } catch (const qal::base::xml::EXmlException& error) {
        EXPECT_NE(std::string(error.what()).find(" at row "), std::string::npos) << error.what();
    }
    EXPECT_FALSE(loader.hasNode("/panel"));
    EXPECT_THROW(loader.loadXml(""), qal::base::xml::EXmlException);
    EXPECT_THROW(loader.loadXml("<?xml version=\"1.0\"?>"), qal::base::xml::EXmlException);

    loader.loadXml("<other><dlg id=\"d\"/></other>");
    EXPECT_FALSE(loader.hasNode("/panel"));
    EXPECT_EQ(idOf(loader, "/dlg"), "d");
    EXPECT_EQ(loader.node("").name(), "other");
    EXPECT_EQ(loader.node("/").name(), "other");
    EXPECT_FALSE(loader.hasNode(""));
    EXPECT_TRUE(loader.hasNode("/"));
}

// Each step is tried in its language variant alone, from the first step to
// the last, before the path as written.
TEST(ResLoaderTest, EachStepIsTriedInItsLanguageVariantOneAtATime)
{
    struct Row
    {
        const char* language;
        const char* layout;
        const char* path;
        const char* found;
    };
    const Row rows[] = {
        {"de", "<s><dlg.de><btn id='dlg.de/btn'/></dlg.de><dlg><btn.de id='dlg/btn.de'/><btn id='plain'/></dlg></s>",
         "/dlg/btn", "dlg.de/btn"},
        {"de", "<s><dlg><btn.de id='dlg/btn.de'/><btn id='plain'/></dlg></s>", "/dlg/btn", "dlg/btn.de"},
        // Only one step is replaced per attempt: both variants together are
        // never looked for.
        {"de", "<s><dlg.de><btn.de id='both'/></dlg.de><dlg><btn id='plain'/></dlg></s>", "/dlg/btn", "plain"},
        {"de", "<s><dlg.fr><btn id='other language'/></dlg.fr><dlg><btn id='plain'/></dlg></s>", "/dlg/btn",
         "plain"},
        {"", "<s><dlg.de><btn id='dlg.de/btn'/></dlg.de><dlg><btn id='plain'/></dlg></s>", "/dlg/btn", "plain"},
        // A "/" inside an attribute test belongs to its step: the variant
        // keeps the whole test, and no piece of the value is made a step.
        {"de", "<s><dlg><a.de href='x/y' id='variant'/><a href='x/y' id='plain'/></dlg></s>", "/dlg/a[href=\"x/y\"]",
         "variant"},
        {"de", "<s><dlg><a href='x/y.de/z' id='split value'/><a href='x/y/z' id='plain'/></dlg></s>",
         "/dlg/a[href=x/y/z]", "plain"},
    };
    for (const Row& row : rows) {
        CLoaderSkin skin(row.layout);
        skintest::CScopedLanguage language(row.language);
        EXPECT_EQ(idOf(skin.loader(), row.path), row.found) << row.layout;
        EXPECT_TRUE(skin.loader().hasNode(row.path)) << row.layout;
    }
}

TEST(ResLoaderTest, AStepValueWithASlashNeitherThrowsNorFindsAnotherElement)
{
    // Without a variant to find, the attempts run through every step: none
    // of them may take a piece of the test value for a step of its own.
    CLoaderSkin skin("<s><dlg><a href='x/y' title='p/q' id='a'/></dlg></s>");
    skintest::CScopedLanguage language("de");
    for (const char* path : {"/dlg/a[href=x/y]", "/dlg/a[href=\"x/y\"]", "/dlg/a[title=\"p/q\"]"}) {
        EXPECT_TRUE(skin.loader().hasNode(path)) << path;
        EXPECT_EQ(idOf(skin.loader(), path), "a") << path;
    }
    EXPECT_FALSE(skin.loader().hasNode("/dlg/a[href=x/z]"));
    EXPECT_EQ(splitSkinPath("/dlg//a[href=\"x/]y\"]/b/"),
              (std::vector<CStringUtf8>{"dlg", "a[href=\"x/]y\"]", "b"}));
}

TEST(ResLoaderTest, MissingAndMalformedPaths)
{
    CLoaderSkin skin("<s><dlg.de id='v'/><dlg id='p'/></s>");
    CResLoader& loader = skin.loader();
    skintest::CScopedLanguage language("de");
    try {
        loader.node("/dlg/none");
        FAIL() << "no error";
    } catch (const qal::base::xml::EElementNotFound& error) {
        EXPECT_EQ(std::string(error.what()), "CXmlElem: Child node /dlg/none not found in /s");
    }
    EXPECT_FALSE(loader.hasNode("/dlg/none"));
    // A malformed path: node() passes over the variants and throws from the
    // path as written; hasNode() throws from its first attempt.
    EXPECT_THROW(loader.node("/dlg[id=v"), qal::base::xml::EXmlPathError);
    EXPECT_THROW(loader.hasNode("/dlg[id=v"), qal::base::xml::EXmlPathError);
    EXPECT_THROW(loader.hasNode("/dlg[=v]"), qal::base::xml::EXmlPathError);

    CResFSDataProvider provider;
    CResLoader empty(&provider, nullptr);
    EXPECT_FALSE(empty.hasNode("/dlg"));
    EXPECT_THROW(empty.node("/dlg"), qal::base::xml::EXmlException);
}

TEST(ResLoaderTest, AttributeReadersAnswerFalseForWhatIsMissing)
{
    CLoaderSkin skin(R"(<s>
      <c n="12px" m="abc" neg="-7" big="99999999999" t="TRUE" f="False" y="yes"
         visible="False" tabStop="false" capitalize="true">
        <label capitalize="true"/><link capitalize="True"/><plain/>
      </c>
      <h visible="false" tabStop="False"/>
    </s>)");
    CResLoader& loader = skin.loader();

    struct IntRow
    {
        const char* path;
        const char* name;
        bool result;
        std::int32_t value;
    };
    const IntRow ints[] = {
        {"/c", "n", true, 12},          {"/c", "m", true, 0},
        {"/c", "neg", true, -7},        {"/c", "big", true, 2147483647},
        {"/c", "none", false, 5},       {"/none", "n", false, 5},
        {"", "n", false, 5},
    };
    for (const IntRow& row : ints) {
        std::int32_t value = 5;
        EXPECT_EQ(loader.readIntAttribute(row.path, row.name, value), row.result) << row.path << " " << row.name;
        EXPECT_EQ(value, row.value) << row.path << " " << row.name;
    }

    struct BoolRow
    {
        const char* name;
        bool result;
        bool value;
    };
    const BoolRow bools[] = {{"t", true, true}, {"f", true, false}, {"y", false, true}, {"none", false, true}};
    for (const BoolRow& row : bools) {
        bool value = true;
        EXPECT_EQ(loader.readBoolAttribute("/c", row.name, value), row.result) << row.name;
        EXPECT_EQ(value, row.value) << row.name;
    }

    CStringUtf8 text("kept");
    EXPECT_FALSE(loader.readAttribute("/c", "none", text));
    EXPECT_FALSE(loader.readAttribute("/none", "n", text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(loader.readAttribute("/c", "m", text));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(loader.attribute("/c", "n"), "12px");
    EXPECT_EQ(loader.attribute("/c", "none"), "");
    EXPECT_THROW(loader.attribute("/none", "n"), qal::base::xml::EElementNotFound);

    // Only the exact "false" hides or drops the tab stop.
    EXPECT_TRUE(loader.isVisible("/c"));
    EXPECT_FALSE(loader.isTabStop("/c"));
    EXPECT_FALSE(loader.isVisible("/h"));
    EXPECT_TRUE(loader.isTabStop("/h"));
    EXPECT_THROW(loader.isVisible("/none"), qal::base::xml::EElementNotFound);

    EXPECT_TRUE(loader.readChildCapitalize("/c", "label"));
    EXPECT_FALSE(loader.readChildCapitalize("/c", "link"));
    EXPECT_FALSE(loader.readChildCapitalize("/c", "plain"));
    EXPECT_FALSE(loader.readChildCapitalize("/c", "none"));

    EXPECT_TRUE(loader.hasAttribute(loader.node("/c"), "n"));
    EXPECT_FALSE(loader.hasAttribute(loader.node("/c"), "none"));
    EXPECT_THROW(loader.hasAttribute(qal::base::xml::CXmlElem(), "n"), qal::base::xml::EXmlNullNode);
}

TEST(ResLoaderTest, CapitalizeAndAlignmentsChangeOnlyWhatTheSkinStates)
{
    CLoaderSkin skin(R"(<s>
      <up capitalize="true" align="right" valign="middle"/>
      <down capitalize="yes" align="justify" valign="center"/>
      <none/>
    </s>)");
    CResLoader& loader = skin.loader();

    std::unique_ptr<Vivor::scl::IStatic> label(Vivor::scl::IStatic::createInstance(Vivor::scl::wsWidgets));
    Vivor::scl::CControlText& text = *WIN(label.get());
    loader.readCapitalize(loader.node("/up"), text);
    EXPECT_TRUE(text.isUpperCase());
    loader.readCapitalize(loader.node("/none"), text);
    EXPECT_TRUE(text.isUpperCase());
    loader.readCapitalize(loader.node("/down"), text);
    EXPECT_FALSE(text.isUpperCase());
    EXPECT_THROW(loader.readCapitalize(qal::base::xml::CXmlElem(), text), qal::base::xml::EXmlNullNode);

    std::int32_t align = 7;
    EXPECT_TRUE(loader.readAlign(loader.node("/up"), "align", align));
    EXPECT_EQ(align, 2);
    EXPECT_TRUE(loader.readVAlign(loader.node("/up"), "valign", align));
    EXPECT_EQ(align, 1);
    EXPECT_FALSE(loader.readAlign(loader.node("/down"), "align", align));
    EXPECT_FALSE(loader.readVAlign(loader.node("/down"), "valign", align));
    EXPECT_FALSE(loader.readAlign(loader.node("/none"), "align", align));
    EXPECT_EQ(align, 1);
    // "middle" is a vertical word only.
    EXPECT_FALSE(loader.readAlign(loader.node("/up"), "valign", align));
    EXPECT_THROW(loader.readAlign(qal::base::xml::CXmlElem(), "align", align), qal::base::xml::EXmlNullNode);
}

} // namespace
} // namespace resloadertest
