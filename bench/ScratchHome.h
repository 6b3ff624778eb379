// A program folder of a benchmark's own under /tmp, with its Config folder,
// removed with everything in it at the end.
#pragma once

#include "base/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class CScratchHome {
public:
    explicit CScratchHome(const char* pszPrefix)
    {
        std::string pattern = std::string("/tmp/") + pszPrefix + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_folder = pattern;
        setenv("ZUL_HOME", m_folder.c_str(), 1);
        GetAppPaths()->Init(NULL);
        ::CreateDirectory(GetAppPaths()->GetConfigFolder(), NULL);
    }
    ~CScratchHome()
    {
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }
    CScratchHome(const CScratchHome&) = delete;
    CScratchHome& operator=(const CScratchHome&) = delete;

    bool IsReady() const { return !m_folder.empty(); }
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
};
