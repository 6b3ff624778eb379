#include "servers/MgrMsg.h"

CMgrMsg::CMgrMsg() : CMgrBase("MgrMsg") {}
