#pragma once

#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/BrenvaUIKit/text/BRXParallaxPathControlWrapper.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// One row of a list of excepted files and folders: an icon, the path, and a button to remove the exception that
/// shows only while the pointer is over the row. The owner shows the path and handles the removal.
///
/// - Shows: a folder or document icon, the path, and the remove button under the pointer.
/// - States: hovered, with a shade and the remove button, or not.
/// - Keys: none of its own.
/// - Accessibility: the remove button carries the remove action's identifier, and no name of its own.
/// - Reports: the row to `removeCallback`; nothing through `Reporting`.
/// - Owner: the list that shows it.
class RVOFolderView final : public BRXStatefulView {
public:
    explicit RVOFolderView(const CGRect& frame = {});

    const Ref<NSImageView>& imageView() const { return imageView_; }
    const Ref<BRXParallaxPathControlWrapper>& pathControl() const { return pathControl_; }

    /// Gets the row whose remove button was pressed. Nothing is reported.
    std::function<void(RVOFolderView& row)> removeCallback;

    /// Chooses the icon: a folder, or else a document.
    bool isFolder() const { return isFolder_; }
    void setFolder(bool isFolder);

protected:
    void stateChanged(States state) override;
    void updateLayer() override;

private:
    void setup();
    void updateImage();

    Ref<NSImageView> imageView_ = make<NSImageView>();
    Ref<BRXParallaxPathControlWrapper> pathControl_ = make<BRXParallaxPathControlWrapper>();
    Ref<BRXImageButton> removeButton_;
    bool isFolder_ = true;
};

} // namespace orvane
