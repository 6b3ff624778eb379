#include "servers/MgrAlert.h"

CMgrAlert::CMgrAlert() : CMuAlertMgr(TRUE), CMgrBase("MgrAlert") {}
