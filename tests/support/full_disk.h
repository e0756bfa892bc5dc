#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mUsual);
        const rlimit none{0, mUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mUsual); }

private:
    rlimit mUsual{};
};
