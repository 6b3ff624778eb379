/*
 * Builds the index bar's font page by passing its template, step, mode and control ids to the
 * shared base.
 */
#include "modesettings/pages/BarFontPage.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 256;
constexpr int kStep = 2;
constexpr int kMode = 2;
constexpr CModeFontPage::Ids kIds = {1243, 1182, 1242, 1244};

} // namespace

CBarFontPage::CBarFontPage() : CModeFontPageOf<CBarModeData>(kTemplate, kStep, kMode, kIds) {}

} // namespace wizpages
