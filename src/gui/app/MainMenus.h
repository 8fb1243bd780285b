#pragma once
// The standard menu bars and toolbars.

// Registers menus 128 and 151 and their toolbars with the main frame.
void RegisterStandardMenus();
