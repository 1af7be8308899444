/*
 * Supplies a small popup for tests and the layout that builds it. Register stores the builder
 * under the popup's name; building creates the nodes and hands the close arms and loading overlay
 * to the popup base, whose Setup runs from Start.
 */
#pragma once

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "frame/QVPopupBase.h"

namespace qv::testing {

inline constexpr Color PopupColor = Color::Hex(0xe0a020);

/// A popup as the menus make them: a panel, a close button with its X, a loading overlay.
class TestPopup : public QVPopupBase {
public:
    // Static because the builder makes the popup itself. Set them before the popup is built; a
    // changed value lasts until it is put back.
    static inline bool keepPages = false;
    static inline bool withClose = true;

    void Start() override {
        // Must come before Setup, so that Setup already finds the choice made.
        if (keepPages) hidePageView = false;
        Setup();
    }
    float X() const { return GetNode().Position().x; }
    bool Closable() const { return closable; }

    static void Register(Layouts& layouts) {
        layouts.Register("TestPopup", [](Node& root) {
            root.Stretch();
            auto& popup = root.Add<TestPopup>();
            Node& panel = root.AddChild("Panel");
            panel.Stretch({60, 200, 60, 200});
            panel.Add<Picture>().SetColor(PopupColor);
            if (withClose) {
                Node& close = panel.AddChild("Close");
                close.SetAnchors({1, 1});
                close.SetPosition({-90, -90});
                close.SetSize({80, 80});
                close.Add<Picture>().SetColor(Color::Hex(0x802020));
                // Holding the popup by reference works because it sits on the root, above this
                // button.
                close.Add<Button>().OnClick([&popup] { popup.Hide(true); });
                // The arms turn about the button's centre; their bars lie crossed within them.
                for (auto [arm, angle] : {std::pair{"X1", 45.0f}, std::pair{"X2", -45.0f}}) {
                    Node& bar = close.AddChild(arm).AddChild("Bar");
                    bar.SetSize({60, 10});
                    bar.SetRotation(angle);
                    auto& picture = bar.Add<Picture>();
                    picture.SetColor(Color::White);
                    // Lets a press on the X reach the button beneath it.
                    picture.SetTakesPointer(false);
                }
                popup.X1 = *close.Find("X1");
                popup.X2 = *close.Find("X2");
            }
            Node& loading = root.AddChild("Loading");
            loading.Stretch();
            loading.Add<Picture>().SetColor(Color{0, 0, 0, 0.6f});
            // Starts both transparent and inactive, so showing it takes undoing both.
            loading.SetOpacity(0);
            loading.SetActive(false);
            popup.LoadingLayout = loading;
        });
    }
};

}  // namespace qv::testing
