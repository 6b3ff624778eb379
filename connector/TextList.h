// Joining a list of texts with one separator.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"

CString JoinText(const CStringArray& items, char chSeparator);
