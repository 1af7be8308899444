/*
 * Turns SDL's pending events into `InputEvent`s for the game, with positions on the logical screen
 * and y up. Events queued by hand are appended after SDL's, and the joined list then passes
 * through one filter that pairs pauses with resumes. Two members carry results on to `Present`:
 * `minimized`, which stops it drawing, and `redrawAll`, which makes it draw the whole frame.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <iterator>

namespace qv {
namespace {

using Kind = InputEvent::Kind;

// Printable characters do not come through here but as SDL's text events, so most keys give
// nothing. Ctrl+V with an empty clipboard gives nothing either, rather than an empty paste.
std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& key, const std::string& clipboard) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return InputEvent{Kind::Back};
        case SDLK_BACKSPACE: return InputEvent{Kind::Backspace};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent{Kind::Enter};
        case SDLK_v:
            if ((key.keysym.mod & KMOD_CTRL) && !clipboard.empty()) return InputEvent{Kind::Paste, {}, {}, clipboard};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    // SDL gives mouse positions in the logical screen already, y down.
    const auto logical = [&](int x, int y) { return Vec2(float(x), screenSize.y - float(y)); };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: events.push_back({Kind::Quit}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                // The y axis is turned over: on a screen 1920 high, SDL's y of 100 becomes 1820.
                events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                                  logical(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION: events.push_back({Kind::PointerMove, logical(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports its steps with the opposite sign; multiplying by -1
                // gives both settings the same meaning.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                int x = 0, y = 0;
                // Unlike the positions in mouse events, this one is in window units, so it needs
                // `WindowToScreen` below, which also turns y over.
                SDL_GetMouseState(&x, &y);
                // Older senders fill only the whole steps.
                const SDL_MouseWheelEvent& wheel = event.wheel;
                const Vec2 steps{wheel.preciseX != 0 ? wheel.preciseX : float(wheel.x),
                                 wheel.preciseY != 0 ? wheel.preciseY : float(wheel.y)};
                events.push_back({Kind::Wheel, WindowToScreen(x, y), steps * flip});
                break;
            }
            case SDL_TEXTINPUT: events.push_back({Kind::Text, {}, {}, event.text.text}); break;
            case SDL_KEYDOWN:
                // The clipboard is fetched just for the V key, not on every key press.
                if (auto key = KeyEvent(event.key, event.key.keysym.sym == SDLK_v ? ClipboardText() : "")) {
                    events.push_back(std::move(*key));
                }
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    // Hiding and minimising may both be reported for one change; the filter at the
                    // end drops the repeat.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: events.push_back({Kind::Minimized}); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED: events.push_back({Kind::Restored}); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The logical screen keeps its size, but the pixels it is drawn at may
                        // change, so nothing of the last frame can be counted on.
                        redrawAll = true;
                        events.push_back({Kind::Resized});
                        break;
                    // What the window showed may be gone; the next frame draws all of it.
                    case SDL_WINDOWEVENT_EXPOSED: redrawAll = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    // Moving leaves the old elements in place, so the list must be cleared or they would be given
    // again next time.
    std::move(queued.begin(), queued.end(), std::back_inserter(events));
    queued.clear();
    // A resume comes only after a pause, and a pause only once.
    std::erase_if(events, [&](const InputEvent& e) {
        // This relies on events being visited in order, and `minimized` carries over between
        // calls. Starting from a shown window, Restored, Minimized, Minimized, Restored comes out
        // as Minimized, Restored.
        if (e.kind != Kind::Minimized && e.kind != Kind::Restored) return false;
        const bool toMinimized = e.kind == Kind::Minimized;
        if (toMinimized == minimized) return true;
        minimized = toMinimized;
        return false;
    });
    return events;
}

}  // namespace qv
