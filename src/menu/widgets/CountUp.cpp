/*
 * Plays a number change on a label as a chain of tweens, each started from the end of the one
 * before. The call returns before the first tween ends, so each callback carries its own copies of
 * what it needs.
 */
#include "menu/widgets/CountUp.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"
#include "frame/SoundManager.h"
#include "kit/Palette.h"

namespace qv {
namespace {

// Used for both swelling and shrinking, so a full run takes 0.2 + 0.5 + 0.2 = 0.9 s.
constexpr Seconds SwellTime = 0.2s;
constexpr Seconds CountTime = 0.5s;
constexpr float Swell = 1.35f;

std::string Figure(int value, bool currency) {
    return currency ? QVConstants::FormatGameCurrency(value) : std::to_string(value);
}

}  // namespace

void AnimateTextValue(const Ref<Text>& label, int from, int to, bool currency, Color finalColor, Callback done) {
    // Tested before the label, so `done` runs for equal values even when there is no label.
    if (from == to) {
        Invoke(done);
        return;
    }
    if (!label) return;
    Node& node = label->GetNode();
    label->SetColor(to > from ? kit::palette::Positive : kit::palette::Negative);
    Animate(node).Scale(Swell, SwellTime).Then([label, from, to, currency, finalColor, done] {
        if (!label) return;
        // Shared so that the count of steps survives from one call of the callback to the next.
        auto steps = std::make_shared<int>(0);
        Animate(label->GetNode())
            .Value(static_cast<float>(from), static_cast<float>(to), CountTime,
                   [label, currency, steps](float value) {
                       if (!label) return;
                       label->SetText(Figure(static_cast<int>(std::lround(value)), currency));
                       if (++*steps % 3 == 0)
                           if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
                   })
            .Then([label, to, currency, finalColor, done] {
                if (!label) return;
                // The tween works in floats, which cannot hold every integer above 16,777,216, so
                // the final figure is written from `to` itself.
                label->SetText(Figure(to, currency));
                Animate(label->GetNode()).Scale(1, SwellTime).Then([label, finalColor, done] {
                    if (!label) return;
                    label->SetColor(finalColor);
                    Invoke(done);
                });
            });
    });
}

}  // namespace qv
