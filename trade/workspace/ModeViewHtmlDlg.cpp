/*
 * Passes 51062 up for kind 4 and 51061 for other kinds.
 */
#include "trade/workspace/ModeViewHtmlDlg.h"

CModeViewHtmlDlg::CModeViewHtmlDlg(int nKind) : CMiniCaptionView(nKind == 4 ? 51062 : 51061), m_nKind(nKind) {}
