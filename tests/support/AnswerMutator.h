#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Damages the server's answers of one kind on their way into the game, seeded: keys dropped, values of another
/// type, numbers huge or negative, ids that name nothing, lists emptied or made long, texts cut short. The kind is an
/// HTTP path ("arenas", "register") or the command a WebSocket answer replies to ("my_profile"). Only the first
/// answers of the kind are damaged, so that a retry can get a sound one. Safe on any thread.
class AnswerMutator {
public:
    /// With `drop`, the damage is always the same: every key of that name in the answer is taken out.
    AnswerMutator(std::uint64_t seed, std::string kind, int answers = 1, std::string drop = {});

    /// The body of the answer to `url`, damaged when it is of the kind.
    std::string HttpBody(std::string_view url, std::string body);
    /// A received WebSocket frame, damaged when it answers the kind.
    std::string SocketFrame(std::string text);

    /// What was done so far, one line per change, to be printed with a failure.
    std::string Done() const;
    /// How many answers were damaged.
    int Damaged() const;

private:
    std::string Damage(std::string text, bool framed);

    mutable std::mutex mutex;
    std::mt19937_64 random;
    std::string kind;
    std::string drop;
    int left;
    int damaged = 0;
    std::vector<std::string> done;
};

}  // namespace qv
