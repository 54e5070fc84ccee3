// Linked into every sanitized program. The graphics driver keeps caches in its globals, and unloading it
// would make them look like leaks, from code that the report could no longer name.
extern "C" int dlclose(void*) {
    return 0;
}
