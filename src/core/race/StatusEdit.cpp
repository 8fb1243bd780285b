#include "race/StatusEdit.h"

#include "race/CRaceDoc.h"
#include "race/RaceEntryModel.h"
#include "race/RaceRecord.h"
#include "records/SRecord.h"

bool RunStatusEdit(RaceEntryModel& model, RaceDialogs& d, const StatusActivation& what)
{
    switch (what.action) {
    case StatusAction::Checkin: return model.CheckinFleet(d, what.fleet);
    case StatusAction::EditStart: {
        // A start item stands for a START record; anything else there is not edited as one.
        const SRecord* r = model.Race().GetRecord(what.record);
        return r && IsStart(*r) && model.EditRecord(d, what.record);
    }
    case StatusAction::EditFinish: {
        const SRecord* r = model.Race().GetRecord(what.record);
        return r && !IsStart(*r) && !IsControl(*r) && model.EditRecord(d, what.record);
    }
    default: return false;
    }
}
