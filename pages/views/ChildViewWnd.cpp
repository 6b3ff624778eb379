#include "pages/views/ChildViewWnd.h"

IMPLEMENT_DYNCREATE(CChildViewWnd, CWnd)
