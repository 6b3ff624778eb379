// Whether a window manager runs on the X11 display Qt shows on, as the
// window managers that follow the freedesktop.org hints say so; false off
// X11. Main thread, once the GUI application exists. Internal to the Qt backend.
#pragma once

bool ZulX11WindowManagerRuns();
