// The lobby's custom text messages, the password kept after a password change
// and the player's security permissions, through the data model's handlers.

#include "LobbyHandlersFixture.h"

#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/stores/LobbyStore.h"
#include "support/ModelTestAccess.h"

#include <functional>

namespace lobbyhandlerstest {
namespace {

using TU32ListSerializer = Vivor::CListSpecificSerializer<unsigned int>;

std::shared_ptr<CMessage> customText(std::int32_t kind, const char* payload, std::uint32_t confirmationId)
{
    auto message = makeMessage(292);
    setField<int>(*message, "type", kind);
    setField<CStringUtf8>(*message, "message", payload);
    setField<unsigned int>(*message, "confirmationId", confirmationId);
    setField<bool>(*message, "confirmationRequired", confirmationId != 0);
    return message;
}

struct CShownCase
{
    const char* name;
    std::int32_t kind;
    const char* payload;
    std::uint32_t confirmationId;
    const char* objectId;
    const char* tournamentId;
    std::int32_t intParam;
    const char* tag;
};

const CShownCase kShownCases[] = {
    {"LobbyWithTimeout", 1911,
     "<text objectId=\"7\" timeout=\"20\" lobby=\"true\">Play<link type=\"tournament\" id=\"42\">now</link>!</text>", 5,
     "7", "0", 65556, "Play <a href=\"vivor://tournament/42/0/0\">now</a> !"},
    {"NeitherFlagShowsInBoth", 1911, "<text tournamentId=\"9\">Hello</text>", 0, "0", "9", 0x30000, "Hello"},
    {"LobbyNotTrueAddsNothing", 1911, "<text lobby=\"yes\" timeout=\"3\">Hi</text>", 0, "0", "0", 0x30003, "Hi"},
    {"TableOnly", 1911, "<text table=\"true\">Hi</text>", 0, "0", "0", 0x20000, "Hi"},
    {"TablesKindTimeoutCut", 1912, "<text timeout=\"70000\">Hi</text>", 0, "0", "0", 0x60000 + 4464, "Hi"},
    {"TableLinkWithoutIds", 1911, "<text>Go <link type=\"table\">there</link></text>", 0, "0", "0", 0x30000,
     "Go <a href=\"vivor://table/0/0/0\">there</a>"},
    {"WrappedTextElement", 1911, "<note><text objectId=\"3\">Wrapped</text></note>", 0, "3", "0", 0x30000,
     "Wrapped"},
    {"ConfirmationIdAllBits", 1912, "<text>Confirm</text>", 0xFFFFFFFFu, "0", "0", 0x60000, "Confirm"},
};

class LobbyCustomTextHandlerTest : public LobbyHandlersFixture, public ::testing::WithParamInterface<CShownCase>
{
};

TEST_P(LobbyCustomTextHandlerTest, PostsTheMessageForThePanel)
{
    const CShownCase& c = GetParam();
    deliver(customText(c.kind, c.payload, c.confirmationId));

    const TNotifications posted = take();
    ASSERT_EQ(types(posted), std::vector<int>{71});
    const CNotification& notification = *posted[0];
    EXPECT_EQ(notification.getParam("objectId"), c.objectId);
    EXPECT_EQ(notification.getParam("tournamentId"), c.tournamentId);
    EXPECT_EQ(notification.getUIntParam("confirmationId"), c.confirmationId);
    EXPECT_EQ(notification.getIntParam("intParam"), c.intParam);
    EXPECT_EQ(notification.getParam("tag"), c.tag);
    EXPECT_TRUE(handlerErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Shown, LobbyCustomTextHandlerTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CRejectedCase
{
    const char* name;
    std::int32_t kind;
    const char* payload;
    const char* error;
};

const CRejectedCase kRejectedCases[] = {
    {"UnsupportedKind", 1913, "<text>Hi</text>", "LobbyCustomText message of unsupported type received: 1913"},
    {"NegativeKind", -5, "<text>Hi</text>", "LobbyCustomText message of unsupported type received: -5"},
    {"PlainTextPayload", 1911, "just words", "Error parsing XML of LobbyCustomText message: "},
    {"LinkWithoutType", 1911, "<text>a <link id=\"1\">b</link></text>",
     "Error parsing XML of LobbyCustomText message: "},
    {"BrokenXml", 1912, "<text>unclosed", "Error parsing XML of LobbyCustomText message: "},
};

class LobbyCustomTextHandlerRejectTest : public LobbyHandlersFixture, public ::testing::WithParamInterface<CRejectedCase>
{
};

TEST_P(LobbyCustomTextHandlerRejectTest, LogsOneErrorAndPostsNothing)
{
    const CRejectedCase& c = GetParam();
    deliver(customText(c.kind, c.payload, 8));

    EXPECT_TRUE(take().empty());
    const std::vector<std::string> errors = handlerErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Rejected, LobbyCustomTextHandlerRejectTest, ::testing::ValuesIn(kRejectedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyHandlersFixture, CustomTextServerMarkupIsNotPassedOnAsMarkup)
{
    // A server text with an entity and a quote must not reach the panel as
    // markup of its own; the anchor built by the client stays markup.
    deliver(customText(1911, "<text>a &lt;b&gt; &amp; \"q\" <link type=\"club\" id=\"4\">x</link></text>", 0));

    const TNotifications posted = take();
    ASSERT_EQ(types(posted), std::vector<int>{71});
    const CStringUtf8& tag = posted[0]->getParam("tag");
    const std::string text(tag.c_str());
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
    EXPECT_NE(text.find("&lt;b&gt;"), std::string::npos) << text;
    EXPECT_NE(text.find("<a href=\"vivor://club/4/0/0\">x</a>"), std::string::npos) << text;
}

// ---- ChangePassword

class ChangePasswordTest : public LobbyHandlersFixture
{
protected:
    // A ChangePassword sent by a form (it waits in the queue without a
    // connection, registered with the dispatcher).
    std::shared_ptr<CMessage> sendChange(const char* newPassword)
    {
        testsupport::CModelTestAccess::stores(*m_model).lobby().setPassword("old-secret");
        auto request = makeMessage(39);
        setField<CStringUtf8>(*request, "oldPassword", "old-secret");
        setField<CStringUtf8>(*request, "newPassword", newPassword);
        m_model->sendRequest(request, &m_form);
        take(true);
        return request;
    }

    static std::shared_ptr<CMessage> result(std::uint32_t srcMsgId, int code)
    {
        auto message = makeMessage(1);
        setField<unsigned int>(*message, "srcMsgId", srcMsgId);
        setField<int>(*message, "resultCode", code);
        return message;
    }

    int m_form = 0;
};

TEST_F(ChangePasswordTest, AcceptedChangeReplacesTheStoredPassword)
{
    const auto request = sendChange("new-secret");
    deliver(result(request->messageId(), 0));

    EXPECT_EQ(m_model->lobbyStore().loginPassword(), "new-secret");
    // The form hears the outcome as its response; the handler posts nothing else.
    const TNotifications posted = take(true);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted[0]->type(), Vivor::cdm::ntResponse);
    EXPECT_EQ(posted[0]->requester(), &m_form);
    for (const auto& notification : posted)
        EXPECT_TRUE(notification->type() == Vivor::cdm::ntResponse || notification->type() == Vivor::cdm::ntEndRequest)
            << notification->type();
}

TEST_F(ChangePasswordTest, OtherOutcomesKeepTheStoredPassword)
{
    struct CCase
    {
        const char* name;
        std::function<std::shared_ptr<CMessage>(std::uint32_t)> reply;
    };
    const CCase cases[] = {
        {"refused", [](std::uint32_t id) { return result(id, 4); }},
        {"timed out", [](std::uint32_t id) {
             return Vivor::cdm::makeClientFailureResult(id, Vivor::cdm::kRequestTimeoutTextKey);
         }},
        {"answered by another message type", [](std::uint32_t id) {
             auto countries = makeMessage(475);
             setField<unsigned int>(*countries, "srcMsgId", id);
             setField<long long>(*countries, "version", 0);
             return countries;
         }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = sendChange("new-secret");
        deliver(c.reply(request->messageId()));
        EXPECT_EQ(m_model->lobbyStore().loginPassword(), "old-secret");
        EXPECT_FALSE(m_model->isRequestPending(39));
        take(true);
    }
}

// ---- PlayerSecurityPermissions

TEST_F(LobbyHandlersFixture, PermissionsAreReplacedWholeAndAnnounced)
{
    auto first = makeMessage(715);
    addValues<unsigned int, TU32ListSerializer>(*first, "permissions", {91, 5});
    deliver(first);
    EXPECT_EQ(types(take()), std::vector<int>{109});
    EXPECT_TRUE(m_model->myPlayer().hasAccountPermission(91));
    EXPECT_TRUE(m_model->myPlayer().hasAccountPermission(5));

    auto second = makeMessage(715);
    addValues<unsigned int, TU32ListSerializer>(*second, "permissions", {7});
    deliver(second);
    EXPECT_EQ(types(take()), std::vector<int>{109});
    EXPECT_FALSE(m_model->myPlayer().hasAccountPermission(91));
    EXPECT_FALSE(m_model->myPlayer().hasAccountPermission(5));
    EXPECT_TRUE(m_model->myPlayer().hasAccountPermission(7));

    deliver(makeMessage(715));
    EXPECT_EQ(types(take()), std::vector<int>{109});
    EXPECT_FALSE(m_model->myPlayer().hasAccountPermission(7));
}

} // namespace
} // namespace lobbyhandlerstest
