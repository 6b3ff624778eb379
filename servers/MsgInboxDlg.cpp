#include "servers/MsgInboxDlg.h"

namespace {
const UINT kTemplate = 238;
}

CMsgInboxDlg::CMsgInboxDlg(CWnd* pParent) : CXTResizeDialog(kTemplate, pParent) {}
