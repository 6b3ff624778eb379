// All values of one settings section as texts, as the help-site list is read.
#pragma once

#include "platform/kit.h"

// The count EnumValues gives (0 or less for an empty or missing section);
// pMap, when given, receives name → value and is left alone otherwise.
int EnumSectionValues(CXTRegistryManager* pSettings, LPCTSTR lpszSection, CMapStringToString* pMap);
