/*
 * Arranges labels, images and other views in a stack inside a button, and keeps them in step with
 * its style and state. Content enters through setContent or insert, and both end in
 * contentDidChange, which passes the state down and asks for a new layout. Views without a look of
 * their own are remembered weakly, so that apply can restyle them. Paddings and minimum sizes are
 * worked out from stored values when addLayoutRelations runs, so whatever changes those values has
 * to call invalidateLayoutRelations.
 */
#include "host/BrenvaUIKit/controls/BRXStackButton.h"

#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/layout/LayoutRelations.h"

#include <algorithm>

namespace orvane {
namespace {

namespace Control = BRXComponentType::Control;
using BRXComponentTypeSettings::Control::metrics;
using enum NSUserInterfaceLayoutOrientation;

/// Just above a label's, so that a label beside the button is stretched first.
constexpr LayoutPriority defaultHugging = NSLayoutPriority::defaultLow + 10;
/// However tightly the content is held together, the button never resizes a window to hug it.
constexpr LayoutPriority strongestHugging = NSLayoutPriority::windowSizeStayPut - 20;

// Merges a partial setting into the stored one: an absent value never clears what was given
// before.
template <class T>
void take(std::optional<T>& stored, const std::optional<T>& given) {
    if (given)
        stored = given;
}

// Goes through the whole tree below the view, so a follower is reached even inside a plain
// container.
void showState(NSView& view, BRXControlState state) {
    if (auto* follower = dynamic_cast<BRXStateFollower*>(&view))
        follower->stateChanged(state);
    for (const auto& subview : view.subviews())
        showState(*subview, state);
}

/// A title is cut short before an icon shrinks.
Ref<BRXStatefulImageView> makeImageView(std::optional<BRXVectorImage> vector) {
    auto view = make<BRXStatefulImageView>(std::move(vector));
    view->setContentCompressionResistancePriority(NSLayoutPriority::defaultHigh + 1, horizontal);
    for (const auto orientation : {horizontal, vertical})
        view->setContentHuggingPriority(strongestHugging, orientation);
    return view;
}

} // namespace

BRXStackButton::BRXStackButton(const CGRect& frame) : BRXSimpleButton(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    addAutolayoutSubviews(*this, {stack_});
    for (const auto orientation : {horizontal, vertical})
        stack_->setHuggingPriority(defaultHugging, orientation);
    style().apply(controlStyle_);
}

// Each insertion at the front pushes the earlier ones back, so the order is picture, title, then
// the given content. The style is applied after the content, which restyles the views that took
// the default look on the way in.
BRXStackButton::BRXStackButton(const Settings& settings) : BRXStackButton() {
    Content content = settings.content;
    if (settings.title)
        content.insert(content.begin(), BRXStackContentWrapper::label(*settings.title));
    if (settings.vectorImage)
        content.insert(content.begin(), BRXStackContentWrapper::image(*settings.vectorImage));
    setContent(content);
    // Goes to the picture added above if there is one. Otherwise setAssets puts a new image view
    // at the front.
    if (settings.assets)
        setAssets(settings.assets);
    apply(settings.style, settings.size, settings.kind);
    setAccessibilityIdentifier(settings.accessibilityId.rawValue);
    actionBlock = settings.action;
    setKeyEquivalents(settings.keyEquivalents);
}

void BRXStackButton::apply(Control::Style titledButtonStyle, std::optional<Control::Size> size, Control::Kind kind) {
    controlStyle_ = titledButtonStyle;
    take(controlSize_, size);
    kind_ = kind;
    style().apply(controlStyle_);
    // Only views that took their look from the button are listed here. Those with fonts or colours
    // of their own keep them.
    for (const auto& weak : styledViews_) {
        if (const auto view = weak.lock())
            applyControlStyle(*view);
    }
    contentDidChange();
}

// Merges first and then sets the stack from the merged values, so a call that gives only the
// spacing does not undo an orientation given earlier.
void BRXStackButton::StackStyle::apply(const Arrangement& arrangement) const {
    Arrangement& stored = stackButton.arrangement_;
    take(stored.stackPaddings, arrangement.stackPaddings);
    take(stored.stackHorizontalAlignment, arrangement.stackHorizontalAlignment);
    take(stored.stackVerticalAlignment, arrangement.stackVerticalAlignment);
    take(stored.contentOrientation, arrangement.contentOrientation);
    take(stored.contentAlignment, arrangement.contentAlignment);
    take(stored.huggingHorizontalPriority, arrangement.huggingHorizontalPriority);
    take(stored.huggingVerticalPriority, arrangement.huggingVerticalPriority);
    take(stored.contentSpacing, arrangement.contentSpacing);

    NSStackView& stack = *stackButton.stack_;
    stack.setOrientation(stored.contentOrientation.value_or(horizontal));
    stack.setAlignment(stored.contentAlignment.value_or(NSLayoutAttribute::centerY));
    // Without a stored spacing, the stack keeps the one it has.
    stack.setSpacing(stored.contentSpacing.value_or(stack.spacing()));
    stack.setHuggingPriority(stored.huggingHorizontalPriority.value_or(defaultHugging), horizontal);
    stack.setHuggingPriority(stored.huggingVerticalPriority.value_or(defaultHugging), vertical);
    stackButton.invalidateLayoutRelations();
}

void BRXStackButton::StackStyle::apply(const Dimensions& dimensions) const {
    Dimensions& stored = stackButton.dimensions_;
    take(stored.width, dimensions.width);
    take(stored.height, dimensions.height);
    take(stored.minimumWidth, dimensions.minimumWidth);
    take(stored.minimumHeight, dimensions.minimumHeight);
    stackButton.invalidateLayoutRelations();
}

// The title outlives its label. If the content is swapped for views without a label, the former
// label still answers while something keeps it alive, and so do later changes to its text; after
// that the last stored text does.
std::string BRXStackButton::title() const {
    if (const auto label = firstTitleLabel())
        return label->stringValue();
    const auto kept = lastTitleLabel_.lock();
    return kept ? kept->stringValue() : lastTitle_;
}

void BRXStackButton::setTitle(std::string title) {
    lastTitle_ = title;
    // Forgets the former label, whose old text would otherwise win over the new title in title().
    lastTitleLabel_ = nullptr;
    // A label that is there takes even an empty title and stays in place. Without a label, an
    // empty title adds nothing.
    if (const auto label = firstTitleLabel())
        label->setStringValue(std::move(title));
    else if (!title.empty())
        insert(BRXStackContentWrapper::label(std::move(title)), InsertMode::append);
    postAccessibilityNotification(NSAccessibilityNotification::titleChanged);
}

std::optional<BRXAssetSettings> BRXStackButton::assets() const {
    const auto view = firstImageView();
    return view ? view->assets() : std::nullopt;
}

void BRXStackButton::setAssets(std::optional<BRXAssetSettings> assets) {
    // Clearing the assets of a button without a picture does not create an image view.
    if (assets && !firstImageView())
        insert(makeImageView(std::nullopt), InsertMode::prepend);
    if (const auto view = firstImageView())
        view->setAssets(std::move(assets));
}

void BRXStackButton::setContent(const Content& content) {
    // Has to happen before the views change, while the outgoing label can still be found.
    lastTitle_ = title();
    if (const auto label = firstTitleLabel())
        lastTitleLabel_ = label;
    // A view that stays in the content stays in the stack, and so keeps the constraints that its owner gave it to
    // views outside the button; it only moves to its new place.
    NSViews views;
    views.reserve(content.size());
    for (const auto& item : content)
        views.push_back(makeView(item));
    // Loops over a copy, because removing a view changes the list of subviews.
    for (const auto& former : NSViews(stack_->subviews())) {
        if (former->superview() == stack_.get() && std::ranges::find(views, former) == views.end())
            former->removeFromSuperview();
    }
    // Adding a view that is already there moves it to the end, so adding all of them in turn
    // yields the new order. With A, B and C in the stack and C, A as the new content, B goes, then
    // C moves behind A, then A behind C.
    for (const auto& view : views)
        stack_->addView(view, NSStackViewGravity::center);
    contentDidChange();
}

void BRXStackButton::insert(const BRXStackContentWrapper& item, InsertMode option, NSStackViewGravity gravity) {
    insert(makeView(item), option, gravity);
}

void BRXStackButton::insert(Ref<NSView> view, InsertMode option, NSStackViewGravity gravity) {
    if (option == InsertMode::prepend)
        stack_->insertView(std::move(view), 0, gravity);
    else
        stack_->addView(std::move(view), gravity);
    contentDidChange();
}

// Turns a description into a view. Labels and images are made anew at each call, while a view that
// was handed in is returned as it is, with constraints added if a size came with it.
Ref<NSView> BRXStackButton::makeView(const BRXStackContentWrapper& item) {
    if (const auto* text = std::get_if<BRXStackContentWrapper::Label>(&item.item)) {
        const auto label = make<BRXStatefulLabel>(text->title);
        label->setContentHuggingPriority(strongestHugging, horizontal);
        if (text->fonts)
            label->style().apply(*text->fonts);
        else
            adoptLook(*label);
        return label;
    }
    if (const auto* image = std::get_if<BRXStackContentWrapper::Image>(&item.item)) {
        const auto view = makeImageView(image->vector);
        // Given colours come first. A picture follows the button's style only if it is drawn in
        // the plain foreground colour; one with other colours keeps them.
        if (image->colors)
            view->style().apply(*image->colors);
        else if (image->vector.colors() == BRXVectorImage::Colors{brx::on(BRXThemeColorBase::background)})
            adoptLook(*view);
        return view;
    }
    const auto& [view, size] = std::get<BRXStackContentWrapper::View>(item.item);
    if (size)
        addExactConstraints(*view, size->width, size->height);
    return view;
}

// Does nothing to a view that is neither of these two types.
void BRXStackButton::applyControlStyle(NSView& view) const {
    namespace settings = BRXComponentTypeSettings::Control;
    constexpr auto base = BRXThemeColorBase::background;
    if (auto* label = dynamic_cast<BRXStatefulLabel*>(&view))
        label->style().apply(settings::font(controlStyle_, controlSize_.value_or(Control::Size::medium), base));
    else if (auto* icon = dynamic_cast<BRXStatefulImageView*>(&view))
        icon->style().apply(settings::foreground(controlStyle_, base));
}

void BRXStackButton::adoptLook(NSView& view) {
    // Drops the entries of views that are gone, so the list does not grow each time the content is
    // replaced.
    std::erase_if(styledViews_, [](const Weak<NSView>& weak) { return !weak; });
    styledViews_.emplace_back(view);
    applyControlStyle(view);
}

void BRXStackButton::contentDidChange() {
    // New views have not heard of the current state, which may already be disabled or selected, so
    // they are told at once.
    showStateInContent();
    invalidateLayoutRelations();
}

void BRXStackButton::stateChanged(States state) {
    BRXSimpleButton::stateChanged(state);
    showStateInContent();
}

bool BRXStackButton::becomeFirstResponder() {
    const bool becomes = BRXSimpleButton::becomeFirstResponder();
    // The focus can change what shownState returns, so the content is shown it again whatever the
    // base answered.
    showStateInContent();
    return becomes;
}

bool BRXStackButton::resignFirstResponder() {
    const bool resigns = BRXSimpleButton::resignFirstResponder();
    showStateInContent();
    return resigns;
}

void BRXStackButton::showStateInContent() {
    showState(*stack_, shownState());
}

// A button that holds only a picture gets neither the side padding nor the minimum width of a
// titled one.
bool BRXStackButton::hasTitleMetrics() const {
    return kind_ == Control::Kind::titledButton && firstTitleLabel();
}

// Paddings that were applied replace all four sides. Otherwise only left and right get the metric
// of the size, with medium standing in for an absent one.
NSEdgeInsets BRXStackButton::paddings() const {
    if (arrangement_.stackPaddings)
        return *arrangement_.stackPaddings;
    const CGFloat side =
        hasTitleMetrics() ? metrics(controlSize_.value_or(Control::Size::medium)).horizontalPadding : 0;
    return {0, side, 0, side};
}

// With a title, the minimum is that of the size, though a plain button may be as narrow as its
// content. Without one, a button of the titled kind that was given a size is at least a square of
// that height, and others have no minimum. A minimum applied through Dimensions wins for its own
// side.
CGSize BRXStackButton::minimumSize() const {
    const auto [height, padding, width, fontSize] = metrics(controlSize_.value_or(Control::Size::medium));
    CGSize size;
    if (hasTitleMetrics())
        size = {controlStyle_ == Control::Style::plain ? 0 : width, height};
    else if (controlSize_ && kind_ == Control::Kind::titledButton)
        size = {height, height};
    return {dimensions_.minimumWidth.value_or(size.width), dimensions_.minimumHeight.value_or(size.height)};
}

// Describes one orientation at a time: where the stack sits, how much room it leaves, and how long
// the button is. The priorities decide which relation gives way when they cannot all hold.
void BRXStackButton::addLayoutRelations(LayoutRelations& relations) const {
    using enum NSLayoutAttribute;
    using enum NSLayoutRelation;
    BRXSimpleButton::addLayoutRelations(relations);

    const bool isAcross = relations.orientation() == horizontal;
    const auto [start, end, center, length] =
        isAcross ? std::array{leading, trailing, centerX, width} : std::array{top, bottom, centerY, height};
    const NSEdgeInsets insets = paddings();
    const CGFloat before = isAcross ? insets.left : insets.top, after = isAcross ? insets.right : insets.bottom;
    const NSView* stack = stack_.get();
    constexpr LayoutPriority firm = NSLayoutPriority::almostRequired;

    const auto alignment = isAcross ? arrangement_.stackHorizontalAlignment : arrangement_.stackVerticalAlignment;
    if (alignment == start)
        relations.add({{stack, start}}, equal, before, firm);
    else if (alignment == end)
        relations.add({{this, end}, {stack, end, -1}}, equal, after, firm);
    else
        relations.add({{stack, center}, {this, center, -1}}, equal, (before - after) / 2, firm);

    const std::initializer_list<LayoutTerm> margins{{this, length}, {stack, length, -1}};
    // One step weaker than the fixed length and the minimum below, so when the content is too long
    // for a fixed length, the paddings give way first.
    relations.add(margins, greaterThanOrEqual, before + after, firm - 1);
    // Weaker than any hugging inside, so that spare room goes round the content and not into it.
    LayoutPriority hugging = std::min(stack_->huggingPriority(relations.orientation()), strongestHugging);
    // The least hugging of the stack and its views sets the limit. If that is the stack's default
    // of defaultLow + 10, the relation below gets 0.01 less and the one for the minimum length
    // 0.02 less, which keeps the three in order.
    for (const auto& view : views())
        hugging = std::min(hugging, view->contentHuggingPriority(relations.orientation()));
    relations.add(margins, lessThanOrEqual, before + after, hugging - 0.01f);

    // A fixed length takes the place of the minimum, so it may also be smaller.
    if (const auto fixed = isAcross ? dimensions_.width : dimensions_.height) {
        relations.add({{this, length}}, equal, *fixed, firm);
    } else {
        const CGFloat minimum = isAcross ? minimumSize().width : minimumSize().height;
        relations.add({{this, length}}, greaterThanOrEqual, minimum, firm);
        // Content without a length of its own, such as a holder of an icon, would otherwise let the button grow as
        // far as its neighbours allow. Content that has a length outweighs this.
        relations.add({{this, length}}, equal, minimum, hugging - 0.02f);
    }
}

const NSView* BRXStackButton::viewForFirstBaselineLayout() const {
    return stack_->viewForFirstBaselineLayout();
}

// A title set for accessibility wins. Otherwise the button's title is used, which is still there
// after its label has been replaced, for example by a picture.
std::string BRXStackButton::accessibilityTitle() const {
    const std::string own = BRXSimpleButton::accessibilityTitle();
    return own.empty() ? title() : own;
}

} // namespace orvane
