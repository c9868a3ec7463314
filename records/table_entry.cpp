// FindTableEntry: the game walks the path itself, so that each owner is judged before anything is passed.
#include "records/table_entry.h"

#include <cerrno>
#include <deque>

namespace {

// As many links as any sensible setup needs; a loop ends here too.
constexpr int MostLinks = 8;

using TComponents = std::deque<std::string>;

// The names of a path, "" and "." left out: a trailing slash names the folder itself.
TComponents Split(const std::string& path)
{
    TComponents names;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        std::string name = path.substr(start, slash - start);
        if (!name.empty() && name != ".")
            names.push_back(std::move(name));
        start = slash + 1;
    }
    return names;
}

// A folder that cannot be passed is missing or closed to the player; anything else (no descriptor left, say)
// is a failure of the game's own.
TNotKept FolderTrouble(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return TNotKept::NoFolder;
    return error == EACCES || error == EPERM ? TNotKept::Unreadable : TNotKept::SaveFailed;
}

struct TWalk {
    const TWalkRules& Rules;
    TTableEntry& Out;
    TComponents Todo;
    int Links = 0;

    // Judges the link found as `name` in the current folder, and puts its target's names before the rest.
    TTableTrouble Follow(const TFolderEntry& link, bool last)
    {
        const TTableFolder& folder = Out.Folder;
        if (ForeignStep(folder.Stat(), link.Stat) || !folder.MayFollow(link.Stat))
            return last ? TNotKept::PlantedLink : TNotKept::ForeignOnTheWay;
        if (Rules.ClassTable && link.Stat.st_uid != 0)
            return TNotKept::ClassTableLink;
        if (++Links > MostLinks)
            return TNotKept::TooManyLinks;
        TComponents target = Split(link.LinkTarget);
        if (!link.LinkTarget.empty() && link.LinkTarget.front() == '/' && !Out.Folder.OpenRoot())
            return FolderTrouble(errno);
        // A target that names a folder ("dir/", "..") leaves no name for the table: its last name is looked at.
        Todo.insert(Todo.begin(), target.begin(), target.end());
        if (Todo.empty())
            return TNotKept::IsFolder;
        return {};
    }

    TTableTrouble Step(const std::string& name, bool last)
    {
        if (!last || name == "..") {
            if (last)
                return TNotKept::IsFolder;
            TTableFolder next;
            if (next.OpenChild(Out.Folder, name)) {
                if (ForeignStep(Out.Folder.Stat(), next.Stat()))
                    return TNotKept::ForeignOnTheWay;
                Out.Folder = std::move(next);
                return {};
            }
            if (errno != ENOTDIR)
                return FolderTrouble(errno);
        }
        TFolderEntry entry;
        if (!Out.Folder.Look(name, entry))
            return FolderTrouble(errno);
        if (entry.IsLink())
            return Follow(entry, last);
        if (!last)
            return TNotKept::NoFolder;
        // Anything but a file is told for what it is; a file of another student is nobody's table.
        if (entry.Exists && S_ISREG(entry.Stat.st_mode) && ForeignStep(Out.Folder.Stat(), entry.Stat))
            return TNotKept::ForeignTable;
        Out.Name = name;
        Out.Found = entry;
        return {};
    }
};

} // namespace

bool ForeignStep(const struct stat& folder, const struct stat& entry)
{
    return folder.st_uid != 0 && entry.st_uid != 0 && entry.st_uid != folder.st_uid;
}

TTableTrouble FindTableEntry(const std::string& path, const TWalkRules& rules, TTableEntry& out)
{
    out = TTableEntry();
    if (!out.Folder.OpenRoot())
        return FolderTrouble(errno);
    TWalk walk{rules, out, Split(path)};
    if (walk.Todo.empty())
        return TNotKept::IsFolder;
    while (!walk.Todo.empty()) {
        const std::string name = std::move(walk.Todo.front());
        walk.Todo.pop_front();
        if (const TTableTrouble trouble = walk.Step(name, walk.Todo.empty()))
            return trouble;
    }
    return {};
}
