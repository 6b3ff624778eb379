// POSITION: the opaque cursor of the lists and maps. It points at a node of
// the collection; BEFORE_START_POSITION asks a map for its first association.
#pragma once

#include "platform/core/Types.h"

struct __POSITION {};
typedef __POSITION* POSITION;

#define BEFORE_START_POSITION ((POSITION)-1L)
