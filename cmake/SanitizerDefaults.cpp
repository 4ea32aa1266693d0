// Linked into every program of a sanitizer build.

/// Fontconfig keeps offsets where others keep pointers, so the leak checker can't see that its cache is still in use.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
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
