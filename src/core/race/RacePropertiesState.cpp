/*
 * Moves the race properties dialog's four boxes to and from fields 0 to 3 of the race's title
 * record. On save, each box is clipped to its own length limit.
 */
#include "race/RacePropertiesState.h"

#include "race/EntryText.h"
#include "records/SRecord.h"

RacePropertiesState RacePropertiesState::Load(const SRecord* title)
{
    RacePropertiesState s;
    if (!title) return s;
    s.title1 = title->GetStr(0);
    s.title2 = title->GetStr(1);
    s.raceName = title->GetStr(2);
    s.comment = title->GetStr(3);
    return s;
}

void RacePropertiesState::Save(std::unique_ptr<SRecord>& title, const RacePropertiesState& s)
{
    // A race without a title record gets a new one here.
    if (!title) title = std::make_unique<SRecord>();
    title->Set(0, entry::Clip(s.title1, kTitleLimit));
    title->Set(1, entry::Clip(s.title2, kTitleLimit));
    title->Set(2, entry::Clip(s.raceName, kNameLimit));
    title->Set(3, entry::Clip(s.comment, kCommentLimit));
}
