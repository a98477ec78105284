// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The INI settings file: the two profile operations and the section delete.
// Section and key names match without regard to letter case; lines the game does not
// touch stay exactly as they were.
//
// Two copies of the game may share the file. Every change is a read-edit-write under an exclusive
// lock: the file is read again under the lock and only the lines of the keys and sections named
// are changed, so one instance never undoes what another wrote. A write replaces the file
// atomically (temporary file, flush, rename) wherever the directory allows it; see Profile::Update.
// Only files no other account can open are locked (the lock file, and the settings file where it
// is the user's alone, as the copies the game makes are): no other account can make a write wait.
// A write never leaves the file without a section it did not mean to remove: a read that finds
// parts of the file gone (empty, or fewer sections, while another program rewrites it) is not
// taken for what the file holds, and a write waits for them to come back.

#include <chrono>
#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace zendrix {

// Keys with their values, in the order they are to be written.
using ProfileKeys = std::vector<std::pair<std::string, std::string>>;

// The largest settings file the game reads or writes: thousands of times any real one, and small
// enough that reading it (the text and an index of its keys) never runs short of memory.
inline constexpr std::uintmax_t kSettingsFileLimit = std::uintmax_t{64} << 20;

// How long a write waits for another instance to finish with the file before it gives up.
inline constexpr std::chrono::milliseconds kLockTimeout{2000};

// The outcome of a write: tests as a bool; a failure names the file and why, in words a player
// can be shown ("No space left on device", "another copy of Zendrix kept the file locked").
struct WriteResult {
    bool ok = true;
    std::filesystem::path file;
    std::string reason;  // empty when ok

    operator bool() const { return ok; }
    std::string Message() const;  // "<file>: <reason>"

    static WriteResult Failed(std::filesystem::path file, std::string reason);
};

// One read and one parse of the file: every key a load or the start-up needs comes from the same
// version of the file, however often the file changes meanwhile.
class ProfileSnapshot {
public:
    ProfileSnapshot();  // an empty file

    // The stored value cut to capacity - 1 characters; empty when the file, the section or the
    // key is missing or the value is empty.
    std::string Read(std::string_view section, std::string_view key, std::size_t capacity) const;

    // False when the file is there but could not be read (it then reads as empty).
    bool Readable() const;

    struct Parsed;

private:
    friend class Profile;
    explicit ProfileSnapshot(std::shared_ptr<const Parsed> parsed);
    std::shared_ptr<const Parsed> parsed_;
};

// The changes of one write, applied in order to the text read under the lock.
class ProfileEdit {
public:
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void SetKeys(std::string_view section, const ProfileKeys& keys);
    void DeleteSection(std::string_view section);
    // The section holds exactly these keys afterwards, in this order, where it was before.
    void ReplaceSection(std::string_view section, const ProfileKeys& keys);

    struct Change {
        enum class Kind { SetKeys, DeleteSection, ReplaceSection } kind;
        std::string section;
        ProfileKeys keys;
    };
    const std::vector<Change>& Changes() const { return changes_; }

private:
    std::vector<Change> changes_;
};

class FileParts;

class Profile {
public:
    explicit Profile(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    // One read of the file, parsed once.
    ProfileSnapshot Snapshot() const;

    // A value as Snapshot().Read gives it. The parse of the last read is kept and used again
    // while the file is unchanged (its bytes, or where they tell for sure its times), so a run of
    // reads costs one parse, not one each.
    std::string Read(std::string_view section, std::string_view key, std::size_t capacity) const;

    // Creates the file, the section and the key as needed. On failure the file is left as it was.
    WriteResult Write(std::string_view section, std::string_view key, std::string_view value);

    // Several keys of one section written as Write does, in one replacement of the file.
    WriteResult WriteKeys(std::string_view section, const ProfileKeys& keys);

    // Removes the whole section with all its keys.
    WriteResult DeleteSection(std::string_view section);

    // The section holds exactly these keys afterwards, in this order: the delete and the
    // writes happen in one replacement of the file, so a failure leaves the old section whole.
    WriteResult ReplaceSection(std::string_view section, const ProfileKeys& keys);

    // The general write: under the lock, `decide` sees the file as it is now and names the
    // changes. A symbolic link stays and its target is replaced; the file keeps its owner, group
    // and permissions. Where the file cannot be replaced (its directory is not writable, it has
    // other hard links, its owner could not be kept) it is rewritten in place, the one write that
    // is not atomic. A file without any write permission bit is read-only, for root as well.
    WriteResult Update(const std::function<void(const ProfileSnapshot& current, ProfileEdit& edit)>& decide);

    // Every write fails with this reason: the file is read but must never be written.
    void SetReadOnly(std::string reason);
    bool ReadOnly() const { return !readOnlyReason_.empty(); }
    const std::string& ReadOnlyReason() const { return readOnlyReason_; }

    void SetLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

private:
    WriteResult Apply(const ProfileEdit& edit);
    // `current` is the file as read under the lock, empty when there is none.
    WriteResult Change(const std::function<ProfileEdit(const ProfileSnapshot& current)>& decide);

    std::filesystem::path file_;
    std::string readOnlyReason_;
    std::chrono::milliseconds lockTimeout_ = kLockTimeout;
    bool swept_ = false;  // a write removed the temporary files that killed writes left
    mutable std::shared_ptr<ProfileSnapshot::Parsed> lastRead_;
    // The parts the file is known to have: those of the last read that had all parts known before
    // (or that met the file standing still), or those a write of this instance left.
    mutable std::shared_ptr<const FileParts> known_;
};

// The file a path names once symbolic links in its last part are followed; a dangling link gives
// the file it would create. Fails with ELOOP on a loop of links.
std::filesystem::path FollowLinks(const std::filesystem::path& file, std::error_code& error);

// Why `file` cannot be read as a settings file, in words a player can be shown: "No such file or
// directory", "Permission denied", "it is a directory, not a regular file", "it is not a regular
// file", "Too many levels of symbolic links", or that it is larger than kSettingsFileLimit, with
// its size. Empty when it can be read. Nothing it opens can block.
std::string SettingsFileProblem(const std::filesystem::path& file);

// The whole of `file`, read with the settings file's guards: no open that can block, a regular file
// only, at most `limit` bytes and never more, however the file grows meanwhile. Nothing when it
// cannot be read, with why in `problem`: in SettingsFileProblem's words, a file over the limit in
// `tooLarge`'s words for its size.
std::optional<std::string> ReadGuardedFile(const std::filesystem::path& file, std::uintmax_t limit,
                                           const std::function<std::string(std::uintmax_t size)>& tooLarge,
                                           std::string& problem);

// The whole settings file `file` by the same guards, at most kSettingsFileLimit bytes; nothing when
// it cannot be read, with why in `problem`.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file, std::string& problem);

// Writes `text` as the whole file, under the file's lock and atomically as Profile writes do,
// unless the file is there and `keep` accepts its text.
WriteResult ProvideFile(const std::filesystem::path& file, std::string_view text,
                        const std::function<bool(const std::string& existing)>& keep,
                        std::chrono::milliseconds lockTimeout = kLockTimeout);

// A write past the file-size limit then fails with "File too large" instead of ending the program.
void IgnoreFileSizeSignal();

// The shared read helper: request in IniSection and IniKey, reply in IniValue and IniFound.
struct IniRequest {
    std::string IniSection;
    std::string IniKey;
    std::string IniValue;
    bool IniFound = false;

    void ReadIniValue(const Profile& profile);  // capacity 128
    void ReadIniValue(const ProfileSnapshot& snapshot);
    void Clear();
};

}  // namespace zendrix
