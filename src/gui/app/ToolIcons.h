#pragma once
// The program icon and the toolbar pictures, drawn at start-up.

#include <QIcon>

namespace ToolIcons {
QIcon AppIcon();
// The picture of a command's toolbar button; a null icon when it has none.
QIcon ForCommand(int id);
}  // namespace ToolIcons
