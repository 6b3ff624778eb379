// The floors' first paint: one byte to the descriptor ZUL_PAINT_SIGNAL_FD
// names, once, as the terminal writes it at its main window's first paint.
#pragma once

#include <cstdlib>
#include <unistd.h>

inline void SignalFloorPaint()
{
    static bool signalled = false;
    const char* fd = std::getenv("ZUL_PAINT_SIGNAL_FD");
    if (!fd || signalled)
        return;
    const char byte = 'p';
    [[maybe_unused]] const ssize_t written = ::write(std::atoi(fd), &byte, 1);
    signalled = true;
}
