#pragma once

#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "menu/QVMainPageBase.h"

namespace qv {

class BoosterSelectionItem;
class BoosterStrip;
class MainMenuHeader;
class Node;
class QVBoosterSlot;
class QVInnerScrollView;
class QVPowerBadge;
class QVProfile;
class QVSkillBadge;
class Text;

/// The inventory, page 0 of the menu: the player's statistics, the selected bar skin with its power, one badge per
/// skill with an upgrade button that pulses while an upgrade is affordable, and the four booster slots with the
/// strip that slides out of their panel to fill the selected slot. Each choice goes to the server; the row redraws
/// from the profile when the answer arrives. Main thread only.
class InventoryPageController : public QVMainPageBase {
public:
    static constexpr float PanelClosedHeight = 415;
    static constexpr float PanelOpenHeight = 590;
    static constexpr const char* UpgradeTextColor = "#180C34ff";
    static constexpr const char* UpgradeEnabledColor = "#43EE7Cff";
    static constexpr const char* UpgradeDisabledColor = "#B3B4B3ff";

    Ref<Text> BestTrophyText, TotalMatchesText, TotalWonText, WinRateText, SPCountText, UpgradeBtnText, BarTitle;
    Ref<Node> SPImage, UpgradeBtn, UpgradeSkillsRedAlert, NewBoosterBadge, NewSkinBadge, ChangeBarBtn, BarImg,
        BarPowerLight, BarRarityTag, MainScrollView, ScrollContent;
    std::vector<Ref<QVSkillBadge>> SkillBadges;
    /// The names under the badges, by badge.
    std::vector<Ref<Text>> SkillNames;
    std::vector<Ref<QVBoosterSlot>> BoosterSlots;
    Ref<QVInnerScrollView> ScrollPanel;
    Ref<MainMenuHeader> PageHeader;
    Ref<QVPowerBadge> PowerBadge;
    // The booster picker.
    Ref<Node> BoostersPanel, BoostersPanelShadow, BoostersPanelFadeGroup, BuyBoosterBtn;
    Ref<BoosterStrip> Strip;
    /// Puts a booster into a slot counted from 0; the WebSocket's "select_booster" by default.
    std::function<void(int slot, int itemId)> SelectBooster;

    void Init();
    void UpdateUI();
    void UpdateHeader(bool animate);
    void UpdateNewBoosterBadge(bool shown);
    void UpdateNewSkinBadge(bool shown);
    void UpdateSelectedBar(int itemId);
    Node* GetSkin() const { return skin.Get(); }

    void ChangeBarClicked();
    void UpgradeClicked();
    void BoosterDetailClicked();
    void BuyBoosterButtonClicked();
    void SPClicked();

    void UpdateBoosterSlots(const QVProfile& p);
    void BoosterClicked(int slot);
    void CreateAvailableBoosters(Callback onComplete);
    void OpenBoostersSelectionPanel();
    void CloseBoostersSelectionPanel();
    void OnBoosterItemClicked(BoosterSelectionItem& item);
    void HearthBeatUpgradeBtn();
    void StopHeartBeatUpgradeBtn();

    bool CanUpgrade() const { return canUpgrade; }
    bool IsPulsing() const { return heartBeatTween.IsRunning(); }
    bool IsPickerOpen() const { return isBoostersSelectionPanelOpen; }
    int SelectedSlot() const { return selectedBoosterSlot; }
    bool UnlockAnimPending() const { return willUnlockSlotAnimShow; }

    void PauseAnims() override;
    void PageSelected() override;
    void PageDeSelected() override;

    void Awake() override;
    void Start() override;
    void Update(float seconds) override;

private:
    void LayoutRows();
    void UpdatePowerBadge(const QVProfile& p);
    void UpdateSkills(const QVProfile& p);
    void DecideSlotUnlock(const QVProfile& p);
    void SetPanelHeight(float height);
    void SetStripTakesPointer(bool takes);
    void SlotUnlocked(const Notification& notification);
    void SelectedBoosterChanged(const Notification& notification);
    void SelectedBarChanged(const Notification& notification);

    Ref<Node> skin;
    bool isFirst = true;
    bool canUpgrade = false;
    Tween heartBeatTween, panelTween, fadeTween;
    int selectedBoosterSlot = -1;
    bool isBoostersSelectionPanelOpen = false;
    bool willUnlockSlotAnimShow = false;
};

/// Builds the inventory's look into `page` and returns its controller.
InventoryPageController& BuildInventoryPage(Node& page);

}  // namespace qv
