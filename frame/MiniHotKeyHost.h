// What the mini-mode window may change of its host: the two hot keys that
// switch to it and back.
#pragma once

#include "platform/core/Types.h"

class IMiniHotKeyHost {
public:
    virtual BOOL SetHotkey(int nWhich, int nVKey) = 0;

protected:
    ~IMiniHotKeyHost() = default;
};
