/*
 * Shows a file path as clickable pieces of one line. show splits the path into names and fills the
 * text and targets_ side by side, so that the index of a run is also the index of its location. On
 * a click, mouseUp notes the run under the pointer for performAction, which passes the matching
 * location to onClick.
 */
#include "host/BrenvaUIKit/text/BRXParallaxPathControlWrapper.h"

#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/OutsideText.h"

#include <algorithm>

namespace orvane {

BRXParallaxPathControlWrapper::BRXParallaxPathControlWrapper() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    text_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    embedView(*this, text_);
}

void BRXParallaxPathControlWrapper::show(std::optional<URL> path, const std::optional<URL>& relativeTo) {
    path_ = std::move(path);
    targets_.clear();
    const auto components = path_ ? path_->pathComponents() : std::vector<std::string>();
    const auto base = relativeTo ? relativeTo->pathComponents() : std::vector<std::string>();
    // The strict size test keeps std::equal within `components` and shows a path equal to the base
    // in full. With the base /a, the path /a/b/c shows as "b/c", and its "b/" leads to /a/b/.
    const bool isInside = base.size() < components.size() && std::equal(base.begin(), base.end(), components.begin());

    NSAttributedString text;
    std::string sofar;
    std::size_t shownLength = 0;
    for (std::size_t index = 0; index < components.size(); ++index) {
        const bool isLast = index + 1 == components.size();
        const std::string& name = components[index];
        // Takes the name unaltered, and the skipped ones too, because this becomes the location;
        // oneLine is for display.
        sofar += name + (isLast || name == "/" ? "" : "/");
        if (isInside && index < base.size())
            continue;
        // Each name on its own, so that none reorders the others or the separators.
        const std::string piece = outsideText::oneLine(name) + (isLast || name == "/" ? "" : "/");
        // Tested before a name is added, so the name that passes the limit still shows. The
        // ellipsis stands for the rest and leads to the full path.
        if (shownLength > outsideText::lineLimit) {
            text.append(NSAttributedString("\u2026"));
            targets_.push_back(*path_);
            break;
        }
        shownLength += piece.size();
        text.append(NSAttributedString(piece));
        targets_.push_back(isLast ? *path_ : URL::fileURLWithPath(sofar));
    }
    text_->setAttributedStringValue(std::move(text));
    postAccessibilityNotification(NSAccessibilityNotification::titleChanged);
}

void BRXParallaxPathControlWrapper::setFontSettings(BRXStatefulSettings<BRXFontSettings> settings) {
    fontSettings_ = settings;
    stateChanged(state());
}

void BRXParallaxPathControlWrapper::stateChanged(States state) {
    // Without settings of its own, pressed looks like hover.
    text_->setFontSettings(fontSettings_[state == States::pressed && !fontSettings_.pressed ? States::hover : state]);
}

bool BRXParallaxPathControlWrapper::mouseDown(const NSEvent& event) {
    return isActionable() && BRXStatefulView::mouseDown(event);
}

void BRXParallaxPathControlWrapper::mouseUp(const NSEvent& event) {
    // Set just for the duration of the base call, so that a later press from the keyboard gets the
    // whole path. A click that hits no run does too.
    clickedRun_ = text_->runAt(event.locationInWindow);
    BRXStatefulView::mouseUp(event);
    clickedRun_.reset();
}

void BRXParallaxPathControlWrapper::performAction() {
    // Passes a copy, as the callback may call show, which clears targets_.
    if (path_)
        invokeCallback(*this, onClick, URL(clickedRun_ ? targets_.at(*clickedRun_) : *path_));
}

std::optional<NSCursor> BRXParallaxPathControlWrapper::cursorAt(CGPoint) const {
    return isActionable() && isEnabled() ? std::optional(NSCursor::pointingHand) : std::nullopt;
}

NSAccessibilityRole BRXParallaxPathControlWrapper::accessibilityRole() const {
    if (!path_)
        return NSAccessibilityRole::unknown;
    return isActionable() ? NSAccessibilityRole::link : NSAccessibilityRole::staticText;
}

} // namespace orvane
