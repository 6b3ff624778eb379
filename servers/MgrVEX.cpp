#include "servers/MgrVEX.h"

CMgrVEX::CMgrVEX() : CMgrBase("") {}
