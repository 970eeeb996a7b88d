#pragma once
// The input of one frame: pointer, buttons, wheel, touches, keys and typed text. The back end
// (or a test) feeds it; game code reads it. "Down" means it went down in this frame.
#include <array>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

enum class Key {
    Escape, Return, Backspace, Delete, Tab, Space,
    Left, Right, Up, Down, Home, End,
    Equals, Minus, KeypadPlus, KeypadMinus,
    W, A, S, D, F5,
    C, H, M, R, U,  // the map screen's hot keys (S too) and the screenshot key
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    long long fingerId = 0;
    Vec2 position;       // screen pixels, origin at the top left
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Primary, Secondary, Middle, Count };

class Input {
public:
    static Input& Get();

    // Pointer position in screen pixels, origin at the top left of the window.
    Vec2 PointerPosition() const { return pointer_; }
    bool GetMouseButton(MouseButton b) const { return held_[Index(b)]; }
    bool GetMouseButtonDown(MouseButton b) const { return down_[Index(b)]; }
    bool GetMouseButtonUp(MouseButton b) const { return up_[Index(b)]; }
    // Wheel movement in this frame: positive away from the player.
    float MouseScrollDelta() const { return scroll_; }

    bool GetKey(Key k) const { return keys_[Index(k)]; }
    bool GetKeyDown(Key k) const { return keysDown_[Index(k)]; }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

    // Movement axes from the arrow keys and W, A, S, D: -1, 0 or 1.
    float HorizontalAxis() const;
    float VerticalAxis() const;

    // Text typed in this frame (UTF-8).
    const std::string& TextInput() const { return text_; }

    // ---- feeding ----
    // Starts a new frame: clears what went down or up, the wheel, the text and ended touches.
    void BeginFrame();
    void SetPointer(Vec2 position) { pointer_ = position; }
    void PressButton(MouseButton b);
    void ReleaseButton(MouseButton b);
    void AddScroll(float amount) { scroll_ += amount; }
    void PressKey(Key k);
    void ReleaseKey(Key k);
    void AddText(const std::string& utf8) { text_ += utf8; }
    void TouchDown(long long fingerId, Vec2 position);
    void TouchMove(long long fingerId, Vec2 position);
    void TouchUp(long long fingerId);
    // Back to nothing pressed, nothing touched.
    void Reset();

private:
    template <class E>
    static std::size_t Index(E e) { return static_cast<std::size_t>(e); }
    Touch* FindTouch(long long fingerId);

    Vec2 pointer_;
    std::array<bool, static_cast<std::size_t>(MouseButton::Count)> held_{}, down_{}, up_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{}, keysDown_{};
    float scroll_ = 0;
    std::string text_;
    std::vector<Touch> touches_;
};

}  // namespace platform
