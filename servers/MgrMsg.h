// The message module.
#pragma once

#include "servers/MgrBase.h"

class CMgrMsg : public CMgrBase {
public:
    CMgrMsg();
};
