/*
 * Keeps a chart's styles and passes styles, choices and pointer events on to its presenters, which
 * answer through the delegate methods. Calls going down loop over `presenters()`; calls coming
 * back read `graphAttributes_` or reach the host's actions. `sendPointer` sets `pointerReports_`
 * for the length of one pointer event, so that the answers of several presenters are merged and
 * the host is called at most once for each action.
 */
#include "Orvane/dashboard/charts/BRGraphViewBase.h"

#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "platform/core/text/StringFormat.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace orvane {

namespace {

// A whole number is written without decimals, so 12.0 reads as 12, and other values are rounded to
// one place, so 12.34 reads as 12.3. NaN and the infinities read as 0.
std::string describeValue(double value) {
    if (!std::isfinite(value))
        return "0";
    // The size limit keeps the cast within a 64-bit integer; 1e20 would not fit and takes the
    // fixed notation below.
    if (value == std::round(value) && std::fabs(value) < 1e15)
        return localizedDecimal(static_cast<std::int64_t>(value));
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

} // namespace

BRGraphViewBase::BRGraphViewBase(const CGRect& frame) : NSView(frame) {
    setAccessibilityRole(NSAccessibilityRole::image);
}

// The text from `NSView` wins, and the series is described only when that text is empty.
std::string BRGraphViewBase::accessibilityHelp() const {
    const std::string own = NSView::accessibilityHelp();
    return own.empty() ? seriesDescription() : own;
}

std::string BRGraphViewBase::describeArea(const std::vector<double>& values) {
    if (values.empty())
        return {};
    // `minmax` needs at least one element, hence the early return above. For 3, 9, 5 the text is
    // given 3, 9 and, as the latest value, 5.
    const auto [lowest, highest] = std::ranges::minmax(values);
    return formatted(AccessibilityTexts::ChartRangeFormat(), describeValue(lowest), describeValue(highest),
                     describeValue(values.back()));
}

std::string BRGraphViewBase::describeColumns(const std::vector<double>& values) {
    if (values.empty())
        return {};
    std::string list;
    for (const double value : values)
        list += (list.empty() ? "" : ", ") + describeValue(value);
    return formatted(AccessibilityTexts::ChartColumnsFormat(), list);
}

// Setup waits until construction is over, because a virtual call from the base constructor would
// reach neither the subclass's `setup` nor its `presenters()`.
void BRGraphViewBase::didConstruct() {
    NSView::didConstruct();
    setup();
}

void BRGraphViewBase::setup() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // Styled before the presenters have a delegate, so their built-in defaults come first.
    updateStyle();
    for (BRGraphPresenterProtocol* presenter : presenters())
        presenter->setPresenterDelegate(this);
}

void BRGraphViewBase::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    updateTrackingAreas();
}

std::any BRGraphViewBase::graphAttribute(const BRGraphStyleAttributeName& key) const {
    const auto found = graphAttributes_.find(key);
    return found == graphAttributes_.end() ? std::any() : found->second;
}

void BRGraphViewBase::setGraphAttribute(const BRGraphStyleAttributeName& key, std::any value) {
    // An empty value is erased rather than stored, so `graphAttributes_` holds no empty entries.
    // `std::any` has no comparison, so setting the same value again still restyles every
    // presenter.
    if (value.has_value())
        graphAttributes_[key] = std::move(value);
    else
        graphAttributes_.erase(key);
    updateStyle();
}

void BRGraphViewBase::updateStyle() {
    for (BRGraphPresenterProtocol* presenter : presenters())
        presenter->styleDidChange();
}

void BRGraphViewBase::select(std::optional<int> index) {
    for (BRGraphPresenterProtocol* presenter : presenters())
        presenter->select(index);
}

void BRGraphViewBase::hover(std::optional<int> index) {
    for (BRGraphPresenterProtocol* presenter : presenters())
        presenter->hover(index);
}

// The presenter is ignored, so all of them share one style. A view that styles its layers apart
// overrides this.
std::any BRGraphViewBase::styleValue(const BRGraphPresenterProtocol&, const BRGraphStyleAttributeName& key) {
    return graphAttribute(key);
}

void BRGraphViewBase::presenterDidHover(std::optional<int> index) {
    // Collected only while `sendPointer` runs. Entering and leaving the view don't set
    // `pointerReports_`, so what a presenter reports then goes straight to the host.
    if (pointerReports_)
        return pointerReports_->add(pointerReports_->hovered, index);
    invokeCallback(*this, hoverAction, index);
}

void BRGraphViewBase::presenterDidSelect(std::optional<int> index) {
    if (pointerReports_)
        return pointerReports_->add(pointerReports_->selected, index);
    invokeCallback(*this, selectAction, index);
}

void BRGraphViewBase::presenterDidChangeSize() {
    invalidateIntrinsicContentSize();
}

void BRGraphViewBase::setNeedsDisplay() {
    NSView::setNeedsDisplay();
    for (BRGraphPresenterProtocol* presenter : presenters())
        presenter->presenterLayer().setNeedsDisplay();
}

void BRGraphViewBase::setNeedsLayout() {
    NSView::setNeedsLayout();
    for (BRGraphPresenterProtocol* presenter : presenters())
        presenter->presenterLayer().setNeedsLayout();
}

void BRGraphViewBase::updateTrackingAreas() {
    // The old area goes before a new one is added, so repeated calls don't pile areas up.
    if (!trackingAreas().empty())
        removeTrackingArea(trackingAreas().front());
    // Without a rectangle the area is the part of the view that shows, whatever its size.
    if (isEnabled_)
        addTrackingArea({});
}

bool BRGraphViewBase::mouseDown(const NSEvent& event) {
    const bool isTaken = NSView::mouseDown(event);
    if (!isEnabled_)
        return isTaken;
    sendPointer(event, &BRGraphPresenterProtocol::pointerDown);
    const auto presenters = this->presenters();
    // One selectable presenter is enough to take the click, even if the click hit no column. The
    // style is asked for through `styleValue`, so the halves of a mirrored chart can differ.
    return isTaken || std::ranges::any_of(presenters, [this](BRGraphPresenterProtocol* presenter) {
               return graphStyleBool(styleValue(*presenter, BRGraphStyleAttributeName::selectable)).value_or(false);
           });
}

void BRGraphViewBase::mouseDragged(const NSEvent& event) {
    NSView::mouseDragged(event);
    sendPointer(event, &BRGraphPresenterProtocol::pointerMoved);
}

void BRGraphViewBase::mouseMoved(const NSEvent& event) {
    NSView::mouseMoved(event);
    sendPointer(event, &BRGraphPresenterProtocol::pointerMoved);
}

void BRGraphViewBase::mouseEntered(const NSEvent& event) {
    NSView::mouseEntered(event);
    if (isEnabled_) {
        for (BRGraphPresenterProtocol* presenter : presenters())
            presenter->pointerEntered();
    }
}

void BRGraphViewBase::mouseExited(const NSEvent& event) {
    NSView::mouseExited(event);
    if (isEnabled_) {
        for (BRGraphPresenterProtocol* presenter : presenters())
            presenter->pointerExited();
    }
}

// The outer optional tells whether anything was reported, the inner one whether it was a hit.
// Index 4 replaces an earlier miss but not an earlier 2, and a miss is kept only if it counts and
// nothing was reported before.
void BRGraphViewBase::PointerReports::add(std::optional<std::optional<int>>& report, std::optional<int> index) const {
    // A column that was hit stands, whatever the other presenters missed.
    if (index ? !(report && *report) : countsMiss && !report)
        report = index;
}

void BRGraphViewBase::sendPointer(const NSEvent& event, void (BRGraphPresenterProtocol::*handler)(CGPoint)) {
    if (!isEnabled_)
        return;
    // Keeps the view alive to the end of the method, since a host action may drop the last other
    // reference to it.
    const Ref held = this;
    const CGPoint inView = convertFrom(event.locationInWindow, nullptr);
    struct Addressee {
        BRGraphPresenterProtocol* presenter;
        CGPoint point;
        bool isUnderPointer;
    };
    // Every point is worked out before the first handler runs, because whether a miss of the first
    // presenter counts depends on the later ones too.
    std::vector<Addressee> addressees;
    for (BRGraphPresenterProtocol* presenter : presenters()) {
        CALayer& target = presenter->presenterLayer();
        const CGPoint point = target.convertFrom(inView, *layer());
        addressees.push_back({presenter, point, target.bounds().contains(point)});
    }
    const bool isOverAny = std::ranges::any_of(addressees, &Addressee::isUnderPointer);

    // A presenter that the pointer is not over misses, which mustn't undo what the one under it found.
    PointerReports reports;
    pointerReports_ = &reports;
    for (const auto& [presenter, point, isUnderPointer] : addressees) {
        // With the pointer over the second of two presenters, a miss of the first is dropped and
        // the second's answer stands. With the pointer over neither, misses count, and the host
        // hears of none once.
        reports.countsMiss = isUnderPointer || !isOverAny;
        (presenter->*handler)(point);
    }
    // Cleared before the host is called, so that reports made during its actions go straight on
    // and not into the finished collection.
    pointerReports_ = nullptr;
    if (reports.hovered)
        invokeCallback(*this, hoverAction, *reports.hovered);
    if (reports.selected)
        invokeCallback(*this, selectAction, *reports.selected);
}

} // namespace orvane
