#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The row over the events of one day, with the day's name or date, 48 points high.
///
/// - Shows: the day's name or date.
/// - States: none.
/// - Keys: none.
/// - Accessibility: static text of the day.
/// - Reports: none.
/// - Owner: the event log's outline.
class EventLogDateRowView final : public BRXFillView {
public:
    static constexpr CGFloat RowHeight = 48;

    explicit EventLogDateRowView(const CGRect& frame = {});

    void set(std::string title);
    std::string title() const { return titleField_->stringValue(); }

private:
    Ref<BRXTextField> titleField_;
};

} // namespace orvane
