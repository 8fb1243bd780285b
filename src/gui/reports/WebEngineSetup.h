#pragma once
// What the embedded HTML view needs before the application object exists: its
// sandbox cannot run as root, it shares OpenGL contexts with the widgets, and its
// start-up chatter stays off the terminal.

// Call in main before the QApplication is created.
void PrepareWebEngine();

// Keeps the web view's debug and info output off the terminal (errors still show);
// part of PrepareWebEngine.
void QuietWebEngine();
