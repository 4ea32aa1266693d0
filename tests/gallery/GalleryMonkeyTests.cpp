#include "PageTestName.h"
#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "platform/core/runloop/RunLoop.h"
#include "platform/views/NSPasteboard.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "tests/support/UITest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

namespace orvane::gallery {
namespace {

/// A seeded monkey on every page: in the gallery's own window it clicks, drags, hovers, scrolls, presses keys, types
/// and pastes (often hostile text: controls, bidirectional marks, bytes that are not UTF-8, a megabyte at once),
/// resizes the window, switches brand, appearance and direction, and moves between pages through the sidebar, letting
/// time pass on the clock between each. It runs on the friendly sample data and, as `HostileGalleryMonkey`, on the
/// hostile one, whose names, paths and descriptions try to mislead and stall the components. Besides the fixture's own
/// checks (nothing left alive, no broken required constraint) it fails when a single event takes longer than
/// `hangLimit` and when a timer still runs once the window is gone; an event that never ends is caught by a watchdog,
/// which prints the events that led to it and ends the program.
///
/// Each page takes ORVANE_MONKEY_EVENTS events, 150 unless set (40 under the thread sanitizer), and ORVANE_MONKEY_SEED
/// chooses the run, the same on every machine of one build unless set. Every failure names the seed and the events that
/// led to it. A run of a million events over all the pages, about 11 000 a page, under the sanitizers:
///
///     cmake --preset sanitize && cmake --build --preset sanitize
///     ORVANE_MONKEY_EVENTS=11000 ORVANE_MONKEY_SEED=$RANDOM build/sanitize/bin/gallery-tests
///         --gtest_filter='Pages/HostileGalleryMonkey.*'
///
/// (one command line). A leak that the sanitizers report is allocated in a system library is shown only down to that
/// library, which has no frame pointers. ASAN_OPTIONS=fast_unwind_on_malloc=0 gives the whole stack, with
/// GALLIUM_DRIVER=softpipe: the software GL driver's compiler deadlocks with that unwinder. Every allocation then costs
/// so much that opening the event log's 50,000 events can take longer than `hangLimit`.
constexpr std::uint64_t defaultSeed = 12;
#ifdef __SANITIZE_THREAD__
/// A short run, under the thread sanitizer, which makes each event several times slower: a page starts its threads in
/// its first events.
constexpr long defaultEventCount = 40;
/// Searching the event log's 50,000 hostile events takes some 45 s under the thread sanitizer.
constexpr std::chrono::seconds hangLimit{120};
#else
constexpr long defaultEventCount = 150;
/// Far beyond what any event takes, even under the address sanitizer on a busy machine, where opening the event log's
/// 50,000 events takes several seconds.
constexpr std::chrono::seconds hangLimit{30};
#endif
/// When an event has not ended after this long, it never will: the watchdog ends the program.
constexpr std::chrono::seconds watchdogLimit = 3 * hangLimit;
/// The events shown with a failure.
constexpr std::size_t rememberedEvents = 12;

/// Ends the program, saying what led to it, when nobody calls `beat` for `limit`: an event that never returns would
/// otherwise stop the run with nothing to show.
class Watchdog {
public:
    Watchdog(std::chrono::steady_clock::duration limit, std::function<std::string()> describe)
        : limit_(limit), describe_(std::move(describe)), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        stopped_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void beat() const { lastBeat_ = std::chrono::steady_clock::now().time_since_epoch().count(); }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stopped_.wait_for(lock, limit_ / 10, [this] { return isStopping_; })) {
            const std::chrono::steady_clock::time_point last{std::chrono::steady_clock::duration(lastBeat_.load())};
            if (std::chrono::steady_clock::now() - last > limit_) {
                const std::string events = describe_();
                std::cerr << "The monkey made no progress for " << std::chrono::duration<double>(limit_).count()
                          << " s, after:\n"
                          << events << std::flush;
                std::abort();
            }
        }
    }

    const std::chrono::steady_clock::duration limit_;
    const std::function<std::string()> describe_;
    mutable std::atomic<std::chrono::steady_clock::rep> lastBeat_{
        std::chrono::steady_clock::now().time_since_epoch().count()};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool isStopping_ = false;
    std::thread thread_;
};

/// The bytes of typed text that don't print, as escapes, so that a failure's report can be read and typed again.
std::string printable(std::string_view text) {
    std::string shown;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7F || byte >= 0x80) {
            constexpr std::string_view digits = "0123456789abcdef";
            shown += "\\x";
            shown += digits[byte / 16];
            shown += digits[byte % 16];
        } else {
            shown += character;
        }
    }
    return shown;
}

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

/// The same for a name on every machine, unlike `std::hash`.
std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char character : text)
        hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ull;
    return hash;
}

const std::vector<std::string_view> sampleTexts{
    "a",
    "Hello",
    " ",
    "192.168.0.1",
    "ünïcödé",
    "שלום",
    "日本語",
    "🙂",
    "0",
    "-1",
    "99999999999999999999",
    "a very long line of text that goes on well past the width of any field on any of the pages",
    "\t",
    "%s%n",
};

/// Pieces of what may be typed or pasted to trip a component up.
const std::vector<std::string_view> hostilePieces{
    "\u202E",
    "\u202D",
    "\u202B",
    "\u202C",
    "\u2066",
    "\u2067",
    "\u2068",
    "\u2069",
    "\u200F",
    "\u061C",
    "\n",
    "\r\n",
    "\t",
    {"\0", 1},
    "\a",
    "\x1b[2J",
    "\x1b]0;x\a",
    "\u2028",
    "\u0085",
    "\xff",
    "\xfe",
    "\xc0\x80",
    "\xed\xa0\x80",
    "\xf4\x90\x80\x80",
    "\u0301",
    "\u200B",
    "\uFEFF",
    "\u05E9\u05DC\u05D5\u05DD",
    "\u0645\u0631\u062D\u0628\u0627",
    "\u0661\u0662",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467",
    "[h]",
    "[/h]",
    "%s%n%@",
    "invoice\u202Efdp.exe",
};

const std::vector<NSEvent::Key> keys{
    NSEvent::Key::tab,        NSEvent::Key::tab,       NSEvent::Key::return_,   NSEvent::Key::escape,
    NSEvent::Key::space,      NSEvent::Key::backspace, NSEvent::Key::delete_,   NSEvent::Key::leftArrow,
    NSEvent::Key::rightArrow, NSEvent::Key::upArrow,   NSEvent::Key::downArrow, NSEvent::Key::pageUp,
    NSEvent::Key::pageDown,   NSEvent::Key::home,      NSEvent::Key::end,
};

class GalleryMonkey : public UITest, public testing::WithParamInterface<PageEntry> {
protected:
    ~GalleryMonkey() override { GalleryOptions{}.apply(); }

    void run(SampleData samples = SampleData::friendly) {
        const std::uint64_t seed = environmentNumber("ORVANE_MONKEY_SEED", defaultSeed);
        const auto eventCount = environmentNumber("ORVANE_MONKEY_EVENTS", defaultEventCount);
        random_.seed(seed ^ stableHash(GetParam().name) ^ static_cast<std::uint64_t>(samples));
        samples_ = samples;
        changeLook();
        SCOPED_TRACE(testing::Message() << "repeat with ORVANE_MONKEY_SEED=" << seed << " --gtest_filter='"
                                        << testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()
                                        << "." << testing::UnitTest::GetInstance()->current_test_info()->name() << "'");
        {
            const Watchdog watchdog(watchdogLimit, [this] { return recentEvents(); });
            watchdog_ = &watchdog;
            controller_ = make<GalleryController>();
            show(controller_, GalleryController::windowSize);
            controller_->showPage(GetParam());
            advance(1);
            for (std::uint64_t index = 0; index < eventCount && !HasFailure(); ++index) {
                lap_ = std::chrono::steady_clock::now();
                const std::string event = act();
                advance(chance(0.1) ? uniform(1, 6) : uniform(0, 0.3));
                remember(std::to_string(index) + ": " + event);
                expectNoHang(event);
                if (HasFailure())
                    ADD_FAILURE() << "after:\n" << recentEvents();
            }
            controller_ = nullptr;
            watchdog_ = nullptr;
        }
        closeWindow();
        // What is left after the fixture's own wait repeats for ever.
        advance(10);
        EXPECT_EQ(RunLoop::main().nextFireTime(), std::nullopt) << "a timer still runs, after:\n" << recentEvents();
    }

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }

    /// A brand, an appearance and a direction, at random, on the sample data of the run.
    std::string changeLook() {
        const GalleryOptions look{.brand = chance(0.5) ? BRXBrand::brenva : BRXBrand::quorl,
                                  .appearance = chance(0.5) ? NSAppearance::light : NSAppearance::dark,
                                  .isRightToLeft = chance(0.3),
                                  .samples = samples_};
        look.apply();
        return std::string("look ") + (look.brand == BRXBrand::quorl ? "quorl" : "brenva") +
               (look.appearance == NSAppearance::dark ? " dark" : " light") + (look.isRightToLeft ? " rtl" : "");
    }

    /// Mostly a few pieces that trip components up, now and then a whole megabyte of them.
    std::string hostileText(std::size_t length) {
        std::string text;
        while (text.size() < length) {
            text += pick(hostilePieces);
            if (chance(0.3))
                text += pick(sampleTexts);
        }
        return text;
    }

    /// Does one thing and says what.
    std::string act() {
        enum Kind {
            click_,
            doubleClick_,
            rightClick_,
            drag,
            hover_,
            scroll_,
            key,
            shortcut,
            text,
            resize,
            moveOn,
            look
        };
        static const std::discrete_distribution<int> kinds{30, 4, 3, 4, 8, 10, 16, 2, 10, 3, 4, 1};
        switch (std::discrete_distribution<int>(kinds)(random_)) {
        case click_: return pointAt("click", [this](NSView& view, CGPoint point) { click(view, point); });
        case doubleClick_:
            return pointAt("double click", [this](NSView& view, CGPoint point) {
                click(view, point);
                // The first click may have closed what the view is in.
                if (!view.window())
                    return;
                mouseDown(view, point, 2);
                mouseUp();
            });
        case rightClick_:
            return pointAt("right click", [this](NSView& view, CGPoint point) {
                hover(view, point);
                if (view.window())
                    rightClick(view);
            });
        case drag:
            return pointAt("drag", [this](NSView& view, CGPoint point) {
                mouseDown(view, point);
                if (!view.window())
                    return;
                const CGRect visible = view.visibleRect();
                hover(view, CGPoint{uniform(visible.minX() - 40, visible.maxX() + 40),
                                    uniform(visible.minY() - 40, visible.maxY() + 40)});
                mouseUp();
            });
        case hover_:
            if (chance(0.2)) {
                movePointerAway();
                return "pointer away";
            }
            return pointAt("hover", [this](NSView& view, CGPoint point) { hover(view, point); });
        case scroll_: {
            auto scrollViews = reachableViews<NSScrollView>();
            if (scrollViews.empty())
                return "no scroll view";
            const Ref<NSScrollView> view = pick(scrollViews);
            const CGFloat distance = chance(0.5) ? uniform(-200, 200) : uniform(-5000, 5000);
            scroll(*view, distance);
            return "scroll " + std::to_string(distance) + " " + view->description();
        }
        case key: {
            const NSEvent::Key pressed = pick(keys);
            NSEvent::ModifierFlags modifiers;
            if (chance(0.2))
                modifiers = modifiers | NSEvent::Modifier::shift;
            if (chance(0.05))
                modifiers = modifiers | NSEvent::Modifier::option;
            press(pressed, modifiers);
            return "key " + std::to_string(static_cast<int>(pressed)) + " to " + firstResponder();
        }
        case shortcut: {
            const char letter = pick(std::vector<char>{'a', 'c', 'v', 'x', 'z', 'f', 'n', 'w', ','});
            pressShortcut(letter);
            return std::string("shortcut ") + letter + " to " + firstResponder();
        }
        case text: {
            if (chance(0.05)) {
                const std::string pasted = hostileText(1 << 20);
                NSPasteboard::general().setString(pasted);
                pressShortcut('v');
                return "paste " + std::to_string(pasted.size()) + " bytes to " + firstResponder();
            }
            const std::string typed =
                chance(0.5) ? std::string(pick(sampleTexts)) : hostileText(static_cast<std::size_t>(uniform(1, 12)));
            typeTimingEachKey(typed);
            return "type \"" + printable(typed) + "\" to " + firstResponder();
        }
        case resize: {
            const CGSize size{std::round(uniform(700, 1800)), std::round(uniform(500, 1200))};
            window().setContentSize(size);
            settle();
            return "resize to " + std::to_string(size.width) + " x " + std::to_string(size.height);
        }
        case look: return changeLook();
        default: return goElsewhere();
        }
    }

    /// Through the sidebar as a person would, mostly back to the page under test, or back through the screen's header.
    std::string goElsewhere() {
        if (chance(0.2)) {
            if (const auto back = findNamed(window().frameView(), "Back")) {
                click(*back);
                return "back";
            }
        }
        const std::string name = chance(0.6) ? GetParam().name : pick(allPages()).name;
        const auto entry = findNamed(controller_->sidebar(), name);
        if (!entry)
            return "no sidebar entry for " + name;
        entry->scrollToVisible(entry->bounds());
        settle();
        click(*entry);
        return "go to " + name;
    }

    /// The roots that a person can reach: the screen, and each sheet, pop-up and menu above the window.
    std::vector<Ref<NSView>> roots() {
        std::vector<Ref<NSView>> found;
        if (const auto& screen = controller_->navigator().screen())
            found.push_back(screen->view());
        std::vector<NSWindow*> windows{&window()};
        while (!windows.empty()) {
            NSWindow* next = windows.back();
            windows.pop_back();
            for (const auto& attached : next->attachedWindows()) {
                found.emplace_back(&attached->frameView());
                windows.push_back(attached.get());
            }
        }
        return found;
    }

    template <class T = NSView>
    std::vector<Ref<T>> reachableViews() {
        std::vector<Ref<T>> found;
        for (const auto& root : roots()) {
            if (!root->window())
                continue;
            for (const auto& view : findAll<T>(*root)) {
                if (!view->isHiddenOrHasHiddenAncestor() && !view->visibleRect().isEmpty())
                    found.push_back(view);
            }
        }
        return found;
    }

    /// Aims at a visible view, more often at one that takes the keyboard, and at a point inside what shows of it.
    std::string pointAt(const char* what, const std::function<void(NSView&, CGPoint)>& action) {
        const auto views = reachableViews();
        if (views.empty())
            return std::string("nothing to ") + what;
        std::vector<double> weights;
        weights.reserve(views.size());
        for (const auto& view : views)
            weights.push_back(view->canBecomeKeyView() ? 6 : 1);
        const Ref<NSView> view =
            views[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
        const CGRect visible = view->visibleRect();
        const CGPoint point{uniform(visible.minX(), visible.maxX()), uniform(visible.minY(), visible.maxY())};
        std::string description = std::string(what) + " " + view->description();
        action(*view, point);
        return description;
    }

    /// Fails when what ran since the last lap took longer than a person would wait.
    void expectNoHang(std::string_view what) {
        if (watchdog_)
            watchdog_->beat();
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> took = now - lap_;
        lap_ = now;
        if (took > hangLimit)
            ADD_FAILURE() << what << " took " << took.count() << " s";
    }

    /// A key at a time, as each is a separate event for the page.
    void typeTimingEachKey(std::string_view text) {
        const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
        for (std::size_t start = 0, end = 0; start < text.size() && !HasFailure(); start = end) {
            end = start + 1;
            while (end < text.size() && continues(text[end]))
                ++end;
            type(text.substr(start, end - start));
            expectNoHang("the key \"" + std::string(text.substr(start, end - start)) + "\"");
        }
    }

    std::string firstResponder() {
        NSResponder* responder = window().firstResponder();
        const auto* view = dynamic_cast<NSView*>(responder);
        return view ? view->description() : responder ? "the window" : "nothing";
    }

    void remember(std::string event) {
        const std::lock_guard lock(eventsMutex_);
        events_.push_back(std::move(event));
        if (events_.size() > rememberedEvents)
            events_.pop_front();
    }

    /// Also from the watchdog's thread.
    std::string recentEvents() {
        const std::lock_guard lock(eventsMutex_);
        std::string lines;
        for (const auto& event : events_)
            lines += "  " + event + "\n";
        return lines;
    }

    std::mt19937_64 random_;
    SampleData samples_ = SampleData::friendly;
    std::chrono::steady_clock::time_point lap_;
    Ref<GalleryController> controller_;
    const Watchdog* watchdog_ = nullptr;
    std::mutex eventsMutex_;
    std::deque<std::string> events_;
};

TEST_P(GalleryMonkey, SurvivesRandomUse) {
    run();
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryMonkey, testing::ValuesIn(allPages()), pageTestName);

using HostileGalleryMonkey = GalleryMonkey;

TEST_P(HostileGalleryMonkey, SurvivesRandomUseOnHostileSampleData) {
    run(SampleData::hostile);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostileGalleryMonkey, testing::ValuesIn(allPages()), pageTestName);

TEST(GalleryMonkeyWatchdog, EndsAProgramThatMakesNoProgressAndSaysWhatLedToIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto hang = [] {
        const Watchdog watchdog(std::chrono::milliseconds(50), [] { return "  7: click Save\n"; });
        watchdog.beat();
        std::this_thread::sleep_for(std::chrono::seconds(5));
    };
    EXPECT_DEATH(hang(), "no progress for 0.05 s, after:\n  7: click Save");
}

} // namespace
} // namespace orvane::gallery
