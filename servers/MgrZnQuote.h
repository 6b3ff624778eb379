// The quote-automation module.
#pragma once

#include "servers/MgrBase.h"

class CMgrZnQuote : public CMgrBase {
public:
    CMgrZnQuote();
};
