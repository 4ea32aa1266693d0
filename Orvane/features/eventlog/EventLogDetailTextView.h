#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/text/BRXLabel.h"
#include "host/BrenvaUIKit/text/BRXParallaxTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"

namespace orvane {

/// A text detail: its title, its text and, where it has help, an information mark that shows the help on hover.
///
/// - Shows: the title, the text and the information mark.
/// - States: the help shown under the pointer.
/// - Keys: none of its own.
/// - Accessibility: those of its texts; the mark carries its identifier.
/// - Reports: none.
/// - Owner: the detail row that shows it.
class EventLogDetailTextView final : public BRXFillView {
public:
    explicit EventLogDetailTextView(const CGRect& frame = {});

    /// May be called again: everything shown is replaced.
    void set(const EventLogTextDetailItem& data);

    const Ref<BRXLabel>& headerLabel() const { return headerLabel_; }
    const Ref<BRXParallaxTextField>& detailLabel() const { return detailLabel_; }
    const Ref<BRXStackButton>& helpButton() const { return helpButton_; }

private:
    Ref<BRXLabel> headerLabel_ = make<BRXLabel>();
    Ref<BRXParallaxTextField> detailLabel_ = make<BRXParallaxTextField>();
    Ref<BRXStackButton> helpButton_;
};

} // namespace orvane
