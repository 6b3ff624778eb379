#include "panes/PaneWnd.h"
