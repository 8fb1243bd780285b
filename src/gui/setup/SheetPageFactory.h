#pragma once
// The ten pages of the property sheet, constructed in the sheet's fixed order
// (indexed by SheetPageId).

#include "event/PropertySheet.h"

#include <array>

class QWidget;
class SheetPage;

std::array<SheetPage*, kSheetPageCount> MakeSheetPages(QWidget* parent);
