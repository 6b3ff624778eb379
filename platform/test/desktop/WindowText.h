// A window's text as a string, however long it is.
#pragma once

#include "platform/core/Types.h"

#include <string>

namespace zultest {

std::string WindowText(HWND hwnd);

} // namespace zultest
