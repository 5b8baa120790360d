#include "config/sections/CustomOptionsConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlWriter.h"
#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace {

using qal::base::CStringUtf8;
using qal::test::CLogCapture;
using qal::test::CXmlFixture;
using Vivor::CCustomOptionsConfig;

const char* const kOptions = R"(<custom-options>
  <option name="Alpha" value="1" use-in-client="true" endpoint="web" Extra="x"/>
  <option name="alpha" value="2" use-in-client="true"/>
  <option name="NoValue"/>
  <option value="noName"/>
  <option name="Empty" value=""/>
  <option name="Hidden" value="h" use-in-client="TRUE" empty=""/>
  <option name="Number" value="12ab"/>
  <option name="Negative" value="-3" Port="8080"/>
  <skin name="Dark">
    <option name="ALPHA" value="dark-alpha" use-in-client="true"/>
    <option name="Own" value="o" use-in-client="true"/>
    <skin name="inner"/>
  </skin>
  <skin name="dark"><option name="Other" value="second"/></skin>
  <skin name="  "/>
  <skin/>
  <unknown/>
</custom-options>)";

CCustomOptionsConfig configured(const char* text)
{
    const CXmlFixture xml(text);
    CCustomOptionsConfig config;
    config.configure(xml.root());
    return config;
}

std::string clientOptions(const CCustomOptionsConfig& config, const char* skin)
{
    qal::base::xml::CXmlWriter writer;
    writer.setIndentation(false);
    config.saveClientOptions(writer, skin);
    return writer.text().c_str();
}

TEST(CustomOptionsConfigTest, KeepsOnlyOptionsWithNameAndValueAndMatchesNamesIgnoringCase)
{
    CLogCapture::configureAll();
    const CCustomOptionsConfig config = configured(kOptions);
    ASSERT_EQ(config.options().size(), 5u);
    EXPECT_EQ(config.optionValue("ALPHA"), "1");
    EXPECT_EQ(config.optionValue("alpha"), "1");
    EXPECT_EQ(config.optionValue("NoValue"), "");
    EXPECT_EQ(config.optionAttribute("alpha", "extra"), "x");
    EXPECT_EQ(config.optionAttribute("ALPHA", "ENDPOINT"), "web");
    EXPECT_EQ(config.optionAttribute("hidden", "empty"), "");
    EXPECT_EQ(config.options()[2].m_attributes.size(), 0u);
    EXPECT_FALSE(config.options()[2].m_useInClient);
    EXPECT_EQ(config.intOptionValue("negative", 5), -3);
    EXPECT_EQ(config.intOptionAttribute("negative", "port", 5), 8080);
    EXPECT_EQ(config.intOptionValue("missing", 5), 5);
    EXPECT_THROW(config.intOptionValue("number", 5), qal::base::EConversionException);

    const auto warnings = CLogCapture::messages("Vivor.CustomOptionsConfig");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "CCustomOptionsConfig::configure.Unknown node:skin");
    EXPECT_EQ(warnings[1], "CCustomOptionsConfig::configure.Unknown node:unknown");
}

TEST(CustomOptionsConfigTest, SkinsAreKeptByLowerCasedNameFirstOneWinsAndInheritGeneralOptions)
{
    const CCustomOptionsConfig config = configured(kOptions);
    ASSERT_EQ(config.skins().size(), 1u);
    ASSERT_EQ(config.skinList().size(), 2u);
    EXPECT_EQ(config.skinList()[0].first, "dark");
    EXPECT_EQ(config.skinList()[1].first, "dark");

    const CCustomOptionsConfig& dark = *config.skins().at("dark");
    EXPECT_TRUE(dark.isSkin());
    EXPECT_EQ(dark.optionValue("alpha"), "dark-alpha");
    EXPECT_EQ(dark.optionValue("hidden"), "h");
    EXPECT_EQ(dark.optionValue("other"), "");
    // Own options first, then the general ones the skin does not redefine.
    ASSERT_EQ(dark.options().size(), 2u + 3u);
    EXPECT_EQ(dark.options()[2].m_name, "Hidden");
    // The skin list keeps the skin as the document had it.
    EXPECT_EQ(config.skinList()[0].second.options().size(), 2u);

    std::set<CStringUtf8> names = {"z"};
    config.collectSkinNames(names);
    EXPECT_EQ(names, (std::set<CStringUtf8>{"dark", "z"}));
}

TEST(CustomOptionsConfigTest, ClientOptionsAreThoseMarkedForTheClientOfTheSkin)
{
    const CCustomOptionsConfig config = configured(kOptions);
    const std::string general = "<custom-options><option name=\"Alpha\" value=\"1\" endpoint=\"web\" Extra=\"x\"/>"
                                "<option name=\"alpha\" value=\"2\"/></custom-options>";
    for (const char* skin : {"Default", "DEFAULT", "", "nothing"})
        EXPECT_EQ(clientOptions(config, skin), general) << skin;
    EXPECT_EQ(clientOptions(config, " DARK "),
              "<custom-options><option name=\"ALPHA\" value=\"dark-alpha\"/><option name=\"Own\" value=\"o\"/>"
              "</custom-options>");
}

TEST(CustomOptionsConfigTest, ConfigureReplacesEverythingAndResetKeepsTheSkins)
{
    CCustomOptionsConfig config = configured(kOptions);
    config.configure(CXmlFixture("<custom-options><option name=\"B\" value=\"b\"/></custom-options>").root());
    EXPECT_EQ(config.optionValue("alpha"), "");
    EXPECT_EQ(config.optionValue("b"), "b");
    EXPECT_TRUE(config.skins().empty());

    config = configured(kOptions);
    config.reset();
    EXPECT_TRUE(config.options().empty());
    EXPECT_EQ(config.skins().size(), 1u);
    EXPECT_EQ(config.skinList().size(), 2u);

    EXPECT_THROW(config.configure(qal::base::xml::CXmlElem()), qal::base::xml::EXmlNullNode);
    EXPECT_EQ(config.skins().size(), 1u);
}

TEST(CustomOptionsConfigTest, SavedSectionReadsBackTheSame)
{
    CCustomOptionsConfig config = configured(kOptions);
    const std::string saved = qal::test::savedXml(config, "custom-options");
    const CCustomOptionsConfig again = configured(saved.c_str());
    EXPECT_EQ(qal::test::savedXml(const_cast<CCustomOptionsConfig&>(again), "custom-options"), saved);
    EXPECT_EQ(again.optionAttribute("alpha", "extra"), "x");
    EXPECT_EQ(again.skins().at("dark")->optionValue("hidden"), "h");
    EXPECT_EQ(clientOptions(again, "dark"), clientOptions(config, "dark"));
}

} // namespace
