// Keeps the leak check of a sanitized build to our own code.
#ifdef __SANITIZE_ADDRESS__

// Graphics drivers hold their memory in globals, which look lost once the driver is unloaded; so nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// The video driver's connection to the desktop.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
