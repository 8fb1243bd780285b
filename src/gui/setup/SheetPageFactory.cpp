#include "setup/SheetPageFactory.h"

#include "event/NamesPage.h"
#include "setup/StandInPage.h"
#include "setup/controlNames.h"
#include "setup/controlOptions.h"
#include "setup/controlTitle.h"

std::array<SheetPage*, kSheetPageCount> MakeSheetPages(QWidget* parent)
{
    return {
        new controlTitle(parent),
        new controlOptions(parent),
        new StandInPage("Scoring", WizardButtons::BackNext, parent),
        new StandInPage("Score Code", WizardButtons::Keep, parent),
        new StandInPage("Series Tie", WizardButtons::Keep, parent),
        new controlNames(controlNames::ReportGroups, parent),
        new controlNames(controlNames::FromList, parent),
        new controlNames(controlNames::Divisions, parent),
        new StandInPage("User Defined Data", WizardButtons::Keep, parent),
        new StandInPage("Report Control", WizardButtons::BackFinish, parent),
    };
}
