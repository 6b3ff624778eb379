// The Win32 names a resource file may use without defining them: styles,
// dialog ids, virtual keys, languages, resource types.
#pragma once

#include "platform/core/Types.h"

#include <functional>
#include <string_view>

// Hashes names so that a table keyed by std::string is searched with a view.
struct CResourceNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
};

// FALSE when NAME is none of them.
BOOL ZulResourceSymbol(std::string_view name, LONG& value);
