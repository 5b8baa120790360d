#include "gui/texts/DefaultStrings.h"

#include "base/errors/Exception.h"
#include "game/text/StringBundle.h"
#include "gui/texts/LanguageList.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace defaultstringstest {
namespace {

using qal::base::CStringUtf8;
using Vivor::gui::CDefaultStrings;

CStringUtf8 writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file");
    return folder.filePath(name).toUtf8().constData();
}

TEST(DefaultStringsTest, TheCoreReadsTheBundleThroughTheAdapter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Vivor::CStringBundle bundle;
    CDefaultStrings strings(bundle);

    strings.loadFromFile(writeFile(folder, "strings.txt",
                                   "\xEF\xBB\xBF" "dlg.login.caption:=Log in\r\n"
                                   "dlg.login.caption.ru:=Vkhod\r\n"
                                   "error-message.url-not-configured:=The address \"%1\" is not set up.\r\n"));
    EXPECT_EQ(strings.languageCode(), "");
    EXPECT_EQ(strings.getText("dlg.login.caption"), "Log in");

    strings.setLanguageCode("ru");
    EXPECT_EQ(strings.languageCode(), "ru");
    EXPECT_EQ(bundle.languageCode(), "ru");
    EXPECT_EQ(strings.getText("dlg.login.caption"), "Vkhod");
    EXPECT_EQ(strings.getText("error-message.url-not-configured"), "The address \"%1\" is not set up.");
    EXPECT_EQ(strings.getText("dlg.unknown"), "dlg.unknown");
}

TEST(DefaultStringsTest, AMissingStringsFileThrowsAndEmptiesTheBundle)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Vivor::CStringBundle bundle;
    CDefaultStrings strings(bundle);
    strings.loadFromFile(writeFile(folder, "strings.txt", "k:=v\n"));

    EXPECT_THROW(strings.loadFromFile(folder.filePath("absent.txt").toUtf8().constData()), qal::base::EOSError);
    EXPECT_EQ(strings.getText("k"), "k");
}

TEST(DefaultStringsTest, TheDefaultAdapterServesTheProcessWideBundleAndTheLanguageList)
{
    Vivor::CStringBundle& bundle = Vivor::defaultStringBundle();
    const CStringUtf8 saved = bundle.languageCode();
    CDefaultStrings strings;

    strings.setLanguageCode("ge");
    EXPECT_EQ(bundle.languageCode(), "ge");
    bundle.setLanguageCode(saved);

    const std::vector<Vivor::cc::CLanguageEntry> entries = strings.languagesList();
    const auto& items = Vivor::gui::getLanguagesList();
    ASSERT_EQ(entries.size(), items.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, items[i].textKey);
        EXPECT_EQ(entries[i].code, items[i].code);
    }
}

} // namespace
} // namespace defaultstringstest
