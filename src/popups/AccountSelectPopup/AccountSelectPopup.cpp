/*
 * Fills a list with one row per account and slides the popup in and out. A tap goes from the row's
 * `Clicked` through its stored callback to `OnAccountSelect`, which passes the id on and hides the
 * popup. `Awake` has to run before the slides, since it measures the height by which the content
 * is moved.
 */
#include "popups/AccountSelectPopup/AccountSelectPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/SoundManager.h"

namespace qv {

void AccountItem::SetData(SelectableAccountData value, std::function<void(const std::string&)> select) {
    data = std::move(value);
    onSelect = std::move(select);
    if (Nickname) Nickname->SetText(ExtensionMethods::ToQVUpper(data.Nickname));
    if (TrophyText) TrophyText->SetText(std::to_string(data.Trophy));
}

void AccountItem::Clicked() {
    if (onSelect) onSelect(data.UId);
}

void AccountSelectPopup::Awake() {
    if (AlphaLayout) AlphaLayout->SetOpacity(0);
    sHeight = GetNode().Size().y;
    if (Content) Content->SetPosition({0, sHeight});
}

void AccountSelectPopup::SetData(const std::vector<SelectableAccountData>& accounts) {
    if (!AccountsContainer) return;
    float top = 0;
    for (const SelectableAccountData& account : accounts) {
        AccountItem& row = BuildAccountItem(*AccountsContainer, top);
        row.SetData(account, [this](const std::string& uid) { OnAccountSelect(uid); });
        items.emplace_back(&row);
        top += RowPitch;
    }
    // The content must be as tall as its rows for the last one to be reachable: four accounts make
    // 4 * 170 = 680.
    AccountsContainer->SetSizeDelta({AccountsContainer->SizeDelta().x, top});
}

void AccountSelectPopup::Show(Callback onComplete) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPopupSlideIn();
    openAlpha = Animate(AlphaLayout, *this).Alpha(0.8f, 0.5s);
    openContent = Animate(Content, *this).LocalY(0, 0.6s).Ease(OutQuint).Then(std::move(onComplete));
}

void AccountSelectPopup::OnAccountSelect(const std::string& uid) {
    // The rows can still be tapped during the slide-out; without this check a second tap would ask
    // for another account's credentials.
    if (hiding) return;
    if (GetSocialAccountCredentials) GetSocialAccountCredentials(uid);
    Hide();
}

void AccountSelectPopup::Hide() {
    if (hiding) return;
    hiding = true;
    // A row may be tapped before the slide-in has ended. Unless cancelled, the opening tweens
    // would work against the closing ones on the same nodes.
    openContent.Cancel();
    openAlpha.Cancel();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPopupSlideOut();
    Animate(AlphaLayout, *this).Alpha(0, 0.5s);
    Animate(Content, *this).LocalY(sHeight, 0.6s).Ease(InQuint).Then([this] {
        Node& node = GetNode();
        const bool released = GetLayouts().Release(node);
        Log::Debug("Is Released :{}", released ? "True" : "False");
        // A node that the layouts did not take back is destroyed here, unless its destruction is
        // already under way.
        if (!released && !node.IsDestroying()) node.Destroy();
    });
}

}  // namespace qv
