// Measures the game beside another one, on the same display and the same software GL, and prints one table: how long
// a returning player waits for the battle page, what idling costs on it and in a match, what memory it holds, and
// what the tour's screens cost to draw.
//
//   quorvex-measure [--port P] [--starts N] [--matches N] [--tour TOUR_JSON] [--peer PROGRAM] [--work DIR]
//
// DISPLAY names the display, which the game's window and the peer's share; LP_NUM_THREADS is handed on.
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/UserDataManager.h"
#include "server/Server.h"
#include "tests/common/TempDir.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuWay.h"
#include "tools/bench/measure/Process.h"

namespace {

using namespace qv;
using namespace qv::measure;
using namespace std::chrono_literals;

constexpr Vec2 WindowSize{540, 960};
constexpr auto Settle = 4s;
constexpr auto Sample = 10s;

struct Settings {
    int port = 17800;
    int starts = 3;
    int matches = 50;
    std::optional<std::filesystem::path> tour;
    std::filesystem::path peer = "/usr/games/teeworlds";
    /// Where the players, the logs and the peer's home go; a fresh directory, removed at the end, unless given.
    std::optional<std::filesystem::path> work;
};

struct Figures {
    std::vector<double> startSeconds;
    double battleCpu = 0, matchCpu = 0, battleRss = 0, matchRss = 0;
    double firstMatchRss = 0, lastMatchRss = 0;
    int matchesPlayed = 0;
    double peerCpu = 0, peerRss = 0;
    std::string worstScreen;
    double worstRatio = 0;
    int mostDrawCalls = 0;
    std::string mostDrawsScreen;
};

std::string LoopbackThreads() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return fmt::format("LP_NUM_THREADS={}", threads ? threads : "2");
}

std::filesystem::path ProgramDir() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

/// A player who has named themself and been through the tutorial, copied out of a game run by hand against the
/// stand-in server: the device's files and the server's. Gives the battle button's place in the window.
std::optional<Vec2> MakeReturningPlayer(const std::filesystem::path& client, const std::filesystem::path& server) {
    GameHarness game({.window = WindowSize, .startMs = Clock::UnixMs()});
    if (!menuway::EnterAsPlayer(game, "Returning")) return std::nullopt;
    // Today's bonus taken, the next start of the day comes straight to the battle page.
    if (game.Until([&] { return game.CanReach("DailyBonusPopup/ClaimBtn"); }, 5)) game.Tap("DailyBonusPopup/ClaimBtn");
    if (!menuway::ReadyForManyMatches(game)) return std::nullopt;
    // Nor does an offer greet them: the battle page is what is measured.
    const std::string uid = *UserDataManager::Instance()->LoginCredentials()->UId;
    auto player = game.Server().GetGame().GetPlayer(uid);
    if (!player) return std::nullopt;
    player->campaigns.clear();
    game.Server().GetGame().PutPlayer(*player);
    const Vec2 point = game.Ui().Reach("BattlePage/BattleActive");
    game.CutConnection();
    std::filesystem::copy(game.ClientDir(), client, std::filesystem::copy_options::recursive);
    std::filesystem::copy(game.ServerDir(), server, std::filesystem::copy_options::recursive);
    // The screen is 1080 points wide with y up; the window shows it at its own size with y down.
    const float scale = WindowSize.x / 1080;
    return Vec2{point.x * scale, WindowSize.y - point.y * scale};
}

std::vector<std::string> GameCommand(const Settings& settings, const std::filesystem::path& client) {
    return {(ProgramDir() / "quorvex").string(),
            "--host",
            "127.0.0.1",
            "--port",
            std::to_string(settings.port),
            "--data-dir",
            client.string(),
            "--window",
            fmt::format("{}x{}", WindowSize.x, WindowSize.y)};
}

std::vector<std::string> GameEnvironment() {
    return {std::string("QUORVEX_TOKEN_KEY=") + GameHarness::TokenKey, "QUORVEX_LOG=debug", LoopbackThreads(),
            "ALSOFT_DRIVERS=null", "SDL_VIDEODRIVER=x11"};
}

/// Says why a step failed, with the last lines the program wrote.
bool Fail(std::string_view what, const Child& child) {
    fmt::print(stderr, "{}; the last lines of its output:\n", what);
    std::ifstream file(child.Log());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
        fmt::print(stderr, "  {}\n", lines[i].substr(0, 200));
    return false;
}

bool Click(pid_t pid, Vec2 point) {
    const std::string command = fmt::format(
        "w=$(xdotool search --sync --onlyvisible --pid {} | head -1) && xdotool mousemove --window \"$w\" "
        "{} {} click 1",
        pid, int(point.x), int(point.y));
    return std::system(command.c_str()) == 0;
}

/// Starts the game `starts` times against the server, timing each from exec to the battle page's first frame; the
/// last stays for the idle figures, on the battle page and then in a match.
bool MeasureGame(const Settings& settings, const std::filesystem::path& work, Vec2 battleButton, Figures& figures) {
    const std::filesystem::path client = work / "client";
    for (int start = 1; start <= settings.starts; ++start) {
        const auto began = std::chrono::steady_clock::now();
        Child game(GameCommand(settings, client), GameEnvironment(), work / fmt::format("game-{}.log", start));
        if (!game.WaitFor("The first frame of MainScene is up", 30s)) return Fail("the battle page never came", game);
        figures.startSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        if (start < settings.starts) continue;
        std::this_thread::sleep_for(Settle);
        figures.battleRss = RssMiB(game.Pid());
        figures.battleCpu = CpuPercent(game.Pid(), Sample);
        // The server answers with the match, the match page is built, and a count-down comes before the play.
        if (!Click(game.Pid(), battleButton) || !game.WaitFor("{\"d\":{\"match\":", 30s))
            return Fail("no match began", game);
        std::this_thread::sleep_for(2 * Settle);
        figures.matchRss = RssMiB(game.Pid());
        figures.matchCpu = CpuPercent(game.Pid(), Sample);
    }
    return true;
}

void MeasurePeer(const Settings& settings, const std::filesystem::path& work, Figures& figures) {
    const std::filesystem::path home = work / "peer";
    std::filesystem::create_directories(home);
    Child peer({settings.peer.string(), fmt::format("gfx_screen_width {};gfx_screen_height {};gfx_fullscreen 0;"
                                                    "gfx_borderless 0;snd_enable 0",
                                                    WindowSize.x, WindowSize.y)},
               {"HOME=" + home.string(), LoopbackThreads(), "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"},
               work / "peer.log");
    std::this_thread::sleep_for(2 * Settle);
    if (!peer.Running()) {
        Fail(settings.peer.string() + " did not start", peer);
        return;
    }
    figures.peerRss = RssMiB(peer.Pid());
    figures.peerCpu = CpuPercent(peer.Pid(), Sample);
}

/// Plays matches in a row, drawing into a window as the game does, and notes this process's memory after the first
/// and the last.
void PlayMatches(const Settings& settings, Figures& figures) {
    GameHarness game({.frameSeconds = 1.0f / 10, .window = WindowSize, .windowed = true, .startMs = Clock::UnixMs()});
    if (!menuway::EnterAsPlayer(game, "Many") || !menuway::ReadyForManyMatches(game)) {
        fmt::print(stderr, "the matches in a row never began\n");
        return;
    }
    game.Seconds(3);
    for (int match = 1; match <= settings.matches; ++match) {
        std::string why;
        if (!menuway::PlayOneMatch(game, why)) {
            fmt::print(stderr, "match {} of the row: {}\n", match, why);
            return;
        }
        figures.matchesPlayed = match;
        if (match == 1) figures.firstMatchRss = RssMiB(getpid());
        figures.lastMatchRss = RssMiB(getpid());
    }
}

/// The matches in a row are played by a fresh run of this program, so that its memory holds only the game and the
/// server beside it.
void MeasureMatches(const Settings& settings, const std::filesystem::path& work, Figures& figures) {
    const std::filesystem::path out = work / "matches.txt";
    {
        Child row({std::filesystem::canonical("/proc/self/exe").string(), "--row-of-matches",
                   std::to_string(settings.matches)},
                  {}, work / "matches.log");
        while (row.Running()) std::this_thread::sleep_for(200ms);
    }
    std::ifstream log(work / "matches.log");
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with("row ")) {
            std::istringstream(line.substr(4)) >> figures.matchesPlayed >> figures.firstMatchRss >>
                figures.lastMatchRss;
        } else if (line.starts_with("match ")) {
            fmt::print(stderr, "{}\n", line);
        }
    }
}

void ReadTour(const std::filesystem::path& path, Figures& figures) {
    std::ifstream file(path);
    const Json tour = Json::parse(file, nullptr, false);
    if (!tour.is_array()) {
        fmt::print(stderr, "no tour figures in {}\n", path.string());
        return;
    }
    for (const Json& screen : tour) {
        const double ratio = screen.value("frame_ms", 0.0) / std::max(1e-9, screen.value("floor_ms", 1.0));
        if (ratio > figures.worstRatio) {
            figures.worstRatio = ratio;
            figures.worstScreen = screen.value("name", "");
        }
        if (const int calls = screen.value("draw_calls", 0); calls > figures.mostDrawCalls) {
            figures.mostDrawCalls = calls;
            figures.mostDrawsScreen = screen.value("name", "");
        }
    }
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PrintTable(const Settings& settings, const Figures& f) {
    const auto row = [](std::string_view what, std::string_view game, std::string_view peer, std::string_view asked) {
        fmt::print("| {:<38} | {:>22} | {:>14} | {:<16} |\n", what, game, peer, asked);
    };
    const std::string peer = settings.peer.filename().string();
    row("figure", "quorvex", peer + " (menu)", "asked");
    fmt::print("|{:-<40}|{:-<24}|{:-<16}|{:-<18}|\n", "", "", "", "");
    std::string starts;
    for (const double s : f.startSeconds) starts += fmt::format("{}{:.2f}", starts.empty() ? "" : " ", s);
    row("start to battle page, s (median)", fmt::format("{:.2f} ({})", Median(f.startSeconds), starts), "", "<= 1.0");
    row("idle CPU on the battle page, %", fmt::format("{:.0f}", f.battleCpu), fmt::format("{:.0f}", f.peerCpu),
        fmt::format("<= {:.0f}", f.peerCpu / 2));
    row("idle CPU in a match, %", fmt::format("{:.0f}", f.matchCpu), "", fmt::format("<= {:.0f}", f.peerCpu / 2));
    row("RSS on the battle page, MiB", fmt::format("{:.0f}", f.battleRss), fmt::format("{:.0f}", f.peerRss),
        fmt::format("<= {:.0f}", f.peerRss * 0.7));
    row("RSS in a match, MiB", fmt::format("{:.0f}", f.matchRss), "", fmt::format("<= {:.0f}", f.peerRss * 0.7));
    row("RSS after match 1, MiB (with server)", fmt::format("{:.0f}", f.firstMatchRss), "", "");
    row(fmt::format("RSS after match {}, MiB (with server)", f.matchesPlayed), fmt::format("{:.0f}", f.lastMatchRss),
        "", "flat");
    if (!f.worstScreen.empty()) {
        row("worst tour screen, frame / floor", fmt::format("{:.2f} {}", f.worstRatio, f.worstScreen), "", "<= 3.5");
        row("most draw calls of a tour screen", fmt::format("{} {}", f.mostDrawCalls, f.mostDrawsScreen), "", "<= 40");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--port") {
            settings.port = std::atoi(argv[i + 1]);
        } else if (flag == "--starts") {
            settings.starts = std::max(1, std::atoi(argv[i + 1]));
        } else if (flag == "--matches") {
            settings.matches = std::max(1, std::atoi(argv[i + 1]));
        } else if (flag == "--tour") {
            settings.tour = argv[i + 1];
        } else if (flag == "--row-of-matches") {
            settings.matches = std::max(1, std::atoi(argv[i + 1]));
            Log::SetLevel(LogLevel::Warning);
            Figures figures;
            PlayMatches(settings, figures);
            fmt::print("row {} {} {}\n", figures.matchesPlayed, figures.firstMatchRss, figures.lastMatchRss);
            return figures.matchesPlayed == settings.matches ? 0 : 1;
        } else if (flag == "--work") {
            settings.work = argv[i + 1];
        } else if (flag == "--peer") {
            settings.peer = argv[i + 1];
        } else {
            fmt::print(stderr, "quorvex-measure: unknown option {}\n", flag);
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        fmt::print(stderr, "quorvex-measure: DISPLAY must name the display to measure on\n");
        return 2;
    }
    Log::SetLevel(LogLevel::Warning);
    TempDir temporary;
    const std::filesystem::path work = settings.work.value_or(temporary.Path());
    std::filesystem::create_directories(work);
    Figures figures;
    const auto button = MakeReturningPlayer(work / "client", work / "server");
    if (!button) {
        fmt::print(stderr, "quorvex-measure: no returning player could be made\n");
        return 1;
    }
    {
        Child server({(ProgramDir() / "quorvex-server").string(), "--listen", "127.0.0.1", "--port",
                      std::to_string(settings.port), "--data-dir", (work / "server").string()},
                     {std::string("QUORVEX_TOKEN_KEY=") + GameHarness::TokenKey}, work / "server.log");
        for (int i = 0; i < 100 && !Listening(settings.port); ++i) std::this_thread::sleep_for(50ms);
        if (!MeasureGame(settings, work, *button, figures)) return 1;
    }
    MeasurePeer(settings, work, figures);
    MeasureMatches(settings, work, figures);
    if (settings.tour) ReadTour(*settings.tour, figures);
    PrintTable(settings, figures);
    return 0;
}
