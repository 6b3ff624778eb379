// Where tests leave files for a person to look at.
#pragma once

#include <string>

namespace zultest {

// build/test-artifacts/NAME (NAME may hold folders, which are made); its path.
std::string ArtifactFile(const std::string& name);

} // namespace zultest
