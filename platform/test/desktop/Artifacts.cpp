#include "platform/test/desktop/Artifacts.h"

#include <filesystem>

namespace zultest {

std::string ArtifactFile(const std::string& name)
{
    std::filesystem::path folder = std::filesystem::current_path();
    while (!folder.empty() && !std::filesystem::exists(folder / "CMakeCache.txt") && folder != folder.root_path())
        folder = folder.parent_path();
    std::filesystem::path file = folder / "test-artifacts" / name;
    std::filesystem::create_directories(file.parent_path());
    return file.string();
}

} // namespace zultest
