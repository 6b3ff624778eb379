// An edit window's input-method status (EM_SETIMESTATUS): what the window
// system does with a composition when the focus moves. Any window answers it.
#pragma once

#include "platform/core/Types.h"

#define EM_SETIMESTATUS 0x00D8
#define EM_GETIMESTATUS 0x00D9

#define EMSIS_COMPOSITIONSTRING 0x0001

#define EIMES_GETCOMPSTRATONCE 0x0001
// A composition still open elsewhere is cancelled when the window takes the focus.
#define EIMES_CANCELCOMPSTRONFOCUS 0x0002
// The window's composition is committed into it when it loses the focus.
#define EIMES_COMPLETECOMPSTRKILLFOCUS 0x0004
