#include "platform/kernel/Module.h"

#include "platform/kernel/Error.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Module, LoadsSystemLibraryBySoname)
{
    EXPECT_EQ(GetModuleHandle("libz.so.1"), nullptr);
    HMODULE lib = LoadLibrary("libz.so.1");
    ASSERT_NE(lib, nullptr);
    using ZlibVersion = const char* (*)();
    auto zlibVersion = reinterpret_cast<ZlibVersion>(GetProcAddress(lib, "zlibVersion"));
    ASSERT_NE(zlibVersion, nullptr);
    EXPECT_NE(std::strlen(zlibVersion()), 0u);

    SetLastError(0);
    EXPECT_EQ(GetProcAddress(lib, "noSuchFunction"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

    char path[MAX_PATH];
    DWORD length = GetModuleFileName(lib, path, MAX_PATH);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(length, std::strlen(path));
    EXPECT_NE(std::strstr(path, "\\libz.so"), nullptr) << path;
    EXPECT_EQ(std::strchr(path, '/'), nullptr) << path;

    EXPECT_EQ(GetModuleHandle("libz.so.1"), lib);
    EXPECT_TRUE(FreeLibrary(lib));
    EXPECT_EQ(GetModuleHandle("libz.so.1"), nullptr);
}

TEST(Module, DllNamesMapToSharedObjectsBesideTheProgram)
{
    // libplatform_core.so lives in lib/ beside bin/; each spelling finds it.
    const char* names[] = {"platform_core.dll", "platform_core", "PLATFORM_CORE.DLL", "libplatform_core.so"};
    HMODULE first = NULL;
    for (const char* name : names) {
        HMODULE lib = LoadLibrary(name);
        ASSERT_NE(lib, nullptr) << name;
        if (first == NULL)
            first = lib;
        EXPECT_EQ(lib, first) << name;
        char path[MAX_PATH];
        ASSERT_GT(GetModuleFileName(lib, path, MAX_PATH), 0u);
        EXPECT_NE(std::strstr(path, "\\lib\\libplatform_core.so"), nullptr) << path;
        EXPECT_EQ(GetModuleHandle(name), first) << name;
    }
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_TRUE(FreeLibrary(first));
    // Still loaded: the program links it.
    EXPECT_EQ(GetModuleHandle("platform_core.dll"), first);
}

TEST(Module, FullPathsInEitherSeparatorForm)
{
    HMODULE lib = LoadLibrary("platform_core.dll");
    ASSERT_NE(lib, nullptr);
    char windowsPath[MAX_PATH];
    ASSERT_GT(GetModuleFileName(lib, windowsPath, MAX_PATH), 0u);
    EXPECT_EQ(LoadLibrary(windowsPath), lib) << windowsPath;
    std::string slashes(windowsPath);
    for (char& ch : slashes)
        if (ch == '\\')
            ch = '/';
    EXPECT_EQ(LoadLibrary(slashes.c_str()), lib) << slashes;
    EXPECT_TRUE(FreeLibrary(lib));
    EXPECT_TRUE(FreeLibrary(lib));
    EXPECT_TRUE(FreeLibrary(lib));
}

TEST(Module, MissingLibrariesAndBadHandlesFail)
{
    const char* missing[] = {"noSuchLibrary.dll", "noSuchLibrary", "C:\\nowhere\\x.dll", "/nowhere/libx.so"};
    for (const char* name : missing) {
        SetLastError(0);
        EXPECT_EQ(LoadLibrary(name), nullptr) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << name;
    }
    SetLastError(0);
    EXPECT_EQ(GetModuleHandle("noSuchLibrary.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

    int notAModule = 0;
    HMODULE bogus = reinterpret_cast<HMODULE>(&notAModule);
    EXPECT_FALSE(FreeLibrary(bogus));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetProcAddress(bogus, "x"), nullptr);
    char path[MAX_PATH];
    EXPECT_EQ(GetModuleFileName(bogus, path, MAX_PATH), 0u);
}

TEST(Module, ProgramModule)
{
    HMODULE program = GetModuleHandle(NULL);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(program, GetModuleHandle("platform_core.dll"));

    char path[MAX_PATH];
    DWORD length = GetModuleFileName(NULL, path, MAX_PATH);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(path[0], '\\') << path;
    std::string tail = "\\bin\\test_platform_kernel_Module";
    ASSERT_GE(length, tail.size());
    EXPECT_EQ(std::string(path).substr(length - tail.size()), tail);
    char other[MAX_PATH];
    EXPECT_EQ(GetModuleFileName(program, other, MAX_PATH), length);
    EXPECT_STREQ(other, path);
}

TEST(Module, ModuleFileNameTruncatesLikeWin32)
{
    char full[MAX_PATH];
    DWORD length = GetModuleFileName(NULL, full, MAX_PATH);
    ASSERT_GT(length, 4u);

    char exact[MAX_PATH];
    std::memset(exact, 'x', sizeof(exact));
    SetLastError(0);
    // Room for the characters but not the NUL: cut by one, still terminated.
    EXPECT_EQ(GetModuleFileName(NULL, exact, length), length);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(exact), std::string(full, length - 1));

    char small[4];
    EXPECT_EQ(GetModuleFileName(NULL, small, 4), 4u);
    EXPECT_EQ(std::string(small), std::string(full, 3));

    SetLastError(0);
    EXPECT_EQ(GetModuleFileName(NULL, exact, length + 1), length);
    EXPECT_EQ(GetLastError(), 0u);
}

} // namespace
