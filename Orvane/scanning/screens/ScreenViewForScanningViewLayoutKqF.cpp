/*
 * The constructor makes the views and setupLayout ties them together once; after that the setters
 * write into those same views. Vertically the screen is a chain of bar, caption row and central
 * column inside contentView_, which goes into the screen's own content area last. setProgress and
 * setItemCount share the bar and the text beside the title, so whichever is called later decides
 * what both show. The activity texts both go through fitActivityText, one into the subtitle and
 * the other into the row under the bar.
 */
#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutKqF.h"

#include "Orvane/foundation/layout/EmplacementPresets.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/scanning/progress/ProgressPercentage.h"
#include "Orvane/scanning/screens/ActivityText.h"
#include "Orvane/scanning/screens/ScanProgressBar.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/StringFormat.h"
#include "platform/core/text/Strings.h"
#include "platform/views/NSViewClassRegistry.h"

#include <algorithm>
#include <limits>

namespace orvane {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// This object is built during static initialisation, which enters the class under the given
// string. The compiler does not compare the string with the type, so a renamed class needs both
// changed.
const NSViewClassRegistration<ScreenViewForScanningViewLayoutKqF> registration("ScreenViewForScanningViewLayoutKqF");

Ref<BRXLabel> makeCentralProgress() {
    // The alignment given first is center, but with() replaces it by natural. Font, colour and
    // opacity stay as they were given.
    const BRXFontSettings style = BRXFontSettings(BRXBrandFont::h3, BRXThemeColorBase::background,
                                                  NSTextAlignment::center, BRXThemeColorOpacity::primary)
                                      .with({.alignment = NSTextAlignment::natural});
    auto label = make<BRXLabel>();
    label->apply(style);
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    label->setLineFragmentPadding(4);
    return label;
}

} // namespace

// Members are initialised in the order in which the header declares them, not in the order written
// here. The two central stacks take labels that must already exist, so they have to stay declared
// after centralTitle_, centralProgress_ and centralSubtitle_.
ScreenViewForScanningViewLayoutKqF::ScreenViewForScanningViewLayoutKqF(const CGRect& frame)
    : ScanningScreenView(frame), contentView_(views::make()),
      progressLabel_(makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural)),
      progressDetail_(makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural)),
      cta_(make<BRXTextButton>(BRXStackButton::Settings{
          .title = localizedUppercase(SharedTexts::Cancel()),
          .style = Style::secondary,
          .size = Size::medium,
          .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::cancel,
                                                              accessibilityIdentifiers::Role::button)})),
      centralTitle_(makeWrappingLabel(BRXBrandFont::h3, NSTextAlignment::center)),
      centralProgress_(makeCentralProgress()),
      centralSubtitle_(makeWrappingLabelWithStyle(BRXBrandFont::body1, NSTextAlignment::center)),
      centralTitleStack_(HStack(
          {.spacing = 2, .alignment = NSLayoutAttribute::firstBaseline, .views = {centralTitle_, centralProgress_}})),
      centralSubtitleStack_(
          VStack({.spacing = 8, .alignment = HorizontalAlignment::center, .views = {centralSubtitle_}})) {
    setupLayout();
}

void ScreenViewForScanningViewLayoutKqF::setupLayout() {
    // Otherwise the frame would be turned into constraints of its own, which could conflict with
    // those that place the screen.
    setTranslatesAutoresizingMaskIntoConstraints(false);
    emplaceContentView(*this, screenView_, true);
    screenView_->screenHeaderView()->setupContent({.title = "", .alignment = HorizontalAlignment::natural});

    styleScanProgressBar(*progressBar_, brx::accent(),
                         brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light), CGLineCap::butt);
    // Only the height is fixed here. The bar gets its width from the leading and trailing anchors
    // below.
    NSLayoutConstraint::activate({progressBar_->heightAnchor() == 4});
    progressBar_->setAccessibilityLabel(AccessibilityTexts::ScanProgress());

    // The spacer comes last to take up the height left over, since the column is pinned down to
    // the bottom of the content view. Without it the illustration and texts would have to share
    // out that height.
    const auto central =
        VStack({.spacing = 24,
                .alignment = HorizontalAlignment::center,
                .views = {centralIllustration_, centralTitleStack_, centralSubtitleStack_, views::spacer()}});
    central->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::vertical);
    // Replaces the general spacing of 24 after the title row only: the illustration stands 24
    // above the title, and the subtitle 8 below it.
    central->setCustomSpacing(8, *centralTitleStack_);

    // The detail hugs its text less firmly than the caption does, so it is the one to stretch and
    // it pushes the button to the trailing edge. In a row 700 wide, with a caption of 100, a
    // button of 90 and two gaps of 4, the detail gets 502.
    progressLabel_->setContentHuggingPriority(750, NSUserInterfaceLayoutOrientation::horizontal);
    progressDetail_->setContentHuggingPriority(250, NSUserInterfaceLayoutOrientation::horizontal);
    const auto row = HStack(
        {.spacing = 4, .alignment = NSLayoutAttribute::centerY, .views = {progressLabel_, progressDetail_, cta_}});
    row->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::vertical);
    row->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::horizontal);

    // The views need a common ancestor before constraints between them are activated, so this has
    // to come before the next call.
    addAutolayoutSubviews(*contentView_, {progressBar_, row, central});
    // These run unbroken from the top of the content view to its bottom. The bar is 4 high and the
    // row starts 8 below it, at 12; with a row 28 high, the central column starts at 12 + 28 + 64
    // = 104.
    NSLayoutConstraint::activate({
        progressBar_->topAnchor() == contentView_->topAnchor(),
        progressBar_->leadingAnchor() == contentView_->leadingAnchor(),
        progressBar_->trailingAnchor() == contentView_->trailingAnchor(),
        row->leadingAnchor() == progressBar_->leadingAnchor(),
        row->trailingAnchor() == progressBar_->trailingAnchor(),
        row->topAnchor() == progressBar_->bottomAnchor() + 8,
        central->topAnchor() == row->bottomAnchor() + 64,
        central->centerXAnchor() == contentView_->centerXAnchor(),
        central->leadingAnchor() == progressBar_->leadingAnchor(),
        central->trailingAnchor() == progressBar_->trailingAnchor(),
        central->bottomAnchor() == contentView_->bottomAnchor(),
    });
    // This runs during construction, where a virtual call stays within this class. It gives the
    // bar and the percentage a defined start before the host sends its first value.
    setProgress(0, 0);
    emplace(*screenView_->contentView(), contentView_,
            HorizontalEmplacementRule::fullContent(ORVLayoutConstants::HorizontalOffsets),
            VerticalEmplacementRule::fullContent(verticalOffsets::zeroTop), true);
}

void ScreenViewForScanningViewLayoutKqF::setIllustration(Ref<NSImage> image, IllustrationSize size) {
    // The earlier width and height must go first. Two fixed widths active together, say 200 and
    // 120, cannot both be met. Before the first call the list is empty and there is nothing to
    // release.
    NSLayoutConstraint::deactivate(illustrationSize_);
    const CGSize measures = orvane::size(size);
    illustrationSize_ = {centralIllustration_->widthAnchor() == measures.width,
                         centralIllustration_->heightAnchor() == measures.height};
    NSLayoutConstraint::activate(illustrationSize_);
    centralIllustration_->setImage(std::move(image));
}

// The activity goes into the subtitle under the central title, not into the row under the bar.
Ref<BRXTextField>
ScreenViewForScanningViewLayoutKqF::setCurrentActivity(const std::string& activity,
                                                       const std::optional<std::string>& alternative) {
    return fitActivityText(*centralSubtitle_, activity, alternative);
}

Ref<BRXTextField>
ScreenViewForScanningViewLayoutKqF::setCurrentActivityDetail(const std::string& detail,
                                                             const std::optional<std::string>& alternative) {
    return fitActivityText(*progressDetail_, detail, alternative);
}

void ScreenViewForScanningViewLayoutKqF::setCentralTitle(const std::string& title) {
    centralTitle_->setStringValue(title);
}

// Hiding does not stop the updates: setProgress and setItemCount go on writing the text, so the
// label shows the latest value when it comes back.
void ScreenViewForScanningViewLayoutKqF::setCentralProgressHidden(bool hidden) {
    centralProgress_->setHidden(hidden);
}

void ScreenViewForScanningViewLayoutKqF::setProgress(CGFloat progress, double) {
    progressBar_->setProgress(progress);
    // The bar takes the share itself while the text drops the fraction of a percent, so 0.999
    // reads 99% and 100% is not shown early.
    centralProgress_->setStringValue(std::to_string(truncatedProgressPercentage(progress)) + "%");
}

void ScreenViewForScanningViewLayoutKqF::setItemCount(std::uint64_t count) {
    // The count goes unscaled to a bar that otherwise takes a share: 0 leaves it empty, and 1 is
    // already a full share.
    progressBar_->setProgress(static_cast<CGFloat>(count));
    // Counts above the signed maximum would turn negative in the cast, so the text stops there:
    // 2^63 is shown as 2^63 - 1. The bar gets the count without this limit.
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    centralProgress_->setStringValue(localizedDecimal(static_cast<std::int64_t>(std::min(count, largest))));
}

void ScreenViewForScanningViewLayoutKqF::setProgressLabel(const std::string& label) {
    progressLabel_->setStringValue(label);
}

} // namespace orvane
