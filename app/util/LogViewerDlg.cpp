/*
 * Hands the template id and parent straight to CDialog's constructor.
 */
#include "app/util/LogViewerDlg.h"

CLogViewerDlg::CLogViewerDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
