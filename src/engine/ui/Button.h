#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

/// A control that calls its handler on a click. While pressed it darkens its node's graphic; when not interactable
/// it greys it and ignores the pointer, which still stops at it.
class Button : public Component, public PointerHandler {
public:
    Button& OnClick(Callback handler) {
        onClick = std::move(handler);
        return *this;
    }
    /// Calls `method` of `owner`, for as long as `owner` exists.
    template <class T>
    Button& OnClick(T& owner, void (T::*method)()) {
        return OnClick(WhileAlive(owner, [&owner, method] { (owner.*method)(); }));
    }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);
    bool IsPressed() const { return pressed; }

    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    unsigned PointerKinds() const override { return Press | Click; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;
    void Start() override { ShowState(); }

private:
    void ShowState();

    Callback onClick;
    bool interactable = true;
    bool pressed = false;
};

/// Hands the pointer's events to callbacks; it takes only the kinds whose callbacks are set.
class PointerEvents : public Component, public PointerHandler {
public:
    using Handler = std::function<void(const PointerEvent&)>;
    Handler onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onScroll;

    unsigned PointerKinds() const override;
    void OnPointerDown(const PointerEvent& e) override { Invoke(onDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Invoke(onUp, e); }
    void OnClick(const PointerEvent& e) override { Invoke(onClick, e); }
    void OnBeginDrag(const PointerEvent& e) override { Invoke(onBeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Invoke(onDrag, e); }
    void OnEndDrag(const PointerEvent& e) override { Invoke(onEndDrag, e); }
    void OnScroll(const PointerEvent& e) override { Invoke(onScroll, e); }
};

}  // namespace qv
