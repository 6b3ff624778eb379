// The login stand-in's own calls, for its scenario and the tests: what
// MUSGetUpdateInfo hands out from now on, and a notification of a kind
// posted to the notify window.
#pragma once

#include "outside/MUSProxy/MUSUpdateItem.h"
#include "platform/core/Types.h"

#include <vector>

void MUSSimSetUpdateItems(const std::vector<CUpItem>& items);
// pRecord: 512 bytes, NULL for a zeroed one; FALSE without a notify window.
BOOL MUSSimPostNotify(int nKind, const BYTE* pRecord);
