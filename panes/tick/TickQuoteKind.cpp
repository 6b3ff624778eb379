#include "panes/tick/TickQuoteWnd.h"

// Kind 2 of the tick pane: the pane's factory creates the quote board by this name.
IMPLEMENT_DYNCREATE(CTickQuoteWnd, CTickChildWnd)
