#include "examples/gallery/shell/GalleryController.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/EmplacementRules.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "platform/views/NSWindow.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane::gallery {

/// The name of a page, to click or to choose with the keyboard.
class SidebarItem final : public NSView {
public:
    explicit SidebarItem(const std::string& pageName)
        : label_(NSTextField::makeLabel(pageName.substr(pageName.find('/') + 1))) {
        setAccessibilityRole(NSAccessibilityRole::button);
        setAccessibilityLabel(pageName);
        setAccessibilityChildren(Elements{});
        addTrackingArea({});
        layer()->setCornerRadius(6);
        layer()->setBorderColor(NSColor::controlAccent());
        emplace(*this, label_, HorizontalEmplacementRule::fullContent({10, 10}),
                VerticalEmplacementRule::fullContent({6, 6}), false);
    }

    std::function<void()> onChoose;

    void setSelected(bool selected) { update(isSelected_, selected); }

    bool acceptsFirstResponder() const override { return true; }
    bool becomeFirstResponder() override { return update(showsFocus_, window()->isNavigatingByKeyboard()); }
    bool resignFirstResponder() override { return update(showsFocus_, false); }
    void mouseEntered(const NSEvent&) override { update(isHovered_, true); }
    void mouseExited(const NSEvent&) override { update(isHovered_, false); }
    bool mouseDown(const NSEvent&) override { return accessibilityPerformPress(); }
    bool keyDown(const NSEvent& event) override {
        return (event.key == NSEvent::Key::space || event.key == NSEvent::Key::return_) && accessibilityPerformPress();
    }
    bool isAccessibilitySelected() const override { return isSelected_; }
    bool accessibilityPerformPress() override {
        invokeCallback(*this, onChoose);
        return true;
    }

private:
    bool update(bool& state, bool value) {
        state = value;
        setNeedsDisplay();
        return true;
    }

    void updateLayer() override {
        label_->setTextColor(isSelected_ ? NSColor::controlAccent() : NSColor::label());
        layer()->setBackgroundColor(label_->textColor().withAlphaComponent(isSelected_ ? 0.12 : isHovered_ ? 0.06 : 0));
        layer()->setBorderWidth(showsFocus_ ? 2 : 0);
    }

    Ref<NSTextField> label_;
    bool isSelected_ = false, isHovered_ = false, showsFocus_ = false;
};

GalleryController::GalleryController() : pageHolder_(views::make()) {}

GalleryController::~GalleryController() = default;

void GalleryController::loadView() {
    const auto content = row({makeSidebar(), pageHolder_}, 0, NSLayoutAttribute::height);
    content->setDistribution(NSStackViewDistribution::fill);
    setView(content);
}

Ref<NSView> GalleryController::makeSidebar() {
    const auto list = column({}, 2);
    list->setAlignment(NSLayoutAttribute::width);
    list->setEdgeInsets({0, 12, 16, 12});
    std::string area;
    for (const PageEntry& entry : allPages()) {
        if (const std::string own = entry.name.substr(0, entry.name.find('/')); std::exchange(area, own) != own) {
            const auto heading = note(area);
            heading->setTextInsets({16, 10, 4, 10});
            list->addArrangedSubview(heading);
        }
        items_.push_back(make<SidebarItem>(entry.name));
        items_.back()->onChoose = weakly(this, [this, &entry] { showPage(entry); });
        list->addArrangedSubview(items_.back());
    }

    const auto sidebar = make<NSScrollView>();
    sidebar->setHasVerticalScroller(true);
    sidebar->setDocumentView(list);
    sidebar->layer()->setBackgroundColor(NSColor::controlBackground());
    NSLayoutConstraint::activate({
        sidebar->widthAnchor() == windowSize.width - GalleryPage::standardSize.width,
        list->widthAnchor() == sidebar->widthAnchor(),
    });
    return sidebar;
}

void GalleryController::showPage(const PageEntry& entry) {
    view();
    for (const auto& item : items_)
        item->setSelected(item->accessibilityLabel() == entry.name);
    const auto former = children();
    const auto page = entry.make();
    addChild(page);
    emplace(*pageHolder_, page->view(), HorizontalEmplacementRule::fullContent(),
            VerticalEmplacementRule::fullContent(), true);
    for (const auto& child : former)
        child->removeFromParent();
    if (NSWindow* window = view()->window())
        window->setTitle("Orvane Gallery \u2013 " + entry.name);
}

} // namespace orvane::gallery
