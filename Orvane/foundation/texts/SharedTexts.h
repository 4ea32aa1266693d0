/*
 * Holds the texts as constants that pair a key with its English value, so nothing is looked up
 * until a row is called, and each call gives a new string. Rows whose names end in `Format` still
 * need a value, and go through `formatted` after the lookup. In English,
 * `formatted(LastScanFormat(), Never())` makes "Last scan: [h]never[/h]". The [h] and [/h] marks
 * belong to the text, and a translation has to keep them in pairs. The key finds the translation,
 * so rows with the same English words can still differ in other languages.
 */
#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// The texts that many screens share. A comment on a text is a note for translators.
namespace orvane::SharedTexts {

/// Stands in for a value that is hidden from view.
inline constexpr std::string_view defaultHiddenStringValue = "• • • • • • • • • •";

/// `time` is a relative time, such as "2 hours".
std::string TimeAgo(std::string_view time);
// `count` goes to the plural text under "closing_apps" as its argument. The fallback there is only
// a marker, so English needs an entry in the string tables just as other languages do.
std::string closingApps(int count);

// Formats, for `formatted`. The wording of a plural text comes only from the string tables.

/// 1 - time information or the word never
inline constexpr LocalizedText LastScanFormat{"last_scan_format", "Last scan: [h]%@[/h]"};
/// %@ replaced by scan name
inline constexpr LocalizedText ScanRunningFormat{"scan_running_format", "%@ in progress..."};
/// %@ replaced by scan name
inline constexpr LocalizedText ScanFinishedFormat{"scan_finished_format", "%@ is finished."};
// PLURAL_TEXT is a marker and not wording to show: with no entry in the string tables, the lookup
// gives back the marker itself. A new plural text needs its table entry, English included, before
// a screen uses it.
inline constexpr LocalizedText ThreatsFoundFormat{"threats_found_format", "PLURAL_TEXT"};
/// %@ replaced by date
inline constexpr LocalizedText LastUpdatedFormat{"last_updated_format", "Last updated: %@"};
/// %@ - name of product
inline constexpr LocalizedText FDAPromptFormat{"fda_prompt_format",
                                               "Please allow %@ full disk access to protect your entire Mac."};
/// %@ - name of product
inline constexpr LocalizedText DriversPromptFormat{"drivers_prompt_format",
                                                   "Please allow %@ system extensions to protect your entire Mac."};
/// 1 - size of data. e.g. 3.5GB
inline constexpr LocalizedText selectedFormat{"selected_format", "%@ selected"};
// Pictures, videos and audio have a plural text each, because the noun and its forms change with
// the kind. One shared format with the noun filled in wouldn't translate well.
inline constexpr LocalizedText picturesFormat{"pictures_format", "PLURAL_TEXT"};
inline constexpr LocalizedText videoFormat{"video_format", "PLURAL_TEXT"};
inline constexpr LocalizedText audioFormat{"audio_format", "PLURAL_TEXT"};
/// 1 - size of data. e.g. 3.5GB
inline constexpr LocalizedText summaryHeaderFormat{"su_summary_title", "You freed up [h]%@ of space[/h]"};

// Buttons and commands

inline constexpr LocalizedText Login{"login_screen_login", "Sign in"};
// The spelling of keys isn't uniform, and this one has a capital inside. A key has to be copied
// exactly as the string tables have it, not rebuilt from the constant's name.
inline constexpr LocalizedText GotIt{"gotIt_button_title", "Got it"};
// `NotNow`, `MaybeLater` and `SkipForNow` all put something off, but under three keys. Swapping
// one for another changes the wording in every language.
inline constexpr LocalizedText NotNow{"not_now", "Not now"};
inline constexpr LocalizedText Cancel{"cancel_button_title", "Cancel"};
inline constexpr LocalizedText Continue{"continue_button_title", "Continue"};
inline constexpr LocalizedText Save{"save_button_title", "Save"};
// The key says submit while the button says Send. The key only finds the entry, so the two needn't
// agree.
inline constexpr LocalizedText Send{"submit_button_title", "Send"};
inline constexpr LocalizedText Stop{"stop_button_title", "Stop"};
inline constexpr LocalizedText Ignore{"ignore_button_title", "Ignore"};
inline constexpr LocalizedText Close{"close_button_title", "Close"};
// Both letters are capitals in the text, though not in the constant's name.
inline constexpr LocalizedText Ok{"ok_button_title", "OK"};
inline constexpr LocalizedText Done{"done_button_title", "Done"};
inline constexpr LocalizedText Next{"next_button_title", "Next"};
// Reads "Try again" and says nothing of what is repeated; `ScanAgain` and `checkAgain` name the
// action.
inline constexpr LocalizedText Retry{"retry_button_title", "Try again"};
inline constexpr LocalizedText Skip{"skip_button_title", "Skip"};
inline constexpr LocalizedText Delete{"delete_button_title", "Delete"};
// A verb, as the title of a button. Languages that tell the verb from the noun need the verb here.
inline constexpr LocalizedText Use{"use_button_title", "Use"};
// A verb too: the command to monitor something, and not the word for a screen.
inline constexpr LocalizedText Monitor{"monitor_button_title", "Monitor"};
inline constexpr LocalizedText Add{"add_button_title", "Add"};
/// Remove button title
inline constexpr LocalizedText Remove{"remove_button_title", "Remove"};
// In lower case, unlike the button titles around it, so it suits the space between two choices and
// not the start of a sentence.
inline constexpr LocalizedText Or{"or", "or"};
// The key marks this as an accessibility title, so the word has to make sense when it is heard
// without the control being seen.
inline constexpr LocalizedText Back{"back_accessibility_title", "Back"};
inline constexpr LocalizedText SeeHow{"see_how", "See how"};
inline constexpr LocalizedText LearnMore{"learn_more", "Learn more"};
inline constexpr LocalizedText LearnHow{"learn_how", "Learn how"};
inline constexpr LocalizedText MoreOptions{"more_options", "More options"};
inline constexpr LocalizedText ShowDetails{"show_details", "Show details"};
inline constexpr LocalizedText ShowProgress{"show_progress", "Show progress"};
inline constexpr LocalizedText SkipForNow{"skip_for_now_button_title", "Skip for now"};
/// esc - short name for the Escape key on keyboard
inline constexpr LocalizedText PressEscToDeselectAll{"action_view_press_esc", "[h]Press esc[/h] to deselect all"};
inline constexpr LocalizedText MaybeLater{"maybe_later_button_title", "Maybe later"};
inline constexpr LocalizedText GetStarted{"get_started", "Get started"};
/// Open a feature screen
inline constexpr LocalizedText open{"open_buttontitle", "Open"};
// `Enable` and `TurnOn` are close in English but have separate entries, so a screen should keep to
// one of them for the same switch.
inline constexpr LocalizedText Enable{"enable", "Enable"};
inline constexpr LocalizedText EnableAll{"enable_all", "Enable all"};
inline constexpr LocalizedText TurnOn{"turn_on", "Turn on"};
inline constexpr LocalizedText DontShowAgain{"dont_show_again", "Don't show again"};
inline constexpr LocalizedText NeedHelp{"need_help_button", "Need help?"};
// Reads as an answer, so the wording has to fit the question that it is shown under, in each
// language.
inline constexpr LocalizedText LeaveConfirmOk{"results_leave_confirm", "Yes, leave"};
// The text is the whole command, "Copy to clipboard", although the constant's name leaves the verb
// out.
inline constexpr LocalizedText ToClipboard{"copy_to_clipboard", "Copy to clipboard"};
inline constexpr LocalizedText checkAgain{"cta_check", "Check again"};
// Shares the "su_" key prefix with `summaryHeaderFormat`.
inline constexpr LocalizedText summaryBacktoResults{"su_to_results", "Back to results"};

// Scanning, results and protection

inline constexpr LocalizedText Scan{"scan_button_title", "Scan"};
// `ScanAgain` and `Rescan` mean much the same but have separate keys, so a change to one
// translation leaves the other as it was.
inline constexpr LocalizedText ScanAgain{"scan_again_button_title", "Scan again"};
inline constexpr LocalizedText ScanNetwork{"scan_network_button_title", "Scan network"};
inline constexpr LocalizedText StopScan{"stop_scan_button_title", "Stop scan"};
// "Mac Scan" here and "Smart Scan" in the next row keep their capitals inside the sentence, as
// names of scans. Plain "scan" in the other commands is an ordinary word.
inline constexpr LocalizedText RunMacScan{"mac_scan_button_title", "Run Mac Scan"};
inline constexpr LocalizedText RunSmartScan{"smart_scan_button_title", "Run Smart Scan"};
inline constexpr LocalizedText ScanYourMac{"statusBarMenu_scan_title", "Scan your Mac"};
inline constexpr LocalizedText Rescan{"rescan_btn", "Rescan"};
// The constant speaks of reviewing, but the user reads "Show results", which is also what the key
// says.
inline constexpr LocalizedText ReviewResults{"show_results", "Show results"};
inline constexpr LocalizedText ResolveAll{"resolve_all_button_title", "Resolve all"};
inline constexpr LocalizedText Resolve{"resolve_button_title", "Resolve"};
inline constexpr LocalizedText ResolveNext{"resolve_next_button_title", "Resolve next"};
inline constexpr LocalizedText FixAll{"fix_all_button_title", "Fix all"};
// Differs from `selectAll` further down only in the case of one letter. This one is "Select all"
// for scan results, and the other is "Select All" from the main menu. Either compiles in place of
// the other, so a slip shows only on the screen.
inline constexpr LocalizedText SelectAll{"scan_results_select_all", "Select all"};
// A full sentence that explains the risk of `Ignore`, so it goes beside the button and not on it.
inline constexpr LocalizedText IgnoringExplain{"ignore_sheet_subtitle",
                                               "Ignoring unresolved threats could harm your computer."};
// Gives no number of scans, so it needs no plural forms and can be shown without `formatted`.
inline constexpr LocalizedText MultipleScansFinished{"multiple_scans_finished", "Multiple scans have finished"};
inline constexpr LocalizedText MultipleScansRunning{"dashboard_subtitle_multiple_scans_running",
                                                    "Multiple scans in progress"};
inline constexpr LocalizedText ScanFailed{"scan_failed", "Scan failed"};
inline constexpr LocalizedText NoThreats{"scan_results_no_threats", "No threats found"};
// Carries [h] marks around "looks good", so it needs a view that understands them. Elsewhere the
// brackets would appear as text.
inline constexpr LocalizedText EverythingLooksGood{"dashboard_alerts_clear_title", "Everything [h]looks good[/h]!"};
inline constexpr LocalizedText TurnOnShield{"turn_on_shield", "Turn on shield"};
inline constexpr LocalizedText TurnOnProtection{"turn_on_protection", "Turn on protection"};
inline constexpr LocalizedText UpdateNow{"update_now_title", "Update now"};
inline constexpr LocalizedText VPSUpdated{"vps_updated", "Virus definitions updated"};
// This row and the next are whole sentences to the user, while `UptodateShort` is the bare state
// for a narrow place.
inline constexpr LocalizedText NotUptodate{"preferences_general_outdated", "You're not up-to-date!"};
inline constexpr LocalizedText Uptodate{"preferences_general_uptodate", "You're up-to-date!"};
inline constexpr LocalizedText UptodateShort{"uptodate", "Up-to-date"};
// Shown while the check is still running, so it promises no result: the outcome has its own texts,
// such as `Uptodate` and `Failed`.
inline constexpr LocalizedText UpdateRunning{"dashboard_subtitle_update_running", "Checking for updates..."};
inline constexpr LocalizedText CheckPups{
    "pups_checkbox_title", "Report potentially unwanted programs (e.g., those bundled with other programs)"};
// The text is plural and its key singular, while `AddExclusion` has it the other way round. Take
// the number from the text and not from the key.
inline constexpr LocalizedText AddExceptions{"add_exception_button_title", "Add exceptions"};
inline constexpr LocalizedText RemoveException{"remove_exception", "Remove exception"};
inline constexpr LocalizedText AddExclusion{"add_exclusions", "Add exclusion"};
// The command, with no count in it. `closingApps` is the text that takes a number and has plural
// forms.
inline constexpr LocalizedText CloseApps{"close_apps_btn", "Close apps"};
inline constexpr LocalizedText Install{"install_button_title", "Install"};
inline constexpr LocalizedText InstallNow{"install_now", "Install now"};
// Names no product, so it can be shown as it is. `FDAPromptFormat` is the longer request and needs
// the product's name filled in.
inline constexpr LocalizedText FDAPromptShort{"fda_prompt", "Allow full disk access to stay protected."};

// Names of features

inline constexpr LocalizedText FileShield{"file_shield_section_title", "File Shield"};
// The names of features are looked up like other texts, so code that has to recognize a feature
// can't compare against them: the result changes with the language.
inline constexpr LocalizedText WebShield{"web_shield_section_title", "Web Shield"};
inline constexpr LocalizedText MailShield{"mail_shield_section_title", "Mail Shield"};
inline constexpr LocalizedText RansomwareShield{"ransomware_shield_section_title", "Ransomware Shield"};
inline constexpr LocalizedText Firewall{"firewall_section_title", "Firewall"};
inline constexpr LocalizedText NetworkScan{"network_scan_section_title", "Network Scan"};
inline constexpr LocalizedText Quarantine{"quarantine_section_title", "Quarantine"};
inline constexpr LocalizedText VirusScans{"virus_scans_section_title", "Virus Scans"};
inline constexpr LocalizedText VPN{"vpn_section_title", "VPN"};
// The key speaks of a button, but the text is the feature's name and holds no verb.
inline constexpr LocalizedText IdentityProtection{"identity_protection_button_title", "Identity Protection"};

// States, progress and errors

/// Last update: never
inline constexpr LocalizedText Never{"never", "never"};
inline constexpr LocalizedText InternetConnectionFailed{"no_internet", "Internet connection failed"};
// The capitals are in the text itself, as in `OFF`. A translation decides its own letter case and
// may need more room than two or three letters.
inline constexpr LocalizedText ON{"toggle_button_onLabel", "ON"};
inline constexpr LocalizedText OFF{"toggle_button_offLabel", "OFF"};
inline constexpr LocalizedText Unknown{"unknown", "Unknown"};
inline constexpr LocalizedText Skipped{"skipped", "Skipped"};
// `Canceled`, `Stopped` and `Skipped` are separate states with separate keys, so a status has to
// pick the one that matches what happened.
inline constexpr LocalizedText Canceled{"canceled", "Canceled"};
inline constexpr LocalizedText Stopped{"stopped", "Stopped"};
inline constexpr LocalizedText Resolved{"resolved", "Resolved"};
// Like other texts of work in progress here, it ends in three full stops and not in the single
// ellipsis character. A new one should match.
inline constexpr LocalizedText Checking{"checking", "Checking..."};
inline constexpr LocalizedText Scanning{"scanning", "Scanning..."};
inline constexpr LocalizedText Saving{"saving", "Saving..."};
inline constexpr LocalizedText FewMinutes{"few_minutes", "This may take a few minutes"};
/// Update phase failed
inline constexpr LocalizedText Failed{"st_failed", "Failed"};
// The apostrophe is the typographic one, which takes several bytes in UTF-8, so the file has to
// stay in that encoding. Code that searches for a plain apostrophe won't find it.
inline constexpr LocalizedText YouAreOffline{"you_are_offline", "You’re currently offline."};
// In lower case, unlike `Offline` just below, so it fits inside a phrase and isn't a title in its
// own right.
inline constexpr LocalizedText ConnectedToInternet{"internet_on", "connected"};
inline constexpr LocalizedText Offline{"offline_title", "Offline"};
inline constexpr LocalizedText SavingChanges{"saving_changes", "Saving changes..."};
inline constexpr LocalizedText SaveFailed{"save_failed", "Save failed"};
inline constexpr LocalizedText ChangesSaved{"changes_saved", "Changes saved"};
inline constexpr LocalizedText somethingWentWrong{"alert_component_error_general_title", "Something went wrong"};
// Goes with `ErrorSubtitle`, whose key has the same "generalError" beginning. Neither says what
// failed, so they suit errors that have no text of their own.
inline constexpr LocalizedText ErrorTitle{"generalError_title", "Well, this is embarrassing..."};
inline constexpr LocalizedText ErrorSubtitle{"generalError_subtitle",
                                             "Sorry, we’ve run into a problem. Please try again later."};
// Asks for a valid name without saying what is wrong with the one typed, so the same text serves
// an empty field and a malformed one.
inline constexpr LocalizedText InvalidDomain{"invalid_domain", "Please provide valid domain name"};
inline constexpr LocalizedText InvalidEmail{"invalid_email", "Please provide valid email address"};

// Titles, labels and column headers

inline constexpr LocalizedText CreateAccount{"create_account_button_title", "Create account"};
inline constexpr LocalizedText Activity{"shared_activity", "Activity"};
inline constexpr LocalizedText Category{"category", "Category"};
inline constexpr LocalizedText Time{"shared_time", "Time"};
// The capitals are part of the text. `ActionsAccessibilityTitle` below has ordinary case and the
// plural, under a key of its own for accessibility.
inline constexpr LocalizedText Action{"action_moreActions_title", "ACTION"};
inline constexpr LocalizedText ActionsAccessibilityTitle{"actions_accessibility_label", "Actions"};
inline constexpr LocalizedText ErrorAccessibilityTitle{"error_accessibility_label", "Error"};
inline constexpr LocalizedText Preferences{"preferences_title", "Preferences"};
inline constexpr LocalizedText Notifications{"mainWindow_notifications_button_title", "Notifications"};
inline constexpr LocalizedText Home{"home_title", "Home"};
inline constexpr LocalizedText Settings{"settings_accessibility_title", "Settings"};
// The keys of this row and the next two name the sheet for a custom scan. Other screens that use
// these rows share its translations, so a change to an entry shows in all of them.
inline constexpr LocalizedText AdvancedSettings{"customscan_createSheet_advanced", "Advanced settings"};
inline constexpr LocalizedText Frequency{"customscan_createSheet_frequencyLabel", "Frequency"};
inline constexpr LocalizedText ScanOnBattery{"customscan_createSheet_scanOnBattery", "Scan when on batteries"};
inline constexpr LocalizedText NotScheduled{"not_scheduled", "Not scheduled"};
/// Scan name header
inline constexpr LocalizedText ScanName{"scanName_header", "Scan name"};
/// Scheduled scans next scan table header
inline constexpr LocalizedText NextScan{"scanning_tableHeader_nextScan", "Next scan"};
inline constexpr LocalizedText ConsentPolicy{"consent_policy", "Consent Policy"};
/// new feature tag
inline constexpr LocalizedText New{"new", "New"};
/// Flag that a feature is AI-powered
inline constexpr LocalizedText AIPowered{"ai_powered", "AI-powered"};
/// Setting is recommended by us
inline constexpr LocalizedText Recommended{"recommended", "Recommended"};
inline constexpr LocalizedText Excluded{"excluded", "Excluded"};
inline constexpr LocalizedText Status{"status", "Status"};
inline constexpr LocalizedText Exceptions{"exceptions", "Exceptions"};
// The key is about startup items, but the text is a bare "All". In languages where the word agrees
// with its noun, a translation made for one list may not fit another.
inline constexpr LocalizedText All{"sm_results_showAllStartupsTitle", "All"};
/// For a website or application
inline constexpr LocalizedText Allowed{"allowed_status", "Allowed"};
/// For a website or application
inline constexpr LocalizedText Blocked{"blocked_status", "Blocked"};
inline constexpr LocalizedText Details{"details", "Details"};
// The menu's form, with both words capitalized; `SelectAll` is the one for scan results.
inline constexpr LocalizedText selectAll{"mainMenu_selectAll_title", "Select All"};
inline constexpr LocalizedText selectRow{"mainMenu_selectRow_title", "Select Row"};

// Names, fields and column headers of lists

/// Name of a person
inline constexpr LocalizedText NameOfPerson{"name_of_person", "Name"};
/// Name of a device
inline constexpr LocalizedText NameOfDevice{"name_of_device", "Name"};
/// Name of an application
inline constexpr LocalizedText NameOfApp{"name_of_app", "Name"};
/// Name of a user setting. Downtime setting, map place name, etc.
inline constexpr LocalizedText NameOfSetting{"name_of_setting", "Name"};
/// Scan result, table header: name of infection
inline constexpr LocalizedText ThreatName{"infectionName_header", "Threat name"};
/// Scan result, table header: name of infected file
inline constexpr LocalizedText InfectedFile{"infectedFile_header", "Infected file"};
/// Scan result, table header: path to infected file
inline constexpr LocalizedText OriginalLocation{"original_location_header", "Original location"};
// `Path`, `Location` and `OriginalLocation` are separate column headers. The last is for where an
// infected file was found, so it doesn't suit a list of other files.
inline constexpr LocalizedText Path{"path_header", "Path"};
inline constexpr LocalizedText Location{"location_header", "Location"};
// The bare header, with no amount in it; for a sentence that holds a size, there is
// `selectedFormat`.
inline constexpr LocalizedText size{"cleanup_size", "Size"};
inline constexpr LocalizedText Items{"bc_items", "Items"};
// The field's name, which remains true when the field is filled; `EmailPlaceHolder` only shows the
// shape of an answer.
inline constexpr LocalizedText EmailFieldName{"email_field_name", "Email address"};
inline constexpr LocalizedText PasswordFieldName{"password_field_name", "Password"};
// The sample uses a domain that is reserved for examples, so it belongs to nobody. A translation
// may change the part before the sign but should keep to a reserved domain.
inline constexpr LocalizedText EmailPlaceHolder{"email_placeholder", "name@example.com"};
/// The name that the system gives its main disk, in every language.
inline constexpr LocalizedText mainDiskName{"main_hdd_name", "Macintosh HD"};

} // namespace orvane::SharedTexts
