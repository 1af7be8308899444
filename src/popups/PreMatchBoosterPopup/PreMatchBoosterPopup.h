#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Picture;
class ScrollView;
class Text;
struct Notification;

/// One booster slot of the picker: the booster it holds with its count, or empty.
class PrematchSlot : public Component {
public:
    Ref<Picture> Icon;
    Ref<Text> Count;
    Ref<Node> Selected, CountTag;

    void Init(int index, int boosterId, int count, const std::string& sprite);
    int Index() const { return index; }
    int BoosterId() const { return boosterId; }
    void SetSelected(bool on);
    /// Marks the slot chosen with a short pop; `then` runs when it settles.
    void PlaySelection(Callback then);

private:
    int index = 0;
    int boosterId = -1;
};

class QVPrematchBoosterPopup;

/// One owned booster on the picker's strip; hands its presses, taps and drags to the picker.
class PrematchBoosterItem : public Component, public PointerHandler {
public:
    QVPrematchBoosterPopup* Owner = nullptr;
    int ItemId = 0;

    unsigned PointerKinds() const override { return Press | Click | Drag; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

/// The small panel over the battle page that fills empty booster slots before a match: tap a slot, then a booster,
/// or auto fill. Each choice goes to the server; the slots redraw only from the profile when the server's answer
/// says the selection changed. A press outside the panel closes it. Main thread only.
class QVPrematchBoosterPopup : public QVBaseBehaviour {
public:
    static constexpr const char* AssetKey = "PreMatchBoosterPopup";
    static constexpr float BOOSTER_ITEMS_PADDING = 15;
    static constexpr double DRAG_ITEM_THRESHOLD_TIME = 0.1;
    /// Sends one slot's choice, the slot counted from 0; the server's command by default.
    using SelectBooster = std::function<void(int slot, int itemId)>;

    Ref<Node> Panel, SlotsContent, BoosterSelectionItemsContent;
    Ref<ScrollView> BoostersScrollView;
    std::vector<Ref<PrematchSlot>> BoosterSlots;
    std::vector<Ref<PrematchBoosterItem>> BoosterSelectionItems;
    SelectBooster Send;

    /// `boosterSprites` holds the icon of item id n at n - 1; `battleClicked` is kept for the opener. Clears the
    /// profile's wish to show the picker, so the next battle press goes straight to the search.
    void Init(std::vector<std::string> boosterSprites, Callback battleClicked);
    void Hide();
    void SlotSelected(int slot);
    void AutoFillClicked();
    void OnBoosterItemClicked(PrematchBoosterItem& item);
    void OnBoosterItemPointerDown(PrematchBoosterItem& item);
    void OnBoosterItemDragBegin(const PointerEvent& event, PrematchBoosterItem& item);
    void OnBoosterItemDrag(const PointerEvent& event, PrematchBoosterItem& item);
    void OnBoosterItemDragEnd(const PointerEvent& event, PrematchBoosterItem& item);

    int SelectedSlot() const { return selectedBoosterSlot; }

    void Start() override;
    void Update(float seconds) override;

private:
    void UpdateUI();
    void CreateBoosterSlots();
    void UpdateBoosterSlots(const Notification&);
    void RedrawSlots();
    void CreateAvailableBoosters();
    void ShakeBoosters();
    void Unselect();
    void Choose(int slot, int itemId);

    std::vector<std::string> boosterSprites;
    Callback battleClicked;
    int selectedBoosterSlot = -1;
    double boosterItemClickTime = 0;
    bool isDragBegan = false;
    bool closing = false;
};

/// The picker's look.
void BuildPreMatchBoosterPopup(Node& root);

}  // namespace qv
