#include "platform/gdi/PrintSupport.h"

#include <cstdio>
#include <string>

#include <dlfcn.h>

namespace {

// Beside this library: named by its path, as a sanitizer's dlopen would search
// from its own place rather than this library's.
std::string ModulePath()
{
    Dl_info info = {};
    if (::dladdr(reinterpret_cast<void*>(&ZulPrintSupport), &info) == 0 || info.dli_fname == nullptr)
        return "libplatform_print.so";
    std::string path = info.dli_fname;
    size_t slash = path.find_last_of('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "libplatform_print.so";
}

} // namespace

const CPrintSupport* ZulPrintSupport()
{
    static const CPrintSupport* support = []() -> const CPrintSupport* {
        void* library = ::dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            std::fprintf(stderr, "printing: %s\n", ::dlerror());
            return nullptr;
        }
        auto module = reinterpret_cast<decltype(&ZulPrintSupportModule)>(::dlsym(library, "ZulPrintSupportModule"));
        return module != nullptr ? module() : nullptr;
    }();
    return support;
}
