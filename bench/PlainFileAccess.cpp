/*
 * Baseline file access with bare POSIX calls, one record of ConfigRecordSize bytes at a time. Any
 * failure throws std::runtime_error naming the path.
 */
#include "PlainFileAccess.h"

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

void PlainRead(const std::string& path, Byte* buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    // A single read call: a short read, such as from a file smaller than a record, counts as a
    // failure. The descriptor is closed before the check either way.
    const ssize_t got = ::read(fd, buffer, ConfigRecordSize);
    ::close(fd);
    if (got != static_cast<ssize_t>(ConfigRecordSize))
        throw std::runtime_error("cannot read " + path);
}

void PlainWrite(const std::string& path, const Byte* record)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path);
    const bool done =
        ::write(fd, record, ConfigRecordSize) == static_cast<ssize_t>(ConfigRecordSize) &&
        ::fsync(fd) == 0;
    // close runs even when write or fsync failed, so the descriptor is released before the throw.
    if (::close(fd) != 0 || !done)
        throw std::runtime_error("cannot write " + path);
}
