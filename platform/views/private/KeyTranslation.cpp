/*
 * Translates key events between Qt and NSEvent in both directions, using two tables that serve
 * both ways. An NSEvent made from a Qt event keeps a pointer to it, and the way back clones that
 * event instead of rebuilding it. Only an event without such a pointer is put together from its
 * key, characters and modifiers.
 */
#include "platform/views/private/KeyTranslation.h"

#include <algorithm>

namespace orvane {
namespace {

using Key = NSEvent::Key;
using Modifier = NSEvent::Modifier;

struct NamedKey {
    int qt;
    Key own;
};

// Order matters on the way back: the first row with a matching `own` wins, so Key::tab becomes
// Key_Tab and Key::return_ becomes Key_Return.
constexpr NamedKey namedKeys[] = {
    {Qt::Key_Tab, Key::tab},
    {Qt::Key_Backtab, Key::tab},
    {Qt::Key_Return, Key::return_},
    {Qt::Key_Enter, Key::return_},
    {Qt::Key_Escape, Key::escape},
    {Qt::Key_Space, Key::space},
    {Qt::Key_Backspace, Key::backspace},
    {Qt::Key_Delete, Key::delete_},
    {Qt::Key_Left, Key::leftArrow},
    {Qt::Key_Right, Key::rightArrow},
    {Qt::Key_Up, Key::upArrow},
    {Qt::Key_Down, Key::downArrow},
    {Qt::Key_PageUp, Key::pageUp},
    {Qt::Key_PageDown, Key::pageDown},
    {Qt::Key_Home, Key::home},
    {Qt::Key_End, Key::end},
};

constexpr std::pair<Qt::KeyboardModifier, Modifier> modifiers[] = {
    {Qt::ShiftModifier, Modifier::shift},
    {Qt::ControlModifier, Modifier::command},
    {Qt::AltModifier, Modifier::option},
};

} // namespace

NSEvent::ModifierFlags modifierFlagsOf(Qt::KeyboardModifiers held) {
    NSEvent::ModifierFlags flags;
    for (const auto& [qt, own] : modifiers) {
        if (held & qt)
            flags = flags | own;
    }
    return flags;
}

NSEvent eventFor(QKeyEvent& key) {
    NSEvent event{.type = key.type() == QEvent::KeyPress ? NSEvent::Type::keyDown : NSEvent::Type::keyUp,
                  .modifierFlags = modifierFlagsOf(key.modifiers()),
                  .isARepeat = key.isAutoRepeat(),
                  .native = &key};
    // The text of a Control combination may be a control character, so letters come from the key
    // code: Control+C gives 'a' + 2, "c", with or without Shift.
    if (event.modifierFlags.contains(Modifier::command) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        event.characters = {static_cast<char>('a' + key.key() - Qt::Key_A)};
    else if (!key.text().isEmpty() && key.text()[0].category() != QChar::Other_Control)
        event.characters = key.text().toStdString();

    const auto* named = std::ranges::find(namedKeys, key.key(), &NamedKey::qt);
    // A named key wins over its text, so a space bar is Key::space although its characters are "
    // ".
    event.key = named != std::end(namedKeys) ? named->own : event.characters.empty() ? Key::other : Key::character;
    if (key.key() == Qt::Key_Backtab)
        event.modifierFlags = event.modifierFlags | Modifier::shift;
    return event;
}

std::unique_ptr<QKeyEvent> qtEventFor(const NSEvent& event) {
    if (event.native)
        return std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event.native)->clone());

    Qt::KeyboardModifiers held;
    for (const auto& [qt, own] : modifiers)
        held.setFlag(qt, event.modifierFlags.contains(own));
    const QString text = QString::fromStdString(event.key == Key::space ? " " : event.characters);
    const auto* named = std::ranges::find(namedKeys, event.key, &NamedKey::own);
    // Qt's codes for letters are those of the capitals, so "a" gives 0x41, Key_A.
    const int code = named != std::end(namedKeys) ? named->qt : text.isEmpty() ? 0 : text[0].toUpper().unicode();
    return std::make_unique<QKeyEvent>(event.type == NSEvent::Type::keyDown ? QEvent::KeyPress : QEvent::KeyRelease,
                                       code, held, held & Qt::ControlModifier ? QString() : text);
}

} // namespace orvane
