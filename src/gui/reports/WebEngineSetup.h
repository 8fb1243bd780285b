#pragma once
// What the embedded HTML view needs before the application object exists: its
// sandbox cannot run as root, and it shares OpenGL contexts with the widgets.

// Call in main before the QApplication is created.
void PrepareWebEngine();
