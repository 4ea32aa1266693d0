/*
 * Checks the choices for switching the shield off for a while and the sheet that offers them. The
 * first tests turn option objects into their API form and compare kind, end time, name and
 * identifier against a clock that the tests control. The sheet tests share a fixture that shows a
 * presenter on a window, presents the sheet on it and collects two records: what the handler was
 * answered, and the code each showing ended with. Presenting has to come before any click or key
 * press, and reports pile up until they are taken.
 */
#include "Orvane/features/shield/ORVShieldDisableSheetController.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/menus/BRXMenuRow.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/dates/TimeZone.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using Options = ORVShieldDisableOptions;

/// 16 March 2026 at a time of day, UTC.
TimeInterval onMonday(int hour, int minute, int second = 0) {
    // Hours past 23 run on into the following days: onMonday(26, 0) adds 93600 seconds and is
    // Tuesday at 02:00.
    return 1773619200 + hour * 3600 + minute * 60 + second;
}

using ShieldOptions = HostTest;

TEST_F(ShieldOptions, EachDurationBecomesItsKindAndEndTime) {
    struct Case {
        Ref<Options> option;
        int kind;
        // Empty for the options that have no end time, kinds 0 and 1 in the table.
        std::optional<TimeInterval> secondsFromNow;
        std::string name, identifier;
    };
    const Case cases[] = {
        {Options::minutes(15), 3, 900, "15 minutes", "15mins.option"},
        {Options::minutes(1), 3, 60, "1 minute", "1mins.option"},
        {Options::hours(2), 3, 7200, "2 hours", "2hours.option"},
        {Options::hours(3), 3, 10800, "3 hours", "3hours.option"},
        {Options::minutes(5), 3, 300, "5 minutes", "5mins.option"},
        {Options::ten_minutes(), 3, 600, "10 minutes", "10mins.option"},
        {Options::one_hour(), 3, 3600, "1 hour", "hour.option"},
        {Options::permanent(), 0, std::nullopt, "Until I turn it on again", "permanent.option"},
        {Options::untilReboot(), 1, std::nullopt, "Until I restart my Mac", "tilReboot.option"},
    };
    // End times are compared for exact equality with this one reading, so the clock must stand
    // still during the loop. For 15 minutes the expected time is now + 900.
    const Date now = Date::now();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const auto api = expected.option->apiDisableOption();
        EXPECT_EQ(api->kind(), expected.kind);
        EXPECT_EQ(api->untilTime(),
                  expected.secondsFromNow ? std::optional(now + *expected.secondsFromNow) : std::nullopt);
        EXPECT_EQ(expected.option->name(), expected.name);
        EXPECT_EQ(expected.option->accessibilityId().rawValue, expected.identifier);
        // The menu value is the hash of the displayed name, so rewording a name changes the value
        // too, and two options with the same name would be indistinguishable by it.
        EXPECT_EQ(expected.option->value(), BRXDropdownMenuOptionsProtocol::Value(
                                                static_cast<std::int64_t>(std::hash<std::string>{}(expected.name))));
    }
}

TEST_F(ShieldOptions, TheEndOfTheDayIsTheNextTwoAtNight) {
    struct Case {
        TimeInterval now, expected;
    };
    // The moments are counted in UTC, so the table relies on UTC being the current zone here.
    // 02:00 itself already belongs to the new day: asked at 01:59:59 the end is one second away,
    // asked at 02:00:00 it is 24 hours away.
    const Case cases[] = {
        {onMonday(1, 30), onMonday(2, 0)},
        {onMonday(2, 0), onMonday(26, 0)},
        {onMonday(1, 59, 59), onMonday(2, 0)},
        {onMonday(23, 0), onMonday(26, 0)},
    };
    for (const Case& test : cases) {
        clock().setTimeIntervalSince1970(test.now);
        const auto api = Options::untilEndOfDay()->apiDisableOption();
        EXPECT_EQ(api->kind(), 3);
        EXPECT_EQ(api->untilTime(), Date{test.expected}) << test.now;
    }

    // In Berlin the clocks go from 02:00 to 03:00 on 29 March 2026, so the shield comes back at 03:00.
    const auto zone = TimeZone::replaceCurrent({"Europe/Berlin"});
    // The two moments lie 9000 seconds apart, two and a half hours, although the wall clock goes
    // from 23:30 to 03:00. The skipped hour makes the difference, so adding a fixed number of
    // hours to midnight would miss it.
    clock().setTimeIntervalSince1970(1774737000);                                           // 28 March, 23:30 in Berlin
    EXPECT_EQ(Options::untilEndOfDay()->apiDisableOption()->untilTime(), Date{1774746000}); // 29 March, 03:00
}

TEST_F(ShieldOptions, TheDefaultsAreTheFiveUsualDurations) {
    std::vector<std::string> names;
    for (const auto& option : Options::defaultOptions())
        names.push_back(option->name());
    // Comparing the whole list fixes order as well as content. The keyboard test below depends on
    // "1 hour" following "10 minutes".
    EXPECT_EQ(names, (std::vector<std::string>{"10 minutes", "1 hour", "Until end of day", "Until I restart my Mac",
                                               "Until I turn it on again"}));
}

/// A sheet shown on a window, with each answer that its handler gets and each code it ends with.
class ShieldPauseSheet : public HostTest {
protected:
    ShieldPauseSheet() {
        presenter_->setView(views::make());
        show(presenter_);
    }
    /// A sheet still on show ends as the window goes, and tells members that must still be there.
    ~ShieldPauseSheet() override { closeWindow(); }

    // Builds a new sheet without showing it. The handler writes into the fixture, so the fixture
    // has to outlive every sheet made here.
    Ref<ORVShieldDisableSheetController> makeSheet() {
        return make<ORVShieldDisableSheetController>(
            reporting().forSheet("shieldPause"), "Pause File Shield?", "Your files are not checked while it is off.",
            Options::defaultOptions(), [this](const Ref<Options>& option) {
                // A null option means the sheet was closed without a choice. It is kept as an
                // empty entry so that the tests can count such answers too.
                answers.push_back(option ? std::optional(option->name()) : std::nullopt);
            });
    }

    // Can be called again with the same sheet once its last showing has ended. A failed assertion
    // leaves only this helper, not the test that called it.
    void present(const Ref<ORVShieldDisableSheetController>& sheet) {
        ASSERT_TRUE(brxPresentAsSheet(*presenter_, sheet, [this](ModalResponse code) { codes.push_back(code); }));
        settle();
    }

    // Finds a row by its displayed name. It returns a reference, so a missing row is reported by
    // throwing, which ends the test as a failure.
    BRXMenuRow& row(ORVShieldDisableSheetController& sheet, std::string_view name) {
        const auto found = findNamed<BRXMenuRow>(*sheet.view(), name);
        if (!found)
            throw std::runtime_error("no such row");
        return *found;
    }

    // One entry for each answer, in order; an empty one stands for closing without a choice.
    std::vector<std::optional<std::string>> answers;
    std::vector<ModalResponse> codes;

private:
    Ref<NSViewController> presenter_ = make<NSViewController>();
};

TEST_F(ShieldPauseSheet, ShowsItsTextsAtOnceAndItsRowsAtTheirHeight) {
    const auto sheet = makeSheet();
    EXPECT_EQ(sheet->titleField()->stringValue(), "Pause File Shield?");
    EXPECT_EQ(sheet->subtitleField()->stringValue(), "Your files are not checked while it is off.");
    // The texts above are read before this point, so the sheet must have them from its
    // construction. Width and row height are read only after it is on show and laid out.
    present(sheet);
    EXPECT_EQ(sheet->view()->frame().width(), 650);
    EXPECT_EQ(sheet->view()->accessibilityIdentifier(), "sample");
    EXPECT_EQ(row(*sheet, "1 hour").frame().height(), 48);
    EXPECT_EQ(sheet->sheetView()->cancelButton()->title(), "CANCEL");
    EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"view in sheet.shieldPause"}));
    brxDismissSelfAsSheet(*sheet, NSModalResponse::stop);
    settle();
}

TEST_F(ShieldPauseSheet, EachWayOfClosingAnswersOnceAShowing) {
    const auto sheet = makeSheet();
    present(sheet);
    // Drops the view report that presenting causes, so that the later check sees the report of the
    // click alone.
    takeReports();
    click(row(*sheet, "Until end of day"));
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Until end of day"}));
    // -1000 is the value of NSModalResponse::stop. Cancelling below ends with the same code, so
    // only the handler's answer tells a choice from a cancel.
    EXPECT_EQ(codes, (std::vector<ModalResponse>{-1000}));
    EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"select tilEndDay.option in sheet.shieldPause"}));

    // Shown again, the sheet answers again; a second click that was on its way counts for nothing.
    present(sheet);
    const auto cancel = sheet->sheetView()->cancelButton();
    // Copied before the click, so that it can still be called once the sheet has closed; calling
    // it plays the part of the late second click.
    const auto action = cancel->actionBlock;
    click(*cancel);
    action(*cancel);
    takeReports();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Until end of day", std::nullopt}));
    EXPECT_EQ(codes, (std::vector<ModalResponse>{-1000, -1000}));

    // Ended by the host, it answers with nothing, once.
    present(sheet);
    brxDismissSelfAsSheet(*sheet, NSModalResponse::abort);
    settle();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Until end of day", std::nullopt, std::nullopt}));
    // The abort has already answered this showing, so there is nothing left to answer and the call
    // returns false.
    EXPECT_FALSE(sheet->noAction());
}

TEST_F(ShieldPauseSheet, TheKeyboardChoosesARow) {
    const auto sheet = makeSheet();
    present(sheet);
    sheet->view()->window()->makeFirstResponder(&row(*sheet, "10 minutes"));
    // The first arrow shows where the focus is.
    press(NSEvent::Key::downArrow);
    // This arrow does move the focus, from "10 minutes" to "1 hour", and the space bar then
    // chooses that row.
    press(NSEvent::Key::downArrow);
    press(NSEvent::Key::space);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"1 hour"}));
}

TEST_F(ShieldPauseSheet, LetsGoOfItsControllerWhenTheHostDoes) {
    Weak<ORVShieldDisableSheetController> released;
    {
        const auto sheet = makeSheet();
        released = sheet;
        present(sheet);
    }
    // The test's own reference ended with the block above, so the lock succeeds only because the
    // presentation keeps the sheet alive. The locked reference is a temporary that goes at the end
    // of this statement, and the check for release depends on that.
    click(row(*released.lock(), "1 hour"));
    settle();
    EXPECT_FALSE(released);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"1 hour"}));
}

} // namespace
} // namespace orvane
