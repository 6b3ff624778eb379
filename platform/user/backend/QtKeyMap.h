// Qt's key codes as Win32 virtual keys. Internal to the Qt backend.
#pragma once

#include "platform/core/Types.h"

class CQtKeyMap {
public:
    // The virtual key of Qt key KEY (a Qt::Key value); KEYPAD when it came
    // from the numeric keypad. 0 for a key Win32 has no code for.
    static UINT VirtualKey(int key, bool keypad);
    // Whether Win32 marks the key as extended (KF_EXTENDED): the navigation
    // block beside the letters, the keypad's Enter and divide, Num Lock.
    static bool IsExtended(int key, bool keypad);
};
