/*
 * Replaces a file through a temporary file in the target's folder: the content is written in full,
 * flushed with fsync, given the old file's permission bits and renamed over the target, so the
 * path never holds partial content. Every failure after the temporary exists unlinks it and
 * reports strerror text naming the target. The reading helpers below are built on every system.
 */
#include "platform/SafeFile.h"

#include "platform/NativePath.h"

// Windows replaces files with its own calls (SafeFileWindows.cpp).
#ifndef _WIN32

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void SetError(std::string* error, const std::string& path, int err)
{
    if (error) *error = "Unable to write the file " + path + ": " + std::strerror(err);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error)
{
    std::string tmpl = JoinPath(FolderOfPath(path), ".wendax-XXXXXX");
    std::string buf = tmpl;
    // mkstemp rewrites the XXXXXX of the copy in place and creates the file exclusively; being in
    // the target's folder keeps the later rename within one file system.
    int fd = mkstemp(buf.data());
    if (fd < 0) {
        SetError(error, path, errno);
        return false;
    }
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A write cut short by a signal is retried; a partial write advances p and shrinks
            // left.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(buf.c_str());
            SetError(error, path, err);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // EINVAL means the descriptor cannot be synced, which is not taken as a write failure.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        int err = errno;
        ::close(fd);
        ::unlink(buf.c_str());
        SetError(error, path, err);
        return false;
    }
    // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once; with umask
        // 022 a new file gets 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(buf.c_str());
        SetError(error, path, err);
        return false;
    }
    if (::rename(buf.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(buf.c_str());
        SetError(error, path, err);
        return false;
    }
    return true;
}

#endif  // _WIN32

bool ReadWholeFile(const std::string& path, std::string& content)
{
    std::FILE* f = OpenFile(path, "rb");
    if (!f) return false;
    content.clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
    std::fclose(f);
    return true;
}

bool FileExists(const std::string& path)
{
    FileStatus st;
    return GetFileStatus(path, st) && st.regular;
}
