#include "game/text/StringBundle.h"

#include "support/LogCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace shippedstringstest {
namespace {

using qal::test::CLogCapture;

// The shipped strings table: the build's resources folder holds the content
// that the content installation copies.
std::string shippedStringsPath()
{
    return QDir::cleanPath(QStringLiteral(CLIENT_TESTS_DIR "/../resources/content/strings.txt")).toStdString();
}

// Every complete text key written as a literal in the client's sources.
std::set<std::string> keysUsedInSources()
{
    static const QRegularExpression keyLiteral(QStringLiteral(
        R"re("((?:error-message|info-message|confirmation-message|common-string|common-format|dlg|error|enum|language)\.[A-Za-z0-9._-]*[A-Za-z0-9])")re"));
    const QDir root(QStringLiteral(CLIENT_TESTS_DIR "/.."));
    std::set<std::string> keys;
    for (const char* folder : {"base", "protocol", "game", "catalog", "config", "cdm", "core", "gui", "scl"}) {
        QDirIterator files(root.filePath(QString::fromLatin1(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = keyLiteral.globalMatch(text);
            while (matches.hasNext())
                keys.insert(matches.next().captured(1).toStdString());
        }
    }
    return keys;
}

TEST(ShippedStringsTest, TheTableLoadsCleanlyAndHoldsEveryKeyTheClientUses)
{
    CLogCapture::configureAll();
    Vivor::CStringBundle bundle;
    bundle.loadFromFile(shippedStringsPath().c_str());

    for (const auto& record : CLogCapture::records("Vivor.Config.CStringBundle"))
        EXPECT_EQ(record.level, "INFO ") << record.message;
    CLogCapture::clear();

    const std::set<std::string> keys = keysUsedInSources();
    EXPECT_TRUE(keys.count("error-message.connection-lost"));
    EXPECT_TRUE(keys.count("error-message.request-timeout-expired"));
    // Keys whose absence is a setting of its own: a skin that gives a whole
    // special date-time format turns off the locale's adaptation of it, and
    // a text for the view stack's "only back" key replaces the page names
    // on its back button. The quick edits' menu texts fall back to English.
    const std::set<std::string> optionalKeys = {"common-format.date-time.special", "common-string.only.btn-back",
                                                "common-string.menu.copy", "common-string.menu.paste",
                                                "common-string.menu.delete", "common-string.menu.select-all"};
    for (const std::string& key : keys) {
        if (optionalKeys.count(key))
            continue;
        EXPECT_TRUE(bundle.hasText(key.c_str())) << key;
        EXPECT_FALSE(bundle.getText(key.c_str()).empty()) << key;
    }
}

} // namespace
} // namespace shippedstringstest
