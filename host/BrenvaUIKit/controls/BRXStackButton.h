#pragma once

#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/controls/BRXStackContentWrapper.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/text/BRXStatefulLabel.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A button with a row of labels, images and other views in it. Its state reaches all of them that can show one.
class BRXStackButton : public BRXSimpleButton {
public:
    using Content = std::vector<BRXStackContentWrapper>;
    enum class InsertMode { prepend, append };

    /// The content is the assets, the vector image, the title and `content`, as far as they are given.
    struct Settings {
        std::optional<std::string> title;
        std::optional<BRXVectorImage> vectorImage;
        std::optional<BRXAssetSettings> assets;
        Content content;
        BRXComponentType::Control::Style style = BRXComponentType::Control::Style::primary;
        /// Without one, a button with a title is medium and any other is as large as its content.
        std::optional<BRXComponentType::Control::Size> size;
        BRXComponentType::Control::Kind kind = BRXComponentType::Control::Kind::titledButton;
        BRXAccessibilityIdentifier accessibilityId;
        ActionBlock action;
        /// See `BRXStatefulView::keyEquivalents`.
        std::vector<NSEvent::Key> keyEquivalents;
    };

    // In these two, what is absent stays as it is.

    struct Arrangement {
        /// The left one is the leading one.
        std::optional<NSEdgeInsets> stackPaddings;
        /// Where the content stands in a button with room to spare: at first in the centre.
        std::optional<NSLayoutAttribute> stackHorizontalAlignment, stackVerticalAlignment;
        std::optional<NSUserInterfaceLayoutOrientation> contentOrientation;
        std::optional<NSLayoutAttribute> contentAlignment;
        std::optional<LayoutPriority> huggingHorizontalPriority, huggingVerticalPriority;
        std::optional<CGFloat> contentSpacing;
    };

    /// They yield to required constraints.
    struct Dimensions {
        std::optional<CGFloat> width, height, minimumWidth, minimumHeight;
    };

    struct StackStyle : SimpleStyle {
        using SimpleStyle::apply;
        void apply(const Arrangement& arrangement) const;
        void apply(const Dimensions& dimensions) const;

        BRXStackButton& stackButton;
    };

    /// An empty button of the plain style.
    explicit BRXStackButton(const CGRect& frame = {});
    explicit BRXStackButton(const Settings& settings);

    StackStyle style() { return {{*this}, *this}; }
    /// Restyles the button, and the content that has no look of its own.
    void apply(BRXComponentType::Control::Style titledButtonStyle, std::optional<BRXComponentType::Control::Size> size,
               BRXComponentType::Control::Kind kind = BRXComponentType::Control::Kind::titledButton);

    BRXComponentType::Control::Style controlStyle() const { return controlStyle_; }
    std::optional<BRXComponentType::Control::Size> controlSize() const { return controlSize_; }
    /// All that has been applied so far.
    const Arrangement& arrangement() const { return arrangement_; }

    /// That of the first label. Setting it adds a label where there is none.
    std::string title() const;
    void setTitle(std::string title);

    /// Those of the first image view. Setting them adds an image view where there is none.
    std::optional<BRXAssetSettings> assets() const;
    void setAssets(std::optional<BRXAssetSettings> assets);

    /// A view given in the content that was already in it stays in the button, and keeps its constraints.
    void setContent(const Content& content);
    void insert(const BRXStackContentWrapper& item, InsertMode option,
                NSStackViewGravity gravity = NSStackViewGravity::center);
    void insert(Ref<NSView> view, InsertMode option, NSStackViewGravity gravity = NSStackViewGravity::center);

    /// The content in order, hidden views included. A view leaves it by leaving its superview.
    NSViews views() const { return stack_->arrangedSubviews(); }
    Ref<BRXStatefulLabel> firstTitleLabel() const { return first<BRXStatefulLabel>(); }
    Ref<BRXStatefulImageView> firstImageView() const { return first<BRXStatefulImageView>(); }

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    const NSView* viewForFirstBaselineLayout() const override;
    std::string accessibilityTitle() const override;

protected:
    void stateChanged(States state) override;
    void addLayoutRelations(LayoutRelations& relations) const override;
    /// None: the button speaks for its content.
    Elements defaultAccessibilityChildren() const override { return {}; }

private:
    template <class T>
    Ref<T> first() const {
        for (const auto& view : views()) {
            if (auto match = view.template as<T>())
                return match;
        }
        return nullptr;
    }

    Ref<NSView> makeView(const BRXStackContentWrapper& item);
    void adoptLook(NSView& view);
    void applyControlStyle(NSView& view) const;
    void contentDidChange();
    void showStateInContent();
    /// Those that the size and the content call for, under any that were applied.
    NSEdgeInsets paddings() const;
    CGSize minimumSize() const;
    bool hasTitleMetrics() const;

    Ref<NSStackView> stack_ = make<NSStackView>();
    /// The labels and icons that take their look from the button's style.
    std::vector<Weak<NSView>> styledViews_;
    /// Name the button while it shows no label: the label it showed last, while someone keeps it, or else its text.
    Weak<BRXStatefulLabel> lastTitleLabel_;
    std::string lastTitle_;
    BRXComponentType::Control::Style controlStyle_ = BRXComponentType::Control::Style::plain;
    std::optional<BRXComponentType::Control::Size> controlSize_;
    BRXComponentType::Control::Kind kind_ = BRXComponentType::Control::Kind::arbitrary;
    Arrangement arrangement_;
    Dimensions dimensions_;
};

} // namespace orvane
