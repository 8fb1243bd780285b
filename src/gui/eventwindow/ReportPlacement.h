#pragma once
// Puts a report window beside its event window inside the main window's area.

class QWidget;

// The report window takes the room right of the event window when that room is wide
// enough for a page; otherwise the two windows share the area's width side by side.
void PlaceBeside(QWidget& eventFrame, QWidget& reportFrame);
