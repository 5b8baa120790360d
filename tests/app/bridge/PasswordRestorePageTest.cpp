// The password restore page: its parameters, its address with outside text
// kept inside its own values, its skin path by idiom and its modal showing
// over the asking dialog.

#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include "app/forms/BanneredForm.h"
#include "core/app/UiIdiom.h"
#include "gui/dialogs/VivorDialog.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"
#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"

#include <QUrl>
#include <QUrlQuery>

#include <string>
#include <utility>
#include <vector>

namespace passwordrestorepagetest {
namespace {

using fakeforms::CFakeDialog;
using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string str(const qal::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// The page as the forms layer would build it: a dialog over the widget
// base that keeps its banner's parameters.
class CFakeRestorePage : public CFakeDialog, public Vivor::forms::IBanneredFormBase
{
public:
    using CFakeDialog::CFakeDialog;

    void setBannerParams(const Vivor::cc::TUrlParams& params) override
    {
        for (const auto& param : params)
            bannerParams.emplace_back(str(param.first), str(param.second));
    }

    Pairs bannerParams;
};

struct Built
{
    std::string skinPath;
    std::string address;
    CFakeRestorePage* page = nullptr;
};

class PasswordRestorePageTest : public appfixture::CAppFixture
{
protected:
    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        m_savedIdiom = Vivor::cc::getUiIdiom();
        m_savedBonusCode = Vivor::common::CVivorConfiguration::instance().m_bonusCode;
        m_savedLanguage = Vivor::gui::getClientSkinsManager().strings().languageCode();
        Vivor::cc::setUiIdiom(Vivor::cc::kIdiomDesktop);
        Vivor::common::CVivorConfiguration::instance().m_bonusCode = QStringLiteral("AFF 7");
        Vivor::gui::getClientSkinsManager().strings().setLanguageCode("de");
        Vivor::test::loadDocument(
            testsupport::CModelTestAccess::stores(*model()).miniConfig(),
            std::string("<mini-config><custom-options><option name=\"RestorePasswordURL\" "
            "value=\"https://pages.example.org/restore\"/></custom-options><rate-table><rate-item level=\"1\" "
            "amount-from=\"0\" name=\"Bronze\"/></rate-table>")
                + Vivor::test::listOption("property-str-list", "ClientTrustedHosts", {"pages.example.org"})
                + "</mini-config>",
            1);

        Vivor::main::CFormFactories::instance().passwordRestorePage =
            [this](Vivor::main::FormModel formModel, Vivor::main::FormPump formPump,
                   const qal::base::CStringUtf8& skinPath, const qal::base::CStringUtf8& address) {
                Built built;
                built.skinPath = str(skinPath);
                built.address = str(address);
                built.page = new CFakeRestorePage(formModel, formPump, m_manager.get(), "/fake_dialog",
                                                  "restore-page", &m_journal);
                m_built.push_back(built);
                return static_cast<Vivor::gui::IVivorDialog*>(built.page);
            };

        m_parent = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "asking", &m_journal);
        ASSERT_TRUE(m_parent->open(true));
    }

    void TearDown() override
    {
        for (const Built& built : m_built) {
            if (Vivor::gui::IVivorDialog::isVivorDialog(built.page))
                delete built.page;
        }
        delete m_parent;
        Vivor::cc::setUiIdiom(m_savedIdiom);
        Vivor::common::CVivorConfiguration::instance().m_bonusCode = m_savedBonusCode;
        Vivor::gui::getClientSkinsManager().strings().setLanguageCode(m_savedLanguage);
        appfixture::CAppFixture::TearDown();
    }

    void open(const char* nick, bool nickMode)
    {
        m_helper.showRestorePasswordDialog(model(), pump(), m_parent, nick, nickMode);
        appfixture::drainEvents();
    }

    // The query items of the last built address, decoded.
    Pairs queryOf(const std::string& address) const
    {
        const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << address;
        EXPECT_TRUE(url.fragment().isEmpty()) << address;
        Pairs items;
        for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            items.emplace_back(item.first.toStdString(), item.second.toStdString());
        return items;
    }

    static Pairs withoutStandard(const Pairs& items)
    {
        Pairs own;
        for (const auto& item : items) {
            if (item.first == "lang" || item.first == "aff" || item.first.rfind("widget-forgot-password", 0) == 0)
                own.push_back(item);
        }
        return own;
    }

    fakeforms::Journal m_journal;
    std::vector<Built> m_built;
    CFakeDialog* m_parent = nullptr;
    std::int32_t m_savedIdiom = 0;
    QString m_savedBonusCode;
    qal::base::CStringUtf8 m_savedLanguage;
};

TEST_F(PasswordRestorePageTest, ParametersByNickAndMode)
{
    struct Row
    {
        const char* nick;
        bool nickMode;
        Pairs expected;
    };
    const Row rows[] = {
        {"", false, {{"lang", "de"}, {"aff", "AFF 7"}}},
        {"", true, {{"lang", "de"}, {"aff", "AFF 7"}, {"widget-forgot-password[mode]", "1"}}},
        {"bob", false, {{"lang", "de"}, {"aff", "AFF 7"}, {"widget-forgot-password[nick]", "bob"}}},
        {"bob",
         true,
         {{"lang", "de"},
          {"aff", "AFF 7"},
          {"widget-forgot-password[nick]", "bob"},
          {"widget-forgot-password[mode]", "1"}}},
    };
    for (const Row& row : rows) {
        const std::size_t before = m_built.size();
        open(row.nick, row.nickMode);
        ASSERT_EQ(m_built.size(), before + 1) << row.nick;
        const Built& built = m_built.back();
        EXPECT_EQ(built.page->bannerParams, row.expected) << row.nick << " " << row.nickMode;
        EXPECT_EQ(withoutStandard(queryOf(built.address)), row.expected) << built.address;
        EXPECT_EQ(built.address.rfind("https://pages.example.org/restore?", 0), 0u) << built.address;
        EXPECT_EQ(built.skinPath, "/restore-password");
        built.page->closeDialog(0);
        appfixture::drainEvents();
    }
}

// Outside text stays inside its own value: no parameter can be added by a
// nick, and a "#" does not cut the address short.
TEST_F(PasswordRestorePageTest, TheNickCannotChangeTheAddress)
{
    const char* nick = "eve&widget-forgot-password[mode]=1&lang=xx #top+%41";
    open(nick, false);
    ASSERT_EQ(m_built.size(), 1u);
    const Pairs query = queryOf(m_built.back().address);
    EXPECT_EQ(withoutStandard(query),
              (Pairs{{"lang", "de"}, {"aff", "AFF 7"}, {"widget-forgot-password[nick]", nick}}))
        << m_built.back().address;
    // The client's standard parameters are still there after the nick.
    bool design = false;
    for (const auto& item : query)
        design = design || item.first == "design";
    EXPECT_TRUE(design) << m_built.back().address;
    // The banner gets the nick as it is.
    EXPECT_EQ(m_built.back().page->bannerParams.back().second, nick);
}

TEST_F(PasswordRestorePageTest, PhoneSkinPathAndModalShowing)
{
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomPhone);
    open("", false);
    ASSERT_EQ(m_built.size(), 1u);
    EXPECT_EQ(m_built.back().skinPath, "/restore-password_xphone");
    // Shown at once, modal over the asking dialog.
    Vivor::scl::IWindow* window = m_built.back().page->dialogWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isModal());
    EXPECT_TRUE(m_built.back().page->dialogForm()->isDialog());
}

// The page is shown over the dialog that asks for it; without one nothing
// is built (and nothing crashes).
TEST_F(PasswordRestorePageTest, WithoutAnAskingDialogNothingOpens)
{
    m_helper.showRestorePasswordDialog(model(), pump(), nullptr, "bob", true);
    appfixture::drainEvents();
    EXPECT_TRUE(m_built.empty());
}

TEST_F(PasswordRestorePageTest, WithoutItsFormNothingOpens)
{
    Vivor::main::CFormFactories::instance().passwordRestorePage = nullptr;
    open("bob", true);
    EXPECT_TRUE(m_built.empty());
    EXPECT_EQ(m_manager->vivorDialogs().count("restore-page"), 0u);
}

} // namespace
} // namespace passwordrestorepagetest
