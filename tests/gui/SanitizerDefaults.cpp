// Sanitizer settings of the GUI tests. The embedded web engine (with the font and device
// libraries it loads) keeps memory until the process ends and frees some of its own
// objects with a different size than it allocated them with; none of that is the
// program's code. Builds without sanitizers never call these.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore\n"
           "leak:libfontconfig\n"
           "leak:libudev\n";
}

extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
