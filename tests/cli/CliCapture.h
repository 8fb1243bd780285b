/*
 * RunCliCaptured hands RunCli two temporary files in place of its output and error streams, then
 * reads each back whole and returns them with the exit status in a CliRun.
 */
#pragma once
// Runs the command line in this process with its output and messages captured.

#include "CliMain.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct CliRun {
    int status = 0;
    std::string out, err;
};

inline CliRun RunCliCaptured(const std::vector<std::string>& args)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CliRun r;
    r.status = RunCli(args, out, err);
    for (auto [f, text] : {std::pair{out, &r.out}, std::pair{err, &r.err}}) {
        std::fflush(f);
        // Flushes and rewinds before reading, because RunCli's writes leave the position at the
        // end of the file.
        std::rewind(f);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text->append(buf, n);
        std::fclose(f);
    }
    return r;
}
