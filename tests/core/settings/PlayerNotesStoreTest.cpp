#include "core/settings/PlayerNote.h"
#include "core/settings/PlayerNotesStore.h"

#include "base/errors/Exception.h"
#include "config/common/QtText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace Vivor::cc;
using Vivor::fromQString;
using qal::base::CStringUtf8;

namespace playernotesstoretest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

class NotesFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    CStringUtf8 writeFile(const char* text)
    {
        const QString path = m_folder.filePath(QStringLiteral("PlayerNotes.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        return fromQString(path);
    }

    QTemporaryDir m_folder;
};

TEST(PlayerNoteTest, OptionNameAndValueOfANote)
{
    const CPlayerNote note(42, "Ann & Bob", "raises \"light\" <always>", "2026-12-17 10:20:30");
    EXPECT_EQ(str(note.noteKey()), "player_note_42");
    EXPECT_EQ(str(note.toXml()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<player-note id=\"42\" nick=\"Ann &amp; Bob\" note=\"raises &quot;light&quot; &lt;always&gt;\" "
              "modified=\"2026-12-17 10:20:30\"/>");

    CPlayerNote back;
    back.fromXml(note.toXml());
    EXPECT_EQ(back.playerId(), 42u);
    EXPECT_EQ(str(back.nick()), "Ann & Bob");
    EXPECT_EQ(str(back.note()), "raises \"light\" <always>");
    EXPECT_EQ(str(back.modified()), "2026-12-17 10:20:30");
    EXPECT_FALSE(back.isChanged());
}

TEST(PlayerNoteTest, PlayerIdOfAnOptionName)
{
    const struct
    {
        const char* name;
        std::uint32_t id;
    } rows[] = {
        {"player_note_42", 42},
        {"player_note_4294967295", 4294967295u},
        {"player_note_4294967296", 0}, // beyond 32 bits
        {"player_note_", 0},
        {"player_note_-1", 0},
        {"player_note_ 7", 0},
        {"player_note_7x", 0},
        {"player_avatar_backlight_42", 0},
        {"Player_note_42", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CPlayerNote::playerIdFromNoteKey(row.name), row.id) << row.name;
}

TEST(PlayerNoteTest, ReadingOptionValues)
{
    CPlayerNote empty(5, "n", "text", "2026-01-01 00:00:00");
    empty.fromXml("");
    EXPECT_EQ(empty.playerId(), 0u);
    EXPECT_TRUE(empty.nick().empty());
    EXPECT_TRUE(empty.note().empty());
    EXPECT_TRUE(empty.modified().empty());

    CPlayerNote noDate;
    noDate.fromXml("<player-note id=\"7\" nick=\"x\" note=\"y\"/>");
    EXPECT_EQ(noDate.playerId(), 7u);
    EXPECT_TRUE(noDate.modified().empty());

    // Values that are no note throw, and the note stays as it was.
    const struct
    {
        const char* value;
        bool conversion;
    } bad[] = {
        {"<player-note id=\"7\" nick=\"x\" note=\"y\"", false},
        {"not xml at all", false},
        {"<player-note nick=\"x\" note=\"y\"/>", false},
        {"<player-note id=\"7\" note=\"y\"/>", false},
        {"<player-note id=\"7\" nick=\"x\"/>", false},
        {"<player-note id=\"seven\" nick=\"x\" note=\"y\"/>", true},
        {"<player-note id=\"-7\" nick=\"x\" note=\"y\"/>", true},
    };
    for (const auto& row : bad) {
        CPlayerNote note(3, "kept", "kept note", "2026-01-01 00:00:00");
        if (row.conversion)
            EXPECT_THROW(note.fromXml(row.value), qal::base::EConversionException) << row.value;
        else
            EXPECT_THROW(note.fromXml(row.value), qal::base::xml::EXmlException) << row.value;
        EXPECT_EQ(note.playerId(), 3u) << row.value;
        EXPECT_EQ(str(note.note()), "kept note") << row.value;
        EXPECT_EQ(str(note.modified()), "2026-01-01 00:00:00") << row.value;
    }
}

TEST(PlayerNoteTest, ChangesAndPendingSaves)
{
    CPlayerNote note(1, "n", "same");
    note.setNote("same");
    note.setModified("");
    EXPECT_FALSE(note.isChanged());
    note.setModified("2026-12-17 00:00:00");
    EXPECT_TRUE(note.isChanged());
    note.clearChanged();
    note.setNote("other");
    EXPECT_TRUE(note.isChanged());

    EXPECT_EQ(note.removePendingSave(), 0);
    EXPECT_EQ(note.addPendingSave(), 1);
    EXPECT_EQ(note.addPendingSave(), 2);
    EXPECT_EQ(note.removePendingSave(), 1);
    EXPECT_EQ(note.removePendingSave(), 0);
    EXPECT_EQ(note.removePendingSave(), 0);
}

TEST(PlayerNotesStoreTest, NotesByPlayer)
{
    CPlayerNotesStore store;
    EXPECT_TRUE(store.isEmpty());
    store.insertOrReplace(nullptr);
    EXPECT_TRUE(store.isEmpty());
    store.insertOrReplace(std::make_unique<CPlayerNote>(4, "a", "first"));
    store.insertOrReplace(std::make_unique<CPlayerNote>(4, "a", "second"));
    store.insertOrReplace(std::make_unique<CPlayerNote>(9, "b", "other"));
    ASSERT_NE(store.find(4), nullptr);
    EXPECT_EQ(str(store.find(4)->note()), "second");
    EXPECT_EQ(store.listNotes().size(), 2u);
    EXPECT_FALSE(store.hasChangedNotes());
    store.find(9)->setNote("changed");
    EXPECT_TRUE(store.hasChangedNotes());
    EXPECT_TRUE(store.remove(9));
    EXPECT_FALSE(store.remove(9));
    EXPECT_EQ(store.find(9), nullptr);
    EXPECT_FALSE(store.hasChangedNotes());
}

TEST(PlayerNotesStoreTest, AnotherOwnerEmptiesAStoreWithoutFile)
{
    CPlayerNotesStore store;
    store.insertOrReplace(std::make_unique<CPlayerNote>(4, "a", "note"));
    store.setOwner(0);
    EXPECT_FALSE(store.isEmpty());
    store.setOwner(100);
    EXPECT_EQ(store.getOwner(), 100u);
    EXPECT_TRUE(store.isEmpty());
    store.insertOrReplace(std::make_unique<CPlayerNote>(4, "a", "note"));
    store.setOwner(100);
    EXPECT_FALSE(store.isEmpty());
}

TEST_F(NotesFileTest, LegacyFileIsReadKeptAcrossOwnersAndDeleted)
{
    const CStringUtf8 path = writeFile("<?xml version=\"1.0\"?>\n"
                                       "<notes>\n"
                                       "  <note id=\"42\" nick=\"A&amp;B\" note=\"tight\" modified=\"2020-01-02 03:04:05\"/>\n"
                                       "  <other id=\"7\" nick=\"c\" note=\"old\"/>\n"
                                       "  <note id=\"7\" nick=\"c\" note=\"new\"/>\n"
                                       "</notes>\n");
    CPlayerNotesStore store;
    store.insertOrReplace(std::make_unique<CPlayerNote>(1, "gone", "before load"));
    store.loadFromFile(path);
    EXPECT_TRUE(store.hasFile());
    EXPECT_EQ(store.find(1), nullptr);
    ASSERT_NE(store.find(42), nullptr);
    EXPECT_EQ(str(store.find(42)->nick()), "A&B");
    EXPECT_EQ(str(store.find(42)->modified()), "2020-01-02 03:04:05");
    ASSERT_NE(store.find(7), nullptr);
    EXPECT_EQ(str(store.find(7)->note()), "new");
    EXPECT_TRUE(store.find(7)->modified().empty());
    EXPECT_EQ(str(CPlayerNote::noteKey(42)), "player_note_42");

    store.setOwner(555);
    EXPECT_EQ(store.listNotes().size(), 2u);

    store.deleteFile();
    EXPECT_FALSE(store.hasFile());
    EXPECT_FALSE(QFile::exists(Vivor::toQString(path)));
    EXPECT_EQ(store.listNotes().size(), 2u);
}

TEST_F(NotesFileTest, DamagedOrMissingFileIsReportedAndLeavesTheStoreEmpty)
{
    const struct
    {
        const char* name;
        const char* text; // null: no file at all
    } rows[] = {
        {"cut off", "<notes><note id=\"1\" nick=\"a\" note=\"b\"/>"},
        {"no root", "<?xml version=\"1.0\"?>\n"},
        {"note without nick", "<notes><note id=\"1\" note=\"b\"/></notes>"},
        {"id not a number", "<notes><note id=\"x1\" nick=\"a\" note=\"b\"/></notes>"},
        {"missing", nullptr},
    };
    for (const auto& row : rows) {
        const CStringUtf8 path = row.text ? writeFile(row.text)
                                          : fromQString(m_folder.filePath(QStringLiteral("Missing.xml")));
        CPlayerNotesStore store;
        store.insertOrReplace(std::make_unique<CPlayerNote>(3, "x", "y"));
        EXPECT_THROW(store.loadFromFile(path), qal::base::EException) << row.name;
        EXPECT_TRUE(store.isEmpty()) << row.name;
        EXPECT_FALSE(store.hasFile()) << row.name;
        if (row.text) {
            EXPECT_TRUE(QFile::exists(Vivor::toQString(path))) << row.name;
        }
    }
}

TEST_F(NotesFileTest, DeletingAFileThatIsGoneForgetsIt)
{
    const CStringUtf8 path = writeFile("<notes/>");
    CPlayerNotesStore store;
    store.loadFromFile(path);
    EXPECT_TRUE(store.hasFile());
    EXPECT_TRUE(store.isEmpty());
    ASSERT_TRUE(QFile::remove(Vivor::toQString(path)));
    store.deleteFile();
    EXPECT_FALSE(store.hasFile());
}

} // namespace
} // namespace playernotesstoretest
