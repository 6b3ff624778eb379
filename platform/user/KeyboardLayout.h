// Keyboard layouts by their identifiers ("00000409"): a thread records the
// layout it made active. The desktop's own input method is left alone; the
// program only keeps the record, so that what it activates it can restore.
#pragma once

#include "platform/core/Types.h"

DECLARE_HANDLE(HKL);

#define KLF_ACTIVATE 0x00000001
#define KL_NAMELENGTH 9

// A layout handle for an eight-digit hexadecimal identifier; NULL for another
// text. With KLF_ACTIVATE it becomes the thread's active layout.
HKL LoadKeyboardLayout(LPCSTR pszKLID, UINT Flags);
// The previous active layout; NULL for a handle LoadKeyboardLayout never gave.
HKL ActivateKeyboardLayout(HKL hkl, UINT Flags);
// The calling thread's active layout (idThread is not looked at).
HKL GetKeyboardLayout(DWORD idThread);
// The active layout's identifier, KL_NAMELENGTH characters with the terminator.
BOOL GetKeyboardLayoutName(LPSTR pszKLID);
