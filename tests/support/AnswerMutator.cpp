/*
 * Damages a limited number of server answers on purpose, so that the code reading them can be
 * tried with bad input. HttpBody and SocketFrame let an answer through unchanged unless it is of
 * the chosen kind and some damage is still allowed; otherwise both hand it to Damage. Damage
 * either removes one named key throughout or makes random changes drawn from the seeded source,
 * and notes each in a list that Done returns. The public calls take the same mutex, as they share
 * the counters, the list and the random source.
 */
#include "tests/support/AnswerMutator.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

#include "engine/core/Json.h"

namespace qv {
namespace {

/// Every value in `json`, by its pointer from `at`, the top one included.
void Pointers(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& into) {
    // A value is listed before whatever it contains. Damage relies on this order when it walks the
    // list backwards to remove keys.
    into.push_back(at);
    if (json.is_object())
        for (const auto& [key, value] : json.items()) Pointers(value, at / key, into);
    else if (json.is_array())
        for (std::size_t i = 0; i < json.size(); ++i) Pointers(json[i], at / i, into);
}

// Only whole names and clear endings count: "user_id" and "userId" match, while "grid" does not,
// although it ends in the same letters.
bool NamesAnId(const std::string& key) {
    return key == "id" || key == "uid" || key.ends_with("_id") || key.ends_with("Id");
}

std::string Shown(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

/// A cut that keeps each character whole: a broken one would only make the JSON refuse it, which the whole-text cut
/// already tries.
std::string CutText(const std::string& text, std::size_t length) {
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    // The loop above steps back over UTF-8 continuation bytes. Cutting "aé" at 2 would split the
    // second character, so the length drops to 1 and "a" remains.
    return text.substr(0, length);
}

}  // namespace

AnswerMutator::AnswerMutator(std::uint64_t seed, std::string kind, int answers, std::string drop)
    : random(seed), kind(std::move(kind)), drop(std::move(drop)), left(answers) {}

std::string AnswerMutator::HttpBody(std::string_view url, std::string body) {
    // The path is what stands between the last slash and the query.
    std::string_view path = url.substr(0, url.find('?'));
    // For "/v1/login?x=1" this leaves "login". Without a slash, rfind gives npos, and adding 1
    // wraps it to 0, so the whole path is kept.
    path = path.substr(path.rfind('/') + 1);
    const std::lock_guard lock(mutex);
    if (left <= 0 || path != kind) return body;
    return Damage(std::move(body), false);
}

std::string AnswerMutator::SocketFrame(std::string text) {
    const std::lock_guard lock(mutex);
    if (left <= 0) return text;
    // Exceptions are turned off, so text that is not JSON gives a discarded value. That is not an
    // object, and the frame passes through untouched without using up an allowed damage.
    const Json message = Json::parse(text, nullptr, false);
    if (!message.is_object() || !message.contains("r") || message["r"] != kind) return text;
    return Damage(std::move(text), true);
}

std::string AnswerMutator::Done() const {
    const std::lock_guard lock(mutex);
    std::string lines;
    for (const std::string& line : done) lines += line + '\n';
    return lines;
}

int AnswerMutator::Damaged() const {
    const std::lock_guard lock(mutex);
    return damaged;
}

std::string AnswerMutator::Damage(std::string text, bool framed) {
    // The answer is counted before anything is changed, so it uses up one of the allowed damages
    // even if the key to drop does not occur in it.
    --left;
    ++damaged;
    // Gives an index from 0 to count - 1. The count must be at least 1, since 0 would wrap to the
    // largest size.
    const auto pick = [this](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    Json json = Json::parse(text, nullptr, false);
    // Naming a key to drop makes the result independent of the random source: each object member
    // of that name is removed, and nothing else is damaged.
    if (!drop.empty() && !json.is_discarded()) {
        std::vector<Json::json_pointer> pointers;
        Pointers(json, Json::json_pointer(), pointers);
        // The deepest first, so that taking one out moves no other.
        for (auto at = pointers.rbegin(); at != pointers.rend(); ++at)
            if (!at->empty() && at->back() == drop && json[at->parent_pointer()].is_object()) {
                json[at->parent_pointer()].erase(drop);
                done.push_back(fmt::format("{}: {} dropped", kind, at->to_string()));
            }
        return json.dump();
    }
    // Now and then the whole text stops short, as a broken transfer would leave it.
    if (json.is_discarded() || pick(8) == 0) {
        // The length may be anything from 0 to the full size, so an empty text is possible too.
        // This cut may fall in the middle of a character.
        const std::size_t length = pick(text.size() + 1);
        done.push_back(fmt::format("{}: the text cut to {} of {} bytes", kind, length, text.size()));
        return text.substr(0, length);
    }
    // In a socket frame only the data under "d" is damaged, so the "r" that names the kind stays
    // readable. A frame without data gets a null there, which gives the changes something to work
    // on.
    const Json::json_pointer top = framed ? Json::json_pointer("/d") : Json::json_pointer();
    if (framed && !json.contains("d")) json["d"] = nullptr;
    const std::size_t changes = 1 + pick(3);
    for (std::size_t change = 0; change < changes; ++change) {
        // A message whose data was dropped has nothing more to damage.
        if (!json.contains(top)) break;
        std::vector<Json::json_pointer> pointers;
        // The list is made anew for each change, because the previous one may have removed or
        // replaced values that older pointers led to.
        Pointers(json[top], top, pointers);
        const Json::json_pointer at = pointers[pick(pointers.size())];
        Json& value = json[at];
        const std::string key = at.empty() ? std::string() : at.back();
        const bool inObject = !at.empty() && json[at.parent_pointer()].is_object();

        using Change = std::pair<std::string, std::function<void()>>;
        // Only changes that fit the chosen value are collected, and one of them is then drawn.
        // They hold references to this pass's locals, so the chosen one has to run before the pass
        // ends.
        std::vector<Change> choices;
        if (inObject) choices.emplace_back("dropped", [&] { json[at.parent_pointer()].erase(key); });
        const Json others[] = {"x", 7, true, nullptr, Json::object(), Json::array(), -1.5};
        const Json other = others[pick(std::size(others))];
        if (other.type() != value.type()) choices.emplace_back("made " + Shown(other), [&] { value = other; });
        // The values are made here, outside the branches, since the changes run after them.
        const Json huge[] = {std::numeric_limits<std::int64_t>::max(), 2147483648LL, 1e300, 4294967295LL};
        const Json negative[] = {-1, std::numeric_limits<std::int32_t>::min(), -1e18};
        const Json big = huge[pick(std::size(huge))], below = negative[pick(std::size(negative))];
        const Json unknown = value.is_string() ? Json("no-such-id") : Json(987654321);
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        const std::string cut = text.empty() ? text : CutText(text, pick(text.size()));
        if (value.is_number()) {
            choices.emplace_back("made " + Shown(big), [&] { value = big; });
            choices.emplace_back("made " + Shown(below), [&] { value = below; });
        }
        if (NamesAnId(key)) choices.emplace_back("made the unknown id " + Shown(unknown), [&] { value = unknown; });
        if (value.is_array() || value.is_object())
            choices.emplace_back("emptied", [&] { value = value.is_array() ? Json::array() : Json::object(); });
        if (value.is_array() && !value.empty())
            choices.emplace_back("made 300 long", [&] {
                // The last element is repeated until there are 300, which keeps the entries well
                // formed and makes only the length unusual. An array that is already longer stays
                // as it is.
                const Json last = value.back();
                while (value.size() < 300) value.push_back(last);
            });
        if (!text.empty()) choices.emplace_back("cut to " + Shown(cut), [&] { value = cut; });
        // A value may offer no change, for example a lone true at the top when the drawn
        // replacement is also a boolean. The pass is then spent without a note.
        if (choices.empty()) continue;
        const Change& chosen = choices[pick(choices.size())];
        done.push_back(fmt::format("{}: {} {}", kind, at.empty() ? "the whole answer" : at.to_string(), chosen.first));
        chosen.second();
    }
    return json.dump();
}

}  // namespace qv
