#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/records/ChatMessageInfo.h"
#include "protocol/records/ConnectedPlayerInfo.h"

#include <gtest/gtest.h>

using namespace testsupport;
using Vivor::CChatMessageInfo;
using Vivor::CConnectedPlayerInfo;

namespace {

void fillChat(CChatMessageInfo& chat)
{
    chat.level = -2;
    chat.creationTime = "2018-01-09 10:11:12";
    chat.authorId = 4000000000u;
    chat.author = "Ann";
    chat.message = "hi <all> & \"you\"";
    chat.messageType = -1;
    chat.mColor = "#ff0000";
    chat.avatarId = 17;
}

TEST(ChatAndPlayerRecords, RoundTripAcrossVersionGates)
{
    sweepVersionGates(
        makeRecordSweep<CChatMessageInfo>("CChatMessageInfo", fillChat, {Vivor::kChatAvatarSinceVersion}));
    sweepVersionGates(makeRecordSweep<CConnectedPlayerInfo>(
        "CConnectedPlayerInfo",
        [](CConnectedPlayerInfo& p) {
            p.id = 5;
            p.nick = "nick";
            p.ip = "10.0.0.1";
        },
        {}));
}

TEST(ChatAndPlayerRecords, ChatWireFormAndGate)
{
    CChatMessageInfo chat;
    chat.messageType = -1;
    chat.avatarId = 2;
    EXPECT_EQ(hexText(recordBytes(chat, 283)),
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00 00 02 00 00 00");
    EXPECT_EQ(chat.serializedSize(282), 17u);

    CChatMessageInfo back;
    back.avatarId = 9;
    CWireInput input(recordBytes(chat, 282), 282);
    back.read(input.in());
    EXPECT_EQ(back.avatarId, 0u);
    EXPECT_EQ(back.messageType, -1);
}

TEST(ChatAndPlayerRecords, Dumps)
{
    CChatMessageInfo chat;
    EXPECT_EQ(chat.dump(412), "CChatMessageInfo( level=0, creationTime=, authorId=0, author=, messageType=1, "
                              "message=, m-color=, avatarId=0)");
    chat.messageType = static_cast<std::int8_t>(0xFF);
    chat.authorId = 4000000000u;
    chat.level = -3;
    EXPECT_EQ(chat.dump(100), "CChatMessageInfo( level=-3, creationTime=, authorId=4000000000, author=, "
                              "messageType=-1, message=, m-color=, avatarId=0)");

    CConnectedPlayerInfo player;
    player.id = 3000000000u;
    player.nick = "Bob";
    player.ip = "1.2.3.4";
    EXPECT_EQ(player.dump(412), "CConnectedPlayerInfo( id=3000000000, nick=Bob, ip=1.2.3.4 )");
    EXPECT_EQ(hexText(recordBytes(player, 412)), "00 5E D0 B2 03 00 42 6F 62 07 00 31 2E 32 2E 33 2E 34");
}

TEST(ChatAndPlayerRecords, EscapeMessage)
{
    CChatMessageInfo chat;
    chat.message = "a<b & 'c'\n\"d\">";
    chat.escapeMessage();
    EXPECT_EQ(chat.message, "a&lt;b &amp; 'c'&#10;&quot;d&quot;&gt;");
}

TEST(ChatAndPlayerRecords, ChatEqualityCoversEveryField)
{
    CChatMessageInfo base;
    fillChat(base);
    EXPECT_EQ(base, base);
    for (auto change : {+[](CChatMessageInfo& c) { c.avatarId = 0; }, +[](CChatMessageInfo& c) { c.level = 0; },
                        +[](CChatMessageInfo& c) { c.creationTime = ""; }, +[](CChatMessageInfo& c) { c.authorId = 0; },
                        +[](CChatMessageInfo& c) { c.author = ""; }, +[](CChatMessageInfo& c) { c.message = ""; },
                        +[](CChatMessageInfo& c) { c.messageType = 1; }, +[](CChatMessageInfo& c) { c.mColor = ""; }}) {
        CChatMessageInfo changed = base;
        change(changed);
        EXPECT_NE(base, changed);
    }
}

} // namespace
