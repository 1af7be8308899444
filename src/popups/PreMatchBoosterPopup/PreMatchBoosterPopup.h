#pragma once

#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class BoosterSelectionItem;
class BoosterStrip;
class Node;
class QVBoosterSlot;
struct Notification;

/// The small panel over the battle page that fills empty booster slots before a match: tap a slot, then a booster,
/// or auto fill. Each choice goes to the server; the slots redraw only from the profile when the server's answer
/// says the selection changed. A press outside the panel closes it. Main thread only.
class QVPrematchBoosterPopup : public QVBaseBehaviour {
public:
    static constexpr const char* AssetKey = "PreMatchBoosterPopup";
    /// Sends one slot's choice, the slot counted from 0; the server's command by default.
    using SelectBooster = std::function<void(int slot, int itemId)>;

    Ref<Node> Panel, SlotsContent;
    std::vector<Ref<QVBoosterSlot>> BoosterSlots;
    Ref<BoosterStrip> Strip;
    SelectBooster Send;

    /// `battleClicked` is kept for the opener. Clears the profile's wish to show the picker, so the next battle
    /// press goes straight to the search.
    void Init(Callback battleClicked);
    void Hide();
    void SlotSelected(int slot);
    void AutoFillClicked();
    void OnBoosterItemClicked(BoosterSelectionItem& item);

    int SelectedSlot() const { return selectedBoosterSlot; }

    void Awake() override;
    void Start() override;
    void Update(float seconds) override;

private:
    void UpdateUI();
    void CreateBoosterSlots();
    void UpdateBoosterSlots(const Notification&);
    void RedrawSlots();
    void Unselect();

    Callback battleClicked;
    int selectedBoosterSlot = -1;
    bool closing = false;
};

/// The picker's look.
void BuildPreMatchBoosterPopup(Node& root);

}  // namespace qv
