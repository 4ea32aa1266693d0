#pragma once

#include "platform/core/OptionSet.h"
#include "platform/graphics/Geometry.h"

#include <string>

namespace orvane {

class NSWindow;

/// Something that the person did with the pointer or the keyboard.
struct NSEvent {
    enum class Type {
        leftMouseDown,
        leftMouseUp,
        rightMouseDown,
        mouseMoved,
        mouseExited,
        scrollWheel,
        keyDown,
        keyUp,
    };
    /// Command is the key that shortcuts use, here Control. Option is Alt.
    enum class Modifier { shift = 1, command = 2, option = 4 };
    using ModifierFlags = OptionSet<Modifier>;
    /// A key that types something is `character`.
    enum class Key {
        character,
        tab,
        return_,
        escape,
        space,
        backspace,
        delete_,
        leftArrow,
        rightArrow,
        upArrow,
        downArrow,
        pageUp,
        pageDown,
        home,
        end,
        other,
    };

    Type type;
    /// In the coordinates of `window`, y up.
    CGPoint locationInWindow;
    ModifierFlags modifierFlags;
    /// 2 for the second click of a double click.
    int clickCount = 1;
    /// In points, positive towards the top and the left of the document.
    CGFloat scrollingDeltaX = 0, scrollingDeltaY = 0;

    Key key = Key::other;
    /// What the key types. With Command held, its lower-case letter.
    std::string characters;
    bool isARepeat = false;

    /// The window, sheet or pop-up that the event went to. Set by `NSWindow::sendEvent`.
    NSWindow* window = nullptr;
    /// The desktop's own key event, if it came from there, for the text editor.
    void* native = nullptr;
};

} // namespace orvane
