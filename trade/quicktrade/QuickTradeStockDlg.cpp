/*
 * Hands template 243 and a 520 by 640 size to the base dialog.
 */
#include "trade/quicktrade/QuickTradeStockDlg.h"

namespace {

const UINT kTemplate = 243;
const int kWidth = 520;
const int kHeight = 640;

} // namespace

CQuickTradeStockDlg::CQuickTradeStockDlg() : CQuickTradeBodyDlg(kTemplate, kWidth, kHeight) { }
