// The input masks of line edits: what each mask accepts and refuses, typed
// into a real line edit, one mask at a time, and the locales they follow.

#include "scl/edit/EditDoubles.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <climits>
#include <functional>

#include <gtest/gtest.h>

using namespace editdoubles;

namespace editmasktest {

class EditMaskTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }

    void SetUp() override
    {
        listener.expectedEdit = &edit;
        edit.create(nullptr, CPosition(0, 0, 200, 24), "", CFont(), 0, 7);
        ASSERT_NE(edit.lineEdit(), nullptr);
    }

    // What the validator says of the whole text, and what is left when the
    // player types it key by key into the empty edit.
    QValidator::State judge(const char* input) const
    {
        QString text = QString::fromUtf8(input);
        int position = text.size();
        return edit.validator()->validate(text, position);
    }
    QString typed(const char* input)
    {
        edit.clear();
        typeInto(edit.lineEdit(), QString::fromUtf8(input));
        return edit.lineEdit()->text();
    }

    CEditListener listener;
    CTestEdit edit{&listener, false, false};
};

constexpr auto Acceptable = QValidator::Acceptable;
constexpr auto Intermediate = QValidator::Intermediate;
constexpr auto Invalid = QValidator::Invalid;

struct Row
{
    const char* input;
    QValidator::State state;
    // What typing it key by key leaves in the edit.
    const char* typedResult;
};

struct MaskCase
{
    const char* name;
    std::function<void(CTestEdit&)> install;
    EditMaskKind kind;
    std::vector<Row> rows;
};

} // namespace editmasktest

using namespace editmasktest;

TEST_F(EditMaskTest, EachMaskAcceptsAndRefuses)
{
    static CTestCurrencyFormatter commaAndPoint(",", ".");
    static CTestCurrencyFormatter spaceAndComma("\u00A0", ",");
    static CTestCurrencyFormatter noGrouping("", ".");
    const std::vector<MaskCase> cases = {
        {"decimal numbers, en, 2 places",
         [](CTestEdit& e) { e.setFloatNumberMask(true, "en", 2); },
         emkFloatNumber,
         {
             {"12.5", Acceptable, "12.5"},
             {"-3.25", Acceptable, "-3.25"},
             {"12.345", Invalid, "12.34"},
             {"1,234.5", Invalid, "1234.5"},
             {"1e5", Invalid, "15"},
             {"12,5", Invalid, "125"},
             {"abc", Invalid, ""},
             {"", Intermediate, ""},
         }},
        {"decimal numbers, de, 0 places",
         [](CTestEdit& e) { e.setFloatNumberMask(true, "de", 0); },
         emkFloatNumber,
         {
             {"125", Acceptable, "125"},
             // The toolkit takes a bare trailing decimal point; nothing
             // may follow it.
             {"12,", Acceptable, "12,"},
             {"12,5", Invalid, "12,"},
             {"1.250", Invalid, "1250"},
         }},
        {"decimal numbers, de, 2 places",
         [](CTestEdit& e) { e.setFloatNumberMask(true, "de", 2); },
         emkFloatNumber,
         {
             {"12,5", Acceptable, "12,5"},
             {"12.5", Invalid, "125"},
         }},
        {"integers, en, 0 to 500",
         [](CTestEdit& e) { e.setIntegerNumberMask(true, "en", 0, 500); },
         emkIntegerNumber,
         {
             {"250", Acceptable, "250"},
             {"0", Acceptable, "0"},
             // A number of the top's length is refused only as a whole:
             // typed, but never acceptable. A longer one is refused at once.
             {"501", Intermediate, "501"},
             {"5000", Invalid, "500"},
             {"-1", Invalid, "1"},
             {"1,000", Invalid, "100"},
             {"12a", Invalid, "12"},
             {"", Intermediate, ""},
         }},
        {"integers, en, no bounds",
         [](CTestEdit& e) { e.setIntegerNumberMask(true, "en"); },
         emkIntegerNumber,
         {
             {"-2147483648", Acceptable, "-2147483648"},
             {"2147483647", Acceptable, "2147483647"},
             {"1.5", Invalid, "15"},
         }},
        {"money, \",\" and \".\", no decimals",
         [](CTestEdit& e) { e.setNumberMaskAsCurrency(true, "en", &commaAndPoint, 0); },
         emkCurrency,
         {
             {"1,000", Acceptable, "1,000"},
             {"1000", Acceptable, "1000"},
             {"1000.50", Invalid, "100050"},
             {"-5", Invalid, "5"},
             {"12a", Invalid, "12"},
             {"", Acceptable, ""},
         }},
        {"money, \",\" and \".\", 2 decimals",
         [](CTestEdit& e) { e.setNumberMaskAsCurrency(true, "en", &commaAndPoint, 2); },
         emkCurrency,
         {
             {"1,000.50", Acceptable, "1,000.50"},
             {"1 000", Invalid, "1000"},
             {"1\\0", Invalid, "10"},
         }},
        {"money, no-break space and \",\", 2 decimals",
         [](CTestEdit& e) { e.setNumberMaskAsCurrency(true, "fr", &spaceAndComma, 2); },
         emkCurrency,
         {
             {"1\u00A0000,5", Acceptable, "1\u00A0000,5"},
             {"1 000", Invalid, "1000"},
             {"1.5", Invalid, "15"},
         }},
        {"money without a group separator, 2 decimals",
         [](CTestEdit& e) { e.setNumberMaskAsCurrency(true, "en", &noGrouping, 2); },
         emkCurrency,
         {
             {"1000.5", Acceptable, "1000.5"},
             {"1\\5", Invalid, "15"},
             {"1,000", Invalid, "1000"},
         }},
        {"money without a group separator, no decimals",
         [](CTestEdit& e) { e.setNumberMaskAsCurrency(true, "en", &noGrouping, 0); },
         emkCurrency,
         {
             {"1000", Acceptable, "1000"},
             {"10.5", Invalid, "105"},
         }},
        {"e-mail addresses",
         [](CTestEdit& e) { e.setEmailMask(true, "en"); },
         emkEmail,
         {
             {"player@example.com", Acceptable, "player@example.com"},
             {"first.last+tag@mail.example.org", Acceptable, "first.last+tag@mail.example.org"},
             {"player@example", Intermediate, "player@example"},
             {"a@b.museum", Intermediate, "a@b.museum"},
             {"pl ayer@x.com", Invalid, "player@x.com"},
             {"@x.com", Invalid, "x.com"},
             {"a@b@c.com", Invalid, "a@bc.com"},
         }},
        {"dashed digit groups",
         [](CTestEdit& e) { e.setDashedDigitsMask(true, "en"); },
         emkDashedDigits,
         {
             {"12-345-6789", Acceptable, "12-345-6789"},
             {"12-345", Intermediate, "12-345"},
             {"12--3", Invalid, "12-3"},
             {"12-3a", Invalid, "12-3"},
             {"1-2-3-4", Invalid, "1-2-34"},
             {"-1", Invalid, "1"},
         }},
        {"Latin text",
         [](CTestEdit& e) { e.setLatinTextMask(true); },
         emkLatinText,
         {
             {"Hello, World! 42", Acceptable, "Hello, World! 42"},
             {"say \"hi\" ~ 'x' (a|b) = 5% & c:d?*/", Acceptable, "say \"hi\" ~ 'x' (a|b) = 5% & c:d?*/"},
             {"Grüße", Invalid, "Gre"},
             {"a<b>", Invalid, "ab"},
             {"C:\\dir", Invalid, "C:dir"},
             {"[x]{y}", Invalid, "xy"},
             {"", Acceptable, ""},
         }},
        {"hot keys",
         [](CTestEdit& e) { e.setHotKeyMask(true, "en"); },
         emkHotKey,
         {
             {"Ctrl+A", Acceptable, "Ctrl+A"},
             {"Ctrl+PgDown", Acceptable, "Ctrl+PgDown"},
             {"Ctrl+\\", Acceptable, "Ctrl+\\"},
             {"Ctrl+`", Acceptable, "Ctrl+`"},
             {"Ctrl+", Intermediate, "Ctrl+"},
             {"Ctrl+AB", Invalid, "Ctrl+A"},
             {"Ctrl+F1", Invalid, "Ctrl+F"},
             {"Alt+A", Invalid, ""},
         }},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.install(edit);
        EXPECT_EQ(edit.maskKind(), c.kind);
        ASSERT_NE(edit.validator(), nullptr);
        EXPECT_EQ(edit.lineEdit()->validator(), edit.validator());
        for (const Row& row : c.rows) {
            SCOPED_TRACE(row.input);
            EXPECT_EQ(judge(row.input), row.state);
            EXPECT_EQ(typed(row.input), QString::fromUtf8(row.typedResult));
        }
    }
}

TEST_F(EditMaskTest, OneMaskAtATime)
{
    edit.setEmailMask(true, "en");
    const QPointer<QValidator> email = edit.validator();
    edit.setDashedDigitsMask(true, "en");
    EXPECT_TRUE(email.isNull());
    EXPECT_EQ(edit.maskKind(), emkDashedDigits);
    EXPECT_EQ(edit.lineEdit()->validator(), edit.validator());

    const QPointer<QValidator> dashed = edit.validator();
    edit.setEmailMask(false, "en");
    EXPECT_TRUE(dashed.isNull());
    EXPECT_EQ(edit.maskKind(), emkNone);
    EXPECT_EQ(edit.validator(), nullptr);
    EXPECT_EQ(edit.lineEdit()->validator(), nullptr);
    EXPECT_EQ(typed("any text <>"), QStringLiteral("any text <>"));
}

TEST_F(EditMaskTest, TheToolkitsInputMaskTakesTheValidatorsPlace)
{
    edit.setIntegerNumberMask(true, "en");
    edit.setInputMask("999-999");
    EXPECT_EQ(edit.maskKind(), emkInputMask);
    EXPECT_EQ(edit.validator(), nullptr);
    EXPECT_EQ(edit.lineEdit()->validator(), nullptr);
    EXPECT_EQ(typed("12a3456"), QStringLiteral("123-456"));

    edit.setInputMask("");
    EXPECT_EQ(edit.maskKind(), emkNone);
    EXPECT_EQ(edit.validator(), nullptr);
}

TEST_F(EditMaskTest, LocalesAndParametersTheMasksRecord)
{
    edit.setFloatNumberMask(true, "", 3);
    EXPECT_STREQ(edit.maskLocale().c_str(), "en");
    EXPECT_EQ(edit.decimals(), 3);
    auto* decimal = qobject_cast<QDoubleValidator*>(edit.validator());
    ASSERT_NE(decimal, nullptr);
    EXPECT_EQ(decimal->locale().language(), QLocale::English);
    EXPECT_TRUE(decimal->locale().numberOptions() & QLocale::RejectGroupSeparator);
    EXPECT_EQ(decimal->notation(), QDoubleValidator::StandardNotation);
    EXPECT_EQ(decimal->decimals(), 3);

    edit.setIntegerNumberMask(true, "de", INT_MIN, INT_MAX);
    auto* integer = qobject_cast<QIntValidator*>(edit.validator());
    ASSERT_NE(integer, nullptr);
    const QIntValidator defaults;
    EXPECT_EQ(integer->bottom(), defaults.bottom());
    EXPECT_EQ(integer->top(), defaults.top());
    EXPECT_EQ(integer->locale().language(), QLocale::German);
    EXPECT_STREQ(edit.maskLocale().c_str(), "de");
    edit.setIntegerNumberMask(true, "de", -10, INT_MAX);
    integer = qobject_cast<QIntValidator*>(edit.validator());
    EXPECT_EQ(integer->bottom(), -10);
    EXPECT_EQ(integer->top(), defaults.top());
    EXPECT_EQ(edit.bottom(), -10);

    CTestCurrencyFormatter formatter(",", ".");
    edit.setNumberMaskAsCurrency(true, "de", &formatter, 2);
    EXPECT_EQ(edit.currencyFormatter(), &formatter);
    EXPECT_STREQ(edit.maskLocale().c_str(), "de");
    EXPECT_TRUE(edit.validator()->locale().numberOptions() & QLocale::RejectGroupSeparator);

    // The Latin mask ignores the name; the hot-key mask records "en" but
    // builds on the name.
    edit.setLatinTextMask(true, "ru");
    EXPECT_STREQ(edit.maskLocale().c_str(), "en");
    EXPECT_EQ(edit.validator()->locale().language(), QLocale::English);
    edit.setHotKeyMask(true, "ru");
    EXPECT_STREQ(edit.maskLocale().c_str(), "en");
    EXPECT_EQ(edit.validator()->locale().language(), QLocale::Russian);

    edit.setHotKeyMode(true, 6);
    EXPECT_TRUE(edit.isHotKeyMode());
    EXPECT_EQ(edit.hotKeyKeys(), 6);
    EXPECT_EQ(edit.maskKind(), emkHotKey);
    edit.setHotKeyMode(false, 1);
    EXPECT_FALSE(edit.isHotKeyMode());
    EXPECT_EQ(edit.maskKind(), emkNone);
    EXPECT_EQ(edit.validator(), nullptr);
}

TEST_F(EditMaskTest, DecimalTextsTakeTheLocalesPointForTheirLastSeparator)
{
    struct Case
    {
        const char* locale; // null: no mask
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"de", "1.234.5", "1.234,5"},
        {"de", "12", "12"},
        {"de", "3,5", "3,5"},
        {"de", "1,5.", "1,5,"},
        {"en", "3,5", "3.5"},
        {"en", "1.000,25", "1.000.25"},
        {nullptr, "1.234.5", "1.234.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.locale != nullptr)
            edit.setFloatNumberMask(true, c.locale, 2);
        else
            edit.setFloatNumberMask(false, "", 0);
        edit.setText(c.text);
        EXPECT_EQ(edit.lineEdit()->text(), QString::fromUtf8(c.shown));
    }
    // Other masks leave the text alone.
    edit.setIntegerNumberMask(true, "de");
    edit.setText("1.5");
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(listener.events.empty());
}

using EditMaskDeathTest = EditMaskTest;

TEST_F(EditMaskDeathTest, AMoneyMaskWithoutFormatterStopsTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(edit.setNumberMaskAsCurrency(true, "en", nullptr, 2), "currencyFormatter != nullptr");
}
