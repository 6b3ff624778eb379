#include "platform/test/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zultest {

CTempFolder::CTempFolder()
{
    const char* base = std::getenv("ZUL_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(root);
    std::string pattern = (root / "zul-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed under " + root.string());
    m_path = pattern;
}

CTempFolder::~CTempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string CTempFolder::AllText() const
{
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path)) {
        if (!entry.is_regular_file())
            continue;
        all += ReadAll(entry.path().string());
    }
    return all;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace zultest
