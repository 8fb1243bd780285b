/*
 * Builds all ten sheet pages with `parent` as their Qt parent, which deletes them with itself; the
 * three name list pages are one class told apart by their Kind.
 */
#include "setup/SheetPageFactory.h"

#include "event/NamesPage.h"
#include "reports/controlRpt.h"
#include "scoring/controlScore.h"
#include "scoring/controlScoreCode.h"
#include "scoring/controlTie.h"
#include "setup/controlNames.h"
#include "setup/controlOptions.h"
#include "setup/controlTitle.h"
#include "setup/controlUsrField.h"

std::array<SheetPage*, kSheetPageCount> MakeSheetPages(QWidget* parent)
{
    // The element order must follow SheetPageId, because the sheet reads this array by the id's
    // value.
    return {
        new controlTitle(parent),
        new controlOptions(parent),
        new controlScore(parent),
        new controlScoreCode(parent),
        new controlTie(parent),
        new controlNames(controlNames::ReportGroups, parent),
        new controlNames(controlNames::FromList, parent),
        new controlNames(controlNames::Divisions, parent),
        new controlUsrField(parent),
        new controlRpt(parent),
    };
}
