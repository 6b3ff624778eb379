#include "platform/test/desktop/Artifacts.h"

#include <filesystem>

namespace zultest {

std::string ArtifactFile(const std::string& name)
{
    // The build folder the tests were built in, wherever they are started from.
    std::filesystem::path file = std::filesystem::path(ZUL_BUILD_DIR) / "test-artifacts" / name;
    std::filesystem::create_directories(file.parent_path());
    return file.string();
}

} // namespace zultest
