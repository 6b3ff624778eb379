// What the tests' trade plug-in read of the host's frame service, and the
// colour-set changes it heard of.
#pragma once

#include "platform/core/Types.h"

struct KestrelReadings {
    BOOL bService;
    int nStyle;
    COLORREF crColor0;
    COLORREF crSymbol;
    COLORREF crStyle12;
    int nAlpha;
    int nChanges;
};

// The plug-in's export; FALSE when no plug-in runs.
typedef BOOL (*KestrelReadingsFn)(KestrelReadings* pReadings);
