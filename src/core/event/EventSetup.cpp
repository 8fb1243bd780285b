/*
 * Finishes a new event document: a copied event first clears every race status and makes race 1
 * openable, then both set the title and mark it modified.
 */
#include "event/EventSetup.h"

#include "event/CWendaxDoc.h"

void FinishCopiedEvent(CWendaxDoc& doc)
{
    for (RaceStatus& r : doc.raceStatus) {
        r.state = 0;
        r.statusBits = 0;
        r.fileTime = 0;
    }
    doc.raceStatus[1].state = kRaceOpenable;
    FinishNewEvent(doc);
}

void FinishNewEvent(CWendaxDoc& doc)
{
    doc.SetTitle(doc.control[0].TitleField(kTitleBase));
    doc.SetModified(true);
}
