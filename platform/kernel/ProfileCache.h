// The profile files the profile calls read, each parsed once: a read looks
// at the file's identity and parses it again only when it is another file or
// was written since.
#pragma once

#include "platform/kernel/IniFile.h"

#include <memory>
#include <string>

// The file as it is now; empty for a missing or unreadable one, the last
// error then set as CIniFile::Load sets it.
std::shared_ptr<const CIniFile> ZulReadProfile(const std::string& nativePath);
// A save calls it for the file it wrote.
void ZulForgetProfile(const std::string& nativePath);
