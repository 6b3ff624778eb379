// The layout of a recording, shared by CSimRecorder and CSimReplayer.
#pragma once

#include "outside/simmarket/SimTypes.h"

#include <string>

// One row an event: its order, time, kind, symbol code, trade or book values.
extern const char* const kSimRecordingSchema;

// The book's twenty numbers and the breadth's five as one little-endian blob.
std::string SimPackLevels(const CSimEvent& event);
BOOL SimUnpackLevels(const void* data, int size, CSimEvent& event);
