/*
 * Pushes raw SDL events into the queue and checks the InputEvents that Window::PollEvents() makes
 * of them. The helpers fill in the SDL structures, and each test pushes its events first and then
 * polls once, comparing number, order and content.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Window.h"

namespace qv {
namespace {

using Kind = InputEvent::Kind;

class WindowEventsTest : public testing::Test {
protected:
    void SetUp() override {
        window = Window::Open({.size = Vec2(540, 960)});
        ASSERT_TRUE(window);
        // Empties the queue of whatever opening the window produced, so the tests can count
        // exactly their own events.
        window->PollEvents();
    }

    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }

    void Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window->SystemId();
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    void Key(SDL_Keycode key, Uint16 mod = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        Push(event);
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowEventsTest, PointerPositionsArriveInScreenPixelsWithYUpAndOnlyTheLeftButtonPoints) {
    // Window pixels, y down, half the logical screen.
    Button(SDL_MOUSEBUTTONDOWN, 100, 900);
    Button(SDL_MOUSEBUTTONUP, 270, 480);
    // The right button yields no event, so four pushes give three results.
    Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = window->SystemId();
    wheel.wheel.y = -2;
    // A flipped wheel reports its movement with the sign reversed, so -2 arrives as +2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    const auto events = window->PollEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].kind, Kind::Wheel);
    EXPECT_EQ(events[2].wheel, Vec2(0, 2));
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    // The 540x960 window shows a 1080x1920 screen, so positions double: (100, 900) becomes (200,
    // 1800), and turning y upwards gives 1920 - 1800 = 120.
    EXPECT_EQ(events[0].position, Vec2(200, 1920 - 1800));
    EXPECT_EQ(events[1].kind, Kind::PointerUp);
    EXPECT_EQ(events[1].position, Vec2(540, 960));
}

TEST_F(WindowEventsTest, KeysTextAndPaste) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ğ");
    Push(text);
    Key(SDLK_ESCAPE);
    Key(SDLK_BACKSPACE);
    Key(SDLK_RETURN);
    // A plain letter key adds nothing to the result; typed characters come from SDL_TEXTINPUT.
    Key(SDLK_a);
    // The clipboard has to be filled before polling, because the Paste event carries its text.
    SDL_SetClipboardText("pasted");
    ASSERT_EQ(window->ClipboardText(), "pasted");
    Key(SDLK_v, KMOD_LCTRL);
    std::vector<Kind> kinds;
    std::string typed;
    for (const InputEvent& event : window->PollEvents()) {
        kinds.push_back(event.kind);
        typed += event.text;
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Text, Kind::Back, Kind::Backspace, Kind::Enter, Kind::Paste}));
    EXPECT_EQ(typed, "ğpasted");
}

}  // namespace
}  // namespace qv
