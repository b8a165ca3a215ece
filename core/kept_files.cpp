#include "core/kept_files.h"

#include "platform/file_system.h"

namespace {
const char* const kKeepSuffix = ".zumkeep";
}

KeptFiles::KeptFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string path = platform::ResolveCaseInsensitive(name);
        if (platform::FileExists(path)) {
            // A file whose content cannot be kept is not touched on the way back.
            if (platform::KeepFileAs(path, path + kKeepSuffix)) m_entries.push_back({path, true});
        } else if (!platform::DirectoryExists(path)) {
            m_entries.push_back({path, false});
        }
    }
}

KeptFiles::~KeptFiles() {
    for (const Entry& entry : m_entries)
        if (entry.existed) platform::RemoveFile(entry.path + kKeepSuffix);
}

void KeptFiles::PutBack() {
    for (const Entry& entry : m_entries) {
        if (entry.existed) {
            // A file the run did not replace is still the kept one: renaming
            // a name onto another of the same file changes nothing, so the
            // second name is removed after the rename in every case.
            platform::RenameFile(entry.path + kKeepSuffix, entry.path);
            platform::RemoveFile(entry.path + kKeepSuffix);
        }
        else if (platform::FileExists(entry.path)) {
            platform::RemoveFile(entry.path);
        }
    }
    m_entries.clear();
}
