// The DDE-server module.
#pragma once

#include "servers/MgrBase.h"

class CMgrDDE : public CMgrBase {
public:
    CMgrDDE();
};
