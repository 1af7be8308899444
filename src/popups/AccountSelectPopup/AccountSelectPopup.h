#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "model/SelectableAccountData.h"

namespace qv {

class Node;
class Text;

/// One game account that the social account belongs to; a tap chooses it.
class AccountItem : public QVBaseBehaviour {
public:
    Ref<Text> Nickname, TrophyText;

    void SetData(SelectableAccountData data, std::function<void(const std::string& uid)> onSelect);
    void Clicked();
    const SelectableAccountData& Data() const { return data; }

private:
    SelectableAccountData data;
    std::function<void(const std::string&)> onSelect;
};

/// The choice among the game accounts of a social account. It has no close button and ignores the back key: the
/// player must pick one, and the game then restarts with that account. Main thread only.
class AccountSelectPopup : public QVBaseBehaviour {
public:
    static constexpr const char* AssetKey = "AccountSelectPopup";
    static constexpr float RowPitch = 170;

    /// The rows stand in the scrolled content of the accounts list.
    Ref<Node> AlphaLayout, Content, AccountsContainer;
    /// Asks the server for the chosen account's credentials; the menu wires it.
    std::function<void(const std::string& uid)> GetSocialAccountCredentials;

    void SetData(const std::vector<SelectableAccountData>& accounts);
    void Show(Callback onComplete = {});
    void OnAccountSelect(const std::string& uid);
    void Hide();
    const std::vector<Ref<AccountItem>>& Items() const { return items; }

    void Awake() override;

private:
    std::vector<Ref<AccountItem>> items;
    float sHeight = 0;
    bool hiding = false;
    Tween openContent, openAlpha;
};

AccountItem& BuildAccountItem(Node& parent, float top);
void BuildAccountSelectPopup(Node& root);

}  // namespace qv
