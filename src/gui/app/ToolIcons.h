#pragma once
// The program icon and the toolbar pictures, drawn at start-up.

#include <QIcon>

#include <functional>

class QPainter;

namespace ToolIcons {
QIcon AppIcon();
// The picture of a command's toolbar button; a null icon when it has none.
QIcon ForCommand(int id);
// A 16 x 16 picture (drawn at twice the size for sharp scaling) painted by `paint`.
QIcon Draw(const std::function<void(QPainter&)>& paint);
}  // namespace ToolIcons
