#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSImageView.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// The content of a feature's introduction sheet: a badge over a centred title and subtitle, a checklist beside a
/// picture, and "Got it". It is 924 points wide and as tall as its content. Only `FeatureIntroSheet` makes one.
///
/// - Shows: the badge, the title and subtitle, the checklist, the picture and "Got it".
/// - States: none.
/// - Keys: those of "Got it".
/// - Accessibility: those of its texts; "Got it" carries its identifier.
/// - Reports: none of its own; its sheet wires "Got it".
/// - Owner: the `FeatureIntroSheet` that makes it.
class FeatureIntroView final : public BRXFillView {
public:
    FeatureIntroView();

    /// Sets the heading of the checklist, in which "[h]" and "[/h]" enclose what stands out.
    void setChecklistTitle(const std::string& text);

    const Ref<BRXTextField>& titleBadge() const { return titleBadge_; }
    const Ref<BRXTextField>& titleLabel() const { return titleLabel_; }
    const Ref<BRXTextField>& subtitleLabel() const { return subtitleLabel_; }
    const Ref<NSStackView>& checkListBulletsStack() const { return checkListBulletsStack_; }
    const Ref<NSImageView>& imageView() const { return imageView_; }
    const Ref<BRXTextButton>& gotItButton() const { return gotItButton_; }

private:
    void setupLayout();
    BRXFillView& badge();
    BRXTextField& checklistTitleLabel();

    Ref<BRXTextField> titleBadge_;
    Ref<BRXFillView> badge_;
    Ref<BRXTextField> titleLabel_;
    Ref<BRXTextField> subtitleLabel_;
    const BRXFontSettings checklistTitleFontSettings_;
    Ref<BRXTextField> checklistTitleLabel_;
    Ref<NSStackView> checkListBulletsStack_;
    Ref<NSImageView> imageView_ = make<NSImageView>();
    Ref<BRXTextButton> gotItButton_;
    Ref<NSStackView> buttonStack_;
};

} // namespace orvane
