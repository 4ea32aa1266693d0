/*
 * Turns errors into a general error sheet and shows it over a view controller or through a main
 * window. The public functions differ in the presenter, in whether a refused authorisation is left
 * out, and in whether an error supplies the text. They meet in one template, which makes the sheet
 * and hands it to the `present` overload for that presenter.
 */
#include "Orvane/screens/sheets/ErrorSheets.h"

#include "Orvane/screens/sheets/RVOSheetFactory.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane {
namespace {

/// The code of a request that was refused for want of authorisation, which the caller deals with itself.
constexpr int noAuthorisationCode = 9;

bool present(NSViewController& presenter, Ref<NSViewController> sheet, SheetCompletion completionHandler) {
    return brxPresentAsSheet(presenter, std::move(sheet), std::move(completionHandler));
}

bool present(MainWindowSheetDisplaying& presenter, Ref<NSViewController> sheet, SheetCompletion completionHandler) {
    // The wrapper gives `displaySheet` a callback that can be called even when the caller passed
    // none; calling an empty `std::function` would throw.
    presenter.displaySheet(std::move(sheet), [completionHandler = std::move(completionHandler)](ModalResponse code) {
        if (completionHandler)
            completionHandler(code);
    });
    // The result of `displaySheet` isn't consulted, so with this presenter `handleErrorNoAuth`
    // returns false only for the authorisation code.
    return true;
}

template <class Presenter>
bool showGeneralError(Presenter& presenter, const Reporting& reporting, const std::optional<std::string>& message,
                      SheetCompletion completionHandler) {
    return present(presenter, RVOSheetFactory::createGeneralErrorSheetController(reporting, message),
                   std::move(completionHandler));
}

template <class Presenter>
bool showUnlessNoAuth(Presenter& presenter, const NSError& error, const Reporting& reporting) {
    // Only the code decides, and no sheet is made. False tells the caller that the error is still
    // its to handle.
    if (error.code == noAuthorisationCode)
        return false;
    return showGeneralError(presenter, reporting, errorMessage(error), nullptr);
}

} // namespace

std::optional<std::string> errorMessage(const NSError& error) {
    // Once there is any user info, it alone decides: without a description in it the result is
    // null, and `localizedDescription` isn't tried.
    if (!error.userInfo.empty()) {
        const auto entry = error.userInfo.find(NSLocalizedDescriptionKey);
        // The pointer form of `any_cast` gives null for a value of another type, where the
        // reference form would throw.
        const auto* text = entry == error.userInfo.end() ? nullptr : std::any_cast<std::string>(&entry->second);
        return text ? std::optional(*text) : std::nullopt;
    }
    std::string description = error.localizedDescription();
    // Cocoa's generated descriptions end in a bracketed domain and code, as in "(SomeDomain error
    // 5.)". Such a text is dropped, and the sheet is made without a message.
    return description.ends_with(".)") ? std::nullopt : std::optional(std::move(description));
}

bool handleErrorNoAuth(NSViewController& presenter, const NSError& error, const Reporting& reporting) {
    return showUnlessNoAuth(presenter, error, reporting);
}

bool handleError(NSViewController& presenter, const NSError& error, const Reporting& reporting,
                 SheetCompletion completionHandler) {
    return showGeneralError(presenter, reporting, errorMessage(error), std::move(completionHandler));
}

bool handleGeneralError(NSViewController& presenter, const Reporting& reporting, SheetCompletion completionHandler) {
    return showGeneralError(presenter, reporting, std::nullopt, std::move(completionHandler));
}

bool handleErrorNoAuth(MainWindowSheetDisplaying& presenter, const NSError& error, const Reporting& reporting) {
    return showUnlessNoAuth(presenter, error, reporting);
}

bool handleError(MainWindowSheetDisplaying& presenter, const NSError& error, const Reporting& reporting,
                 SheetCompletion completionHandler) {
    return showGeneralError(presenter, reporting, errorMessage(error), std::move(completionHandler));
}

bool handleGeneralError(MainWindowSheetDisplaying& presenter, const Reporting& reporting,
                        SheetCompletion completionHandler) {
    return showGeneralError(presenter, reporting, std::nullopt, std::move(completionHandler));
}

} // namespace orvane
