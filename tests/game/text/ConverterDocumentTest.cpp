#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "game/text/ConverterFills.h"
#include "game/text/ConverterTables.h"
#include "game/text/ValueTextConverter.h"
#include "game/text/ValueTextConverters.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <atomic>
#include <thread>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace converterdocumenttest {
namespace {

using namespace Vivor;
using qal::base::CStringUtf8;

constexpr const char* kLogger = "Vivor.Config.CValueTextConverter";

// The converters whose element the server must send.
const char* const kRequired[] = {"MoneyTransactionType", "PlayerAction", "GameType", "GameSpeed", "TicketScheme",
                                 "TournamentState", "TournamentType", "TournamentPrizeDistribution", "PotType",
                                 "ConfigFileType", "ChineseHandTypeConverter", "ChineseNaturalType",
                                 "SharedPrizeType"};

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Builds a converter document from the converters as they are: every item
// with its present text, unless the key is in renamed (new text) or in
// leftOut (no item). Converters in skipped get no element; extra is added
// inside the root as it is.
struct SDocumentPlan
{
    std::map<std::string, std::string> renamed;
    std::set<std::string> leftOut;
    std::set<std::string> skipped;
    std::string extra;
};

std::string documentFor(const SDocumentPlan& plan)
{
    std::string xml = "<converters version=\"3\">";
    std::vector<CStringUtf8> keys;
    for (const char* name : kRequired) {
        if (plan.skipped.count(name) != 0)
            continue;
        const CValueTextConverter& converter = valueTextConverter(name);
        converter.keys(keys);
        xml += std::string("<converter name=\"") + name + "\">";
        for (const CStringUtf8& key : keys) {
            const std::string k = key.c_str();
            if (plan.leftOut.count(k) != 0)
                continue;
            const auto renamed = plan.renamed.find(k);
            const std::string text =
                renamed != plan.renamed.end() ? renamed->second : std::string(converter.getItemByKey(key).text.c_str());
            xml += "<item key=\"" + escaped(k) + "\" text=\"" + escaped(text) + "\"/>";
        }
        xml += "</converter>";
    }
    return xml + plan.extra + "</converters>";
}

class ConverterDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        fillAllConverters();
    }
    void TearDown() override { fillAllConverters(); }

    qal::base::xml::CXmlElem parse(const std::string& text)
    {
        m_document = std::make_unique<TiXmlDocument>();
        m_document->Parse(text.c_str());
        EXPECT_FALSE(m_document->Error()) << text;
        return qal::base::xml::CXmlElem(m_document->RootElement());
    }

    static std::string text(const char* converter, std::int32_t value)
    {
        return valueTextConverter(converter).getItemByValue(value).text.c_str();
    }

    std::unique_ptr<TiXmlDocument> m_document;
};

// After a document that renames some items and leaves others out, the tables
// show the server's texts, the keys of the left-out items, and the built-in
// texts of every converter the server does not rename.
TEST_F(ConverterDocumentTest, DocumentRenamesItemsAndLeftOutItemsShowTheirKeys)
{
    SDocumentPlan plan;
    plan.renamed = {{"mtt.deposit", "Cash in"}, {"pa.fold", "Give up"}, {"gt.holdem", "Texas"},
                    {"ts.running", "Live"},    {"pt.none", ""},         {"cnt.invalid", "Foul"}};
    plan.leftOut = {"mtt.rake", "gs.slow", "spt.icm"};
    plan.extra = "<converter name=\"CRunItTwiceMode\"><item key=\"rit.off\" text=\"Never\" format=\"[%1]\"/>"
                 "<item key=\"rit.player-decision\" text=\"Ask me\"/></converter>"
                 "<converter name=\"AnimationType\"><item key=\"at.none\" text=\"Nothing\"/></converter>"
                 "<converter name=\"CardSuitConverter\"><item key=\"suit.clubs\" text=\"Clover\"/></converter>"
                 "<converter name=\"PlayerRate\"><item key=\"rate.silver\" text=\"Silver\" value=\"1\"/>"
                 "<item key=\"rate.gold\" text=\"Gold\" value=\"2\" format=\"* %1 *\"/><note/></converter>";
    configureAllConverters(parse(documentFor(plan)));

    struct SCase
    {
        const char* converter;
        std::int32_t value;
        const char* text;
    };
    const SCase cases[] = {
        {"MoneyTransactionType", 605, "Cash in"},
        // The letter that shares the key keeps its built-in text.
        {"MoneyTransactionType", 'D', "Deposit"},
        {"MoneyTransactionType", 'K', "mtt.rake"},
        {"MoneyTransactionType", 'T', "To Table"},
        {"PlayerAction", 1, "Give up"},
        {"PlayerAction", 2, "Check"},
        {"GameType", 'H', "Texas"},
        {"GameSpeed", 8, "gs.slow"},
        {"GameSpeed", 5, "Normal"},
        {"TournamentState", 'R', "Live"},
        {"PotType", 0, ""},
        {"ChineseNaturalType", 7, "Foul"},
        {"SharedPrizeType", 'I', "spt.icm"},
        {"CRunItTwiceMode", '_', "Never"},
        {"CRunItTwiceMode", 'P', "Ask me"},
        // Not named by the document: shows its key like any left-out item.
        {"CRunItTwiceMode", 'A', "rit.always-on"},
        // Converters the server never renames keep their tables.
        {"AnimationType", 0, "None"},
        {"CardSuitConverter", 0, "Clubs"},
        {"PlayerRate", 2, "Gold"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(text(c.converter, c.value), c.text) << c.converter << " " << c.value;

    EXPECT_EQ(valueTextConverter("CRunItTwiceMode").getItemByValue('_').format, "[%1]");
    EXPECT_EQ(valueTextConverter("CRunItTwiceMode").getItemByValue('P').format, "%1");
    const CValueTextItem gold = valueTextConverter("PlayerRate").getItemByKey("rate.gold");
    EXPECT_EQ(gold.value, 2);
    EXPECT_EQ(gold.format, "* %1 *");
    EXPECT_EQ(valueTextConverter("PlayerRate").getItemByKey("rate.silver").format, "%1");

    const std::vector<std::string> errors = qal::test::CLogCapture::messages(kLogger);
    for (const char* key : {"mtt.rake", "gs.slow", "spt.icm", "rit.always-on", "rit.always-ask"}) {
        const std::string line = std::string("ValueTextConverter configure error. Item=") + key + " not configured.";
        EXPECT_EQ(std::count(errors.begin(), errors.end(), line), 1) << line;
    }

    // Filling again restores the built-in texts.
    fillMoneyTransactionTypeConverter();
    fillRunItTwiceModeConverter();
    EXPECT_EQ(text("MoneyTransactionType", 605), "Deposit");
    EXPECT_EQ(text("MoneyTransactionType", 'K'), "Rake");
    EXPECT_EQ(text("CRunItTwiceMode", '_'), "Off");
    EXPECT_EQ(text("CRunItTwiceMode", 'S'), "Always ask");
}

// An item whose key the converter does not have adds nothing and its value is
// not read; it is logged.
TEST_F(ConverterDocumentTest, ItemsOfUnknownKeysChangeNothingAndAreLogged)
{
    SDocumentPlan plan;
    plan.extra = "<converter name=\"BlockViolatorMethodType\"><item key=\"bvmt.none\" text=\"Keep\"/>"
                 "<item key=\"bvmt.ip\" text=\"By address\"/><item key=\"bvmt.account\" text=\"Account\"/>"
                 "<item key=\"bvmt.device\" text=\"Device\" value=\"letters\"/></converter>";
    configureAllConverters(parse(documentFor(plan)));
    const CValueTextConverter& methods = valueTextConverter("BlockViolatorMethodType");
    std::vector<CStringUtf8> keys;
    methods.keys(keys);
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(methods.getItemByKey("bvmt.device").key, "default");
    EXPECT_EQ(methods.getItemByValue('i').text, "By address");
    const auto records = qal::test::CLogCapture::records(kLogger);
    EXPECT_NE(std::find_if(records.begin(), records.end(),
                           [](const qal::test::CCapturedRecord& r) {
                               return r.message.find("bvmt.device") != std::string::npos;
                           }),
              records.end());
}

struct SPartWayCase
{
    const char* name;
    SDocumentPlan plan;
    // The last converter changed by the document, and the first left alone.
    const char* changed;
    std::int32_t changedValue;
    const char* untouched;
    std::int32_t untouchedValue;
    // What the failure is.
    bool (*expectedError)(const std::exception&);
};

template <typename Error>
bool isError(const std::exception& error)
{
    return dynamic_cast<const Error*>(&error) != nullptr;
}

// A document that fails part-way leaves the converters before the failure
// with their new texts and those after it with their old ones.
TEST_F(ConverterDocumentTest, DocumentFailingPartWayStopsAtTheFailure)
{
    const auto renameAll = [] {
        SDocumentPlan plan;
        plan.renamed = {{"mtt.to-table", "Sit"}, {"pa.fold", "Give up"}, {"gs.fast", "Quick"},
                        {"spt.icm", "Model"}, {"cht.front", "Top"}, {"ant.none", "Zero"}};
        return plan;
    };
    std::vector<SPartWayCase> cases;
    {
        SPartWayCase c{"withoutGameType", renameAll(), "PlayerAction", 1, "GameSpeed", 3,
                       isError<qal::base::xml::EElementNotFound>};
        c.plan.skipped = {"GameType"};
        cases.push_back(c);
    }
    {
        SPartWayCase c{"playerRateValueInLetters", renameAll(), "GameSpeed", 3, "ChineseHandTypeConverter", 0,
                       isError<qal::base::EConversionException>};
        c.plan.extra = "<converter name=\"PlayerRate\"><item key=\"r.1\" text=\"One\" value=\"1\"/>"
                       "<item key=\"r.2\" text=\"Two\" value=\"two\"/></converter>";
        cases.push_back(c);
    }
    {
        SPartWayCase c{"itemWithoutText", renameAll(), "PlayerAction", 1, "GameSpeed", 3,
                       isError<qal::base::xml::EAttributeNotFound>};
        c.plan.skipped = {"GameType"};
        c.plan.extra = "<converter name=\"GameType\"><item key=\"gt.holdem\"/></converter>";
        cases.push_back(c);
    }
    for (const SPartWayCase& c : cases) {
        SCOPED_TRACE(c.name);
        fillAllConverters();
        const std::string before = text(c.untouched, c.untouchedValue);
        try {
            configureAllConverters(parse(documentFor(c.plan)));
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& error) {
            EXPECT_TRUE(c.expectedError(error)) << error.what();
        }
        EXPECT_NE(text(c.changed, c.changedValue), valueTextConverter(c.changed).getItemByValue(c.changedValue).key.c_str());
        EXPECT_EQ(text("MoneyTransactionType", 'T'), "Sit");
        EXPECT_EQ(text(c.untouched, c.untouchedValue), before);
        EXPECT_EQ(text("AnteTypeConverter", '_'), "No ante");
    }
    EXPECT_EQ(text("PlayerAction", 1), "Give up");
    // The "PlayerRate" case: its items are gone and nothing after it is read.
    EXPECT_EQ(valueTextConverter("PlayerRate").getItemByValue(1).key, "default");
}

// The converters the server may leave out keep what they have; the missing
// element of another one names it in the error.
TEST_F(ConverterDocumentTest, OptionalConvertersMayBeLeftOut)
{
    CValueTextConverter& rates = valueTextConverter("PlayerRate");
    configureAllConverters(parse(documentFor({})));
    EXPECT_EQ(rates.getItemByValue(1).key, "default");
    EXPECT_EQ(text("MessageRestrictionAction", 4), "Send to notifier");
    EXPECT_EQ(text("BlockViolatorMethodType", 'a'), "Block a violator account");

    SDocumentPlan plan;
    plan.skipped = {"SharedPrizeType"};
    try {
        configureAllConverters(parse(documentFor(plan)));
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::xml::EElementNotFound& error) {
        EXPECT_STREQ(error.what(),
                     "CXmlElem: Child node converter[name='SharedPrizeType'] not found in /converters");
    }
}

// The data model's thread applies documents and refills while another thread
// looks items up: every lookup sees one whole text, old or new.
TEST_F(ConverterDocumentTest, LookupsDuringAConfigurationSeeWholeItems)
{
    SDocumentPlan plan;
    plan.renamed = {{"gt.holdem", "Texas"}};
    const std::string text = documentFor(plan);
    TiXmlDocument document;
    document.Parse(text.c_str());
    const qal::base::xml::CXmlElem root(document.RootElement());

    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 40; ++i) {
            configureAllConverters(root);
            fillGameTypeConverter();
        }
        done = true;
    });
    const CValueTextConverter& games = valueTextConverter("GameType");
    int lookups = 0;
    while (!done || lookups == 0) {
        const CValueTextItem item = games.getItemByValue('H');
        ASSERT_EQ(item.key, "gt.holdem");
        ASSERT_TRUE(item.text == "Hold'em" || item.text == "Texas") << item.text.c_str();
        ++lookups;
    }
    worker.join();
    EXPECT_EQ(ConverterDocumentTest::text("GameType", 'H'), "Hold'em");
}

// The two element forms on a converter of its own, with what they leave
// behind when they fail.
TEST(ValueTextConverterDocument, TextsAndItemsOfOneConverter)
{
    qal::test::CLogCapture::configureAll();
    TiXmlDocument document;
    document.Parse("<root><converter name=\"Rates\"><item key=\"a\" text=\"A\" value=\"-7\"/>"
                   "<item key=\"b\" text=\"B\" value=\"2147483648\"/></converter>"
                   "<converter name=\"Rates\"><item key=\"a\" text=\"second\" value=\"1\"/></converter>"
                   "<converter name=\"Kinds\"><item key=\"k.one\" text=\"Uno\"/><item key=\"k.one\" text=\"Dos\"/>"
                   "</converter></root>");
    const qal::base::xml::CXmlElem root(document.RootElement());

    CValueTextConverter rates("unknown", "Rates");
    rates.setItems(std::vector<CValueTextItem>{{5, "old", "Old", "%1"}});
    EXPECT_THROW(rates.configureItems(root), qal::base::EConversionException);
    EXPECT_EQ(rates.getItemByKey("old").key, "default") << "a failed load leaves the converter empty";
    EXPECT_EQ(rates.getItemByKey("a").key, "default");

    CValueTextConverter kinds("unknown", "Kinds");
    kinds.setItems(std::vector<CValueTextItem>{{1, "k.one", "One", "%1"}, {2, "k.two", "Two", "<%1>"}});
    kinds.configureTexts(root);
    EXPECT_EQ(kinds.getItemByValue(1).text, "Uno") << "the first item of a key counts";
    EXPECT_EQ(kinds.getItemByValue(2).text, "k.two");
    EXPECT_EQ(kinds.getItemByValue(2).format, "<%1>");

    CValueTextConverter absent("unknown", "Absent");
    absent.setItems(std::vector<CValueTextItem>{{1, "x", "X", "%1"}});
    EXPECT_THROW(absent.configureTexts(root), qal::base::xml::EElementNotFound);
    EXPECT_EQ(absent.getItemByValue(1).text, "X");
    EXPECT_THROW(absent.configureItems(root), qal::base::xml::EElementNotFound);
    EXPECT_EQ(absent.getItemByValue(1).key, "default");
}

TEST(ValueTextConverterDocument, KeysAndEnumKeys)
{
    CValueTextConverter converter("unknown", "Any");
    std::vector<CStringUtf8> keys{"stale"};
    converter.keys(keys);
    EXPECT_TRUE(keys.empty());
    converter.setItems(std::vector<CValueTextItem>{{1, "a", "A", "%1"}, {2, "b", "B", "%1"}, {3, "a", "A2", "%1"}});
    converter.keys(keys);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<CStringUtf8>{"a", "b"}));
    converter.clear();
    EXPECT_EQ(converter.getItemByValue(2).key, "default");

    const std::pair<const char*, bool> cases[] = {
        {"enum.mt.tour", true}, {"mt.tour", false}, {"enum.", true}, {"enum", false}, {"", false}, {"ENUM.mt", false},
        {" enum.mt", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CValueTextConverter::isEnumKey(text), expected) << text;
}

} // namespace
} // namespace converterdocumenttest
