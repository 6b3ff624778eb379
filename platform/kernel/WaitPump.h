// Waking the main thread's pumped wait (SetWaitPump in Sync.h).
#pragma once

// From any thread: the main thread's wait runs its pump now, not at the end
// of its slice (the window system calls it as work for the pump arrives).
void WakeWaitPump();
