#pragma once
#include <functional>
#include <string>

namespace rt {

class DisplayObject;

enum class InputKind { Tap, Press, RollOver, RollOut, Swipe };

// One pointer input as a handler sees it. Tap, Press and Swipe pass up from
// the target through its containers; RollOver and RollOut go to one piece only.
struct InputEvent {
    InputKind kind = InputKind::Tap;
    DisplayObject* target = nullptr;         // innermost piece the input was made on
    DisplayObject* currentTarget = nullptr;  // piece holding the handler being called
    double stageX = 0;
    double stageY = 0;
    int offsetX = 0;  // swipe only: +1 / -1 along x, 0 when the stroke was not along x
    int offsetY = 0;  // swipe only: +1 / -1 along y
};

// A handler is identified by its name: attaching a second handler with the
// same name for the same kind of input on the same piece changes nothing.
struct Handler {
    std::string name;
    std::function<void(InputEvent&)> fn;
};

}  // namespace rt
