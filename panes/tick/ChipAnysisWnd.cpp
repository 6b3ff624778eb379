/*
 * Gives the chip analysis window its MFC run-time class for dynamic creation.
 */
#include "panes/tick/ChipAnysisWnd.h"

IMPLEMENT_DYNCREATE(CChipAnysisWnd, CTickHtmlSinkBaseWnd)
