/*
 * Runs the server program as a separate process and checks what can be seen only from outside:
 * exit status, standard error, and data that outlives a kill. ServerProcess forks and executes the
 * program with a chosen token key and keeps the read end of a pipe for its errors. A test then
 * either waits for the process to end and reads those errors, or polls until the port answers and
 * talks to it through the HTTP and WebSocket clients.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "tests/common/TempDir.h"
#include "tests/server/ServerFixture.h"

extern char** environ;

namespace qv::server::test {
namespace {

// Found through the running test's own path, so the working directory does not matter; the server
// program must lie in the same directory as the test program.
std::filesystem::path ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quorvex-server";
}

/// The server program as a process of its own, its standard error kept.
class ServerProcess {
public:
    // Everything that allocates is done before the fork, so the child only rearranges descriptors
    // and executes. A null key starts the server with no key variable at all, which differs from
    // an empty one.
    ServerProcess(const std::vector<std::string>& arguments, const char* key) {
        std::vector<std::string> env;
        // An inherited key is dropped first; otherwise the null case would still see it, and a
        // given key would stand in the environment twice.
        for (char** entry = environ; *entry; ++entry)
            if (!std::string_view(*entry).starts_with("QUORVEX_TOKEN_KEY=")) env.emplace_back(*entry);
        if (key) env.push_back(std::string("QUORVEX_TOKEN_KEY=") + key);
        std::vector<std::string> args = {ServerProgram().string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        // These pointers lead into the strings of args and env, so neither vector may change from
        // here until execve.
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        // execve finds the end of both lists by a null pointer.
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        int pipes[2];
        if (pipe(pipes) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            dup2(pipes[1], 2);
            close(pipes[0]);
            close(pipes[1]);
            execve(argv[0], argv.data(), envp.data());
            // Reached only when execve fails. _exit skips the exit handlers and stream buffers
            // copied from the test process.
            _exit(127);
        }
        // The parent must give up its write end, or Errors would never see the end of the stream.
        close(pipes[1]);
        errors = pipes[0];
    }

    ~ServerProcess() {
        if (pid > 0) Kill(SIGKILL);
        close(errors);
    }

    /// Waits until the port answers; false when the process ended first.
    bool Ready(uint16_t port) {
        for (int i = 0; i < 200; ++i) {
            int status = 0;
            // WNOHANG gives 0 while the process still runs. Once it has ended, this call has
            // reaped it, so pid is cleared to keep the destructor from signalling an id that is no
            // longer ours.
            if (waitpid(pid, &status, WNOHANG) == pid) return pid = 0, false;
            // HttpGet throws while nothing listens yet; that counts as not ready and leads to
            // another try.
            try {
                if (HttpGet(port, "/params").status == 200) return true;
            } catch (const std::exception&) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Given up after 200 pauses of 50 ms, so 10 seconds plus the time spent in requests.
        return false;
    }

    int Kill(int signal) {
        kill(pid, signal);
        return Wait();
    }

    // Blocks until the process ends and returns the raw status, to be read with WIFEXITED,
    // WEXITSTATUS or WIFSIGNALED. Clearing pid tells the destructor that nothing is left to kill.
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = 0;
        return status;
    }

    // Reads up to the end of the stream, which comes when the process has closed its standard
    // error, so call it after Wait. The text is consumed: a second call returns an empty string.
    std::string Errors() {
        std::string text;
        char chunk[512];
        for (ssize_t n; (n = read(errors, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(n));
        return text;
    }

private:
    pid_t pid = 0;
    int errors = -1;
};

TEST(ServerProcessTest, RefusesToStartWithOneClearLine) {
    TempDir dir;
    // No key, one of 5 characters and one of 17 are all refused; the key that works below has 16.
    for (const char* key : {static_cast<const char*>(nullptr), "short", "0123456789abcdef0"}) {
        ServerProcess bad({"--port", std::to_string(FreePort()), "--data-dir", dir.Path().string()}, key);
        const int status = bad.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
        const std::string errors = bad.Errors();
        // This also catches a program that could not be executed: its status 127 would pass the
        // check above, but it prints no line.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find("QUORVEX_TOKEN_KEY"), std::string::npos) << errors;
    }
    const uint16_t port = FreePort();
    ServerProcess first({"--port", std::to_string(port), "--data-dir", dir.Path().string()}, TokenKey);
    ASSERT_TRUE(first.Ready(port));
    // The second server gets a data directory of its own, so the port is the only thing the two
    // compete for.
    ServerProcess second({"--port", std::to_string(port), "--data-dir", (dir.Path() / "b").string()}, TokenKey);
    const int status = second.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    const std::string errors = second.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find(std::to_string(port)), std::string::npos) << errors;
}

// The parts of a profile that must be equal before and after a restart, gathered in one object so
// that a single comparison covers them.
Json Balances(WsClient& ws) {
    const Json profile = Ok(ws.Call("my_profile"));
    Json kept;
    for (const char* key : {"coin", "gem", "trophy", "best_trophy", "total_match", "total_won", "inventory", "level",
                            "daily_bonus", "skill_points", "selected_boosters"})
        kept[key] = profile[key];
    return kept;
}

TEST(ServerProcessTest, BalancesSurviveAKillAndARestart) {
    TempDir dir;
    const uint16_t port = FreePort();
    const std::vector<std::string> args = {"--port", std::to_string(port), "--data-dir", dir.Path().string()};
    Account account;
    Json before;
    {
        ServerProcess server(args, TokenKey);
        ASSERT_TRUE(server.Ready(port));
        const Json pre = HttpPost(port, "pre_register", {}).Parsed();
        // The plain and the enciphered field must come from the same 16 characters, so the token
        // is cut once, before both are built.
        const std::string token = pre["token"].get<std::string>().substr(0, 16);
        const Json registered = HttpPost(port, "register",
                                         {{"id", pre["uid"]},
                                          {"name", "Survivor"},
                                          {"token", token},
                                          {"enc_token", EncipheredToken(token)},
                                          {"device_id", "device-k"},
                                          {"idfa", ""},
                                          {"country", "TR"},
                                          {"locale", "tr_TR"}})
                                    .Parsed();
        // Login uses the uid and token from the register answer, not those of pre_register.
        account = {registered["data"]["uid"], registered["data"]["token"]};
        WsClient ws(port);
        Ok(ws.Call("login", {{"uid", account.uid}, {"token", account.token}}));
        const Json match = Ok(ws.Call("pre_match", {{"arena", 1}}));
        Ok(ws.Call("post_match", {{"mid", match["match"]["m"]["id"]},
                                  {"p1s", 4},
                                  {"p2s", 1},
                                  {"mis_progress", Json::array()},
                                  {"p1_used_boosters", Json::array()},
                                  {"p2_used_boosters", Json::array()}}));
        Ok(ws.Call("purchase", {{"product_id", "coin_1"},
                                {"store", ""},
                                {"receipt", ""},
                                {"txn_id", ""},
                                {"currency", ""},
                                {"cost", ""}}));
        Ok(ws.Call("purchase", {{"product_id", "gem_1"},
                                {"store", "android"},
                                {"receipt", "r-1"},
                                {"txn_id", "t"},
                                {"currency", "TRY"},
                                {"cost", "19,99"}}));
        Ok(ws.Call("claim_db"));
        Ok(ws.Call("claim_daily_gift"));
        // Taken after the last change and before the kill, so it holds what the server had already
        // confirmed to the client.
        before = Balances(ws);
        // SIGKILL cannot be caught, so the server gets no chance to save on the way out; what the
        // next process finds was written earlier.
        const int status = server.Kill(SIGKILL);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    ServerProcess again(args, TokenKey);
    ASSERT_TRUE(again.Ready(port));
    WsClient ws(port);
    Ok(ws.Call("login", {{"uid", account.uid}, {"token", account.token}}));
    EXPECT_EQ(Balances(ws), before);
    // Shows that the match, won 4 to 1, was counted, so the equality above does not merely compare
    // two untouched profiles.
    EXPECT_EQ(before["total_won"], 1);
    // The same receipt as before the kill: the record of used receipts has to survive too, not
    // just the gems it paid.
    EXPECT_EQ(ws.Call("purchase", {{"product_id", "gem_1"},
                                   {"store", "android"},
                                   {"receipt", "r-1"},
                                   {"txn_id", "t"},
                                   {"currency", "TRY"},
                                   {"cost", "19,99"}})["e"],
              "already_validated");
    EXPECT_EQ(ws.Call("claim_db")["e"], "already_claimed");
}

}  // namespace
}  // namespace qv::server::test
