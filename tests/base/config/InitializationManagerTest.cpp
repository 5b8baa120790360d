#include "base/config/Initializable.h"
#include "base/config/InitializationManager.h"
#include "base/errors/Exception.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qal::base::CStringUtf8;
using qal::base::config::CInitializationManager;
using qal::base::config::EConfigException;
using qal::base::config::IInitializable;
using qal::test::CLogCapture;

// Records every call, in order, into a journal shared by all initialisers of a test.
class CJournalInit : public IInitializable
{
public:
    CJournalInit(const char* name, std::vector<std::string>& journal, int* destroyed = nullptr)
        : IInitializable(name), m_journal(journal), m_destroyed(destroyed)
    {
    }
    ~CJournalInit() override
    {
        if (m_destroyed != nullptr)
            ++*m_destroyed;
    }

    void initialize() override
    {
        m_journal.push_back("init " + std::string(name().c_str()));
        if (failInit)
            throw qal::base::ELogicError("no device");
    }
    void shutdown() override
    {
        m_journal.push_back("down " + std::string(name().c_str()));
        if (failShutdown)
            throw 7;
    }

    bool failInit = false;
    bool failShutdown = false;

private:
    std::vector<std::string>& m_journal;
    int* m_destroyed;
};

class InitializationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }

    std::vector<std::string> journal;
};

template <typename F>
std::string configErrorOf(F&& f)
{
    try {
        f();
    } catch (const EConfigException& e) {
        return e.what();
    }
    return "no EConfigException";
}

TEST_F(InitializationManagerTest, StartsInOrderAndStopsInReverseWithEveryStepLogged)
{
    CJournalInit a("A", journal), b("B", journal), c("C", journal);
    CInitializationManager manager;
    manager.add(&a, false);
    manager.add(&b, false);
    manager.add(&c, false);

    manager.initializeAll();
    EXPECT_TRUE(manager.isInitialized());
    manager.shutdownAll();
    EXPECT_TRUE(manager.isShutDown());

    EXPECT_EQ(journal, (std::vector<std::string>{"init A", "init B", "init C", "down C", "down B", "down A"}));
    EXPECT_EQ(CLogCapture::messages("Qal.Config"),
              (std::vector<std::string>{
                  "Initialization of libraries started", "Initializing: A", "Initialized: A", "Initializing: B",
                  "Initialized: B", "Initializing: C", "Initialized: C", "All libraries have been initialized",
                  "Shuting down of libraries started", "Shuting down: C", "Shut down: C", "Shuting down: B",
                  "Shut down: B", "Shuting down: A", "Shut down: A", "All libraries have been shut down"}));
}

TEST_F(InitializationManagerTest, RefusesCallsOutOfOrder)
{
    CJournalInit a("A", journal);
    CInitializationManager manager;
    manager.add(&a, false);

    EXPECT_EQ(configErrorOf([&] { manager.shutdownAll(); }), "Subsystem cannot be shuted down (not initialized)");
    manager.initializeAll();
    EXPECT_EQ(configErrorOf([&] { manager.initializeAll(); }),
              "Subsystem cannot be initialized (already initialized or shuted down)");
    manager.shutdownAll();
    manager.shutdownAll(); // a second shut-down does nothing
    EXPECT_EQ(configErrorOf([&] { manager.initializeAll(); }),
              "Subsystem cannot be initialized (already initialized or shuted down)");
    EXPECT_EQ(journal, (std::vector<std::string>{"init A", "down A"}));
}

TEST_F(InitializationManagerTest, FailingInitialiserStopsStartUpAndLeavesManagerUnusable)
{
    CJournalInit a("A", journal), b("B", journal), c("C", journal);
    b.failInit = true;
    CInitializationManager manager;
    manager.add(&a, false);
    manager.add(&b, false);
    manager.add(&c, false);

    EXPECT_THROW(manager.initializeAll(), qal::base::ELogicError);
    EXPECT_EQ(journal, (std::vector<std::string>{"init A", "init B"}));
    EXPECT_FALSE(manager.isInitialized());

    const auto records = CLogCapture::records("Qal.Config");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().level, "FATAL");
    EXPECT_EQ(records.back().message,
              "Failed initialization of B Exception N3qal4base11ELogicErrorE caught. Message: no device");

    EXPECT_EQ(configErrorOf([&] { manager.shutdownAll(); }), "Subsystem cannot be shuted down (not initialized)");
    EXPECT_EQ(configErrorOf([&] { manager.initializeAll(); }),
              "Subsystem cannot be initialized (already initialized or shuted down)");
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(InitializationManagerTest, FailingShutdownIsLoggedAndTheOthersStillStop)
{
    CJournalInit a("A", journal), b("B", journal), c("C", journal);
    b.failShutdown = true;
    CInitializationManager manager;
    manager.add(&a, false);
    manager.add(&b, false);
    manager.add(&c, false);
    manager.initializeAll();
    CLogCapture::clear();

    manager.shutdownAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"init A", "init B", "init C", "down C", "down B", "down A"}));
    EXPECT_TRUE(manager.isShutDown());

    const auto records = CLogCapture::records("Qal.Config");
    std::vector<std::string> errors;
    for (const auto& record : records) {
        if (record.level == "ERROR")
            errors.push_back(record.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Failed shut down of B Unknown exception caught."}));
    EXPECT_EQ(records.back().message, "All libraries have been shut down");
}

TEST_F(InitializationManagerTest, NullEntriesAreSkipped)
{
    CJournalInit a("A", journal);
    CInitializationManager manager;
    manager.add(nullptr, false);
    manager.add(&a, false);
    manager.add(nullptr, true);
    manager.initializeAll();
    manager.shutdownAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"init A", "down A"}));
}

TEST_F(InitializationManagerTest, OwnedInitialisersAreDeletedOnceAndBorrowedOnesNever)
{
    int destroyed = 0;
    CJournalInit borrowed("Borrowed", journal, &destroyed);
    {
        CInitializationManager manager;
        manager.add(new CJournalInit("Owned1", journal, &destroyed), true);
        manager.add(&borrowed, false);
        manager.initializeAll();
        manager.shutdownAll();
        EXPECT_EQ(destroyed, 1); // deleted by the shut-down
    }
    EXPECT_EQ(destroyed, 1); // not again by the destructor

    {
        CInitializationManager manager;
        manager.add(new CJournalInit("Owned2", journal, &destroyed), true);
    }
    EXPECT_EQ(destroyed, 2); // never started: deleted by the destructor
}

} // namespace
