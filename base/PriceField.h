// Quote fields that hold prices.
#pragma once

#include "platform/afx.h"

BOOL IsPriceFieldID(int nField);
