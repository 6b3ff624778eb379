// Which instances of the program are one: those of one user with one program
// folder. A second start hands over to an instance of its own key only, so
// two program folders (two sets of settings) run side by side.
#pragma once

#include <string>

// 16 hex digits of a SHA-256 of the writable root's real path, so that one
// folder reached through a symlink is still one program.
std::string ZulInstanceKey();
// 16 hex digits of a SHA-256 of the text.
std::string ZulDigestKey(const std::string& text);
