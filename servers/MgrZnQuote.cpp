#include "servers/MgrZnQuote.h"

CMgrZnQuote::CMgrZnQuote() : CMgrBase("") {}
