#include "panes/tick/TickHtmlSink.h"

IMPLEMENT_DYNCREATE(CTickHtmlSink, CWnd)
