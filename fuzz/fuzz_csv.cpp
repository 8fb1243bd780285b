// The CSV registration import: any list imports without a crash, every boat that
// enters the event is written on lines the reader takes whole, and the event written
// after the import reads back as it was written.
#include "FuzzCheck.h"
#include "event/CWendaxDoc.h"
#include "event/RegImport.h"
#include "platform/Prompter.h"

#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace {

const char* const kEventPath = "/nonexistent-wendax-fuzz/fuzz.evt";

// An event with fleets A and B defined and active, so boats of either can enter.
const char* const kEvent =
    "ConTrol;Title;@;Fuzz Regatta;;fuzz;\r\n"
    "ConTrol;Options;@;0;T3;;0,0;\r\n"
    "ConTrol;Title;A;Fleet A;;fleeta;\r\n"
    "ConTrol;Options;A;0;F3;;11,0;\r\n"
    "ConTrol;Title;B;Fleet B;;fleetb;\r\n"
    "ConTrol;Options;B;0;F3;;11,0;\r\n";

// The list the import reads, one file per fuzzing process, removed when it ends.
struct ListFile {
    std::string path = "/tmp/wendax-fuzz-csv-" + std::to_string(getpid()) + ".csv";
    ~ListFile() { std::remove(path.c_str()); }
};

const std::string& ListPath()
{
    static ListFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);

    std::FILE* f = std::fopen(ListPath().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CWendaxDoc doc;
    std::istringstream in(kEvent);
    doc.Read(in, kEventPath);
    {
        RegImport imp(doc);
        imp.LoadFile(ListPath(), kImportCsv, {});
        imp.LoadAll();
    }
    std::string first = doc.WriteText(kEventPath);
    fuzz::LinesFitOrAbort(first, "event after import");

    CWendaxDoc again;
    std::istringstream in2(first);
    again.Read(in2, kEventPath);
    fuzz::SameOrAbort(first, again.WriteText(kEventPath), "event after import");
    return 0;
}
