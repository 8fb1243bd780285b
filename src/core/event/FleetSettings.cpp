/*
 * Picks the settings in force for a fleet from its own slot in doc.control when the slot's flags
 * say it has them, else from slot 0, the event's.
 */
#include "event/FleetSettings.h"

#include "event/CWendaxDoc.h"
#include "scoring/scoreTab.h"

int FleetEventType(const CWendaxDoc& doc, int fleet)
{
    if (fleet >= 1 && fleet <= 26 && (doc.control[fleet].flags & kSlotOwnOptions)) return doc.control[fleet].eventType;
    return doc.control[0].eventType;
}

void AppendFleetScoreCodes(const CWendaxDoc& doc, int fleet, scoreTab& codes)
{
    const evtControl* own = doc.Slot(fleet);
    const evtControl* event = doc.Slot(0);
    if (own && (own->flags & kSlotOwnCodes) && own->scoreCodes) codes.AppendCopy(*own->scoreCodes);
    // The event's codes are appended even when the fleet has its own, so they are searched after
    // the fleet's codes.
    if (event && (event->flags & kSlotOwnCodes) && event->scoreCodes) codes.AppendCopy(*event->scoreCodes);
}
