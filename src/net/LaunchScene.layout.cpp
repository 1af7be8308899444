#include "engine/scene/Layouts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Picture.h"
#include "frame/LaunchTest.h"
#include "frame/QVScreenScaler.h"
#include "kit/Kit.h"
#include "net/LaunchSceneController.h"
#include "net/NetLayouts.h"

namespace qv {

void BuildLaunchSky(Node& root) {
    root.Stretch();
    // It takes the taps that land on nothing else.
    kit::Backdrop(root, "backgrounds/space").GetNode().Get<Picture>()->SetTakesPointer(true);
    // Stars drift over the backdrop while the game connects; a square taller than any phone keeps them round.
    Node& stars = root.AddChild("Stars");
    stars.SetSize({2400, 2400});
    stars.Add<LaunchTest>().SpaceMat = &stars.Add<Picture>("backgrounds/stardrift");
    kit::Icon(root, "brand/logo").At({0, 420});
}

void BuildLaunchScene(Node& root) {
    BuildLaunchSky(root);

    Node& scene = root.AddChild("controller");
    scene.Stretch();
    auto& launch = scene.Add<LaunchSceneController>();

    auto panel = kit::Panel(scene, {860, 150}).Name("StatusPanel").Bottom(300);
    launch.StatusPanel = panel;
    launch.StatusText = kit::Label(panel, {}, kit::TextRole::Button);

    launch.NickNameDesc = kit::Label(scene, {}, kit::TextRole::Heading).Name("NickNameDesc").At({0, 120});
    // The entry slides in from the left as one row: the well that holds the field, then the button.
    // It waits left of the drawn width, and a screen wider than that (a tablet) would show it waiting, so the row
    // shows only within a column of the drawn width in the middle.
    Node& column = scene.AddChild("EntryColumn");
    column.SetAnchors({0.5f, 0}, {0.5f, 1}).SetSizeDelta({QVScreenScaler::DesignWidth, 0});
    column.Add<ClipRect>();
    Node& entry = column.AddChild("Entry");
    entry.Stretch();
    // The row's slide is 1065 wide: a little smaller, it fits the screen with a margin.
    entry.SetX(180);
    entry.SetScale(0.92f);
    auto mask = kit::Well(entry, {150, 124}, true).Name("Mask").At({-1080, -40});
    launch.Mask = mask;
    Node& fieldNode = static_cast<Node&>(mask).AddChild("NicknameInput");
    fieldNode.Stretch({36, 0, 36, 0});
    // A clear face makes the field the topmost target under a finger, not the well around it.
    fieldNode.Add<Picture>().SetColor(Color::Clear);
    auto& field = fieldNode.Add<InputField>();
    field.characterLimit = 20;
    field.text = kit::Label(fieldNode, {}, kit::TextRole::Value);
    // The well widens as the entry slides in, and the name fills it.
    field.text->GetNode().Stretch();
    launch.NicknameInput = &fieldNode;
    launch.NicknameField = &field;
    field.onSubmit = WhileAlive(launch, [&launch](const std::string&) { launch.NicknameSetted(); });
    launch.Button = kit::Button(entry, kit::Go)
                        .Name("Button")
                        .At({-1080, -40})
                        .OnClick(launch, &LaunchSceneController::NicknameSetted);
    launch.NicknameError =
        kit::Label(scene, {}, kit::TextRole::Caption, kit::palette::Negative).Name("NicknameError").At({0, -150});

    Node& popups = root.AddChild("Popups");
    popups.Stretch();
    launch.Popups = &popups;
}

void RegisterNetLayouts(Layouts& layouts) {
    layouts.Register(LaunchSceneController::AssetKey, BuildLaunchScene);
}

}  // namespace qv
