#pragma once

#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/core/dates/Calendar.h"

namespace orvane {

/// The days of one month, to choose from. The arrow keys move by days and weeks, and the page keys by months.
class BRXCalendarView final : public NSView {
public:
    explicit BRXCalendarView(Date selected);
    ~BRXCalendarView() override;

    std::function<void(Date day)> onChoose;

    /// Puts the focus on the day that the keys move from.
    void takeFocus();
    bool keyDown(const NSEvent& event) override;

private:
    class DayButton;

    Ref<BRXImageButton> makeMonthButton(int step);
    void setupLayout();
    /// Moves the day that the keys move from, and shows its month.
    void move(Calendar::Component unit, int count);

    Calendar calendar_;
    Date selected_;
    Date cursor_;
    Ref<BRXTextField> title_;
    Ref<BRXImageButton> previous_ = makeMonthButton(-1);
    Ref<BRXImageButton> next_ = makeMonthButton(1);
    std::vector<Ref<DayButton>> days_;
};

} // namespace orvane
