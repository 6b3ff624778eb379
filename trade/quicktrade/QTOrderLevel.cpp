/*
 * Defines the virtual destructor that deletion through the base relies on.
 */
#include "trade/quicktrade/QTOrderLevel.h"

CQTOrderLevel::~CQTOrderLevel() = default;
