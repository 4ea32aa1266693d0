// Linked into every program of a sanitizer build.

/// Fontconfig keeps offsets where others keep pointers, so the leak checker can't see that its cache is still in use.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
