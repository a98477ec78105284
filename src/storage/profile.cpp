// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <new>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "core/guarded_file.h"
#include "core/log.h"
#include "core/text.h"
#include "storage/ini_lines.h"
#include "storage/storage_texts.h"

// Reading goes through an index of the file's key lines (IniIndex); writing through the small
// line editor below, which changes only the lines of the keys and sections being written and finds
// them in the same index, so that what the editor writes is what the next read finds.
//
// The lock. A writer holds an exclusive flock on "<file>.lock" beside the file (made if missing,
// mode 0600, and removed again before it is let go; whoever waited for it checks that the name
// still means the file it locked) and an exclusive flock on the file itself, from the re-read until
// the file is replaced. The second lock is the one that binds where no lock file can be made (a
// directory that is not writable), and it keeps readers, which take a shared flock on the file
// they read, away from a write made in place. Each wait is bounded; a writer that runs out of time
// fails, a reader reads anyway.
//
// Only a file that no other account can open is locked or waited for: whoever can open a file can
// hold its lock for as long as it likes, and would make every write wait and fail. So the lock
// file is this user's, 0600, and the settings file is locked only where it is this user's and
// closed to the others (the game makes its own copies 0600). A file shared on purpose with other
// accounts is read and replaced without a lock of its own: a write still reads it again first and
// makes sure, just before it replaces it, that it is still the file it read.

namespace zendrix {

namespace fs = std::filesystem;

struct ProfileSnapshot::Parsed {
    IniIndex index;  // with the bytes as read, to tell whether a later read found the same, and their parts
    bool readable = true;
    // The file as it was read, and when: see Profile::Snapshot.
    bool statusKnown = false;
    struct stat status {};
    struct timespec readAt {};
};

namespace {

using Clock = std::chrono::steady_clock;
// A text as read from the file, shared by the index of it and the edits made on it.
using TextRead = std::shared_ptr<const FileBytes>;

constexpr std::string_view kLockSuffix = ".lock";
// A temporary file is the file's name, this, and six letters or digits.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr auto kLockPoll = std::chrono::milliseconds(5);

std::string ErrorText(int error) { return std::generic_category().message(error); }

// Names that read back as written: nothing the parser would trim, split or take for markup.
bool IsSectionName(std::string_view name) {
    return !name.empty() && !HasDisallowedByte(name) && name.find(']') == name.npos && Trim(name) == name;
}

bool IsKeyName(std::string_view name) {
    return !name.empty() && !HasDisallowedByte(name) && name.find('=') == name.npos &&
           Trim(name) == name && name.front() != '[' && name.front() != ';' && name.front() != '#';
}

bool IsStorable(std::string_view section, const ProfileKeys& keys) {
    if (!IsSectionName(section)) return false;
    for (const auto& [key, value] : keys) {
        if (!IsKeyName(key) || HasDisallowedByte(value)) return false;
    }
    return true;
}

// ---- Descriptors, locks and whole reads and writes ---------------------------------------------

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

// Only this user can open the file, and so hold a lock on it.
bool ClosedToOthers(const struct stat& status) { return status.st_uid == ::geteuid() && (status.st_mode & 0066) == 0; }

// Why a file found where a regular one belongs cannot serve.
std::string NotRegularReason(mode_t mode) {
    return std::string(S_ISDIR(mode) ? text::kIsDirectory : text::kNotRegularFile);
}

std::string TooLargeReason(off_t size) {
    // TRANSLATORS: %1 the file's size in bytes, %2 the most a settings file may hold.
    return text::Format(text::TrN("it is %1 byte, more than the %2 a settings file may hold",
                                  "it is %1 bytes, more than the %2 a settings file may hold", static_cast<long>(size)),
                        {std::to_string(size), std::to_string(kSettingsFileLimit)});
}

std::string SettingsTooLarge(std::uintmax_t size) { return TooLargeReason(static_cast<off_t>(size)); }

bool TooLarge(const struct stat& status) { return static_cast<std::uintmax_t>(status.st_size) > kSettingsFileLimit; }

// What stopped a lock: an error number, or a file that is no regular file (then its type).
struct LockFailure {
    int error = 0;
    mode_t notRegular = 0;
};

// Opens the file with `open` (which must not block, and sets `failure` when it fails) and locks
// it exclusively, until the file locked is still the one its name means: a lock holder may have
// replaced or removed it meanwhile. A named pipe, a device or a directory is refused before it is
// locked; a file that other accounts can open is opened but not locked. Sets `failure` and returns
// nothing on failure.
template <typename Open>
Descriptor LockNamedFile(const fs::path& path, Open open, Clock::time_point deadline, LockFailure& failure) {
    int& error = failure.error;
    while (true) {
        Descriptor fd = open(failure);
        if (!fd) return {};
        struct stat opened {};
        if (::fstat(fd.get(), &opened) != 0) {
            error = errno;
            return {};
        }
        if (!S_ISREG(opened.st_mode)) {
            error = EINVAL;
            failure.notRegular = opened.st_mode;
            return {};
        }
        if (!ClosedToOthers(opened)) return fd;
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

// The pieces one after another from `at` on, as few calls as the system allows.
bool WriteAllAt(int fd, std::vector<std::string_view> pieces, off_t at) {
    std::size_t first = 0;
    while (true) {
        while (first < pieces.size() && pieces[first].empty()) ++first;
        if (first == pieces.size()) return true;
        std::vector<iovec> vectors;
        for (std::size_t i = first; i < pieces.size() && vectors.size() < IOV_MAX; ++i) {
            if (!pieces[i].empty()) vectors.push_back({const_cast<char*>(pieces[i].data()), pieces[i].size()});
        }
        const ssize_t written = ::pwritev(fd, vectors.data(), static_cast<int>(vectors.size()), at);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        at += written;
        for (auto left = static_cast<std::size_t>(written); left > 0; ++first) {
            const std::size_t taken = std::min(left, pieces[first].size());
            pieces[first].remove_prefix(taken);
            left -= taken;
            if (!pieces[first].empty()) break;
        }
    }
}

// What a read saw of the file besides its bytes.
struct ReadStatus {
    bool known = false;
    struct stat status {};
    struct timespec readAt {};
};

using ParsedRead = std::shared_ptr<ProfileSnapshot::Parsed>;

// The whole of an open file; nothing when a read fails.
TextRead ReadText(int fd) {
    std::optional<FileBytes> text = ReadAll(fd);
    return text ? std::make_shared<const FileBytes>(std::move(*text)) : nullptr;
}

// The open file's text: that of `cached` where the file holds just its bytes, compared a piece
// at a time and never read into a second copy; else read anew, once `cached`, which no longer
// tells what the file holds, is let go of.
TextRead ReadText(int fd, const struct stat& status, ParsedRead& cached) {
    if (cached && cached->readable && static_cast<std::size_t>(status.st_size) == cached->index.Text().size() &&
        FileHolds(fd, cached->index.Text())) {
        return cached->index.SharedText();
    }
    cached.reset();
    return ReadText(fd);
}

// The file's text for a reader: missing reads as empty, unreadable (or not a regular file) as
// nothing. A shared lock keeps it from reading half of a write made in place.
TextRead LoadText(const fs::path& file, std::chrono::milliseconds timeout, ReadStatus& seen, ParsedRead& cached) {
    // Not blocking on open: a named pipe in the file's place must not hang the game.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        if (errno == ENOENT || errno == ENOTDIR) return std::make_shared<const FileBytes>();
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || TooLarge(status)) return nullptr;
    // A writer that takes longer than the wait still leaves a whole file unless it writes in
    // place, so the read goes ahead.
    if (ClosedToOthers(status)) WaitForFlock(fd.get(), LOCK_SH, Clock::now() + timeout, file);
    ::clock_gettime(CLOCK_REALTIME, &seen.readAt);
    TextRead text = ReadText(fd.get(), status, cached);
    seen.known = text && ::fstat(fd.get(), &seen.status) == 0;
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

// The file's text has not changed for longer than any rewrite of it takes: what it lacks then, it
// lost for good (a section another copy of the game removed, a hand edit), not for a moment.
bool StoodStill(const struct stat& status, const struct timespec& at) {
    return at.tv_sec - status.st_mtim.tv_sec > kTimestampMargin;
}

bool StoodStill(int fd) {
    struct stat status {};
    struct timespec now {};
    return ::fstat(fd, &status) == 0 && ::clock_gettime(CLOCK_REALTIME, &now) == 0 && StoodStill(status, now);
}

// ---- The line editor -------------------------------------------------------------------------

// A change finds the lines it touches in the index of the text, made once per write, and makes
// the new text as runs of the old one and lines of its own: what it leaves alone is neither
// scanned again nor copied, but written from the old text as it was read.

std::string KeyLine(std::string_view key, std::string_view value) {
    return std::string(key).append("=").append(value);
}

std::string SectionLine(std::string_view section) { return "[" + std::string(section) + "]"; }

// The new text: the old one's runs copied or dropped in order, and lines of its own between.
class EditedText {
public:
    explicit EditedText(TextRead old) : old_(std::move(old)) {}

    void CopyTo(std::size_t end) {
        if (end > copied_) Take(false, copied_, end - copied_);
        copied_ = end;
    }
    void DropTo(std::size_t end) { copied_ = end; }

    void Add(std::string_view bytes) {
        if (bytes.empty()) return;
        added_.append(bytes);
        Take(true, added_.size() - bytes.size(), bytes.size());
    }
    // A line of its own with `newline`; a last line without a line break gets one first.
    void AddLine(std::string_view body, std::string_view newline) {
        if (size_ > 0 && !IsLineBreak(last_)) Add(newline);
        Add(body);
        Add(newline);
    }
    void ReplaceBody(const TextLine& line, std::string_view body) {
        CopyTo(line.start);
        Add(body);
        DropTo(line.end);
    }
    void Finish() { CopyTo(Old().size()); }

    std::vector<std::string_view> Pieces() const {
        std::vector<std::string_view> pieces;
        pieces.reserve(pieces_.size());
        for (const Piece& piece : pieces_) pieces.push_back(View(piece));
        return pieces;
    }
    std::size_t Size() const { return size_; }
    std::string_view Last() const { return pieces_.empty() ? std::string_view() : View(pieces_.back()); }
    // Whether this is `text` byte for byte: a run of `text` in its own place needs no comparing.
    bool SameAs(const TextRead& text) const {
        const std::string_view bytes = text ? text->View() : std::string_view();
        if (size_ != bytes.size()) return false;
        std::size_t at = 0;
        for (const Piece& piece : pieces_) {
            const bool inPlace = !piece.added && text == old_ && piece.from == at;
            if (!inPlace && bytes.substr(at, piece.size) != View(piece)) return false;
            at += piece.size;
        }
        return true;
    }
    std::string Joined() const {
        std::string text;
        text.reserve(size_);
        for (const Piece& piece : pieces_) text.append(View(piece));
        return text;
    }

private:
    struct Piece {
        bool added;  // of the bytes added, else of the old text
        std::size_t from;
        std::size_t size;
    };

    static bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
    std::string_view Old() const { return old_ ? old_->View() : std::string_view(); }
    std::string_view View(const Piece& piece) const {
        return (piece.added ? std::string_view(added_) : Old()).substr(piece.from, piece.size);
    }
    void Take(bool added, std::size_t from, std::size_t size) {
        if (!pieces_.empty() && pieces_.back().added == added && pieces_.back().from + pieces_.back().size == from) {
            pieces_.back().size += size;
        } else {
            pieces_.push_back({added, from, size});
        }
        size_ += size;
        last_ = View(pieces_.back()).back();
    }

    TextRead old_;
    std::string added_;
    std::vector<Piece> pieces_;
    std::size_t copied_ = 0;
    std::size_t size_ = 0;
    char last_ = '\0';  // the new text's last byte, once it has one
};

// Each key's line changes where the section has it (its first line of that name, in whichever
// block); the others follow the last key of the section's first block, or come at the end of the
// file in a new block.
EditedText WithKeys(const IniIndex& index, std::string_view section, const ProfileKeys& keys, std::string_view newline) {
    // Of a key named twice, the last value counts, in the first one's place.
    ProfileKeys wanted;
    for (const auto& key : keys) {
        const auto same = [&](const auto& other) { return SameIgnoringCase(other.first, key.first); };
        if (const auto earlier = std::find_if(wanted.begin(), wanted.end(), same); earlier != wanted.end()) {
            *earlier = key;
        } else {
            wanted.push_back(key);
        }
    }
    std::vector<std::optional<TextLine>> found(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) found[i] = index.FindLine(section, wanted[i].first);
    const std::vector<IniIndex::Block> blocks = index.Blocks(section);
    const std::optional<std::size_t> insertAt =
        blocks.empty() ? std::nullopt : std::optional<std::size_t>(blocks.front().keysEnd);

    struct Splice {
        std::size_t at;
        std::size_t key;  // the key whose line is there, or the insertion when it is wanted.size()
    };
    std::vector<Splice> splices;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (found[i]) splices.push_back({found[i]->start, i});
    }
    const bool anyNew = splices.size() < wanted.size();
    if (anyNew) splices.push_back({insertAt.value_or(index.Text().size()), wanted.size()});
    std::stable_sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.at < b.at; });

    EditedText out(index.SharedText());
    for (const Splice& splice : splices) {
        if (splice.key < wanted.size()) {
            out.ReplaceBody(*found[splice.key], KeyLine(wanted[splice.key].first, wanted[splice.key].second));
            continue;
        }
        out.CopyTo(splice.at);
        if (!insertAt) out.AddLine(SectionLine(section), newline);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (!found[i]) out.AddLine(KeyLine(wanted[i].first, wanted[i].second), newline);
        }
    }
    out.Finish();
    return out;
}

// Every block of the section goes, up to its last line that is not blank; with `keys`, the section
// comes anew with just those keys where its first block was, or at the end of the file.
EditedText WithSectionReplaced(const IniIndex& index, std::string_view section, const ProfileKeys* keys,
                               std::string_view newline) {
    EditedText out(index.SharedText());
    bool inserted = false;
    const auto insert = [&] {
        out.AddLine(SectionLine(section), newline);
        for (const auto& [key, value] : *keys) out.AddLine(KeyLine(key, value), newline);
        inserted = true;
    };
    for (const IniIndex::Block& block : index.Blocks(section)) {
        out.CopyTo(block.start);
        if (keys != nullptr && !inserted) insert();
        out.DropTo(block.end);
    }
    if (keys != nullptr && !inserted) {
        out.CopyTo(index.Text().size());
        insert();
    }
    out.Finish();
    return out;
}

EditedText Applied(const IniIndex& index, const ProfileEdit::Change& change, std::string_view newline) {
    switch (change.kind) {
        case ProfileEdit::Change::Kind::SetKeys:
            return WithKeys(index, change.section, change.keys, newline);
        case ProfileEdit::Change::Kind::DeleteSection:
            return WithSectionReplaced(index, change.section, nullptr, newline);
        case ProfileEdit::Change::Kind::ReplaceSection:
            return WithSectionReplaced(index, change.section, &change.keys, newline);
    }
    EditedText unchanged(index.SharedText());
    unchanged.Finish();
    return unchanged;
}

// The changes in order, each on the text the one before left, which is indexed anew: a write of
// the game makes one change, on the index of the text read.
EditedText AppliedInTurn(const IniIndex& read, const std::vector<ProfileEdit::Change>& changes) {
    const std::string_view newline = LineBreakOf(read.Text());
    EditedText changed = Applied(read, changes.front(), newline);
    for (auto change = changes.begin() + 1; change != changes.end(); ++change) {
        changed = Applied(IniIndex(std::make_shared<const FileBytes>(changed.Joined())), *change, newline);
    }
    return changed;
}

// The parts of the file a change leaves, from those it had.
void ApplyToParts(FileParts& parts, const ProfileEdit::Change& change) {
    switch (change.kind) {
        case ProfileEdit::Change::Kind::SetKeys:
            if (!change.keys.empty()) parts.Add(change.section);
            break;
        case ProfileEdit::Change::Kind::DeleteSection:
            parts.Remove(change.section);
            break;
        case ProfileEdit::Change::Kind::ReplaceSection:
            parts.Add(change.section);
            break;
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

    // Empty when the time ran out or a file cannot be used; `reason` then says why in words, or
    // is empty when the time ran out.
    static std::optional<WriteLock> Take(const fs::path& target, std::chrono::milliseconds timeout, std::string& reason) {
        const Clock::time_point deadline = Clock::now() + timeout;
        WriteLock lock;
        lock.lockPath_ = target.string() + std::string(kLockSuffix);
        LockFailure lockFailure;
        const auto open = [&](LockFailure& failure) { return OpenLockFile(lock.lockPath_, failure, lock.foundLockFile_); };
        lock.lockFile_ = LockNamedFile(lock.lockPath_, open, deadline, lockFailure);
        if (lockFailure.error == EWOULDBLOCK) return std::nullopt;
        if (lockFailure.notRegular != 0) {
            reason = text::Format(text::kLockFileCannotServe, {lock.lockPath_, NotRegularReason(lockFailure.notRegular)});
            return std::nullopt;
        }
        // Without a lock file (a directory that is not writable, a name too long) the lock on the
        // file itself is the one that binds.
        LockFailure fileFailure;
        lock.file_ = LockNamedFile(
            target,
            [&](LockFailure& failure) {
                Descriptor fd(::open(target.c_str(), O_RDONLY | kOpenFlags));
                if (!fd) failure.error = errno;
                return fd;
            },
            deadline, fileFailure);
        if (lock.file_ || fileFailure.error == ENOENT) return lock;
        if (fileFailure.error != EWOULDBLOCK) {
            reason = fileFailure.notRegular != 0 ? NotRegularReason(fileFailure.notRegular) : ErrorText(fileFailure.error);
        }
        return std::nullopt;
    }

    // The locked file; empty when it does not exist.
    const Descriptor& File() const { return file_; }

    // This write made the lock file, none was there: every write before it that made a temporary
    // file (with a lock file, as each does where it can make files) ended and removed its lock
    // file, and with it its temporary file; a killed one would have left both.
    bool MadeTheLockFile() const { return lockFile_ && !foundLockFile_; }

private:
    // No open may block: a named pipe in either place would wait for a writer for ever.
    static constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

    // This user's lock file, which no other account can open: made 0600 (and made so again where
    // the directory's default permissions opened it further). One of this user's that others can
    // open (older versions made them so) gives way to a new one, since whoever holds it may never
    // let go; another account's, on a file shared on purpose, is not this user's to wait for.
    // Sets `failure` when there is none to lock, and `foundOne` when one was there.
    static Descriptor OpenLockFile(const std::string& path, LockFailure& failure, bool& foundOne) {
        for (int attempt = 0; attempt < kLockFileAttempts; ++attempt) {
            if (Descriptor made(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0600)); made) {
                struct stat status {};
                if (::fstat(made.get(), &status) == 0 && (status.st_mode & 0077) != 0) ::fchmod(made.get(), 0600);
                return made;
            }
            const int notMade = errno;
            if (notMade == EEXIST) foundOne = true;
            Descriptor found(::open(path.c_str(), O_RDWR | kOpenFlags));
            if (!found && errno == ENOENT && notMade == EEXIST) continue;  // let go of meanwhile
            struct stat status {};
            if (!found) {
                failure.error = errno;
                // Whatever is there that is no regular file cannot serve, whoever made it.
                if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
                    failure.notRegular = status.st_mode;
                }
                return {};
            }
            if (::fstat(found.get(), &status) != 0 || !S_ISREG(status.st_mode) || ClosedToOthers(status)) return found;
            if (status.st_uid != ::geteuid()) {
                failure.error = EACCES;
                return {};
            }
            struct stat named {};
            if (::lstat(path.c_str(), &named) == 0 && !SameFile(named, status)) continue;  // replaced meanwhile
            if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
                failure.error = errno;
                return {};
            }
        }
        failure.error = EBUSY;  // not EWOULDBLOCK, which tells that the time ran out
        return {};
    }

    static constexpr int kLockFileAttempts = 10;

    std::string lockPath_;
    Descriptor lockFile_;
    bool foundLockFile_ = false;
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
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd) return Failure(target, errno);
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        return WriteResult::Failed(target, NotRegularReason(opened.st_mode));
    }
    // The lock already taken on the file binds when the file is the one locked (or, open to
    // others, not locked at all).
    struct stat held {};
    const bool lockedAlready = locked && ::fstat(locked.get(), &held) == 0 && SameFile(opened, held);
    if (!lockedAlready && ClosedToOthers(opened) && !WaitForFlock(fd.get(), LOCK_EX, Clock::now() + kLockTimeout, target)) {
        return Failure(target, errno);
    }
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
    if (!WriteAllAt(fd.get(), {text.substr(same)}, static_cast<off_t>(same))) return Failure(target, errno);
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
    bool changedMeanwhile = false;  // another program wrote the file since it was read: nothing was replaced
};

// The new text goes to a temporary file beside the old one, is flushed to the disk and then
// renamed over it: the settings file is always either the old one or the new one, never a
// truncated mix (it also holds the shape table the game cannot start without).
//
// `unchanged` is asked last, just before the rename: a program that rewrites the file in place
// without the lock may have been writing while it was read, so that the text read was cut short.
Replaced Replace(const fs::path& target, const struct stat* old, const EditedText& text,
                 const std::function<bool()>& unchanged) {
    std::string temporary;
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
        temporary = TemporaryName(target);
        // A new settings file is the user's alone, and so may be locked (see the lock above); a
        // replacement gets the old file's permissions below.
        fd = Descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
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
    if (!WriteAllAt(fd.get(), text.Pieces(), 0) || ::fsync(fd.get()) != 0) return discard(errno, false);
    if (const int error = fd.Close()) {
        ::unlink(temporary.c_str());
        return {Failure(target, error), false};
    }
    if (!unchanged()) {
        ::unlink(temporary.c_str());
        return {{}, false, true};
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

// Whether the open file still has the size and times it had when it was read, and its name still
// means it (another account's write, which takes no lock here, may have replaced it).
bool StillAsRead(int fd, const struct stat& read, const fs::path& target) {
    struct stat now {}, named {};
    if (::fstat(fd, &now) != 0 || ::stat(target.c_str(), &named) != 0 || !SameFile(now, named)) return false;
    return now.st_size == read.st_size && now.st_mtim.tv_sec == read.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == read.st_mtim.tv_nsec && now.st_ctim.tv_sec == read.st_ctim.tv_sec &&
           now.st_ctim.tv_nsec == read.st_ctim.tv_nsec;
}

// The whole write of one file: lock, leftovers, re-read, change, write. `read` reads the text
// under the lock; `change` gets it (nothing when the file does not exist) and returns the new
// text, or nothing to leave the file as it is.
//
// The leftovers of killed writes are looked for at the first write of a run (`swept` false), and
// then only where a lock file was there before the write's own: looking costs a read of the whole
// directory.
//
// `whole` tells whether the text has every part the game knows the file to have. Another program
// that rewrites the file in place (truncates it, then writes it again) may show it for a moment
// empty or cut short; the write then waits, within its time, for the file to get its parts back
// or to stand still, and fails rather than write back a file without its parts.
WriteResult EditText(const fs::path& file, std::chrono::milliseconds timeout, bool& swept,
                     const std::function<TextRead(int fd, const struct stat& status)>& read,
                     const std::function<bool(const TextRead& text)>& whole,
                     const std::function<std::optional<EditedText>(const TextRead& current)>& change) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::error_code linkError;
    const fs::path target = FollowLinks(file, linkError);
    if (linkError) return WriteResult::Failed(file, linkError.message());
    std::string lockReason;
    const std::optional<WriteLock> lock = WriteLock::Take(target, timeout, lockReason);
    if (!lock) {
        if (!lockReason.empty()) return WriteResult::Failed(file, lockReason);
        const auto seconds = std::chrono::duration<double>(timeout).count();
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f", seconds);
        return WriteResult::Failed(file, text::Format(text::kKeptLocked, {shown}));
    }
    if (!swept || !lock->MadeTheLockFile()) RemoveLeftoverTemporaries(target);
    swept = true;

    const bool exists = static_cast<bool>(lock->File());
    while (true) {
        struct stat status {};
        TextRead old;
        if (exists) {
            const int fd = lock->File().get();
            if (::fstat(fd, &status) != 0) return Failure(file, errno);
            if (TooLarge(status)) return WriteResult::Failed(file, TooLargeReason(status.st_size));
            while (true) {
                old = read(fd, status);
                if (!old) return Failure(file, errno);
                if (whole(old) || StoodStill(fd)) break;
                if (Clock::now() >= deadline) return WriteResult::Failed(file, std::string(text::kLostParts));
                old.reset();
                std::this_thread::sleep_for(kLockPoll);
                if (::fstat(fd, &status) != 0) return Failure(file, errno);
            }
        }
        const std::optional<EditedText> changed = change(old);
        if (!changed || (exists && changed->SameAs(old))) return {};

        if (exists) {
            // Root may write any file, but a file nobody may write is meant to stay as it is.
            if ((status.st_mode & 0222) == 0) return Failure(file, EACCES);
            if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Failure(file, errno);
        }
        // Other hard links would keep the old text if the file were replaced.
        const bool inPlace = exists && status.st_nlink > 1;
        if (!inPlace) {
            const auto unchanged = [&] { return !exists || StillAsRead(lock->File().get(), status, target); };
            Replaced replaced = Replace(target, exists ? &status : nullptr, *changed, unchanged);
            if (replaced.changedMeanwhile) {
                if (Clock::now() >= deadline) return WriteResult::Failed(file, std::string(text::kLostParts));
                continue;  // read it again as it is now
            }
            if (!replaced.tryInPlace) {
                replaced.result.file = file;
                return replaced.result;
            }
        }
        WriteResult result =
            WriteInPlace(target, lock->File(), exists ? old->View() : std::string_view(), changed->Joined());
        result.file = file;
        return result;
    }
}

ParsedRead Parse(TextRead text) {
    auto parsed = std::make_shared<ProfileSnapshot::Parsed>();
    if (!text) {
        parsed->readable = false;
        return parsed;
    }
    parsed->index = IniIndex(std::move(text));
    return parsed;
}

bool Storable(const ProfileEdit& edit) {
    return std::all_of(edit.Changes().begin(), edit.Changes().end(), [](const ProfileEdit::Change& change) {
        return change.kind == ProfileEdit::Change::Kind::DeleteSection || IsStorable(change.section, change.keys);
    });
}

}  // namespace

// ---- WriteResult -------------------------------------------------------------------------------

std::string WriteResult::Message() const { return text::Format(text::kFileFailure, {file.string(), reason}); }

WriteResult WriteResult::Failed(std::filesystem::path file, std::string reason) {
    return WriteResult{false, std::move(file), std::move(reason)};
}

// ---- ProfileSnapshot ---------------------------------------------------------------------------

ProfileSnapshot::ProfileSnapshot() : parsed_(Parse(std::make_shared<const FileBytes>())) {}

ProfileSnapshot::ProfileSnapshot(std::shared_ptr<const Parsed> parsed) : parsed_(std::move(parsed)) {}

std::string ProfileSnapshot::Read(std::string_view section, std::string_view key, std::size_t capacity) const {
    if (capacity == 0) return {};
    const std::optional<std::string_view> value = parsed_->index.Find(section, key);
    if (!value) return {};
    return std::string(value->substr(0, capacity - 1));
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
    if (lastRead_ && ::stat(file_.c_str(), &now) == 0 && UnchangedSince(*lastRead_, now)) return ProfileSnapshot(lastRead_);
    ReadStatus seen;
    ParsedRead read;
    try {
        // The last read, let go of unless the file still holds its bytes.
        ParsedRead cached = std::move(lastRead_);
        TextRead text = LoadText(file_, lockTimeout_, seen, cached);
        read = cached && text == cached->index.SharedText() ? cached : Parse(std::move(text));
    } catch (const std::bad_alloc&) {
        // Below the size limit only a machine nearly out of memory gets here: the file then reads
        // as unreadable, and the start-up says why.
        return ProfileSnapshot(Parse(nullptr));
    }
    read->statusKnown = seen.known;
    read->status = seen.status;
    read->readAt = seen.readAt;
    // A read that finds the file without parts it had, empty or cut short while another program
    // rewrites it, is what the file held for a moment, not what it holds: it is handed on but not
    // kept, so that the next write still waits for those parts, unless the file stands still so.
    const bool lostParts = known_ && !read->index.Parts().Has(*known_);
    if (read->readable && (!lostParts || (seen.known && StoodStill(seen.status, seen.readAt)))) {
        lastRead_ = read;
        known_ = std::make_shared<const FileParts>(read->index.Parts());
    }
    return ProfileSnapshot(read);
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
    if (!Storable(edit)) return WriteResult::Failed(file_, std::string(text::kNotStorable));
    return Change([&](const ProfileSnapshot&) { return edit; });
}

WriteResult Profile::Update(const std::function<void(const ProfileSnapshot& current, ProfileEdit& edit)>& decide) {
    return Change([&](const ProfileSnapshot& current) {
        ProfileEdit edit;
        decide(current, edit);
        return edit;
    });
}

WriteResult Profile::Change(const std::function<ProfileEdit(const ProfileSnapshot& current)>& decide) {
    if (ReadOnly()) return WriteResult::Failed(file_, readOnlyReason_);
    bool storable = true;
    // The one index of the text read under the lock: its parts tell whether the text is whole,
    // the changes are decided on it and find their lines in it.
    // The last read's index serves where the file still holds its bytes; a write leaves it out of
    // date either way.
    ParsedRead cached = std::move(lastRead_);
    ParsedRead read;
    std::optional<FileParts> partsWritten;
    const auto readText = [&](int fd, const struct stat& status) { return ReadText(fd, status, cached); };
    const auto whole = [&](const TextRead& text) {
        read = cached && text == cached->index.SharedText() ? cached : Parse(text);
        return !known_ || read->index.Parts().Has(*known_);
    };
    const auto change = [&](const TextRead& current) -> std::optional<EditedText> {
        partsWritten.reset();
        if (!current) read = Parse(std::make_shared<const FileBytes>());
        const ProfileEdit edit = decide(ProfileSnapshot(read));
        if (!Storable(edit)) {
            storable = false;
            return std::nullopt;
        }
        if (edit.Changes().empty()) return std::nullopt;
        EditedText changed = AppliedInTurn(read->index, edit.Changes());
        if (!current && changed.Size() == 0) return std::nullopt;  // nothing to create
        partsWritten = current ? read->index.Parts() : FileParts();
        for (const ProfileEdit::Change& done : edit.Changes()) ApplyToParts(*partsWritten, done);
        partsWritten->EndAs(changed.Last());
        return changed;
    };
    try {
        WriteResult result = EditText(file_, lockTimeout_, swept_, readText, whole, change);
        if (!storable) return WriteResult::Failed(file_, std::string(text::kNotStorable));
        // What this write left is what the file now has; the parts it removed it meant to.
        if (result && partsWritten) known_ = std::make_shared<const FileParts>(std::move(*partsWritten));
        return result;
    } catch (const std::bad_alloc&) {
        return WriteResult::Failed(file_, std::string(text::kNoMemoryToChange));
    }
}

void Profile::SetReadOnly(std::string reason) {
    readOnlyReason_ = reason.empty() ? std::string(text::kReadOnly) : std::move(reason);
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

namespace {

// A guarded open's refusal in the words of the settings file's messages.
std::string RefusalText(const FileRefusal& refusal, const std::function<std::string(std::uintmax_t size)>& tooLarge) {
    switch (refusal.kind) {
    case FileRefusal::Kind::None: break;
    case FileRefusal::Kind::Unavailable: return ErrorText(refusal.error);
    case FileRefusal::Kind::NotRegular: return NotRegularReason(static_cast<mode_t>(refusal.mode));
    case FileRefusal::Kind::TooLarge: return tooLarge(refusal.size);
    }
    return {};
}

}  // namespace

std::string SettingsFileProblem(const std::filesystem::path& file) {
    FileRefusal refusal;
    OpenGuarded(file, kSettingsFileLimit, refusal);
    return RefusalText(refusal, SettingsTooLarge);
}

std::optional<std::string> ReadGuardedFile(const std::filesystem::path& file, std::uintmax_t limit,
                                           const std::function<std::string(std::uintmax_t size)>& tooLarge,
                                           std::string& problem) {
    FileRefusal refusal;
    std::optional<std::string> text = ReadGuarded(file, limit, refusal);
    problem = RefusalText(refusal, tooLarge);
    return text;
}

std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file, std::string& problem) {
    return ReadGuardedFile(file, kSettingsFileLimit, SettingsTooLarge, problem);
}

WriteResult ProvideFile(const std::filesystem::path& file, std::string_view text,
                        const std::function<bool(const std::string& existing)>& keep,
                        std::chrono::milliseconds lockTimeout) {
    bool swept = false;
    const auto read = [](int fd, const struct stat&) { return ReadText(fd); };
    const auto change = [&](const TextRead& current) -> std::optional<EditedText> {
        if (current && keep(std::string(current->View()))) return std::nullopt;
        EditedText whole(current);
        whole.Add(text);
        return whole;
    };
    return EditText(file, lockTimeout, swept, read, [](const TextRead&) { return true; }, change);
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
