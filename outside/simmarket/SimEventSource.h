// Something that hands out the market's events in time order: the live
// market (CSimFeed) or a recording (CSimReplayer).
#pragma once

#include "outside/simmarket/SimTypes.h"

#include <vector>

class ISimEventSource {
public:
    virtual ~ISimEventSource() = default;
    // Appends the events up to and including UPTO (UTC milliseconds) that were
    // not handed out before; FALSE when the source failed.
    virtual BOOL Pull(LONGLONG upTo, std::vector<CSimEvent>& events) = 0;
};
