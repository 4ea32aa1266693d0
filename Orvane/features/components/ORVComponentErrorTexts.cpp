/*
 * Holds the titles and descriptions of component errors and onboardings, and puts the product name
 * into them. Two textsOf() overloads map a single problem to its pair of texts, and the title()
 * and description() overloads format one half of that pair. The functions in
 * ORVComponentErrorTexts either format one fixed text by itself or, given whole lists, first
 * reduce them to one subject. Everything passes through withProduct(), so the product name is
 * handled alike throughout.
 */
#include "Orvane/features/components/ORVComponentErrorTexts.h"

#include "Orvane/features/components/ComponentErrorSubject.h"
#include "platform/core/UnexpectedEnumerationValue.h"
#include "platform/core/text/StringFormat.h"

namespace orvane {
namespace {

// Default wording for two descriptions with separate keys. It has no "%@", so in this wording the
// product name doesn't appear, although it is still passed.
constexpr std::string_view ourSideText =
    "We're sorry. There is some problem on our side. We'll fix it as soon as possible.";
// Shared by the descriptions of systemExtensionsBlocked and shieldExtensionBlocked, whose titles
// differ. Each has its own key, so a translation can still tell them apart.
constexpr std::string_view sextText = "Please allow %@ System extensions to protect your entire Mac.";

// This title and the next two read the same here, but their keys differ and can be translated
// separately. Merging them would drop two of the keys.
constexpr LocalizedText kextErrorTitleText{"cmp_error_driver_title", "Something went wrong"};
constexpr LocalizedText generalErrorTitleText{"realtime_shield_general_error_title", "Something went wrong"};
constexpr LocalizedText sextErrorTitleText{"realtime_shield_error_title", "Something went wrong"};
constexpr LocalizedText kextBlockedFormatText{"realtime_shield_kext_error_format",
                                              "Please allow %@ Kernel extensions to protect your entire Mac."};
constexpr LocalizedText generalErrorFormatText{"realtime_shield_general_error_text", ourSideText};
constexpr LocalizedText sextErrorFormatText{"realtime_shield_error_text", ourSideText};
constexpr LocalizedText kextBlockedTitleText{"cmp_error_driver_blocked_title", "Kernel Extensions not allowed"};
constexpr LocalizedText sextBlockedTitleText{"cmp_error_sext_blocked_title", "System Extensions not allowed"};
constexpr LocalizedText sextFeatureBlockedTitleText{"cmp_error_sext_feature_blocked_title", "Shield not allowed"};
constexpr LocalizedText fdaMissingTitleText{"cmp_error_fda_title", "Missing Full Disk Access"};
constexpr LocalizedText certErrorTitleText{"cmp_error_cert_title", "Certificates are missing"};
constexpr LocalizedText sextBlockedFormatText{"realtime_shield_sext_error_format", sextText};
constexpr LocalizedText sextFeatureBlockedFormatText{"cmp_error_sext_feature_blocked_text", sextText};
constexpr LocalizedText fdaMissingFormatText{"realtime_shield_fda_error_format",
                                             "Please allow %@ full disk access to protect your entire Mac."};
constexpr LocalizedText certErrorFormatText{"realtime_shield_cert_error_format",
                                            "Please add %@ certificates to protect your browser connections."};
// Differs from generalErrorFormatText in that it asks the user to send a report, so it belongs
// beside a button that offers this.
constexpr LocalizedText generalErrorDashboardFormatText{
    "alert_component_error_general_text",
    "We’re sorry, we ran into a problem on our side. If the problem persists, let us know by sending a report."};
constexpr LocalizedText kextErrorFormatText{"realtime_shield_driver_error",
                                            "We're sorry. Your Mac didn't load our extensions."};

/// The product name is an argument, so that a "%" in it is shown as it stands.
std::string withProduct(const LocalizedText& text, std::string_view productName) {
    // With "Orvane" as the product name, "Please allow %@ full disk access to protect your entire
    // Mac." becomes "Please allow Orvane full disk access to protect your entire Mac."
    return formatted(text(), productName);
}

// Keeps both texts of a problem in one case of the switch, so that a new problem can't get a title
// without a description being chosen beside it.
struct ProblemTexts {
    LocalizedText title, description;
};

// Maps each error to its texts. The two shield failures share one pair, so the user sees no
// difference between a shield that failed to start and one that stopped working.
ProblemTexts textsOf(BRAPIShieldErrors error) {
    switch (error) {
    case BRAPIShieldErrors::general: return {generalErrorTitleText, generalErrorFormatText};
    case BRAPIShieldErrors::driver: return {kextErrorTitleText, kextBlockedFormatText};
    case BRAPIShieldErrors::shieldFailedToStart:
    case BRAPIShieldErrors::shieldStoppedWorking: return {sextErrorTitleText, sextErrorFormatText};
    }
    // The switch has no default, which lets a compiler warn about an enumerator without a case. A
    // value outside the enumeration ends up here.
    unexpectedEnumerationValue(error);
}

// The counterpart for onboardings. Here each value has a title of its own, naming what is not
// allowed or missing.
ProblemTexts textsOf(BRAPIShieldOnboardings onboarding) {
    switch (onboarding) {
    case BRAPIShieldOnboardings::kernelExtensionsBlocked: return {kextBlockedTitleText, kextBlockedFormatText};
    case BRAPIShieldOnboardings::systemExtensionsBlocked: return {sextBlockedTitleText, sextBlockedFormatText};
    case BRAPIShieldOnboardings::shieldExtensionBlocked:
        return {sextFeatureBlockedTitleText, sextFeatureBlockedFormatText};
    case BRAPIShieldOnboardings::fullDiskAccessMissing: return {fdaMissingTitleText, fdaMissingFormatText};
    case BRAPIShieldOnboardings::certificatesMissing: return {certErrorTitleText, certErrorFormatText};
    }
    unexpectedEnumerationValue(onboarding);
}

} // namespace

// This function and the three after it form overload pairs for errors and onboardings with
// matching parameters. A generic lambda can therefore call title() or description() on a subject
// without knowing which of the two types it holds.
std::string title(BRAPIShieldErrors error, std::string_view withProductName) {
    return withProduct(textsOf(error).title, withProductName);
}

std::string description(BRAPIShieldErrors error, std::string_view withProductName) {
    return withProduct(textsOf(error).description, withProductName);
}

std::string title(BRAPIShieldOnboardings onboarding, std::string_view withProductName) {
    return withProduct(textsOf(onboarding).title, withProductName);
}

// For certificatesMissing and the product name "Orvane", the default text gives "Please add Orvane
// certificates to protect your browser connections."
std::string description(BRAPIShieldOnboardings onboarding, std::string_view withProductName) {
    return withProduct(textsOf(onboarding).description, withProductName);
}

namespace ORVComponentErrorTexts {

// From here to kextErrorFormat(), each function formats one fixed text without going through
// textsOf(). Changing a mapping there leaves these results as they are.
std::string kextErrorTitle(std::string_view productName) {
    return withProduct(kextErrorTitleText, productName);
}

std::string generalErrorTitle(std::string_view productName) {
    return withProduct(generalErrorTitleText, productName);
}

std::string sextErrorTitle(std::string_view productName) {
    return withProduct(sextErrorTitleText, productName);
}

std::string kextBlockedFormat(std::string_view productName) {
    return withProduct(kextBlockedFormatText, productName);
}

std::string generalErrorFormat(std::string_view productName) {
    return withProduct(generalErrorFormatText, productName);
}

std::string sextErrorFormat(std::string_view productName) {
    return withProduct(sextErrorFormatText, productName);
}

std::string kextBlockedTitle(std::string_view productName) {
    return withProduct(kextBlockedTitleText, productName);
}

std::string sextBlockedTitle(std::string_view productName) {
    return withProduct(sextBlockedTitleText, productName);
}

std::string sextFeatureBlockedTitle(std::string_view productName) {
    return withProduct(sextFeatureBlockedTitleText, productName);
}

std::string fdaMissingTitle(std::string_view productName) {
    return withProduct(fdaMissingTitleText, productName);
}

std::string certErrorTitle(std::string_view productName) {
    return withProduct(certErrorTitleText, productName);
}

std::string sextBlockedFormat(std::string_view productName) {
    return withProduct(sextBlockedFormatText, productName);
}

std::string sextFeatureBlockedFormat(std::string_view productName) {
    return withProduct(sextFeatureBlockedFormatText, productName);
}

std::string fdaMissingFormat(std::string_view productName) {
    return withProduct(fdaMissingFormatText, productName);
}

std::string certErrorFormat(std::string_view productName) {
    return withProduct(certErrorFormatText, productName);
}

// The lookup by error doesn't yield this text; a caller has to choose it, as the status controller
// does for a general error among the alerts.
std::string generalErrorDashboardFormat(std::string_view productName) {
    return withProduct(generalErrorDashboardFormatText, productName);
}

std::string kextErrorFormat(std::string_view productName) {
    return withProduct(kextErrorFormatText, productName);
}

// Reduces the lists to one subject and lets its type select the overload. The qualified name
// refers to the single-problem functions of the enclosing namespace, not to this one, which takes
// lists.
std::string title(const std::vector<BRAPIShieldErrors>& errors, const std::vector<BRAPIShieldOnboardings>& onboardings,
                  std::string_view productName) {
    return std::visit([&](auto subject) { return orvane::title(subject, productName); },
                      componentErrorSubject(errors, onboardings));
}

} // namespace ORVComponentErrorTexts
} // namespace orvane
