#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// The parts of a settings row, which the row template shares.
struct ORVSettingsRowParts {
    Ref<NSImageView> iconView;
    Ref<BRXTextField> titleField;
    Ref<BRXTextField> subtitleField;
    Ref<BRXStatefulView> button;

    static ORVSettingsRowParts make(Ref<NSImage> icon, std::string title, bool asHeader,
                                    std::optional<std::string> subtitle, Ref<BRXStatefulView> button);
    void layOut(NSView& row) const;
    /// One element: the title and the subtitle, as a button where there is a control.
    void describe(NSView& row) const;
    void enable(bool enabled) const;
};

/// One row of a settings list: an icon of 24 points, a title, a subtitle under it and a control at the trailing end,
/// each but the title optional. The row keeps the control and leaves its wiring to the owner.
///
/// - Shows: the icon, the title over the subtitle, and the control.
/// - States: enabled or greyed out, together with its control.
/// - Keys: those of its control.
/// - Accessibility: one element, a button where there is a control and static text otherwise, named by the title
///   and helped by the subtitle.
/// - Reports: none of its own; the owner wires the control.
/// - Owner: the settings list that shows it.
template <std::derived_from<BRXStatefulView> Control>
class ORVSettingsView final : public NSView {
public:
    /// A header, or a row without a control, has the larger title.
    ORVSettingsView(Ref<NSImage> icon, std::string title, bool asHeader, std::optional<std::string> subtitle,
                    Ref<Control> button)
        : parts_(ORVSettingsRowParts::make(std::move(icon), std::move(title), asHeader, std::move(subtitle), button)),
          button_(std::move(button)) {
        parts_.layOut(*this);
        parts_.describe(*this);
    }

    const Ref<Control>& button() const { return button_; }

    std::string title() const { return parts_.titleField->stringValue(); }
    void setTitle(std::string title) {
        parts_.titleField->setStringValue(std::move(title));
        parts_.describe(*this);
    }
    /// Empty in a row built without one, which keeps none.
    std::string subtitle() const { return parts_.subtitleField ? parts_.subtitleField->stringValue() : ""; }
    void setSubtitle(std::string subtitle) {
        if (parts_.subtitleField)
            parts_.subtitleField->setStringValue(std::move(subtitle));
        parts_.describe(*this);
    }

    /// Greys the texts out, or back, in the fonts of a row with a control, and the control with them.
    void enable(bool enabled) { parts_.enable(enabled); }

private:
    ORVSettingsRowParts parts_;
    Ref<Control> button_;
};

} // namespace orvane
