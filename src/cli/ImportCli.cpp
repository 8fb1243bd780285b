/*
 * Imports registrations from files into the event and saves the event in place. The fleet, the
 * column list and the files are all checked before RegImport is built, so a bad one stops the run
 * before anything is read. Each file is loaded through a mapping callback that sets the CSV column
 * map and the default fleet and group. LoadAll then merges the candidates, and its warnings and
 * refusals go to the prompter.
 */
#include "ImportCli.h"

#include "CliCommands.h"
#include "event/CWendaxDoc.h"
#include "event/CsvColumnMap.h"
#include "event/RegImport.h"
#include "platform/Prompter.h"

#include <filesystem>

namespace {

// --columns: one name of the mapping list (or "skip") per column, A first.
bool ParseColumns(const std::string& list, int map[CsvMapState::kColumns], std::string& error)
{
    // Splits on commas and keeps empty items: "name,,club" has an empty second name, and a
    // trailing comma adds an empty last one. The loop ends when start passes the end by one.
    int col = 0;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? list.size() + 1 : comma + 1;
        // Checked before the name lookup, so a valid name beyond the last column is still refused.
        if (col >= CsvMapState::kColumns) {
            error = "--columns names more than 16 columns";
            return false;
        }
        int number = CsvColumnMap::FindName(name);
        if (number < 0) {
            error = "--columns: unknown field name '" + name + "'";
            return false;
        }
        map[col++] = number;
    }
    return true;
}

}  // namespace

int CliImport(CliContext& ctx)
{
    const CliOptions& o = ctx.options;
    if (o.fleet) {
        const evtControl* slot = ctx.doc.Slot(o.fleet);
        if (!slot || !(slot->flags & kSlotDefined)) {
            std::fprintf(ctx.err, "wendax-cli: fleet %c is not defined\n", o.fleet);
            return 2;
        }
    }
    // Columns the list does not reach stay 0.
    int columns[CsvMapState::kColumns] = {};
    if (o.columns) {
        std::string error;
        if (!ParseColumns(*o.columns, columns, error)) {
            std::fprintf(ctx.err, "wendax-cli: %s\n", error.c_str());
            return 2;
        }
    }
    for (const std::string& file : o.files) {
        std::error_code ec;
        // The error_code form does not throw; missing files and folders are both refused, before
        // any file is read.
        if (!std::filesystem::is_regular_file(file, ec)) {
            std::fprintf(ctx.err, "wendax-cli: no such file %s\n", file.c_str());
            return 2;
        }
    }

    RegImport import(ctx.doc);
    // Starts from the map's own state and replaces the whole column map only when --columns was
    // given; without --fleet or --name the defaults are empty.
    auto mapping = [&](CsvColumnMap& map) {
        CsvMapState state = map.State();
        if (o.columns)
            for (int i = 0; i < CsvMapState::kColumns; ++i) state.map[i] = columns[i];
        state.defaultFleet = o.fleet ? std::string(1, o.fleet) : std::string();
        state.defaultGroup = o.name ? *o.name : std::string();
        map.Accept(state);
        return true;
    };
    for (const std::string& file : o.files) import.LoadFile(file, kImportByEnding, mapping);

    RegImportSummary summary = import.LoadAll();
    // Messages in the order the checks met them would interleave; warnings first, then refusals.
    for (const std::string& w : summary.warnings) ShowMessage(w, MsgButtons::Ok, MsgIcon::Warning);
    for (const RegImportRefusal& r : summary.refused) ShowMessage(r.message);

    const std::string path = ctx.doc.PathName();
    if (!ctx.doc.SaveFile(path)) return 1;
    ctx.pages.push_back(path);
    return 0;
}
