/*
 * Presents one reward at a time on a large card and animates it in and out. SetData or SetSkin
 * fills the card, ShowBig plays the entrance and HideBig the exit, and their callbacks let the
 * caller go on from there. Filling leaves two values behind for the animations: HideBig fades the
 * points frame according to isSp, and ShowBig sizes the skin view by itemId.
 */
#include "popups/QVRewardsPopup/QVBigRewardItem.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/RewardArt.h"
#include "popups/Showcase/ShowcaseLights.h"

namespace qv {
namespace {

constexpr float IconStartScale = 1.5f;
constexpr float CountSize = 60;
constexpr float TitleSize = 48;
constexpr float BigTitleSize = 72;
constexpr float SkinDescSize = 36;
constexpr Color SpBlue = Color::Hex(0x0090FF);

using kit::LocalizedUpper;

void SetAlpha(const Ref<Text>& text, float alpha) {
    if (text) text->GetNode().SetOpacity(alpha);
}

}  // namespace

// Puts the card into the state the first ShowBig starts from: texts off, lights at zero size,
// picture transparent.
void QVBigRewardItem::Awake() {
    if (CountText) CountText->GetNode().SetActive(false);
    if (TitleText) TitleText->GetNode().SetActive(false);
    if (LightsContainer) LightsContainer->SetScale(0);
    if (Icon) Icon->SetOpacity(0).SetScale(1.4f);
}

void QVBigRewardItem::ClearSkin() {
    // The skin view is made for one reward only. Its pointer is cleared along with it, or ShowBig
    // and SkinView would go on using a destroyed node.
    if (bar && !bar->IsDestroying()) bar->Destroy();
    bar = nullptr;
}

void QVBigRewardItem::SetData(const std::string& sprite, int count, const std::string& title,
                              QVConstants::Rarity rarity, bool sp) {
    isSp = sp;
    itemId = 0;
    ClearSkin();
    if (auto* picture = Icon->Get<Picture>()) {
        picture->SetSprite(sprite);
        // SetSkin turns the picture off, so a picture reward that follows a skin has to turn it on
        // again.
        picture->SetEnabled(true);
    }
    CountText->SetText("+" + QVConstants::FormatGameCurrency(count)).SetFontSize(CountSize);
    TitleText->SetText(title).SetFontSize(sp ? BigTitleSize : TitleSize);
    TitleText->SetColor(sp ? SpBlue : Color::White);
    if (Lights) Lights->SetTint(reward_art::LightTint(rarity));
}

void QVBigRewardItem::SetSkin(int id, int count, const std::string& title, QVConstants::Rarity rarity, bool isBar) {
    isSp = false;
    itemId = id;
    ClearSkin();
    bar = &Icon->AddChild("Skin");
    bar->SetSize(reward_art::SkinViewSize);
    bar->Add<Picture>(reward_art::SkinSprite(id));
    // Only the picture component goes off, not the node: the skin view is a child of Icon and has
    // to stay visible.
    if (auto* picture = Icon->Get<Picture>()) picture->SetEnabled(false);
    CountText->SetText("+" + QVConstants::FormatGameCurrency(count)).SetFontSize(CountSize);
    TitleText->SetText(title).SetFontSize(TitleSize);
    TitleText->SetColor(Color::White);
    if (Lights) Lights->SetTint(reward_art::LightTint(rarity));
    if (!isBar) return;
    // A new skin is a big moment whatever its rarity: legendary light, green name.
    CountText->SetText(LocalizedUpper("big_reward_unlocked_skin_desc")).SetFontSize(SkinDescSize);
    TitleText->SetFontSize(BigTitleSize);
    TitleText->SetColor(kit::palette::Positive);
    if (Lights) Lights->SetTint(reward_art::LightTint(QVConstants::Rarity::legendary));
}

// These factors apply to the skin view alone; the scale of Icon, which runs from 1.5 to 1 in
// ShowBig, multiplies them.
Vec2 QVBigRewardItem::SkinScale(int skinId) {
    switch (skinId) {
        case 23:
        case 28: return {3, 4.5f};
        case 30: return {3.5f, 4.5f};
        case 36: return {3.5f, 4};
        default: return {3.5f, 3.5f};
    }
}

void QVBigRewardItem::FadeTexts(float to, Seconds span) {
    for (const Ref<Text>* text : {&CountText, &TitleText})
        if (*text) Animate((*text)->GetNode(), *this).Alpha(to, span);
}

void QVBigRewardItem::ShowBig(Callback onComplete, Callback shake, bool isBar, bool sp) {
    if (bar) bar->SetScale(SkinScale(itemId));
    // A skin's lights and texts take twice as long: onComplete comes after about 0.4 + 0.4 + 0.6 =
    // 1.4 s, against 0.2 + 0.4 + 0.3 = 0.9 s for a plain picture.
    const float f = isBar ? 2.f : 1.f;
    // Made transparent before they are activated, so the texts do not flash up ahead of their
    // fade.
    SetAlpha(CountText, 0);
    SetAlpha(TitleText, 0);
    CountText->GetNode().SetActive(true);
    TitleText->GetNode().SetActive(true);
    Icon->SetActive(true);
    if (sp) {
        LightsContainer->SetActive(false);
        SpLight->SetActive(true);
        SpLight->SetScale(1);
        SpFrame->SetActive(true);
        SpFrame->SetOpacity(1).SetScale(1).SetY(0);
        Icon->SetOpacity(0).SetScale(IconStartScale);
        Animate(Icon, *this).Alpha(1, 0.3s).Delay(0.1s).Ease(OutQuint);
        // Skill points do without the turning lights. Once the picture has landed, the frame
        // shrinks and moves by half its parent's height, the texts begin to fade in and both
        // callbacks run.
        Animate(Icon, *this).Scale(1, 0.3s).Delay(0.1s).Ease(OutQuint).Then([this, f, onComplete, shake] {
            Animate(SpFrame, *this).Scale(0.8f, 1s).Ease(InQuart);
            Animate(SpFrame, *this).LocalY(-0.5f * SpFrame->Parent()->Size().y, 1s);
            // This loop has no end of its own, so the tween is kept for HideBig to cancel.
            breathing = Animate(SpLight, *this).Scale(1.2f, 1s).Ease(InQuart).Loops(-1, LoopMode::PingPong);
            FadeTexts(1, Seconds(0.3f * f));
            Invoke(shake);
            Invoke(onComplete);
        });
        return;
    }
    SpLight->SetActive(false);
    SpFrame->SetActive(false);
    Icon->SetOpacity(0).SetScale(IconStartScale);
    AnimateLights();
    LightsContainer->SetActive(true);
    LightsContainer->SetOpacity(0);
    Animate(LightsContainer, *this).Alpha(1, Seconds(0.2f * f));
    // The lights grow from the zero scale that Awake or the last HideBig left. The picture waits
    // for them, and the texts wait for the picture.
    Animate(LightsContainer, *this).Scale(1, Seconds(0.2f * f)).Ease(OutBack).Then([this, f, onComplete, shake] {
        Animate(Icon, *this).Alpha(1, Seconds(0.3f * f)).Delay(0.1s).Ease(OutQuint);
        Invoke(shake);
        Animate(Icon, *this).Scale(1, 0.3s).Delay(0.1s).Ease(OutQuint).Then([this, f, onComplete] {
            FadeTexts(1, Seconds(0.3f * f));
            // FadeTexts returns no tween to hang a callback on, so the title's fade is started
            // once more, with the same target and length, to carry onComplete.
            Animate(TitleText->GetNode(), *this).Alpha(1, Seconds(0.3f * f)).Then(onComplete);
        });
    });
}

void QVBigRewardItem::AnimateLights() {
    if (Lights) Lights->AnimateLights();
}

void QVBigRewardItem::HideBig(Callback onComplete) {
    if (isSp) Animate(SpFrame, *this).Alpha(0, 0.3s).Ease(OutQuint);
    FadeTexts(0, 0.3s);
    Animate(Icon, *this).Alpha(0, 0.3s).Ease(OutQuint);
    Animate(Icon, *this).Scale(0, 0.3s).Ease(OutQuint).Then([this, onComplete = std::move(onComplete)] {
        // The lights' tween carries the rest of the chain even for skill points, whose lights were
        // kept off, so the exit takes about 0.5 s for either kind.
        Animate(LightsContainer, *this).Alpha(0, 0.2s).Ease(InQuint);
        Animate(LightsContainer, *this).Scale(0, 0.2s).Ease(InQuint).Then([this, onComplete] {
            Icon->SetActive(false);
            SpLight->SetActive(false);
            breathing.Cancel();
            if (Lights) Lights->CancelAnimateLights();
            Invoke(onComplete);
        });
    });
}

}  // namespace qv
