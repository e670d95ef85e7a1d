// Reading and writing a file's bytes directly, so tests can pin what is on disk without going
// through the streams under test.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <filesystem>
#include <string>

#include "tests/support/step.h"

// The file's bytes, or "<missing>" when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
    QFile f(QString::fromStdString(path.string()));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

// Writes the bytes as the whole file, creating its folder when missing. Checks that it could:
// call it through STEP.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    QFile f(QString::fromStdString(path.string()));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Every entry of a folder, hidden ones included.
inline QStringList Entries(const std::filesystem::path& folder) {
    return QDir(QString::fromStdString(folder.string()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
