// What keeps a file from being written, for the tests of failed writes: a process-wide limit on a
// file's size, which fails a write as a full disk does, and the permissions of an ordinary user
// for the calling thread, so that a folder without write permission holds also for a test run
// as the superuser.
#pragma once

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/fsuid.h>
#endif

namespace orbi::test {

#if !defined(_WIN32)
// While alive, no file of the process grows beyond the given size: a write past it fails (the
// signal it raises is ignored), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// While alive, the calling thread meets file permissions as an ordinary user: the superuser takes
// the file-system identity of "nobody" for this thread alone (Linux), so that permissions bind it.
// held() is false where that cannot be done; a test then skips.
class OrdinaryUserFiles {
public:
    static constexpr unsigned kNobody = 65534;

    OrdinaryUserFiles() {
        if (geteuid() != 0) {
            held_ = true;
            return;
        }
#if defined(__linux__)
        setfsgid(kNobody);
        setfsuid(kNobody);
        // An invalid identity changes nothing and answers the one in force.
        held_ = static_cast<unsigned>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
        dropped_ = true;
#endif
    }
    ~OrdinaryUserFiles() {
#if defined(__linux__)
        if (dropped_) {
            setfsuid(0);
            setfsgid(0);
        }
#endif
    }
    OrdinaryUserFiles(const OrdinaryUserFiles&) = delete;
    OrdinaryUserFiles& operator=(const OrdinaryUserFiles&) = delete;

    bool held() const {
        return held_;
    }
    static constexpr const char* kNotHeld =
        "run as the superuser, and the file-system identity of an ordinary user cannot be taken";

private:
    bool held_ = false;
    bool dropped_ = false;
};
#endif

}  // namespace orbi::test
