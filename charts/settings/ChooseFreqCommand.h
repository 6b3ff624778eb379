// Asks for the bar frequency.
#pragma once

#include "charts/settings/ChoiceCommand.h"
#include "charts/settings/FreqChoice.h"

class CChooseFreqCommand : public CChoiceCommand {
protected:
    CChoiceProvider& GetProvider() override { return m_choice; }

private:
    // Lives as long as the command, so the reference from GetProvider stays valid throughout
    // EditCopy.
    CFreqChoice m_choice;
};
