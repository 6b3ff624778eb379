// The alert module: the outside alert manager first, the module base second.
#pragma once

#include "outside/MuAlert/MuAlertMgr.h"
#include "servers/MgrBase.h"

class CMgrAlert : public CMuAlertMgr, public CMgrBase {
public:
    CMgrAlert();
};
