/*
 * Builds each sheet in one pass: the settings give the measures, `createGenericSheetController`
 * makes the controller and its styled view, and the texts, picture and buttons then go into that
 * view. The two-button and warning sheets share `makeCentredButtonSheet`, while the general-error
 * sheet fills its view itself, having one leading button and a subtitle that may be selectable. A
 * button made here ties a click to a return code through a weak reference to the controller.
 * Screen views are reported last, once the sheet is complete.
 */
#include "Orvane/screens/sheets/RVOSheetFactory.h"

#include "Orvane/foundation/texts/SharedTexts.h"
#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;
namespace ActionType = accessibilityIdentifiers::ActionType;

// A function, unlike the fixed settings below, because the picture's place comes from the caller.
// The insets run top, left, bottom, right, so the title has 40 above it and 20 at each side.
BRXGenericSheetViewSettings twoButtonSettings(std::optional<RVOSheetFactory::EmplacementViewSettings> picture) {
    return {.width = 740,
            .emplacementViewSettings = picture,
            .titleSettings = NSEdgeInsets{40, 20, 0, 20},
            .subtitleSettings = NSEdgeInsets{16, 40, 0, 40},
            .buttonsSettings = {32, 0, 20, 0}};
}

const BRXGenericSheetViewSettings warningSettings{.width = 628,
                                                  .emplacementViewSettings = {{{72, 72}, {48, 0, 0, 0}}},
                                                  .titleSettings = NSEdgeInsets{24, 48, 0, 48},
                                                  .subtitleSettings = NSEdgeInsets{8, 48, 0, 48},
                                                  .buttonsSettings = {24, 0, 48, 0}};

/// Also those of the sheet view with an icon.
const BRXGenericSheetViewSettings generalErrorSettings{.width = 740,
                                                       .emplacementViewSettings = {{{90, 90}, {50, 0, 0, 0}}},
                                                       .titleSettings = NSEdgeInsets{18, 40, 0, 40},
                                                       .subtitleSettings = NSEdgeInsets{16, 40, 0, 40},
                                                       .buttonsSettings = {40, 0, 56, 0}};

// What `makeButton` needs for one button. The title is shown as given here, so a caller that wants
// capitals must convert it beforehand.
struct ButtonDescription {
    std::string title;
    Style style;
    // Does double duty: it goes into the accessibility identifier, and the value `cancel` also
    // gives the button the Escape key. It is a view that owns no text, so it must refer to storage
    // that outlives the description.
    std::string_view actionName;
    ModalResponse returnCode;
};

/// Reports its click and ends the sheet with its code. It doesn't keep the sheet's controller, which owns it.
Ref<BRXTextButton> makeButton(const ButtonDescription& description, const Reporting& reporting,
                              NSViewController& controller) {
    // The action captures `reporting` by copy, so it doesn't depend on the caller's reference once
    // this function has returned.
    return make<BRXTextButton>(BRXTextButton::Settings{
        .title = description.title,
        .style = description.style,
        .size = Size::large,
        .accessibilityId =
            accessibilityIdentifiers::action(description.actionName, accessibilityIdentifiers::Role::button),
        .action =
            [reporting, sheet = Weak<NSViewController>(controller),
             code = description.returnCode](BRXStatefulView& sender) {
                // The strong reference lasts until the action ends, so the controller can't go
                // away while its sheet is being dismissed. If it has already gone, the click is
                // neither reported nor turned into a code.
                const auto held = sheet.lock();
                if (!held)
                    return;
                // Reported before the dismissal, while the sender still belongs to an open sheet.
                reporting.reportButtonClick(sender);
                brxDismissSelfAsSheet(*held, code);
            },
        // Escape leaves things as they were.
        .keyEquivalents = description.actionName == accessibilityIdentifiers::ActionType::cancel
                              ? std::vector{NSEvent::Key::escape}
                              : std::vector<NSEvent::Key>{},
    });
}

// Makes a new view on each call, since a view can sit in only one superview and so can't be shared
// between sheets.
Ref<BRXStatusView> makeWarningPicture() {
    auto picture = make<BRXStatusView>(BRXStatusView::State::warning);
    picture->apply(BRXStatusView::SecondaryType::stroked, BRXStatusView::Layout::large,
                   BRXStatusView::ColorScheme::colored);
    return picture;
}

/// The second button comes first in the row.
RVOSheetFactory::SheetWithButtons makeCentredButtonSheet(const BRXGenericSheetViewSettings& settings,
                                                         const Reporting& reporting, const std::string& title,
                                                         const std::string& subtitle,
                                                         const std::optional<ButtonDescription>& second,
                                                         const std::optional<ButtonDescription>& first) {
    auto [controller, sheetView] = RVOSheetFactory::createGenericSheetController(settings);
    sheetView->sheetTitle()->setStringValue(title);
    sheetView->sheetSubtitle()->setStringValue(subtitle);
    std::vector<Ref<BRXTextButton>> buttons;
    // The order of this list is the order of the row and of the returned vector. With both buttons
    // of a two-button sheet, index 0 ends it with 1001 and index 1 with 1000. With one description
    // missing, the other is at index 0, so check the size before using an index.
    for (const auto& description : {second, first}) {
        if (description)
            buttons.push_back(makeButton(*description, reporting, *controller));
    }
    // With neither description the vector is empty, and the sheet has no button to end it.
    sheetView->buttonStack()->setViews({buttons.begin(), buttons.end()}, NSStackViewGravity::center);
    return {controller, sheetView, buttons};
}

} // namespace

RVOSheetFactory::GenericSheet
RVOSheetFactory::createGenericSheetController(const BRXGenericSheetViewSettings& withSettings) {
    const auto controller = make<NSViewController>();
    const auto sheetView = make<BRXGenericSheetView>(withSettings);
    sheetView->sheetTitle()->apply(
        {BRXBrandFont::h2, BRXThemeColorBase::background, NSTextAlignment::center, BRXThemeColorOpacity::primary});
    sheetView->sheetSubtitle()->apply(
        {BRXBrandFont::body1, BRXThemeColorBase::background, NSTextAlignment::center, BRXThemeColorOpacity::secondary});
    // The controller holds the view from here on. The returned `sheetView` refers to the same
    // view, so texts and buttons set through it later appear in the controller's sheet.
    controller->setView(sheetView);
    return {controller, sheetView};
}

RVOSheetFactory::SheetWithButtons RVOSheetFactory::createTwoButtonSheetController(const Reporting& reporting,
                                                                                  const TwoButtonTexts& texts) {
    // Turns an optional text into an optional button; a missing text gives `nullopt`, which the
    // shared builder skips. An empty text still counts as present and gives a button.
    const auto title = [](const std::optional<std::string>& text, Style style, std::string_view action,
                          ModalResponse code) {
        return text ? std::optional(ButtonDescription{*text, style, action, code}) : std::nullopt;
    };
    // The secondary button is passed first, matching the parameter order. As it carries the
    // `cancel` name, Escape belongs to it and ends the sheet with 1001; without `secondTitle`,
    // neither button has that key.
    auto sheet =
        makeCentredButtonSheet(twoButtonSettings(texts.emplacementViewSettings), reporting, texts.title, texts.subtitle,
                               title(texts.secondTitle, Style::secondary, ActionType::cancel, secondButtonCode),
                               title(texts.firstTitle, Style::primary, ActionType::confirm, firstButtonCode));
    reporting.reportScreenView();
    return sheet;
}

RVOSheetFactory::SheetWithButtons RVOSheetFactory::createWarnSheetController(const Reporting& reporting,
                                                                             const WarningTexts& texts) {
    // Differs from the two-button sheet's helper in putting the text into capitals. Only button
    // texts pass through here, so the sheet's own title and subtitle keep their case.
    const auto title = [](const std::optional<std::string>& text, Style style, std::string_view action,
                          ModalResponse code) {
        return text ? std::optional(ButtonDescription{localizedUppercase(*text), style, action, code}) : std::nullopt;
    };
    auto sheet =
        makeCentredButtonSheet(warningSettings, reporting, texts.title, texts.subtitle,
                               title(texts.cancelTitle, Style::secondary, ActionType::cancel, NSModalResponse::cancel),
                               title(texts.confirmTitle, Style::primary, ActionType::confirm, NSModalResponse::OK));
    // Fills the 72 by 72 place that `warningSettings` reserves, so the caller has no picture to
    // add, unlike with the two-button sheet.
    sheet.sheetView->emplace(makeWarningPicture());
    reporting.reportScreenView();
    return sheet;
}

Ref<NSViewController> RVOSheetFactory::createGeneralErrorSheetController(const Reporting& reporting,
                                                                         const std::optional<std::string>& errorText) {
    const auto [controller, sheetView] = createGenericSheetController(generalErrorSettings);
    sheetView->emplace(makeWarningPicture());
    sheetView->sheetTitle()->setStringValue(SharedTexts::ErrorTitle());
    std::string subtitle = SharedTexts::ErrorSubtitle();
    // An error text of "Timed out" puts "(Timed out)" on a new line under the apology. Only then
    // is the subtitle selectable, so that the user can copy the details.
    if (errorText) {
        subtitle += "\n(" + *errorText + ")";
        sheetView->sheetSubtitle()->setSelectable(true);
    }
    sheetView->sheetSubtitle()->setStringValue(subtitle);
    // Closing confirms that the error was seen.
    sheetView->buttonStack()->addView(makeButton({localizedUppercase(SharedTexts::Close()), Style::secondary,
                                                  ActionType::confirm, NSModalResponse::OK},
                                                 reporting, *controller),
                                      NSStackViewGravity::leading);
    reporting.reportScreenView();
    return controller;
}

// Makes the view alone: the caller supplies the controller, texts and buttons. It bypasses
// `createGenericSheetController`, which is where the text styles are applied.
Ref<BRXGenericSheetView> RVOSheetFactory::createSheetView(Ref<NSImage> withIcon) {
    auto sheetView = make<BRXGenericSheetView>(generalErrorSettings);
    sheetView->emplace(makeImageView(std::move(withIcon)));
    return sheetView;
}

} // namespace orvane
