// The one Qt application of the process (a widgets application, for the
// notification area), started on first use.
#pragma once

// Creates it on the calling thread (which must be the main thread) unless it
// exists: the platform from QT_QPA_PLATFORM, else Qt's default when DISPLAY or
// WAYLAND_DISPLAY is set, else "offscreen"; fonts from resources/fonts.conf.
// A display that cannot be opened ends the process with status 1 and
// "cannot open display" on standard error.
void ZulEnsureGuiApplication();

// Sets the environment the application starts with and has fontconfig read
// its configuration and font caches on a thread of its own, so that they are
// ready when the first text is measured instead of read then; once the
// application exists, another thread reads Qt's families and finds the
// Windows faces' (ZulFindFontFamilies), which the first fonts made need.
// Called first thing by a program, before any other thread reads the environment.
void ZulStartFontConfiguration();
// Waits for that thread if it has not ended; called by a program before it
// returns from main, while Qt's font database is whole.
void ZulEndFontConfiguration();

// Whether a person may see the windows: not on the offscreen or minimal
// platform, nor with ZUL_UNATTENDED set (a virtual X server nobody watches).
// Starts the application.
bool ZulIsDisplayAttended();
