/*
 * Fills a player's profile popup from a stored record and two sprite lists. Init stores them and
 * writes the nickname, Show opens the popup, and its callback has UpdateUI draw the rest, so Init
 * has to come before Show. The helpers look up pictures in the sprite lists and bar skins in the
 * shared item catalogue; a missing entry costs only its own picture or text. A nickname
 * notification rewrites the header when the record is the user's own.
 */
#include "popups/ProfilePopup/QVPlayerProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "kit/Texts.h"
#include "menu/widgets/QVPowerBadge.h"
#include "menu/widgets/QVSkillBadge.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::NotifType;
constexpr float SideRoom = 60;
constexpr float LightAlpha = 0.35f;

// Null for an index outside the list, so callers can pass id - 1 or the -1 of SkinSpriteIndex
// unchecked. The result points into the list and is good only while that list stays unchanged.
const std::string* At(const std::vector<std::string>& sprites, long index) {
    return index >= 0 && index < static_cast<long>(sprites.size()) ? &sprites[index] : nullptr;
}

const QVItemData* FindItem(int id) {
    UserDataManager* store = UserDataManager::Instance();
    QVAllItemsData* items = store ? store->Items() : nullptr;
    return items ? items->Find(id) : nullptr;
}

constexpr float BoosterSpacing = 200;

Color TierColor(int tier, float alpha = 1) {
    return QVConstants::ToColor(QVConstants::BAR_POWER_TIER_COLORS[std::clamp(tier, 0, 4)], alpha);
}

}  // namespace

void QVPlayerProfile::Awake() {
    subscribeNotification(NotifType::UpdateNickname, &QVPlayerProfile::UpdateNickname);
    hidePageView = false;
    Setup();
}

void QVPlayerProfile::Init(QVPlayerProfileData p, std::vector<std::string> itemSprites,
                           std::vector<std::string> skinTemplates) {
    _pProfileData = std::move(p);
    _itemSprites = std::move(itemSprites);
    _skinTemplates = std::move(skinTemplates);
    // UpdateUI leaves the header alone, so redrawing the profile does not undo a nickname that
    // UpdateNickname has put there since.
    if (Header) Header->SetText(kit::Upper(_pProfileData.Nickname));
}

void QVPlayerProfile::Show() {
    QVPopupBase::Show([this] {
        UpdateUI();
        HideLoadingLayout();
    });
}

// Whole-number division drops the fraction: 2 wins in 3 matches give 200 / 3 = 66. Zero or fewer
// matches are answered first, which also keeps zero out of the divisor.
std::string QVPlayerProfile::WinRate(int totalWon, int totalMatch) {
    if (totalMatch <= 0) return QVConstants::FormatPercent(0);
    // Wide enough that a long career cannot wrap the product.
    return QVConstants::FormatPercent(static_cast<std::int64_t>(totalWon) * 100 / totalMatch);
}

int QVPlayerProfile::PowerTier(int power) {
    return QVPowerBadge::Tier(power);
}

// The templates lie without gaps while the ids do not: 1 and 2 give 0 and 1, 23 gives 2 and 39
// gives 18.
int QVPlayerProfile::SkinSpriteIndex(int skinId) {
    if (skinId == 1 || skinId == 2) return skinId - 1;
    if (skinId >= 23 && skinId <= 39) return skinId - 21;
    return -1;
}

// An empty id is no match; otherwise a record without an id would pass as the user's own while the
// account has none either.
bool QVPlayerProfile::IsOwnProfile() const {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* own = store ? store->Profile() : nullptr;
    return own && !own->UId.empty() && own->UId == _pProfileData.UId;
}

void QVPlayerProfile::UpdateUI() {
    const QVPlayerProfileData& p = _pProfileData;
    if (_isFirst) AllignSkillBadges();
    _isFirst = false;
    if (BestTrophyText) BestTrophyText->SetText(std::to_string(p.BestTrophy));
    if (TotalMatchesText) TotalMatchesText->SetText(std::to_string(p.TotalMatch));
    if (TotalWonText) TotalWonText->SetText(std::to_string(p.TotalWon));
    if (WinRateText) WinRateText->SetText(WinRate(p.TotalWon, p.TotalMatch));
    if (ChangeNicknameButton) ChangeNicknameButton->SetActive(IsOwnProfile());
    UpdatePowerBadge(p);
    UpdateBoosterSlots(p);
    UpdateSkillBadges(p);
    UpdateSelectedBar(p.SelectedBar);
}

void QVPlayerProfile::AllignSkillBadges() {
    const long n = static_cast<long>(SkillBadges.size());
    if (n == 0 || !SkillBadges[0] || !SkillBadges[0]->GetNode().Parent()) return;
    Node& first = SkillBadges[0]->GetNode();
    // The badges are drawn scaled down; the room they take is what counts.
    const float W = first.Parent()->Size().x, w = first.Size().x * first.Scale().x, y = first.Position().y;
    // One badge would divide by zero: it stands in the middle.
    const float step = n > 1 ? w + (W - 2 * SideRoom - w * n) / (n - 1) : 0;
    // With five badges 150 wide in a 920 panel the step is 150 + (920 - 120 - 750) / 4 = 162.5 and
    // the first centre 60 - 460 + 75 = -325. That puts the last at 325, leaving 60 free at both
    // sides.
    const float start = n > 1 ? SideRoom - W / 2 + w / 2 : 0;
    for (long i = 0; i < n; ++i)
        if (SkillBadges[i]) SkillBadges[i]->GetNode().SetPosition({start + i * step, y});
}

void QVPlayerProfile::UpdatePowerBadge(const QVPlayerProfileData& p) {
    const int tier = PowerTier(p.Power);
    if (BarPowerLight) BarPowerLight->SetColor(TierColor(tier, LightAlpha));
    if (PowerBadge) PowerBadge->SetData(p.Power, true);
}

// Packs the usable boosters to the front: -1 marks an empty place, and neither it nor an id
// without a picture takes a slot. Ids count from 1 and sprites from 0, hence the id - 1.
void QVPlayerProfile::UpdateBoosterSlots(const QVPlayerProfileData& p) {
    std::size_t filled = 0;
    for (const int id : p.SelectedBoosters) {
        if (id == -1 || filled >= BoosterSlots.size()) continue;
        const std::string* sprite = At(_itemSprites, static_cast<long>(id) - 1);
        if (!sprite) {
            Log::Warning("No picture for booster {}", id);
            continue;
        }
        if (filled < BoosterSlotsImgs.size() && BoosterSlotsImgs[filled]) BoosterSlotsImgs[filled]->SetSprite(*sprite);
        ++filled;
    }
    // The filled places stand centred as a group.
    for (std::size_t k = 0; k < BoosterSlots.size(); ++k) {
        if (!BoosterSlots[k]) continue;
        BoosterSlots[k]->SetActive(k < filled);
        // Two filled places stand at -100 and 100, three at -200, 0 and 200. The test in front
        // also keeps the unsigned filled - 1 from wrapping round when nothing is filled.
        if (k < filled) BoosterSlots[k]->SetX((static_cast<float>(k) - (filled - 1) / 2.0f) * BoosterSpacing);
    }
    if (HasNoBoosterText) HasNoBoosterText->SetActive(filled == 0);
}

void QVPlayerProfile::UpdateSkillBadges(const QVPlayerProfileData& p) {
    const QVItemData* skin = FindItem(p.SelectedBar);
    if (!skin) Log::Warning("No catalogue item for bar skin {}", p.SelectedBar);
    const std::size_t shown = std::min(p.SkillLevels.size(), SkillBadges.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const UserSkillLevel& u = p.SkillLevels[i];
        // The skin's first effect for the same skill counts; without a skin or a matching effect
        // the badge gets nullopt.
        const QVSkillEffectData* effect = nullptr;
        if (skin)
            for (const QVSkillEffectData& e : skin->SkillEffects)
                if (e.SkillType == u.SkillType) {
                    effect = &e;
                    break;
                }
        if (SkillBadges[i])
            SkillBadges[i]->Init(u, effect ? std::optional<QVSkillEffectData>(*effect) : std::nullopt, false);
    }
}

void QVPlayerProfile::UpdateSelectedBar(int itemId) {
    if (BarImg)
        if (const std::string* sprite = At(_skinTemplates, SkinSpriteIndex(itemId))) {
            Node& bar = BarImg->AddChild("Bar");
            bar.Add<Picture>(*sprite).SetNativeSize();
            bar.SetScale(1.2f);
        }
    // The title comes from the catalogue and the picture from the templates, so either can appear
    // without the other.
    const QVItemData* skin = FindItem(itemId);
    if (BarTitle) BarTitle->SetText(skin ? skin->Title : std::string());
}

void QVPlayerProfile::UpdateNickname(const Notification&) {
    if (!IsOwnProfile() || !Header) return;
    // IsOwnProfile has just shown that the store and its profile exist, so this chain needs no
    // null tests; keep that check first.
    Header->SetText(kit::Upper(UserDataManager::Instance()->Profile()->Nickname));
}

void QVPlayerProfile::EditNicknameButtonClicked() {
    if (closedCalled) return;
    NotificationCenter::Post(this, NotifType::ShowChangeNicknamePopup);
}

void QVPlayerProfile::CloseClicked() {
    Hide(true);
}

}  // namespace qv
