/*
 * Builds the nodes of the popup and of a single account row, and hands the parts that change later
 * to the references of their behaviours. The popup starts with an empty list; its `SetData` then
 * calls `BuildAccountItem` once per account with a growing `top`.
 */
#include "popups/AccountSelectPopup/AccountSelectPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {
namespace {

using kit::Localized;

}  // namespace

AccountItem& BuildAccountItem(Node& parent, float top) {
    // Rows are 150 high but placed `RowPitch` = 170 apart, at 0, 170, 340 and so on, which leaves
    // gaps of 20.
    Node& row = kit::ListRow(parent, {800, 150}).Name("Account").Top(top);
    auto& item = row.Add<AccountItem>();
    row.Add<Button>().OnClick(WhileAlive(item, [&item] { item.Clicked(); }));
    kit::Icon(row, "ui/avatar_gold", {104, 104}).Left(30);
    item.Nickname = kit::Label(row, {}, kit::TextRole::Value).Size({400, 56}).Left(160).Align(HAlign::Left).Plain();
    auto trophies = kit::Amount(row, "icons/trophy", {}, 210).Right(40);
    item.TrophyText = trophies;
    return item;
}

void BuildAccountSelectPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<AccountSelectPopup>();
    popup.AlphaLayout = kit::Dim(root);
    auto dialog = kit::Dialog(root, {900, 900});
    popup.Content = dialog;
    kit::Ribbon(dialog, Localized("account_select"));
    kit::Paragraph(dialog, Localized("account_select_desc"), {780, 120}, kit::TextRole::Body,
                   kit::palette::TextSecondary)
        .Top(110);
    // Any number of accounts may come back; past three the list scrolls.
    auto list = kit::List(dialog, {840, 600}).Name("Accounts").Top(260);
    // The popup gets the scrolled content, not the list around it, because `SetData` adds rows to
    // this node and sets its height.
    popup.AccountsContainer = kit::ListContent(list);
}

}  // namespace qv
