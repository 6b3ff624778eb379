/*
 * Hands the shared font page its template, step, mode and control ids; all other behaviour is
 * inherited.
 */
#include "modesettings/pages/SectorFontPage.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 277;
constexpr int kStep = 3;
constexpr int kMode = 9;
constexpr CModeFontPage::Ids kIds = {1243, 1184, 1242, 1244};

} // namespace

CSectorFontPage::CSectorFontPage() : CModeFontPageOf<CSectorModeData>(kTemplate, kStep, kMode, kIds) {}

} // namespace wizpages
