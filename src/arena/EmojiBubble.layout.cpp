#include "arena/EmojiBubble.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

namespace qv {

EmojiBubble& BuildEmojiBubble(Node& parent, const std::string& name) {
    Node& bubble = parent.AddChild(name);
    bubble.SetSize({130, 122});
    Node& art = bubble.AddChild("Bubble");
    art.SetSize({130, 122});
    art.Add<Picture>("match/emote_bubble").SetTakesPointer(false);
    // The emote sits a little high, in the round of the bubble above its tail.
    Node& emoji = bubble.AddChild("Emoji");
    emoji.SetPosition({0, 6}).SetSize({84, 84});
    auto& shown = bubble.Add<EmojiBubble>();
    shown.Emoji = &emoji.Add<Picture>("icons/emote_shh");
    shown.Emoji->SetTakesPointer(false);
    // By `EmojiType`, whose members count up from 0: the first value without a name ends them.
    for (int i = 0;; ++i) {
        const std::string_view emote = EnumName(static_cast<QVConstants::EmojiType>(i));
        if (emote.empty()) break;
        shown.EmojiSprites.push_back("icons/emote_" + std::string(emote));
    }
    bubble.SetActive(false);
    return shown;
}

}  // namespace qv
