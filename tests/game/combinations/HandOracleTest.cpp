// Hold'em and omaha high hands ranked by the evaluator and by an independent
// one (the npm package pokersolver, run by node through tests/oracle/
// rankHands.js): over many random deals, every pair of hands must be ordered
// alike. node and the package are installed by scripts/install-deps.sh; when
// either is missing the test fails.

#include "game/combinations/CombinationEvaluator.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using Vivor::CCombination;
using Vivor::CCombinationEvaluator;
using Vivor::CGameParameters;

namespace {

constexpr std::chrono::seconds kOracleTimeLimit{120};

std::string repositoryRoot()
{
    return std::filesystem::path(CLIENT_TESTS_DIR).parent_path().string();
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CTempFolder
{
public:
    CTempFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/hand-oracle-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) != nullptr)
            m_path = buffer.data();
    }
    ~CTempFolder()
    {
        if (m_path.empty())
            return;
        for (const char* name : {"/hands.txt", "/ranks.txt", "/node.log"})
            std::remove((m_path + name).c_str());
        rmdir(m_path.c_str());
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Runs node on the ranking script; an empty text on success, else what failed.
std::string runOracle(const std::string& input, const std::string& output, const std::string& log)
{
    const std::string script = repositoryRoot() + "/tests/oracle/rankHands.js";
    std::vector<std::string> arguments = {"node", script, input, output};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return "cannot start node (" + std::string(std::strerror(spawned)) + "): run scripts/install-deps.sh";

    const auto deadline = std::chrono::steady_clock::now() + kOracleTimeLimit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return "waiting for node failed";
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return "node took longer than the time limit";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "node failed (status " + std::to_string(status) + "): " + readFile(log);
    return std::string();
}

std::string oracleCard(int card)
{
    static const char kValues[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    return std::string{kValues[card >> 2], kSuits[card & 3]};
}

struct SHand
{
    char game;
    std::vector<int> hole;
    std::vector<int> board;
    CCombination best;

    std::string line() const
    {
        std::string text(1, game);
        for (int card : hole)
            text += " " + oracleCard(card);
        for (int card : board)
            text += " " + oracleCard(card);
        return text;
    }
};

// Random deals of four players sharing a board, so that many hands are
// decided by kickers and by the board alone.
void deal(std::vector<SHand>& hands, char game, int holeCards, int deals, std::mt19937& random)
{
    const CGameParameters rules(game == 'H' ? 'H' : 'O');
    const auto shared = Vivor::CCombinationRules::share(rules);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int d = 0; d < deals; ++d) {
        std::shuffle(deck.begin(), deck.end(), random);
        const std::vector<int> board(deck.begin(), deck.begin() + 5);
        for (int player = 0; player < 4; ++player) {
            const auto first = deck.begin() + 5 + player * holeCards;
            SHand hand{game, std::vector<int>(first, first + holeCards), board, CCombination()};
            CCombinationEvaluator evaluator(shared, hand.hole, hand.board, rules.cardsFromHandInCombination(),
                                            rules.cardsFromTableInCombination());
            hand.best = evaluator.bestHigh();
            hands.push_back(hand);
        }
    }
}

std::vector<int> denseRanks(const std::vector<SHand>& hands)
{
    std::vector<std::size_t> order(hands.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return hands[a].best.compare(hands[b].best) < 0; });
    std::vector<int> ranks(hands.size());
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && hands[order[i]].best.compare(hands[order[i - 1]].best) != 0)
            ++rank;
        ranks[order[i]] = rank;
    }
    return ranks;
}

void expectSameOrder(const std::vector<SHand>& hands, const std::string& folder)
{
    const std::string input = folder + "/hands.txt";
    const std::string output = folder + "/ranks.txt";
    {
        std::ofstream out(input);
        for (const SHand& hand : hands)
            out << hand.line() << '\n';
    }
    const std::string failure = runOracle(input, output, folder + "/node.log");
    ASSERT_TRUE(failure.empty()) << failure;

    std::vector<int> oracle;
    std::ifstream in(output);
    for (int rank = 0; in >> rank;)
        oracle.push_back(rank);
    ASSERT_EQ(oracle.size(), hands.size());

    // Equal dense ranks mean every pair of hands is ordered alike.
    const std::vector<int> ours = denseRanks(hands);
    if (ours == oracle)
        return;
    for (std::size_t a = 0; a < hands.size(); ++a) {
        for (std::size_t b = a + 1; b < hands.size(); ++b) {
            const int ourOrder = (ours[a] > ours[b]) - (ours[a] < ours[b]);
            const int oracleOrder = (oracle[a] > oracle[b]) - (oracle[a] < oracle[b]);
            ASSERT_EQ(ourOrder, oracleOrder) << hands[a].line() << " (" << hands[a].best.historyText().c_str()
                                             << ") against " << hands[b].line() << " ("
                                             << hands[b].best.historyText().c_str() << ")";
        }
    }
}

TEST(HandOracle, HoldemAndOmahaRankLikeAnIndependentEvaluator)
{
    CTempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    std::mt19937 random(412);
    std::vector<SHand> holdem;
    deal(holdem, 'H', 2, 750, random);
    expectSameOrder(holdem, folder.path());
    std::vector<SHand> omaha;
    deal(omaha, 'O', 4, 300, random);
    expectSameOrder(omaha, folder.path());
}

} // namespace
