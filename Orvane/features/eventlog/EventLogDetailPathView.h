#pragma once

#include "host/BrenvaUIKit/text/BRXParallaxPathControlWrapper.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/Halvex/eventlog/EventLogPathDetailItem.h"

namespace orvane {

/// A path detail: its title and the path, which brightens under the pointer.
///
/// - Shows: the title and the path.
/// - States: the path brightened under the pointer.
/// - Keys: none of its own.
/// - Accessibility: those of its texts.
/// - Reports: none.
/// - Owner: the detail row that shows it.
class EventLogDetailPathView final : public BRXFillView {
public:
    explicit EventLogDetailPathView(const CGRect& frame = {});

    /// May be called again. Without a path the control is empty.
    void set(const EventLogPathDetailItem& data);

    const Ref<BRXTextField>& headerLabel() const { return headerLabel_; }
    const Ref<BRXParallaxPathControlWrapper>& pathControl() const { return pathControl_; }

private:
    Ref<BRXTextField> headerLabel_;
    Ref<BRXParallaxPathControlWrapper> pathControl_ = make<BRXParallaxPathControlWrapper>();
};

} // namespace orvane
