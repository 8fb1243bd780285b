// The report template: any text is a template; head, fleet sections and tail are written
// from it with titles that come from the input too.
#include "FuzzCheck.h"
#include "reports/ReportTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::Text(data, size);
    size_t cut = text.find('\0');
    SRecord eventTitle(cut == std::string::npos ? "" : text.c_str() + cut + 1);
    SRecord fleetTitle("<Fleet & co>;line 2;base;footer;");
    ReportTemplate t;
    t.Load(text.substr(0, cut));
    TemplateData d;
    d.title = eventTitle.GetStr(0);
    d.eventTitle = &eventTitle;
    d.fleetTitle = &fleetTitle;
    d.logoOption = [](int kind) { return kind % 2 ? 'B' : 'T'; };
    std::string out;
    for (int kind = 0; kind <= 4; ++kind) {
        t.Rewind();
        t.Pass(out, kind, d);
        d.fleet = kind;
        for (int section = 0; section < 3 && t.SeekFleetSection(); ++section) t.Pass(out, kind, d);
        t.Pass(out, 0, d);
        if (out.size() > (1u << 22)) out.clear();
    }
    return 0;
}
