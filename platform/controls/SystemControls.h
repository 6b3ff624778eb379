// The system's window classes: the window system registers them as it starts.
#pragma once

// Registers "Static", "Button", "Edit", "ComboBox", "ComboLBox", "ListBox",
// "ScrollBar" and the common controls.
void ZulRegisterSystemControls();
