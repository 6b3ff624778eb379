// The one Qt application of the process (a widgets application, for the
// notification area), started on first use.
#pragma once

// Creates it on the calling thread (which must be the main thread) unless it
// exists: the platform from QT_QPA_PLATFORM, else Qt's default when DISPLAY or
// WAYLAND_DISPLAY is set, else "offscreen"; fonts from resources/fonts.conf.
void ZulEnsureGuiApplication();
