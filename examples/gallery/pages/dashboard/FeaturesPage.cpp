/*
 * Shows the sample features' entries beside the preview of the selected one. Loading makes a
 * descriptor, a section controller and an entry for each feature, then ties the entry's click to
 * select(). Descriptors and entries sit in two parallel lists, so one index finds both the entry
 * to mark and the descriptor that supplies the preview.
 */
#include "Orvane/dashboard/features/DashboardSectionItemView.h"
#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/dashboard/FoldingSidebar.h"
#include "examples/gallery/samples/dashboard/SampleDashboardFeature.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

/// A dashboard as a product has it: the features' entries in a sidebar, and the preview of the one selected. The
/// entries come from the features' descriptors, and so do the previews, which are made again only once released.
class FeaturesPage final : public GalleryPage {
public:
    std::string summary() const override {
        return "The features' entries in a sidebar that folds to icons, and the preview of the one selected.";
    }

private:
    void loadView() override {
        for (const auto& feature : dashboardSamples()) {
            const auto descriptor = make<SampleDashboardFeature>(host_, host_, feature);
            const auto section = descriptor->createSectionController(SampleHost::context("dashboard"));
            const auto controller = section.as<DashboardSectionViewControllerBase>();
            addChild(section);
            DashboardSectionItemView& item = controller->contentView();
            // The index is captured by value before the entry is appended, so the first feature
            // gets 0 and the second 1. Both lists must grow once in each round, or a click would
            // open another feature's preview.
            item.actionBlock = weakly(this, [this, index = items_.size()](auto&) { select(index); });
            descriptors_.push_back(descriptor);
            items_.emplace_back(&item);
        }
        const auto sidebar = foldingSidebar(items_, {}, 200);

        const auto separator = make<BRXSeparator>();
        separator->style().apply({.isHorizontal = false});
        const auto root = views::make();
        addAutolayoutSubviews(*root, {sidebar, separator, previewArea_});
        // The sidebar gets no width here: it takes that of its entries, and the preview follows as
        // it folds. Open, that is 200 plus insets of 12 on either side, 224; with the separator's
        // 1 and the gap of 40, the preview starts at 265.
        NSLayoutConstraint::activate({
            sidebar->topAnchor() == root->topAnchor(),
            sidebar->bottomAnchor() == root->bottomAnchor(),
            sidebar->leadingAnchor() == root->leadingAnchor(),
            separator->topAnchor() == root->topAnchor(),
            separator->bottomAnchor() == root->bottomAnchor(),
            separator->leadingAnchor() == sidebar->trailingAnchor(),
            separator->widthAnchor() == 1,
            previewArea_->topAnchor() == root->topAnchor(),
            previewArea_->bottomAnchor() == root->bottomAnchor(),
            previewArea_->leadingAnchor() == separator->trailingAnchor() + 40,
            previewArea_->trailingAnchor() == root->trailingAnchor(),
        });
        setView(root);
        // Selects the second feature. It has to follow the loop, and needs at least two samples,
        // as select() doesn't check its index.
        select(1);
    }

    void select(std::size_t index) {
        for (std::size_t each = 0; each < items_.size(); ++each)
            items_[each]->setSelected(each == index);
        // The controller of the preview shown before lets go of its view here, and with it of itself.
        if (preview_)
            preview_->removeFromParent();
        // Clicking the selected entry again comes through here too. The member still holds the old
        // controller while the descriptor is asked, so the same one may come back; it has just
        // left its parent, and addChild() puts it back.
        preview_ = descriptors_[index]->createPreviewController(SampleHost::context("dashboard"));
        addChild(preview_);
        emplaceContentView(*previewArea_, preview_->view(), true);
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    std::vector<Ref<SampleDashboardFeature>> descriptors_;
    std::vector<Ref<DashboardSectionItemView>> items_;
    Ref<NSView> previewArea_ = views::make();
    Ref<NSViewController> preview_;
};

const PageRegistration<FeaturesPage> registration("dashboard/features");

} // namespace
} // namespace orvane::gallery
