/*
 * Collects input events into per-frame state. Each frame starts with BeginFrame, then events are
 * fed, then game code reads; calling BeginFrame after feeding would wipe that frame's presses,
 * wheel and text. Held buttons and keys last until released.
 */
#include "platform/input.h"

#include <algorithm>

namespace platform {

Input& Input::Get() {
    static Input input;
    return input;
}

float Input::HorizontalAxis() const {
    float v = 0;
    // Two keys for one direction count once, and opposite directions cancel to 0.
    if (GetKey(Key::Right) || GetKey(Key::D)) v += 1;
    if (GetKey(Key::Left) || GetKey(Key::A)) v -= 1;
    return v;
}

float Input::VerticalAxis() const {
    float v = 0;
    if (GetKey(Key::Up) || GetKey(Key::W)) v += 1;
    if (GetKey(Key::Down) || GetKey(Key::S)) v -= 1;
    return v;
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    keysDown_.fill(false);
    scroll_ = 0;
    text_.clear();
    // An ended touch stays for the frame in which it ended, so readers can see that phase before
    // it goes.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::PressButton(MouseButton b) {
    // Only a change from released counts, so key or button repeats do not report a new press. A
    // press and release within one frame leave both down_ and up_ set.
    if (!held_[Index(b)]) down_[Index(b)] = true;
    held_[Index(b)] = true;
}

void Input::ReleaseButton(MouseButton b) {
    if (held_[Index(b)]) up_[Index(b)] = true;
    held_[Index(b)] = false;
}

void Input::PressKey(Key k) {
    if (!keys_[Index(k)]) keysDown_[Index(k)] = true;
    keys_[Index(k)] = true;
}

void Input::ReleaseKey(Key k) { keys_[Index(k)] = false; }

Touch* Input::FindTouch(long long fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::TouchDown(long long fingerId, Vec2 position) {
    if (Touch* t = FindTouch(fingerId)) {
        t->position = position;
        return;
    }
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

void Input::TouchMove(long long fingerId, Vec2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Adds up over the frame: moves from x 10 to 14 to 20 give 10.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // Began is kept, so a touch that moves in its first frame is still seen as new.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(long long fingerId) {
    if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Ended;
}

void Input::Reset() { *this = Input(); }

}  // namespace platform
