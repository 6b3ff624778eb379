// The shipped configuration, copied into the program's root folder under the
// name the test program reads it by.
#pragma once

#include "base/AppPaths.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"

#include <filesystem>
#include <string>

namespace zultest {

// The copy's path.
inline std::string InstallShippedConfig()
{
    CString strName = GetProgramBaseName() + ".XML";
    strName.MakeUpper();
    const std::string strPath = ZulNativePath(GetAppPaths()->GetRootFolder()) + "/" + strName.GetString();
    std::filesystem::copy_file(ZulFindInstallFile("ZULKOR.XML"), strPath,
        std::filesystem::copy_options::overwrite_existing);
    return strPath;
}

} // namespace zultest
