#include "game/text/StringTable.h"

#include "base/errors/Exception.h"
#include "game/text/TranslationContext.h"
#include "protocol/records/Translation.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace stringtabletest {
namespace {

using qal::base::CStringUtf8;
using qal::test::CLogCapture;
using Vivor::CStringTable;
using Vivor::CTranslation;

using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kLogger = "Vivor.Config.CStringBundle";

// A folder of its own under the system's temporary folder, removed with its files.
class CTempFolder
{
public:
    CTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "strings-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (m_path / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Every key of the table with its stored text, in key order.
Entries entriesOf(CStringTable& table)
{
    std::vector<CTranslation> records;
    table.exportTranslations(records);
    Entries entries;
    for (const CTranslation& record : records)
        entries.emplace_back(record.key.toStdString<char>(), record.text.toStdString<char>());
    return entries;
}

// A string holding exactly these bytes, valid UTF-8 or not.
CStringUtf8 rawBytes(const std::string& bytes)
{
    CStringUtf8 text;
    text.append(bytes.data(), bytes.data() + bytes.size());
    return text;
}

class StringTableTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }
    void TearDown() override { CLogCapture::clear(); }

    CTempFolder m_folder;
    CStringTable m_table;
};

TEST_F(StringTableTest, StringsFilesLoadByTheLineRules)
{
    struct SCase
    {
        const char* name;
        std::string bytes;
        Entries expected;
    };
    const SCase cases[] = {
        {"the first separator splits", "a:=b:=c\n", {{"a", "b:=c"}}},
        {"spaces belong to key and text", "k :=  v\n", {{"k ", "  v"}}},
        {"no separator: a key with an empty text", "lonely\n", {{"lonely", ""}}},
        {"empty text", "k:=\n", {{"k", ""}}},
        {"empty lines store nothing", "\n\nx:=1\n\n", {{"x", "1"}}},
        {"a hash starts no comment", "#note:=x\n", {{"#note", "x"}}},
        {"escapes in the text", "k:=a\\=b\\\\c\\nd\\re\\tf\\vg\n", {{"k", "a=b\\c\nd\re\tf\vg"}}},
        {"a backslash before another character gives it", "k:=\\q\\\xC3\xA9\n", {{"k", "q\xC3\xA9"}}},
        {"a backslash at the end is dropped", "k:=end\\\n", {{"k", "end"}}},
        {"keys are not unescaped", "a\\=b:=c\n", {{"a\\=b", "c"}}},
        {"byte-order mark of the first line", "\xEF\xBB\xBF" "first:=1\nsecond:=2\n", {{"first", "1"}, {"second", "2"}}},
        {"a mark on a later line stays", "a:=1\n\xEF\xBB\xBF" "b:=2\n", {{"a", "1"}, {"\xEF\xBB\xBF" "b", "2"}}},
        {"CRLF line ends", "a:=1\r\nb:=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"a CR inside a line is dropped", "a:=x\ry\n", {{"a", "xy"}}},
        {"NUL ends a line", std::string("a:=1\0b:=2", 9), {{"a", "1"}, {"b", "2"}}},
        {"the last line needs no terminator", "a:=1\nb:=2", {{"a", "1"}, {"b", "2"}}},
        {"the first of two equal keys wins", "k:=first\nk:=second\n", {{"k", "first"}}},
        {"bytes that cannot begin a character are dropped", "k:=a\xFF" "b\xBF" "c\n", {{"k", "abc"}}},
        {"a broken sequence loses its lead byte", "k:=a\xC3(b\n", {{"k", "a(b"}}},
        {"UTF-8 texts", "k:=\xD0\x9F\xD1\x80\xD0\xB8\n", {{"k", "\xD0\x9F\xD1\x80\xD0\xB8"}}},
        {"an empty file", "", {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.loadFromFile(m_folder.write("strings.txt", c.bytes).c_str());
        EXPECT_EQ(entriesOf(m_table), c.expected);
    }
}

TEST_F(StringTableTest, ARepeatedKeyIsLoggedOnceAndKeepsTheFirstText)
{
    m_table.loadFromFile(m_folder.write("strings.txt", "k:=first\nother:=x\nk:=second\n").c_str());

    EXPECT_EQ(m_table.getText("k", "", ""), "first");
    const std::vector<std::string> messages = CLogCapture::messages(kLogger);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Duplicate key in Strings bundle found; ignored: k"), 1);
}

TEST_F(StringTableTest, ALineThatIsNotUtf8IsLoggedAndSkipped)
{
    m_table.loadFromLines({"a:=1", rawBytes("bad:=x\xC3"), rawBytes("\xFF" "key:=y"), "b:=2"});

    EXPECT_EQ(entriesOf(m_table), (Entries{{"a", "1"}, {"b", "2"}}));
    const std::vector<qal::test::CCapturedRecord> records = CLogCapture::records(kLogger);
    std::vector<std::string> errors;
    for (const auto& record : records) {
        if (record.level == "ERROR")
            errors.push_back(record.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Encoding error at line 1: \"bad:=x\xC3\"",
                                                "Encoding error at line 2: \"\xFF" "key:=y\""}));
}

TEST_F(StringTableTest, LoadingLogsThePathAndReplacesTheWholeContent)
{
    const std::string first = m_folder.write("first.txt", "a:=1\nb:=2\n");
    const std::string second = m_folder.write("second.txt", "c:=3\n");

    m_table.loadFromFile(first.c_str());
    m_table.loadFromFile(second.c_str());

    EXPECT_EQ(entriesOf(m_table), (Entries{{"c", "3"}}));
    EXPECT_FALSE(m_table.hasText("a", "", ""));
    const std::vector<std::string> messages = CLogCapture::messages(kLogger);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], "Loading strings bundle from: " + second);
    EXPECT_EQ(messages.back(), "Loaded strings bundle from: " + second);
}

TEST_F(StringTableTest, AFileThatCannotBeOpenedThrowsAndLeavesTheTableEmpty)
{
    m_table.loadFromFile(m_folder.write("strings.txt", "a:=1\n").c_str());
    const std::string missing = m_folder.path("missing.txt");

    try {
        m_table.loadFromFile(missing.c_str());
        FAIL() << "no exception";
    } catch (const qal::base::EOSError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Open file '" + missing + "'", 0), 0u) << e.what();
    }
    EXPECT_TRUE(entriesOf(m_table).empty());
    EXPECT_EQ(m_table.getText("a", "", ""), "a");
}

TEST_F(StringTableTest, LookupTakesTheMostSpecificVariant)
{
    m_table.loadFromFile(m_folder.write("strings.txt",
                                        "k:=base\nk.ru:=ru\nk.night:=night\nk.ru.night:=ru night\nonly.de:=de\n")
                             .c_str());
    struct SCase
    {
        const char* key;
        const char* first;
        const char* second;
        const char* text;
        bool found;
    };
    const SCase cases[] = {
        {"k", "", "", "base", true},
        {"k", "ru", "", "ru", true},
        {"k", "ru", "night", "ru night", true},
        {"k", "", "night", "night", true},
        {"k", "ru", "day", "ru", true},
        {"k", "de", "night", "night", true},
        {"k", "de", "", "base", true},
        {"only", "de", "", "de", true},
        {"only", "", "", "only", false},
        {"absent", "ru", "night", "absent", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.first + " / " + c.second);
        EXPECT_EQ(m_table.getText(c.key, c.first, c.second), c.text);
        EXPECT_EQ(m_table.hasText(c.key, c.first, c.second), c.found);
        const Vivor::TranslationContext context(c.first, c.second);
        EXPECT_EQ(m_table.getTextInContext(c.key, context), c.text);
        EXPECT_EQ(m_table.hasTextInContext(c.key, context), c.found);
    }
    EXPECT_EQ(m_table.getTextInContext("k", Vivor::TranslationContext::instance()), "base");
    EXPECT_EQ(Vivor::TranslationContext::instance().currencyId(), '_');
}

TEST_F(StringTableTest, TheWrittenFormEscapesAndReadsBack)
{
    m_table.setText("eq", "a=b");
    m_table.setText("controls", "tab\there\nline\vvt\\slash");
    m_table.setText("cr", "one\rtwo");
    m_table.setText("plain", "\xC3\xA9t\xC3\xA9");

    const CStringUtf8 written = m_table.toText();
    EXPECT_EQ(written, "eq:=a\\=b\n"
                       "controls:=tab\\there\\nline\\vvt\\\\slash\n"
                       "cr:=one\\ntwo\n"
                       "plain:=\xC3\xA9t\xC3\xA9\n");

    CStringTable reread;
    reread.loadFromFile(m_folder.write("written.txt", written.toStdString<char>()).c_str());
    EXPECT_EQ(entriesOf(reread), (Entries{{"eq", "a=b"},
                                          {"controls", "tab\there\nline\vvt\\slash"},
                                          {"cr", "one\ntwo"},
                                          {"plain", "\xC3\xA9t\xC3\xA9"}}));
}

TEST_F(StringTableTest, EditingKeepsTheKeyOrderAndRenewsTheWrittenForm)
{
    m_table.loadFromFile(m_folder.write("strings.txt", "a:=1\nb:=2\nc:=3\n").c_str());
    EXPECT_EQ(m_table.toText(), "a:=1\nb:=2\nc:=3\n");

    m_table.setText("a", "x\\n");
    m_table.setText("d", "4");
    m_table.removeText("b");
    m_table.removeText("absent");

    EXPECT_EQ(entriesOf(m_table), (Entries{{"a", "x\\n"}, {"c", "3"}, {"d", "4"}}));
    EXPECT_EQ(m_table.toText(), "a:=x\\\\n\nc:=3\nd:=4\n");
}

TEST_F(StringTableTest, ChecksumCoversKeysAndTextsInOrder)
{
    EXPECT_EQ(m_table.checksum(), 0u);

    // Key and text bytes run together: "1234" + "56789" is the CRC-32 check input.
    m_table.loadFromFile(m_folder.write("strings.txt", "1234:=56789\n").c_str());
    const std::uint32_t loaded = m_table.checksum();
    EXPECT_EQ(loaded, 0xCBF43926u);

    m_table.setText("1234", "changed");
    const std::uint32_t changed = m_table.checksum();
    EXPECT_NE(changed, loaded);
    m_table.setText("1234", "56789");
    EXPECT_EQ(m_table.checksum(), loaded);

    m_table.setText("more", "x");
    EXPECT_NE(m_table.checksum(), loaded);
    m_table.removeText("more");
    EXPECT_EQ(m_table.checksum(), loaded);

    m_table.loadFromFile(m_folder.write("other.txt", "other:=text\n").c_str());
    EXPECT_NE(m_table.checksum(), loaded);
    m_table.clear();
    EXPECT_EQ(m_table.checksum(), 0u);
}

TEST_F(StringTableTest, TranslationRecordsExportAndImport)
{
    m_table.loadFromTranslations({CTranslation("a", "x\\=y"), CTranslation("b", "2"), CTranslation("a", "again"),
                                  CTranslation("bad", rawBytes("z\xC3")), CTranslation("c", "")});

    EXPECT_EQ(entriesOf(m_table), (Entries{{"a", "x=y"}, {"b", "2"}, {"c", ""}}));
    EXPECT_EQ(m_table.sourceText(), CStringUtf8(rawBytes("a:=x\\=y\nb:=2\na:=again\nbad:=z\xC3\nc:=\n")));
    const std::vector<std::string> messages = CLogCapture::messages(kLogger);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Encoding error at bad: \"z\xC3\""), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Duplicate key in Strings bundle found; ignored: a"),
              messages.end());
    EXPECT_EQ(messages.front(), "Loading strings bundle from vector");
    EXPECT_EQ(messages.back(), "Loaded strings bundle from vector");
}

TEST_F(StringTableTest, TheSourceTextKeepsTheLinesAsLoaded)
{
    m_table.loadFromFile(m_folder.write("strings.txt", "\xEF\xBB\xBF" "a:=1\r\n\nb:=\\n\n").c_str());

    EXPECT_EQ(m_table.sourceText(), "a:=1\n\nb:=\\n");
}

} // namespace
} // namespace stringtabletest
