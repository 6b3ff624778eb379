#include "outside/ZNProxy/ZNBriefLock.h"

#include <chrono>

namespace {

// Past a step's usual hold; a longer one is worth the sleep.
constexpr std::chrono::microseconds kSpinFor(100);

inline void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

std::unique_lock<std::mutex> ZNLockBriefly(std::mutex& lock)
{
    std::unique_lock<std::mutex> held(lock, std::try_to_lock);
    if (held.owns_lock())
        return held;
    const auto until = std::chrono::steady_clock::now() + kSpinFor;
    do {
        for (int i = 0; i < 64; ++i)
            Pause();
        if (held.try_lock())
            return held;
    } while (std::chrono::steady_clock::now() < until);
    held.lock();
    return held;
}
