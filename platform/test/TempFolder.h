// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <string>

namespace zultest {

class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    // Native path, without a trailing slash.
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Every file below it, one after the other: what a test greps logs in.
    std::string AllText() const;

private:
    std::string m_path;
};

// The file's bytes, empty when it cannot be read.
std::string ReadAll(const std::string& path);

} // namespace zultest
