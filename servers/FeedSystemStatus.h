// The quote feed's last system status (100 to 109 and others; 0 before any),
// as the quote-feed module last took it: a server-group move waits while it
// is 102 or 104.
#pragma once

void SetFeedSystemStatus(int nStatus);
int GetFeedSystemStatus();
// The feed is falling back to pulling or swapping its group.
bool IsFeedSwitching();
