#include "servers/MgrMsg.h"

CMgrMsg::CMgrMsg() : CMgrBase("CMgrMsg") {}
