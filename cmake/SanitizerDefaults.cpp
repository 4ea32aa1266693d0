// Linked into every program of a sanitizer build.

/// Fontconfig keeps offsets where others keep pointers, so the leak checker can't see that its cache is still in use.
///
/// GLib's slice allocator gives each thread that uses it a block of 2,032 bytes for its free chunks, from `g_malloc0`,
/// which only that thread's own thread-specific slot holds and which goes when the thread ends. Every thread that Qt
/// starts has one, through the GLib event loop that Qt gives it (`g_main_context_new` allocating from the slice), and
/// Qt's pool keeps idle threads for 30 seconds. When the leak checker fails to look through such a thread at exit, as
/// it may once the kernel has given the thread an id that the checker still files under an ended one, each of those
/// blocks is reported. Neither the block nor the thread is ours to free; with GLib built without frame pointers, the
/// report's stack ends at `g_malloc0` unless the allocator's whole stacks are asked for, so that is where it matches.
/// Nothing of ours calls GLib.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:g_malloc0\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The runtime guesses where the thread-local block of a loaded library begins, and a block that the allocator happens
/// to place 16 bytes into a page is taken for one with a header in front, which sends the leak checker through memory
/// that isn't there. The blocks are allocated on the heap, where the leak checker finds them anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
