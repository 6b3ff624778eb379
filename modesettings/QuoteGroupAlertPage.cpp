#include "modesettings/QuoteGroupAlertPage.h"

namespace {

constexpr UINT kTemplate = 307;

} // namespace

CQuoteGroupAlertPage::CQuoteGroupAlertPage() : CModePropertyPage(kTemplate) {}
