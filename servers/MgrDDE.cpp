#include "servers/MgrDDE.h"

CMgrDDE::CMgrDDE() : CMgrBase("MgrDDE") {}
