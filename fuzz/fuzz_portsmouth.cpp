// Portsmouth data of a registration: field 5 reads back as it was written, against a
// local table whose entries come from the input too.
#include "FuzzCheck.h"
#include "records/SRtable.h"
#include "scoring/HandicapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::Text(data, size);
    // Input: field 5, then table entries, one a line.
    size_t nl = text.find('\n');
    std::string field5 = text.substr(0, nl);
    SRtable table;
    while (nl != std::string::npos) {
        size_t next = text.find('\n', nl + 1);
        table.Add(new SRecord(text.substr(nl + 1, next == std::string::npos ? std::string::npos : next - nl - 1)));
        nl = next;
    }
    table.Add(new SRecord("WF;Wayfarer, Mk II;100.0,101.0,102.0,103.0,104.0;"));

    HandicapData first;
    first.Read(field5, &table);
    for (char wind = '0'; wind <= '9'; ++wind) first.CorrectedTime(3600, wind);
    std::string written = first.Write();
    HandicapData second;
    second.Read(written, &table);
    fuzz::SameOrAbort(written, second.Write(), "registration field 5");
    first.SaveAsReference(table);
    table.RemoveAll();
    return 0;
}
