// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/profile.h"

// The file is read as bytes (no character set conversion, so none of SimpleIni's converters is
// needed), and the parser's templates are compiled here rather than linked from the library.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "core/log.h"
#include "core/text.h"

// Reading goes through SimpleIni. Writing does not: SimpleIni saves a file by printing its whole
// model again, which changes the spacing, line endings and comment placement of lines nobody
// asked to change. The small line editor below changes only the lines of the keys and sections
// being written, and recognises sections and keys exactly as SimpleIni's parser does, so that
// what it writes is what the next read finds.
//
// The lock. A writer holds an exclusive flock on "<file>.lock" beside the file (made if missing
// and removed again before it is let go; whoever waited for it checks that the name still means
// the file it locked) and an exclusive flock on the file itself, from the re-read until the file
// is replaced. The second lock is the one that binds where no lock file can be made (a directory
// that is not writable), and it keeps readers, which take a shared flock on the file they read,
// away from a write made in place. Each wait is bounded; a writer that runs out of time fails, a
// reader reads anyway.

namespace zendrix {

namespace fs = std::filesystem;

struct ProfileSnapshot::Parsed {
    std::string text;       // the bytes as read, to tell whether a later read found the same
    bool readable = true;
    CSimpleIniA ini{false, true, false};
    // The file as it was read, and when: see Profile::Snapshot.
    bool statusKnown = false;
    struct stat status {};
    struct timespec readAt {};
};

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";
constexpr std::string_view kLockSuffix = ".lock";
// A temporary file is the file's name, this, and six letters or digits.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr const char* kNotStorable = "a name or value that the settings file cannot hold";
constexpr auto kLockPoll = std::chrono::milliseconds(5);

std::string ErrorText(int error) { return std::generic_category().message(error); }

bool HasLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// Names that read back as written: nothing the parser would trim, split or take for markup.
bool IsSectionName(std::string_view name) {
    return !name.empty() && !HasLineBreak(name) && name.find(']') == name.npos && Trim(name) == name;
}

bool IsKeyName(std::string_view name) {
    return !name.empty() && !HasLineBreak(name) && name.find('=') == name.npos &&
           Trim(name) == name && name.front() != '[' && name.front() != ';' && name.front() != '#';
}

bool IsStorable(std::string_view section, const ProfileKeys& keys) {
    if (!IsSectionName(section)) return false;
    for (const auto& [key, value] : keys) {
        if (!IsKeyName(key) || HasLineBreak(value)) return false;
    }
    return true;
}

// ---- Descriptors, locks and whole reads and writes ---------------------------------------------

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { Close(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // The error of close(), which is where some file systems report a failed write.
    int Close() {
        if (fd_ < 0) return 0;
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int fd_ = -1;
};

// Says how long a lock held by another program kept this one waiting, for a bug report.
void LogLockWait(const fs::path& file, Clock::time_point since, bool taken) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    log::Write(log::Area::Settings, (taken ? "took the lock on " : "gave up waiting for the lock on ") + file.string() +
                                        " after " + std::to_string(waited) + " ms");
}

// A flock, trying again every few milliseconds until the deadline; false with errno set on
// failure (EWOULDBLOCK when the time ran out).
bool WaitForFlock(int fd, int operation, Clock::time_point deadline, const fs::path& file) {
    std::optional<Clock::time_point> waitingSince;
    while (true) {
        if (::flock(fd, operation | LOCK_NB) == 0) {
            if (waitingSince) LogLockWait(file, *waitingSince, true);
            return true;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        if (!waitingSince) {
            waitingSince = Clock::now();
            log::Write(log::Area::Settings, "waiting for another program's lock on " + file.string());
        }
        if (Clock::now() >= deadline) {
            LogLockWait(file, *waitingSince, false);
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens the file with `open` and locks it exclusively, until the file locked is still the one
// its name means: a lock holder may have replaced or removed it meanwhile. Sets `error` and
// returns nothing on failure.
template <typename Open>
Descriptor LockNamedFile(const fs::path& path, Open open, Clock::time_point deadline, int& error) {
    while (true) {
        Descriptor fd(open());
        if (!fd) {
            error = errno;
            return {};
        }
        if (!WaitForFlock(fd.get(), LOCK_EX, deadline, path)) {
            error = errno;
            return {};
        }
        struct stat held {}, named {};
        if (::fstat(fd.get(), &held) == 0 && ::stat(path.c_str(), &named) == 0 && SameFile(held, named)) return fd;
        if (Clock::now() >= deadline) {
            error = EWOULDBLOCK;
            return {};
        }
    }
}

std::optional<std::string> ReadAll(int fd) {
    std::string text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0) text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    off_t at = 0;
    while (true) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

bool WriteAllAt(int fd, std::string_view text, off_t at) {
    while (!text.empty()) {
        const ssize_t written = ::pwrite(fd, text.data(), text.size(), at);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return true;
}

// The file's text for a reader: missing reads as empty, unreadable (or not a regular file) as
// nothing. A shared lock keeps it from reading half of a write made in place.
// What a read saw of the file besides its bytes.
struct ReadStatus {
    bool known = false;
    struct stat status {};
    struct timespec readAt {};
};

std::optional<std::string> LoadText(const fs::path& file, std::chrono::milliseconds timeout,
                                    ReadStatus* seen = nullptr) {
    // Not blocking on open: a named pipe in the file's place must not hang the game.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        if (errno == ENOENT || errno == ENOTDIR) return std::string();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // A writer that takes longer than the wait still leaves a whole file unless it writes in
    // place, so the read goes ahead.
    WaitForFlock(fd.get(), LOCK_SH, Clock::now() + timeout, file);
    ReadStatus read;
    ::clock_gettime(CLOCK_REALTIME, &read.readAt);
    std::optional<std::string> text = ReadAll(fd.get());
    read.known = text && ::fstat(fd.get(), &read.status) == 0;
    if (seen != nullptr) *seen = read;
    return text;
}

constexpr time_t kTimestampMargin = 2;  // seconds: coarser than any file system's timestamps

// The file is the one read before, unchanged since, and was last changed well before that read:
// a change after the read would then have moved its times on (the rule git uses for its index).
bool UnchangedSince(const ProfileSnapshot::Parsed& parsed, const struct stat& now) {
    if (!parsed.statusKnown) return false;
    const struct stat& then = parsed.status;
    const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    if (then.st_dev != now.st_dev || then.st_ino != now.st_ino || then.st_size != now.st_size ||
        !same(then.st_mtim, now.st_mtim) || !same(then.st_ctim, now.st_ctim)) {
        return false;
    }
    const time_t changed = std::max(then.st_mtim.tv_sec, then.st_ctim.tv_sec);
    return parsed.readAt.tv_sec - changed > kTimestampMargin;
}

// ---- The line editor -------------------------------------------------------------------------

struct Line {
    std::string body;
    std::string ending;  // "\r\n", "\n", "\r" or, on a last line, nothing
};

enum class LineKind { Other, Section, Key };

struct LineInfo {
    LineKind kind = LineKind::Other;
    std::string_view name;
};

// SimpleIni's rules: blanks before anything are skipped; ";" or "#" starts a comment; "[" starts
// a section whose name runs to the first "]" (a line without one is ignored); otherwise a key
// runs to the first "=" (a line without "=", or with nothing before it, is ignored).
LineInfo Classify(std::string_view body) {
    const std::string_view text = TrimStart(body);
    if (text.empty() || text.front() == ';' || text.front() == '#') return {};
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == text.npos) return {};
        return {LineKind::Section, Trim(text.substr(1, close - 1))};
    }
    const std::size_t equals = text.find('=');
    if (equals == text.npos || equals == 0) return {};
    return {LineKind::Key, TrimEnd(text.substr(0, equals))};
}

class IniText {
public:
    explicit IniText(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.find_first_of("\r\n");
            Line line{std::string(text.substr(0, end)), {}};
            if (end != text.npos) {
                const std::size_t length = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
                line.ending = std::string(text.substr(end, length));
                text.remove_prefix(end + length);
            } else {
                text = {};
            }
            lines_.push_back(std::move(line));
        }
        for (const Line& line : lines_) {
            if (!line.ending.empty()) {
                newline_ = line.ending;
                break;
            }
        }
    }

    std::string Text() const {
        std::string text;
        for (const Line& line : lines_) text += line.body + line.ending;
        return text;
    }

    void SetKey(std::string_view section, std::string_view key, std::string_view value) {
        const std::vector<Block> blocks = Blocks(section);
        for (const Block& block : blocks) {
            for (std::size_t i = block.header + 1; i < block.end; ++i) {
                const LineInfo info = Info(i);
                if (info.kind == LineKind::Key && SameIgnoringCase(info.name, key)) {
                    lines_[i].body = KeyLine(key, value);
                    return;
                }
            }
        }
        if (blocks.empty()) {
            Insert(lines_.size(), {"[" + std::string(section) + "]", KeyLine(key, value)});
            return;
        }
        std::size_t at = blocks.front().header + 1;
        for (std::size_t i = at; i < blocks.front().end; ++i) {
            if (Info(i).kind == LineKind::Key) at = i + 1;
        }
        Insert(at, {KeyLine(key, value)});
    }

    // Removes every block of the section up to its last non-blank line and returns where the
    // first one began (the end of the file when there was none).
    std::size_t RemoveSection(std::string_view section) {
        const std::vector<Block> blocks = Blocks(section);
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
            std::size_t last = block->end;
            while (last > block->header + 1 && TrimStart(lines_[last - 1].body).empty()) --last;
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(block->header),
                         lines_.begin() + static_cast<std::ptrdiff_t>(last));
        }
        return blocks.empty() ? lines_.size() : blocks.front().header;
    }

    void InsertSection(std::size_t at, std::string_view section, const ProfileKeys& keys) {
        std::vector<std::string> bodies{"[" + std::string(section) + "]"};
        for (const auto& [key, value] : keys) bodies.push_back(KeyLine(key, value));
        Insert(at, bodies);
    }

private:
    struct Block {
        std::size_t header;
        std::size_t end;  // the next section's header or the end of the file
    };

    LineInfo Info(std::size_t i) const {
        std::string_view body = lines_[i].body;
        if (i == 0 && body.starts_with(kUtf8Signature)) body.remove_prefix(kUtf8Signature.size());
        return Classify(body);
    }

    std::vector<Block> Blocks(std::string_view section) const {
        std::vector<Block> blocks;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const LineInfo info = Info(i);
            if (info.kind != LineKind::Section) continue;
            if (!blocks.empty() && blocks.back().end == lines_.size()) blocks.back().end = i;
            if (SameIgnoringCase(info.name, section)) blocks.push_back({i, lines_.size()});
        }
        return blocks;
    }

    static std::string KeyLine(std::string_view key, std::string_view value) {
        return std::string(key) + "=" + std::string(value);
    }

    void Insert(std::size_t at, const std::vector<std::string>& bodies) {
        if (at > 0 && lines_[at - 1].ending.empty()) lines_[at - 1].ending = newline_;
        std::vector<Line> inserted;
        for (const std::string& body : bodies) inserted.push_back({body, newline_});
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    }

    std::vector<Line> lines_;
    std::string newline_ = "\n";
};

// Two things SimpleIni's parser reads otherwise than the editor, which ignores both: it stops at
// a NUL byte, and a line that opens a section name without closing it derails it (a "[" alone
// takes the next line for the name, any other puts the keys below it into a section of garbage).
// Turned into an ordinary character and a comment line, both read as the editor reads them, so
// that what the editor writes is what the next read finds.
void MatchEditor(std::string& text) {
    std::replace(text.begin(), text.end(), '\0', '\x01');
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        std::string_view line(text.data() + start, end - start);
        if (start == 0 && line.starts_with(kUtf8Signature)) line.remove_prefix(kUtf8Signature.size());
        const std::string_view content = TrimStart(line);
        if (content.starts_with('[') && content.find(']') == content.npos) text[end - content.size()] = ';';
        start = end + 1;
    }
}

// ---- The writer's lock -------------------------------------------------------------------------

class WriteLock {
public:
    WriteLock() = default;
    WriteLock(WriteLock&&) = default;
    WriteLock& operator=(WriteLock&&) = default;
    ~WriteLock() {
        // Removed while still held: whoever waits on it finds the name gone and locks anew.
        if (lockFile_) ::unlink(lockPath_.c_str());
    }

    // Empty when the time ran out or the file cannot be opened; `error` tells which.
    static std::optional<WriteLock> Take(const fs::path& target, std::chrono::milliseconds timeout, int& error) {
        const Clock::time_point deadline = Clock::now() + timeout;
        WriteLock lock;
        lock.lockPath_ = target.string() + std::string(kLockSuffix);
        int lockError = 0;
        lock.lockFile_ = LockNamedFile(
            lock.lockPath_,
            [&] {
                const int fd = ::open(lock.lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
                // Another user's lock file serves as well: a flock needs no write permission.
                return fd >= 0 || errno != EACCES ? fd : ::open(lock.lockPath_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            },
            deadline, lockError);
        if (lockError == EWOULDBLOCK) {
            error = EWOULDBLOCK;
            return std::nullopt;
        }
        // Without a lock file (a directory that is not writable, a name too long) the lock on the
        // file itself is the one that binds.
        int fileError = 0;
        lock.file_ = LockNamedFile(
            target, [&] { return ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }, deadline, fileError);
        if (!lock.file_ && fileError != ENOENT) {
            error = fileError;
            return std::nullopt;
        }
        return lock;
    }

    // The locked file; empty when it does not exist.
    const Descriptor& File() const { return file_; }

private:
    std::string lockPath_;
    Descriptor lockFile_;
    Descriptor file_;
};

// ---- Temporary files ---------------------------------------------------------------------------

std::string TemporaryName(const fs::path& target) {
    static std::mt19937 random{std::random_device{}()};
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = target.string() + std::string(kTemporaryInfix);
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += letters[pick(random)];
    return name;
}

bool IsTemporaryOf(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName)) return false;
    name.remove_prefix(fileName.size());
    if (!name.starts_with(kTemporaryInfix)) return false;
    name.remove_prefix(kTemporaryInfix.size());
    return name.size() == kTemporaryLetters &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A write killed before its rename leaves its temporary file. Under the lock no other write of
// this file is under way, so every temporary file of it is such a leftover.
void RemoveLeftoverTemporaries(const fs::path& target) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string fileName = target.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsTemporaryOf(name, fileName)) continue;
        struct stat status {};
        if (::lstat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(entry->path().c_str());
    }
}

// ---- The two ways of writing -------------------------------------------------------------------

WriteResult Failure(const fs::path& file, int error) { return WriteResult::Failed(file, ErrorText(error)); }

// In place: the file keeps its inode, and with it its links, owner and permissions, but a write
// that fails half way leaves half. The room is taken first and the size limit checked, so that
// a full disk or a size limit refuses before anything has changed, and only the bytes from the
// first difference on are written.
WriteResult WriteInPlace(const fs::path& target, const Descriptor& locked, std::string_view old, std::string_view text) {
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd) return Failure(target, errno);
    // The lock already held on the file binds when the file is the locked one.
    struct stat opened {}, held {};
    const bool lockedAlready = locked && ::fstat(fd.get(), &opened) == 0 && ::fstat(locked.get(), &held) == 0 &&
                               SameFile(opened, held);
    if (!lockedAlready && !WaitForFlock(fd.get(), LOCK_EX, Clock::now() + kLockTimeout, target)) return Failure(target, errno);
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && text.size() > limit.rlim_cur) {
        return Failure(target, EFBIG);
    }
    if (text.size() > old.size() &&
        ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(text.size())) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        return Failure(target, errno);
    }
    const std::size_t same = static_cast<std::size_t>(
        std::mismatch(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(std::min(old.size(), text.size())), text.begin())
            .first -
        old.begin());
    if (!WriteAllAt(fd.get(), text.substr(same), static_cast<off_t>(same))) return Failure(target, errno);
    if (text.size() < old.size() && ::ftruncate(fd.get(), static_cast<off_t>(text.size())) != 0) {
        return Failure(target, errno);
    }
    if (::fsync(fd.get()) != 0) return Failure(target, errno);
    if (const int error = fd.Close()) return Failure(target, error);
    return {};
}

// What made a replacement impossible where a write in place may still succeed.
bool WantsWriteInPlace(int error) { return error == EACCES || error == EPERM || error == ENAMETOOLONG || error == EROFS; }

struct Replaced {
    WriteResult result;
    bool tryInPlace = false;
};

// The new text goes to a temporary file beside the old one, is flushed to the disk and then
// renamed over it: the settings file is always either the old one or the new one, never a
// truncated mix (it also holds the shape table the game cannot start without).
Replaced Replace(const fs::path& target, const struct stat* old, std::string_view text) {
    std::string temporary;
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
        temporary = TemporaryName(target);
        // Made with 0666 so that a new file gets the permissions the umask allows.
        fd = Descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!fd && errno != EEXIST) break;
    }
    if (!fd) {
        const int error = errno;
        return {Failure(target, error), old != nullptr && WantsWriteInPlace(error)};
    }
    const auto discard = [&](int error, bool inPlace) {
        fd.Close();
        ::unlink(temporary.c_str());
        return Replaced{Failure(target, error), inPlace};
    };
    if (old != nullptr) {
        // Another owner can only be kept by root; the file is then written in place instead.
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) && ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            return discard(errno, true);
        }
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0) return discard(errno, false);
    }
    if (!WriteAllAt(fd.get(), text, 0) || ::fsync(fd.get()) != 0) return discard(errno, false);
    if (const int error = fd.Close()) {
        ::unlink(temporary.c_str());
        return {Failure(target, error), false};
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        // A sticky directory lets only the file's owner replace it.
        return {Failure(target, error), old != nullptr && (error == EPERM || error == EACCES)};
    }
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir) ::fsync(dir.get());
    return {};
}

// The whole write of one file: lock, leftovers, re-read, change, write. `change` gets the text
// as it is under the lock (nothing when the file does not exist) and returns the new text, or
// nothing to leave the file as it is.
WriteResult EditText(const fs::path& file, std::chrono::milliseconds timeout,
                     const std::function<std::optional<std::string>(const std::string* current)>& change) {
    std::error_code linkError;
    const fs::path target = FollowLinks(file, linkError);
    if (linkError) return WriteResult::Failed(file, linkError.message());
    int lockError = 0;
    const std::optional<WriteLock> lock = WriteLock::Take(target, timeout, lockError);
    if (!lock) {
        if (lockError == EWOULDBLOCK) {
            const auto seconds = std::chrono::duration<double>(timeout).count();
            char text[128];
            std::snprintf(text, sizeof text, "another copy of Zendrix kept the file locked for %.1f seconds", seconds);
            return WriteResult::Failed(file, text);
        }
        return Failure(file, lockError);
    }
    RemoveLeftoverTemporaries(target);

    struct stat status {};
    const bool exists = static_cast<bool>(lock->File());
    std::string old;
    if (exists) {
        if (::fstat(lock->File().get(), &status) != 0) return Failure(file, errno);
        if (!S_ISREG(status.st_mode)) return WriteResult::Failed(file, "it is not a regular file");
        std::optional<std::string> text = ReadAll(lock->File().get());
        if (!text) return Failure(file, errno);
        old = std::move(*text);
    }
    const std::optional<std::string> changed = change(exists ? &old : nullptr);
    if (!changed || (exists && *changed == old)) return {};

    if (exists) {
        // Root may write any file, but a file nobody may write is meant to stay as it is.
        if ((status.st_mode & 0222) == 0) return Failure(file, EACCES);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Failure(file, errno);
    }
    // Other hard links would keep the old text if the file were replaced.
    const bool inPlace = exists && status.st_nlink > 1;
    if (!inPlace) {
        Replaced replaced = Replace(target, exists ? &status : nullptr, *changed);
        if (!replaced.tryInPlace) {
            replaced.result.file = file;
            return replaced.result;
        }
    }
    WriteResult result = WriteInPlace(target, lock->File(), old, *changed);
    result.file = file;
    return result;
}

std::shared_ptr<ProfileSnapshot::Parsed> Parse(std::optional<std::string> text) {
    auto parsed = std::make_shared<ProfileSnapshot::Parsed>();
    if (!text) {
        parsed->readable = false;
        return parsed;
    }
    std::string prepared = *text;
    MatchEditor(prepared);
    // Multi-key mode keeps every copy of a repeated key, so the first one is read, as the
    // editor changes the first one.
    if (parsed->ini.LoadData(prepared) < 0) parsed->ini.Reset();
    parsed->text = std::move(*text);
    return parsed;
}

bool Storable(const ProfileEdit& edit) {
    return std::all_of(edit.Changes().begin(), edit.Changes().end(), [](const ProfileEdit::Change& change) {
        return change.kind == ProfileEdit::Change::Kind::DeleteSection || IsStorable(change.section, change.keys);
    });
}

void ApplyTo(IniText& text, const ProfileEdit::Change& change) {
    switch (change.kind) {
        case ProfileEdit::Change::Kind::SetKeys:
            for (const auto& [key, value] : change.keys) text.SetKey(change.section, key, value);
            break;
        case ProfileEdit::Change::Kind::DeleteSection:
            text.RemoveSection(change.section);
            break;
        case ProfileEdit::Change::Kind::ReplaceSection:
            text.InsertSection(text.RemoveSection(change.section), change.section, change.keys);
            break;
    }
}

}  // namespace

// ---- WriteResult -------------------------------------------------------------------------------

std::string WriteResult::Message() const { return file.string() + ": " + reason; }

WriteResult WriteResult::Failed(std::filesystem::path file, std::string reason) {
    return WriteResult{false, std::move(file), std::move(reason)};
}

// ---- ProfileSnapshot ---------------------------------------------------------------------------

ProfileSnapshot::ProfileSnapshot() : parsed_(Parse(std::string())) {}

ProfileSnapshot::ProfileSnapshot(std::shared_ptr<const Parsed> parsed) : parsed_(std::move(parsed)) {}

std::string ProfileSnapshot::Read(std::string_view section, std::string_view key, std::size_t capacity) const {
    if (capacity == 0) return {};
    const char* value = parsed_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    if (value == nullptr) return {};
    std::string result(value);
    if (result.size() > capacity - 1) result.resize(capacity - 1);
    return result;
}

bool ProfileSnapshot::Readable() const { return parsed_->readable; }

// ---- ProfileEdit -------------------------------------------------------------------------------

void ProfileEdit::Set(std::string_view section, std::string_view key, std::string_view value) {
    SetKeys(section, {{std::string(key), std::string(value)}});
}

void ProfileEdit::SetKeys(std::string_view section, const ProfileKeys& keys) {
    changes_.push_back({Change::Kind::SetKeys, std::string(section), keys});
}

void ProfileEdit::DeleteSection(std::string_view section) {
    changes_.push_back({Change::Kind::DeleteSection, std::string(section), {}});
}

void ProfileEdit::ReplaceSection(std::string_view section, const ProfileKeys& keys) {
    changes_.push_back({Change::Kind::ReplaceSection, std::string(section), keys});
}

// ---- Profile -----------------------------------------------------------------------------------

Profile::Profile(std::filesystem::path file) : file_(std::move(file)) {}

ProfileSnapshot Profile::Snapshot() const {
    // Reading a large file again is cheap next to parsing it, and the file's times tell without
    // reading it at all when it has not changed; either way the parse is done once per version.
    struct stat now {};
    if (lastRead_ && lastRead_->readable && ::stat(file_.c_str(), &now) == 0 && UnchangedSince(*lastRead_, now)) {
        return ProfileSnapshot(lastRead_);
    }
    ReadStatus seen;
    std::optional<std::string> text = LoadText(file_, lockTimeout_, &seen);
    if (!text || !lastRead_ || !lastRead_->readable || lastRead_->text != *text) lastRead_ = Parse(std::move(text));
    lastRead_->statusKnown = seen.known;
    lastRead_->status = seen.status;
    lastRead_->readAt = seen.readAt;
    return ProfileSnapshot(lastRead_);
}

std::string Profile::Read(std::string_view section, std::string_view key, std::size_t capacity) const {
    return Snapshot().Read(section, key, capacity);
}

WriteResult Profile::Write(std::string_view section, std::string_view key, std::string_view value) {
    ProfileEdit edit;
    edit.Set(section, key, value);
    return Apply(edit);
}

WriteResult Profile::WriteKeys(std::string_view section, const ProfileKeys& keys) {
    ProfileEdit edit;
    edit.SetKeys(section, keys);
    return Apply(edit);
}

WriteResult Profile::DeleteSection(std::string_view section) {
    ProfileEdit edit;
    edit.DeleteSection(section);
    return Apply(edit);
}

WriteResult Profile::ReplaceSection(std::string_view section, const ProfileKeys& keys) {
    ProfileEdit edit;
    edit.ReplaceSection(section, keys);
    return Apply(edit);
}

WriteResult Profile::Apply(const ProfileEdit& edit) {
    if (!Storable(edit)) return WriteResult::Failed(file_, kNotStorable);
    return Change([&](const std::string&) { return edit; });
}

WriteResult Profile::Update(const std::function<void(const ProfileSnapshot& current, ProfileEdit& edit)>& decide) {
    return Change([&](const std::string& current) {
        ProfileEdit edit;
        decide(ProfileSnapshot(Parse(current)), edit);
        return edit;
    });
}

WriteResult Profile::Change(const std::function<ProfileEdit(const std::string& current)>& decide) {
    if (ReadOnly()) return WriteResult::Failed(file_, readOnlyReason_);
    bool storable = true;
    WriteResult result = EditText(file_, lockTimeout_, [&](const std::string* current) -> std::optional<std::string> {
        const std::string old = current != nullptr ? *current : std::string();
        const ProfileEdit edit = decide(old);
        if (!Storable(edit)) {
            storable = false;
            return std::nullopt;
        }
        IniText text(old);
        for (const ProfileEdit::Change& change : edit.Changes()) ApplyTo(text, change);
        std::string changed = text.Text();
        if (current == nullptr && changed.empty()) return std::nullopt;  // nothing to create
        return changed;
    });
    if (!storable) return WriteResult::Failed(file_, kNotStorable);
    return result;
}

void Profile::SetReadOnly(std::string reason) {
    readOnlyReason_ = reason.empty() ? std::string("the file is read only") : std::move(reason);
}

// ---- Files -------------------------------------------------------------------------------------

std::filesystem::path FollowLinks(const std::filesystem::path& file, std::error_code& error) {
    error.clear();
    fs::path path = file;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 256) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = std::error_code(errno, std::generic_category());
            return file;
        }
        target.resize(static_cast<std::size_t>(length));
        const fs::path next(target);
        path = next.is_absolute() || !path.has_parent_path() ? next : path.parent_path() / next;
    }
    error = std::error_code(ELOOP, std::generic_category());
    return file;
}

WriteResult ProvideFile(const std::filesystem::path& file, std::string_view text,
                        const std::function<bool(const std::string& existing)>& keep,
                        std::chrono::milliseconds lockTimeout) {
    return EditText(file, lockTimeout, [&](const std::string* current) -> std::optional<std::string> {
        if (current != nullptr && keep(*current)) return std::nullopt;
        return std::string(text);
    });
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void IniRequest::ReadIniValue(const Profile& profile) {
    IniValue = profile.Read(IniSection, IniKey, 128);
    IniFound = !IniValue.empty();
}

void IniRequest::ReadIniValue(const ProfileSnapshot& snapshot) {
    IniValue = snapshot.Read(IniSection, IniKey, 128);
    IniFound = !IniValue.empty();
}

void IniRequest::Clear() { *this = IniRequest{}; }

}  // namespace zendrix
