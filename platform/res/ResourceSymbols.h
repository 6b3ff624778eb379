// The Win32 names a resource file may use without defining them: styles,
// dialog ids, virtual keys, languages, resource types.
#pragma once

#include "platform/core/Types.h"

#include <string>

// FALSE when NAME is none of them.
BOOL ZulResourceSymbol(const std::string& name, LONG& value);
