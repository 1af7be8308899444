/*
 * Runs tweens and delayed calls from one frame step. Start puts a State into `byId`, which owns
 * it, and its id into `order`, which fixes the sequence; handles carry just the id and look the
 * State up at each call. Advance steps the due tweens through their waits, passes and callbacks,
 * then runs the tweens those callbacks made on the leftover time, passed through `carry` and
 * `inCallback`. Cancelling sets a flag, and the sweep at the end of Advance removes the State, so
 * a callback can cancel its own tween while Step still uses it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace qv {

struct Tweens::State {
    TweenId id = 0;
    Ref<const Object> owner;
    // Kept for comparing in CancelAll and not dereferenced, as the object may be gone.
    const Object* ownerAddress = nullptr;
    Ref<const Object> target;
    const Object* targetAddress = nullptr;
    float duration = 0;
    TweenAction action;
    Easing easing;
    float waitLeft = 0;
    float loopDelay = 0;
    int passes = 1;
    LoopMode mode = LoopMode::Restart;
    int passesDone = 0;
    float elapsed = 0;
    bool begun = false;
    bool paused = false;
    bool cancelled = false;
    /// Set for a tween made by a callback of another: the time it still gets in the pass that made it.
    float pendingCarry = -1;
    Callback done, passed;

    // A null target address means there never was a target, so only a target that was given can
    // end the tween by going.
    bool Alive() const { return !cancelled && owner && (!targetAddress || target); }
    float Progress(float fraction) const {
        // Flipped before easing, so a backward pass retraces the same curve: a quarter into the
        // second pass gives easing(0.75).
        if (mode == LoopMode::PingPong && passesDone % 2 == 1) fraction = 1 - fraction;
        return easing ? easing(fraction) : fraction;
    }
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Start(const Object& owner, const Object* target, float seconds, TweenAction action) {
    auto state = std::make_unique<State>();
    state->id = ++lastId;
    state->owner = Ref<const Object>(owner);
    state->ownerAddress = &owner;
    if (target) state->target = Ref<const Object>(*target);
    state->targetAddress = target;
    state->duration = std::max(0.0f, seconds);
    state->action = std::move(action);
    // Only `passed` and `done` run with `inCallback` set; a tween started elsewhere, even from
    // `begin` or `apply`, waits for the next Advance.
    if (inCallback) state->pendingCarry = carry;
    order.push_back(state->id);
    byId.emplace(state->id, std::move(state));
    return Tween(lastId);
}

Tweens::State* Tweens::Find(TweenId id) const {
    auto at = byId.find(id);
    return at == byId.end() || at->second->cancelled ? nullptr : at->second.get();
}

void Tweens::CancelAll(const Object& object) {
    for (auto& [id, tween] : byId)
        if (tween->ownerAddress == &object || tween->targetAddress == &object) tween->cancelled = true;
}

int Tweens::Count() const {
    return static_cast<int>(std::count_if(byId.begin(), byId.end(), [](auto& t) { return t.second->Alive(); }));
}

void Tweens::Clear() {
    byId.clear();
    order.clear();
}

// True when the tween is over. Callbacks hear how much of the frame was left when the pass ended.
bool Tweens::Step(State& tween, float seconds) {
    float left = seconds;
    for (;;) {
        if (!tween.Alive()) return true;
        if (tween.waitLeft > 0) {
            if (left < tween.waitLeft) {
                tween.waitLeft -= left;
                return false;
            }
            left -= tween.waitLeft;
            tween.waitLeft = 0;
        }
        if (!tween.begun) {
            tween.begun = true;
            if (tween.action.begin) tween.action.begin();
        }
        // With a duration of 1, 0.9 elapsed and 0.3 left, this reaches 1.2: the pass ends, 0.2 is
        // left over, and a loop delay of 0.5 goes down to 0.3.
        tween.elapsed += left;
        left = 0;
        if (tween.elapsed < tween.duration) {
            if (tween.action.apply) tween.action.apply(tween.Progress(tween.elapsed / tween.duration));
            return false;
        }
        left = tween.elapsed - tween.duration;
        tween.elapsed = 0;
        // Comes before `passesDone` grows, since Progress takes the direction from it.
        if (tween.action.apply) tween.action.apply(tween.Progress(1));
        ++tween.passesDone;
        const bool finished = tween.passes >= 0 && tween.passesDone >= tween.passes;
        carry = left;
        inCallback = true;
        // Alive is asked again before each callback because the one before may have cancelled the
        // tween.
        if (tween.passed && tween.Alive()) tween.passed();
        if (finished && tween.done && tween.Alive()) tween.done();
        inCallback = false;
        if (finished) return true;
        tween.waitLeft = tween.loopDelay;
        // An endless tween with no length would otherwise spin here for ever.
        if (tween.duration <= 0 && tween.waitLeft <= 0) return false;
    }
}

// Chains whose links take no time would otherwise start one another for ever inside one frame.
constexpr int MaxChainedRounds = 64;

void Tweens::Advance(float seconds) {
    // A copy, because callbacks may append to `order` during the loop.
    std::vector<TweenId> due = order;
    for (int round = 0; !due.empty(); ++round) {
        if (round == MaxChainedRounds) {
            // Without a carry they count as ordinary tweens and get the whole span of the next
            // Advance.
            for (TweenId id : due) byId.at(id)->pendingCarry = -1;
            break;
        }
        for (TweenId id : due) {
            auto at = byId.find(id);
            if (at == byId.end()) continue;
            State& tween = *at->second;
            const float span = tween.pendingCarry >= 0 ? std::exchange(tween.pendingCarry, -1) : seconds;
            // A paused tween whose owner has gone still reaches Step, which reports it over.
            if (tween.paused && tween.Alive()) continue;
            bool over = true;
            try {
                over = Step(tween, span);
            } catch (const std::exception& failure) {
                // A throw from a callback skips the reset in Step; left set, the flag would hand a
                // stale carry to later tweens. `over` is still true, so the failed tween ends.
                inCallback = false;
                Log::Error("A tween failed: {}", failure.what());
            }
            if (over) tween.cancelled = true;
        }
        // Tweens made by callbacks in this pass run on with the time they were given.
        due.clear();
        for (TweenId id : order)
            if (auto at = byId.find(id); at != byId.end() && at->second->pendingCarry >= 0) due.push_back(id);
    }
    std::erase_if(order, [&](TweenId id) {
        auto at = byId.find(id);
        if (at->second->Alive()) return false;
        byId.erase(at);
        return true;
    });
}

namespace {

// A handle may outlive the engine, in a destructor that runs late; it then does nothing.
Tweens* Runner() {
    Engine* engine = Engine::Current();
    return engine ? &engine->GetTweens() : nullptr;
}

}  // namespace

Tweens::State* Tweens::Lookup(TweenId id) {
    Tweens* runner = Runner();
    return runner ? runner->Find(id) : nullptr;
}

Tween& Tween::Ease(Easing easing) {
    if (auto* state = Tweens::Lookup(id)) state->easing = std::move(easing);
    return *this;
}

Tween& Tween::Delay(Seconds span) {
    if (auto* state = Tweens::Lookup(id); state && !state->begun) state->waitLeft = span.count();
    return *this;
}

Tween& Tween::LoopDelay(Seconds span) {
    if (auto* state = Tweens::Lookup(id)) state->loopDelay = span.count();
    return *this;
}

Tween& Tween::Loops(int passes, LoopMode mode) {
    if (auto* state = Tweens::Lookup(id)) {
        state->passes = passes < 0 ? -1 : std::max(1, passes);
        state->mode = mode;
    }
    return *this;
}

Tween& Tween::Then(Callback done) {
    if (auto* state = Tweens::Lookup(id)) state->done = std::move(done);
    return *this;
}

Tween& Tween::OnLoop(Callback passed) {
    if (auto* state = Tweens::Lookup(id)) state->passed = std::move(passed);
    return *this;
}

void Tween::Pause() {
    if (auto* state = Tweens::Lookup(id)) state->paused = true;
}

void Tween::Resume() {
    if (auto* state = Tweens::Lookup(id)) state->paused = false;
}

void Tween::Cancel() {
    if (auto* state = Tweens::Lookup(id)) state->cancelled = true;
}

bool Tween::IsRunning() const {
    auto* state = Tweens::Lookup(id);
    return state && state->Alive();
}

Tweens& GetTweens() {
    // Needs a current engine, unlike calls on a handle.
    return Engine::Current()->GetTweens();
}

Tween After(const Object& owner, Seconds delay, Callback action) {
    return GetTweens().Start(owner, nullptr, delay.count(), {}).Then(std::move(action));
}

Tween Every(const Object& owner, Seconds period, Callback action) {
    // The first call comes after one whole period. With a period of 0.25, a frame of 0.6 calls
    // twice and leaves 0.1 towards the next.
    return GetTweens().Start(owner, nullptr, period.count(), {}).Loops(-1).OnLoop(std::move(action));
}

void CancelTweens(const Object& object) {
    GetTweens().CancelAll(object);
}

}  // namespace qv
