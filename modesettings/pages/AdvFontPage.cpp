/*
 * Gives the shared font page this page's template, step, mode and control ids for CAdvModeData.
 */
#include "modesettings/pages/AdvFontPage.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 258;
constexpr int kStep = 2;
constexpr int kMode = 3;
constexpr CModeFontPage::Ids kIds = {1243, 1182, 1242, 1244};

} // namespace

CAdvFontPage::CAdvFontPage() : CModeFontPageOf<CAdvModeData>(kTemplate, kStep, kMode, kIds) {}

} // namespace wizpages
