#include "trade/quicktrade/QuickTradeDlg.h"

namespace {

const UINT kTemplate = 240;
const int kWidth = 560;
const int kHeight = 640;

} // namespace

CQuickTradeDlg::CQuickTradeDlg() : CQuickTradeBodyDlg(kTemplate, kWidth, kHeight) { }
