// Win32's types and functions under their Windows names. Needs no Qt.
#pragma once

#include "platform/core/Types.h"

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FindFile.h"
#include "platform/core/ShellFileOperation.h"
#include "platform/core/RectFunctions.h"
#include "platform/core/TimeFunctions.h"

#include "platform/kernel/AppPaths.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/ExceptionFilter.h"
#include "platform/kernel/FileVersionInfo.h"
#include "platform/kernel/Heap.h"
#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/PrivateProfile.h"
#include "platform/kernel/Process.h"
#include "platform/kernel/Registry.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/SystemInfo.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/TickCount.h"

// WinINet's cookie store.
#include "platform/kernel/InternetCookies.h"

// Locales and their month and day names; the task allocator.
#include "platform/kernel/Locale.h"
#include "platform/kernel/TaskMemory.h"

// The window system and drawing: declarations only, so no Qt; the functions
// live in platform_ui.
#include "platform/user/Clipboard.h"
#include "platform/user/DeferWindowPos.h"
#include "platform/user/ExitSignal.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/Input.h"
#include "platform/user/InputMethod.h"
#include "platform/user/MdiClient.h"
#include "platform/user/Menu.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/Monitor.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/Sizing.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

#include "platform/res/Accelerators.h"
#include "platform/res/Resources.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/WindowRegion.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"

// Printers and print jobs.
#include "platform/gdi/Printers.h"
