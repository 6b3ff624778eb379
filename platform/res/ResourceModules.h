// The loaded resource modules by handle, installed as the kernel's module hook,
// the string loader and the version loader when the window library loads.
#pragma once

#include "platform/core/Types.h"
#include "platform/res/ResourceModule.h"

#include <memory>

class CResourceModules {
public:
    // NULL and the program's handle give the program's module; NULL for an unknown handle.
    static std::shared_ptr<const CResourceModule> Get(HMODULE hModule);
};
