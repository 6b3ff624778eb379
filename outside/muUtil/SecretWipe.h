// Overwrites a secret's bytes before its memory is freed or reused, in a way
// the compiler keeps.
#pragma once

#include "platform/afx.h"

#include <cstddef>

void SecretWipe(void* pData, size_t nSize);
// The text's characters, then the text is emptied.
void SecretWipe(CString& str);
