// A secret of this install, shared by the programs of one writable root: so
// many random bytes in a file of its owner that no one else may read or
// write, made by the first process that asks and read by every later one.
#pragma once

#include <cstddef>
#include <string>

// The check key the terminal signs its web launch values with and the test
// brokerage checks them by: this file in the Config folder of the writable
// root, of so many bytes.
constexpr char kZulRequestCheckKeyFile[] = "RequestCheck.key";
constexpr size_t kZulRequestCheckKeyBytes = 32;

// The key of the file at PATH as lowercase hexadecimal text, made with
// nBytes random bytes when the file is missing (its folder too); false, with
// *pText empty, when it cannot be made, or is not a regular file of nBytes
// that only the current user may read and write.
bool ZulInstallKeyText(const std::string& path, size_t nBytes, std::string* pText);
