#include "html/user/ShortCutBarTaskPanel.h"

IMPLEMENT_DYNCREATE(CShortCutBarTaskPanel, CXTPTaskPanel)
