#pragma once
// What the new-event commands do to a fresh event document once its settings are in.

class CWendaxDoc;

// After "Copy to New": every race status entry loses its state, status bits and file
// time (the titles stay), race 1 becomes available, the document title becomes the
// event's file name base (title field 2) and the event is marked modified.
void FinishCopiedEvent(CWendaxDoc& doc);

// After the new event's settings are confirmed: the title becomes title field 2 and the
// event is marked modified.
void FinishNewEvent(CWendaxDoc& doc);
