#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/windows/BRXGenericSheetView.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSWindow.h"

namespace orvane {

/// Builds the standard sheets on the kit's generic sheet view, with their measures, texts, buttons and return codes.
///
/// The caller presents the controller as a sheet. Each button reports its click and ends the sheet with its code,
/// which reaches the presenter's completion. The two-button, warning and general-error sheets report themselves as
/// shown when they are built, whether or not they are ever presented.
class RVOSheetFactory final {
public:
    using EmplacementViewSettings = BRXGenericSheetViewSettings::EmplacementViewSettings;

    /// A sheet that is ready to be presented, and its view.
    struct GenericSheet {
        Ref<NSViewController> controller;
        Ref<BRXGenericSheetView> sheetView;
    };
    /// A sheet that is ready to be presented, its view and the buttons of its footer.
    struct SheetWithButtons {
        Ref<NSViewController> controller;
        Ref<BRXGenericSheetView> sheetView;
        /// In the order of the row.
        std::vector<Ref<BRXTextButton>> buttons;
    };

    /// A button is left out when its title is.
    struct TwoButtonTexts {
        std::string title;
        std::string subtitle;
        /// The primary button, which ends the sheet with 1000.
        std::optional<std::string> firstTitle;
        /// The secondary one before it, which ends it with 1001.
        std::optional<std::string> secondTitle;
        /// The picture's place, for the caller to fill through `emplace`.
        std::optional<EmplacementViewSettings> emplacementViewSettings;
    };

    /// A button is left out when its title is. The titles are shown in capitals.
    struct WarningTexts {
        std::string title;
        std::string subtitle;
        /// The primary button, which ends the sheet with 1.
        std::optional<std::string> confirmTitle;
        /// The secondary one before it, which ends it with 0.
        std::optional<std::string> cancelTitle;
    };

    static constexpr ModalResponse firstButtonCode = 1000;
    static constexpr ModalResponse secondButtonCode = 1001;

    RVOSheetFactory() = delete;

    /// Its title and subtitle are styled, and it has no buttons.
    static GenericSheet createGenericSheetController(const BRXGenericSheetViewSettings& withSettings);
    static SheetWithButtons createTwoButtonSheetController(const Reporting& reporting, const TwoButtonTexts& texts);
    /// With the warning mark above the texts.
    static SheetWithButtons createWarnSheetController(const Reporting& reporting, const WarningTexts& texts);
    /// The fixed apology with the warning mark, the error text in brackets under it where there is one, and Close,
    /// which ends the sheet with 1.
    static Ref<NSViewController> createGeneralErrorSheetController(const Reporting& reporting,
                                                                   const std::optional<std::string>& errorText);
    /// Of the general error's measures, with the icon as its picture. Its texts are not styled.
    static Ref<BRXGenericSheetView> createSheetView(Ref<NSImage> withIcon);
};

} // namespace orvane
