#pragma once

#include "engine/ui/Button.h"

namespace qv::kit {

/// What a button is for, which sets its colours: play and buy, free and gifts, going elsewhere, minor actions, and
/// closing or leaving.
enum ButtonRole { Go, Gold, Blue, Violet, Red };

/// A button in the game's look: a baked face per role, a pressed face that has sunk into its lip, and a flat grey
/// face when disabled. Whatever sits in its child "Face" (label, icon) sinks with the face.
class ThemedButton : public Button {
public:
    static constexpr const char* FaceName = "Face";

    explicit ThemedButton(ButtonRole role) : role(role) {}

    ButtonRole Role() const { return role; }
    void SetRole(ButtonRole value);
    bool IsDisabled() const { return disabled; }
    void SetDisabled(bool on);
    /// The sprite that is shown now.
    const char* SpriteName() const;
    /// How far the face's centre sits above the node's centre now.
    float FaceLift() const;

    /// Puts sprite, face and label colours in line with the role and state; after a change of size too.
    void Refresh();

    void Awake() override;
    void Start() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    ButtonRole role;
    bool disabled = false;
};

}  // namespace qv::kit
