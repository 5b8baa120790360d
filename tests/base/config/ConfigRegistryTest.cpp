#include "base/config/ConfigRegistry.h"
#include "base/config/Configurable.h"
#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using qal::base::CStringUtf8;
using qal::base::config::CConfigRegistry;
using qal::base::config::EConfigException;
using qal::base::config::IConfigurable;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;
using qal::test::CLogCapture;

// One integer setting read from the attribute "value" of its element.
class CSampleConfig : public IConfigurable
{
public:
    void configure(const CXmlElem& element) override
    {
        ++configured;
        value = element.attribute("value").asInt();
    }
    void reset() override { value = 0; }
    void save(CXmlWriter& writer) override
    {
        writer.writeAttribute("value", CStringUtf8::fromInt32(value));
    }

    int value = -1; // the built-in default
    int configured = 0;
};

// A parsed document whose root element the registry reads from.
class CDocument
{
public:
    explicit CDocument(const char* text)
    {
        m_document.Parse(text);
        EXPECT_FALSE(m_document.Error()) << text;
    }
    CXmlElem root() { return CXmlElem(m_document.RootElement()); }

private:
    TiXmlDocument m_document;
};

class ConfigRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }

    std::vector<std::string> configMessages(const char* level)
    {
        std::vector<std::string> result;
        for (const auto& record : CLogCapture::records("Qal.Config")) {
            if (record.level == level)
                result.push_back(record.message);
        }
        return result;
    }

    CConfigRegistry registry;
};

TEST_F(ConfigRegistryTest, ConfiguresPresentItemsAndWarnsAboutMissingOptionalOnes)
{
    CDocument document("<config><net><server value=\"5\"/></net><logging value=\"3\"/></config>");
    CSampleConfig logging, server, optional;
    registry.add("Logging subsystem", "/logging", &logging, true, true);
    registry.add("Server", "/net/server", &server, false, false);
    registry.add("Extras", "/net/extras", &optional, false, false);

    registry.configureAll(document.root());

    EXPECT_EQ(logging.value, 3);
    EXPECT_EQ(server.value, 5);
    EXPECT_EQ(optional.configured, 0);
    EXPECT_EQ(optional.value, -1);
    EXPECT_EQ(configMessages("INFO "),
              (std::vector<std::string>{"Configuring started", "Configuring item 'Logging subsystem' from /logging",
                                        "Configured item 'Logging subsystem'",
                                        "Configuring item 'Server' from /net/server", "Configured item 'Server'",
                                        "Configuring finished"}));
    EXPECT_EQ(configMessages("WARN "),
              (std::vector<std::string>{"Configuring item 'Extras' from /net/extras not found, use defaults"}));
}

TEST_F(ConfigRegistryTest, FailingItemIsLoggedAndStopsTheConfiguration)
{
    struct FailCase
    {
        const char* label;
        const char* path;
        bool required;
        const char* expectedRecord; // the record up to the exception's message
        const char* lastInfo;       // no "Configured item" and no "Configuring finished" after it
    };
    const FailCase cases[] = {
        {"required item without element", "/absent", true,
         "Can't configure item 'Broken' from /absent [CXmlElem: Child node /absent not found in /config]",
         "Configuring item 'Broken' from /absent"},
        {"bad value", "/bad", false, "Can't configure item 'Broken' from /bad [",
         "Configuring item 'Broken' from /bad"},
        {"malformed path", "bad", false,
         "Can't configure item 'Broken' from bad [CXmlParser::path: // expected in 'bad']", "Configuring started"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.label);
        CLogCapture::clear();
        CDocument document("<config><bad value=\"x\"/><later value=\"1\"/></config>");
        CSampleConfig broken, later;
        CConfigRegistry local;
        local.add("Broken", c.path, &broken, false, c.required);
        local.add("Later", "/later", &later, false, false);

        EXPECT_ANY_THROW(local.configureAll(document.root()));
        EXPECT_EQ(later.configured, 0);
        const auto errors = configMessages("ERROR");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.expectedRecord, 0), 0u) << errors[0];
        EXPECT_EQ(errors[0].back(), ']');
        EXPECT_EQ(configMessages("INFO ").back(), c.lastInfo);
    }
}

TEST_F(ConfigRegistryTest, RequiredMissingElementThrowsElementNotFound)
{
    CDocument document("<config/>");
    CSampleConfig object;
    registry.add("Required", "/needed", &object, false, true);
    EXPECT_THROW(registry.configureAll(document.root()), qal::base::xml::EElementNotFound);
}

TEST_F(ConfigRegistryTest, ReconfigureTouchesOnlyReconfigurableItems)
{
    CSampleConfig fixed, live;
    registry.add("Fixed", "/fixed", &fixed, false, false);
    registry.add("Live", "/live", &live, true, false);
    CDocument first("<config><fixed value=\"1\"/><live value=\"1\"/></config>");
    registry.configureAll(first.root());
    CLogCapture::clear();

    CDocument second("<config><fixed value=\"2\"/><live value=\"2\"/></config>");
    registry.reconfigure(second.root());

    EXPECT_EQ(fixed.value, 1);
    EXPECT_EQ(fixed.configured, 1);
    EXPECT_EQ(live.value, 2);
    EXPECT_EQ(configMessages("INFO "),
              (std::vector<std::string>{"Reconfiguring started", "Configuring item 'Live' from /live",
                                        "Configured item 'Live'", "Reconfiguring finished"}));
}

TEST_F(ConfigRegistryTest, RemoveDropsOnlyTheFirstItemOfTheObject)
{
    CSampleConfig shared, other;
    registry.add("First", "/first", &shared, false, false);
    registry.add("Other", "/other", &other, false, false);
    registry.add("Second", "/second", &shared, false, false);

    registry.remove(&shared);

    ASSERT_EQ(registry.items().size(), 2u);
    EXPECT_EQ(registry.items()[0].name, "Other");
    EXPECT_EQ(registry.items()[1].name, "Second");
    registry.remove(&shared);
    registry.remove(&shared); // nothing left to remove
    ASSERT_EQ(registry.items().size(), 1u);
    EXPECT_EQ(registry.items()[0].object, &other);
}

TEST_F(ConfigRegistryTest, SaveWritesOneItemWithItsCommentAndElement)
{
    CSampleConfig logging;
    logging.value = 3;
    registry.add("Logging subsystem", "/logging", &logging, true, true);
    CXmlWriter writer;
    registry.save(writer);
    EXPECT_EQ(std::string(writer.text().c_str()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<config>\n"
              "  \n"
              "  <!-- [ Logging subsystem ] -->\n"
              "  <logging value=\"3\"/>\n"
              "</config>");
}

TEST_F(ConfigRegistryTest, SaveGroupsItemsThatShareABranch)
{
    CSampleConfig b, c, top, unnamed;
    b.value = 1;
    c.value = 2;
    top.value = 3;
    unnamed.value = 4;
    registry.add("B", "/a/b", &b, false, false);
    registry.add("Top", "/top", &top, false, false);
    registry.add("C", "/a/c", &c, false, false);
    registry.add("", "/a/d", &unnamed, false, false);
    CXmlWriter writer;
    registry.save(writer);
    const std::string text = writer.text().c_str();

    TiXmlDocument document;
    document.Parse(text.c_str());
    ASSERT_FALSE(document.Error()) << text;
    const TiXmlElement* root = document.RootElement();
    ASSERT_EQ(std::string(root->Value()), "config");
    // Branch "a" first (created first), with b, c and d in item order, then "top".
    const TiXmlElement* a = root->FirstChildElement();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::string(a->Value()), "a");
    EXPECT_EQ(a->NextSiblingElement()->Value(), std::string("top"));
    EXPECT_EQ(a->NextSiblingElement()->NextSiblingElement(), nullptr);
    std::vector<std::string> inA;
    for (const TiXmlElement* e = a->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        inA.push_back(std::string(e->Value()) + "=" + e->Attribute("value"));
    EXPECT_EQ(inA, (std::vector<std::string>{"b=1", "c=2", "d=4"}));

    EXPECT_NE(text.find("<!-- [ B ] -->"), std::string::npos);
    EXPECT_NE(text.find("<!-- [ C ] -->"), std::string::npos);
    EXPECT_NE(text.find("<!-- [ Top ] -->"), std::string::npos);
    EXPECT_EQ(text.find("<!-- [  ] -->"), std::string::npos) << "an unnamed item has no comment";
}

TEST_F(ConfigRegistryTest, SaveRejectsPathsItCannotWrite)
{
    struct BadCase
    {
        const char* label;
        std::vector<const char*> paths;
        const char* expected;
    };
    const BadCase cases[] = {
        {"same path twice", {"/x/y", "/x/y"}, "The duplicvated config paths detected"},
        {"same path, trailing slash", {"/x", "/x/"}, "The duplicvated config paths detected"},
        {"predicate", {"/x/img[name=a]"}, "Advanced paths (with []) not supported by save config"},
        {"relative path", {"x/y"}, "Item path should start from '/'"},
        {"object with children", {"/x", "/x/y"},
         "Nested root objects not supported, create separate brach for each object"},
        {"children under an object", {"/x/y", "/x"},
         "Nested root objects not supported, create separate brach for each object"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<CSampleConfig> objects(c.paths.size());
        CConfigRegistry local;
        for (std::size_t i = 0; i < c.paths.size(); ++i)
            local.add("Item", c.paths[i], &objects[i], false, false);
        CXmlWriter writer;
        try {
            local.save(writer);
            ADD_FAILURE() << "saved";
        } catch (const EConfigException& e) {
            EXPECT_STREQ(e.what(), c.expected);
        }
    }
}

class ConfigRegistryFileTest : public ConfigRegistryTest
{
protected:
    void SetUp() override
    {
        ConfigRegistryTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "cfgregXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string readAll(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::filesystem::path folder;
};

TEST_F(ConfigRegistryFileTest, SaveToFileWritesTheSavedDocument)
{
    CSampleConfig logging;
    logging.value = 7;
    registry.add("Logging subsystem", "/logging", &logging, true, true);
    const auto path = folder / "saved.xml";
    {
        std::ofstream old(path);
        old << "an older and much longer text that must disappear entirely";
    }

    registry.saveToFile(path.string().c_str());

    CXmlWriter writer;
    registry.save(writer);
    EXPECT_EQ(readAll(path), writer.text().c_str());
}

TEST_F(ConfigRegistryFileTest, FailedSaveLeavesTheFileUntouched)
{
    CSampleConfig one, two;
    registry.add("One", "/same", &one, false, false);
    registry.add("Two", "/same", &two, false, false);
    const auto path = folder / "saved.xml";
    {
        std::ofstream old(path);
        old << "previous";
    }
    EXPECT_THROW(registry.saveToFile(path.string().c_str()), EConfigException);
    EXPECT_EQ(readAll(path), "previous");
}

TEST_F(ConfigRegistryFileTest, UnwritablePathThrowsOpenFileError)
{
    CSampleConfig one;
    registry.add("One", "/one", &one, false, false);
    const std::string path = (folder / "missing" / "saved.xml").string();
    try {
        registry.saveToFile(path.c_str());
        ADD_FAILURE() << "saved";
    } catch (const qal::base::EOSError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Open file '" + path + "': ", 0), 0u) << e.what();
    }
}

} // namespace
