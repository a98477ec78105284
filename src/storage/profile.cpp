#include "storage/profile.h"

// The file is read as bytes (no character set conversion, so none of SimpleIni's converters is
// needed), and the parser's templates are compiled here rather than linked from the library.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/text.h"

// Reading goes through SimpleIni. Writing does not: SimpleIni saves a file by printing its whole
// model again, which changes the spacing, line endings and comment placement of lines nobody
// asked to change. The small line editor below changes only the lines of the keys and sections
// being written, and recognises sections and keys exactly as SimpleIni's parser does, so that
// what it writes is what the next read finds.

namespace zendrix {

namespace {

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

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

// ---- The file's text: missing reads as empty, unreadable as nothing --------------------------

std::optional<std::string> LoadText(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return std::string();
    if (error || status.type() != std::filesystem::file_type::regular) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The new text goes to a temporary file beside the old one, is flushed to the disk and then
// renamed over it: the settings file is always either the old one or the new one, never a
// truncated mix (it also holds the shape table the game cannot start without). A read-only
// settings file is not replaced.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    mode_t mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) {
        const int probe = ::open(file.c_str(), O_WRONLY);
        if (probe < 0) return false;
        ::close(probe);
        mode = old.st_mode & 07777;
    }
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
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

template <typename Edit>
bool EditFile(const std::filesystem::path& file, Edit edit) {
    const std::optional<std::string> old = LoadText(file);
    if (!old) return false;
    IniText text(*old);
    edit(text);
    const std::string changed = text.Text();
    return changed == *old || ReplaceFile(file, changed);
}

}  // namespace

Profile::Profile(std::filesystem::path file) : file_(std::move(file)) {}

std::string Profile::Read(std::string_view section, std::string_view key, std::size_t capacity) const {
    if (capacity == 0) return {};
    std::optional<std::string> text = LoadText(file_);
    if (!text) return {};
    MatchEditor(*text);
    // Multi-key mode keeps every copy of a repeated key, so the first one is read, as the
    // editor changes the first one.
    CSimpleIniA ini(false, true, false);
    if (ini.LoadData(*text) < 0) return {};
    const char* value = ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    if (value == nullptr) return {};
    std::string result(value);
    if (result.size() > capacity - 1) result.resize(capacity - 1);
    return result;
}

bool Profile::Write(std::string_view section, std::string_view key, std::string_view value) {
    return WriteKeys(section, {{std::string(key), std::string(value)}});
}

bool Profile::WriteKeys(std::string_view section, const ProfileKeys& keys) {
    if (!IsStorable(section, keys)) return false;
    return EditFile(file_, [&](IniText& text) {
        for (const auto& [key, value] : keys) text.SetKey(section, key, value);
    });
}

bool Profile::DeleteSection(std::string_view section) {
    return EditFile(file_, [&](IniText& text) { text.RemoveSection(section); });
}

bool Profile::ReplaceSection(std::string_view section, const ProfileKeys& keys) {
    if (!IsStorable(section, keys)) return false;
    return EditFile(file_, [&](IniText& text) { text.InsertSection(text.RemoveSection(section), section, keys); });
}

void IniRequest::ReadIniValue(const Profile& profile) {
    IniValue = profile.Read(IniSection, IniKey, 128);
    IniFound = !IniValue.empty();
}

void IniRequest::Clear() { *this = IniRequest{}; }

}  // namespace zendrix
