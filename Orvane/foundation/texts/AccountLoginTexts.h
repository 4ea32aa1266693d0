/*
 * Pairs each sign-in text with its key in the string tables and its English fallback, and looks it
 * up when the row is called. `enterKeyPromptPart1` and `enterKeyPromptPart2` make one sentence,
 * but neither has a space at the seam, so the code that joins them adds it between "also" and
 * "enter".
 */
#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// The texts of signing in to an account.
namespace orvane::AccountLoginTexts {

inline constexpr LocalizedText LoggingIn{"logging_to_account", "Signing in..."};
inline constexpr LocalizedText LoginFailed{"login_failed", "A glitch prevented us from signing you in."};
inline constexpr LocalizedText LoginSucceeded{"login_succeeded", "You're now signed in!"};
inline constexpr LocalizedText Logout{"logout_button_title", "Sign out"};
inline constexpr LocalizedText account{"account", "Account"};
inline constexpr LocalizedText accountVerified{"account_verified", "Account verified"};
// The key finds the translation, so it has to stay the same as in the string tables even if the
// button moves elsewhere.
inline constexpr LocalizedText ManageAccount{"menu_drawer_manage_account_button_title", "Manage account"};
/// Goes before enter_key_p2
inline constexpr LocalizedText enterKeyPromptPart1{"enter_key_p1", "If automatic sign-in fails, you can also"};
/// Goes after enter_key_p1
inline constexpr LocalizedText enterKeyPromptPart2{"enter_key_p2", "enter the sign-in key from your browser."};
inline constexpr LocalizedText enterBrowserKeyTitle{"browser_key_sheet_title",
                                                    "Enter the sign-in key from your browser"};
// The sentence quotes a command, "Get a sign-in key instead", so a translation has to use the
// wording that the user sees on that command.
inline constexpr LocalizedText enterBrowserKeySubtitle{
    "browser_key_sheet_subtitle",
    "You'll find this by clicking Get a sign-in key instead after signing in on your web browser."};
inline constexpr LocalizedText enterBrowserKeyInputName{"browser_key_input_field_name", "Enter sign-in key"};
inline constexpr LocalizedText waitingForBrowserSigninTitle{"login_in_browser_title", "Waiting for you to sign in..."};
inline constexpr LocalizedText waitingForBrowserSigninSubtitle{"login_in_browser_subtitle",
                                                               "Sign in to your account in the web browser."};
inline constexpr LocalizedText waitingForBrowserSigninAction{"login_in_browser_action",
                                                             "Awaiting sign in information..."};

} // namespace orvane::AccountLoginTexts
