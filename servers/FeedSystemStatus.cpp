#include "servers/FeedSystemStatus.h"

#include <atomic>

namespace {
std::atomic<int> s_nStatus {0};
const int kSilence = 102;
const int kSwapGroup = 104;
}

void SetFeedSystemStatus(int nStatus)
{
    s_nStatus = nStatus;
}

int GetFeedSystemStatus()
{
    return s_nStatus;
}

bool IsFeedSwitching()
{
    const int nStatus = s_nStatus;
    return nStatus == kSilence || nStatus == kSwapGroup;
}
