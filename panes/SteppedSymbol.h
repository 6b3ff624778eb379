// After a pane stepped through its watch list: its symbol to the page, then
// the frame's other items follow it (one symbol for all) or its tabs name it.
#pragma once

class CPaneWnd;

void PublishSteppedSymbol(CPaneWnd* pPane);
