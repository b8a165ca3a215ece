#pragma once
// Another program holding a drawing open, as a CAD program does: an
// exclusive lock on the file for as long as the object lives.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

class HeldFile {
public:
    explicit HeldFile(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_CREAT, 0644)) {
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~HeldFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd;
};
