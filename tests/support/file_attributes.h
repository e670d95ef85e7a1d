// A file's ACL and extended attributes as the tests compare them, read directly from the file.
#pragma once

#include <QString>

#include <cerrno>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>

#include <filesystem>
#include <string>

// The file's access ACL in its short text form, ids as numbers ("" when it has none to read).
inline QString AclOf(const std::filesystem::path& path) {
    acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr)
        return {};
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    const QString result = text != nullptr ? QString::fromUtf8(text) : QString();
    acl_free(text);
    acl_free(acl);
    return result;
}

// The attribute's value (of a link itself, not what it leads to), or "<none>".
inline std::string XattrOf(const std::filesystem::path& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t n = lgetxattr(path.c_str(), name, value.data(), value.size());
    return n < 0 ? std::string("<none>") : value.substr(0, static_cast<std::size_t>(n));
}

// Sets the ACL (a default one for a folder); false, with errno, when the text is no ACL or the
// file system keeps none.
inline bool SetAcl(const std::filesystem::path& path, const QString& text, acl_type_t type) {
    acl_t acl = acl_from_text(text.toLatin1().constData());
    if (acl == nullptr)
        return false;
    const bool set = acl_set_file(path.c_str(), type, acl) == 0;
    const int error = errno;
    acl_free(acl);
    errno = error;
    return set;
}
