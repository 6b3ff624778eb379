// The query-server module.
#pragma once

#include "servers/MgrBase.h"

class CMgrVEX : public CMgrBase {
public:
    CMgrVEX();
};
