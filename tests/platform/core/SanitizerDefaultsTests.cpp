#include <QThread>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace orvane {
namespace {

/// The leak checker takes GLib's block for a thread of Qt's to be leaked when it doesn't look through the thread, as
/// it doesn't through one that has gone without its thread-specific destructors. The block isn't ours, and its
/// report is left out; the thread's own objects still count.
TEST(SanitizerDefaults, GLibsBlockForAThreadOfQtsIsNoLeakOfOurs) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Needs the leak checker";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            class Vanishing final : public QThread {
                void run() override { syscall(SYS_exit, 0); }
            };
            const auto threadCount = [] {
                const std::filesystem::directory_iterator tasks("/proc/self/task");
                return std::distance(begin(tasks), end(tasks));
            };
            const auto before = threadCount();
            static auto& thread = *new Vanishing; // Held for ever, as it never finishes.
            thread.start();
            for (int wait = 0; wait < 5000 && (!thread.isRunning() || threadCount() > before); ++wait)
                QThread::msleep(1);
            std::_Exit(__lsan_do_recoverable_leak_check());
        },
        testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace orvane
